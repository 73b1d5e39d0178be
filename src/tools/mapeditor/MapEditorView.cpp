/*
 * Shows the editor's grid as a scene and turns pointer and key input into edits of it. The reader
 * holds the grid, which is the only thing exported; Paint and Erase change a cell there and call
 * Reload, which discards every tile object and builds them again from the values. The brush is a
 * pair, the value to store and a preview object that follows the pointer, and DropBrush clears
 * both. Update chooses each frame between erasing, dragging an object by hand and painting, then
 * handles scrolling.
 */
#include "src/tools/mapeditor/MapEditorView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/ui/SpriteManager.h"

namespace {

constexpr const char* kFloorAtlas = "map0101";
constexpr int32_t kWaterId = 1006;
// The 11 columns of one unit reach 5.5 either side of the centre, which leaves half a unit of
// margin.
constexpr float kViewHalfWidth = 6.0f;  // world units either side of the grid's centre column

MapEditorView* gInstance = nullptr;

// The floor template of a height (walls and floor of a chapter room); heights without one get drawn tiles.
std::string FloorTemplate(int32_t height) { return "Scene/MapEditor/Floor" + std::to_string(height); }
constexpr const char* kTileTemplate = "Scene/MapEditor/Tile";

void ResetPose(engine::Transform* t) {
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

MapEditorView* MapEditorView::Instance() { return gInstance; }

MapEditorView::~MapEditorView() {
  if (gInstance == this) gInstance = nullptr;
}

void MapEditorView::Awake() {
  // The first view to wake stays the shared instance; the destructor clears the pointer only if it
  // is its own.
  if (gInstance == nullptr) gInstance = this;
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(engine::Vector3(0, 20, 0));
  camera = engine::Ref<engine::Camera>(eye->AddComponent<engine::Camera>());
}

void MapEditorView::CreateEmptyMap(int32_t height) {
  reader.CreateEmptyMap(height);
  file.height = height;
  Reload();
}

bool MapEditorView::ReadMap(const std::string& text) {
  // Text that cannot be read leaves the shown scene and the file's height untouched.
  if (!reader.readTileMap(text)) return false;
  file.height = reader.height;
  Reload();
  return true;
}

// Finds a tile by the "column,row" name Reload gives it, such as "3,0" for the fourth column of
// the top row. Those names must keep this form. Null before the first map is built or for a cell
// outside it.
engine::Transform* MapEditorView::TileAt(int32_t x, int32_t y) const {
  if (!tileParent) return nullptr;
  return tileParent->transform()->Find(std::to_string(x) + "," + std::to_string(y));
}

engine::GameObject* MapEditorView::BuildGood(int32_t itemId, engine::Transform* tile) {
  const std::string path = "Game/Goods/" + std::to_string(itemId);
  // A missing template leaves the value in the grid and shows nothing for it.
  if (tile == nullptr || !engine::Resources::Exists(path)) return nullptr;
  engine::GameObject* good = engine::Resources::Instantiate(path, tile);
  if (good == nullptr) return nullptr;
  ResetPose(good->transform());
  good->SetName(std::to_string(itemId));
  return good;
}

// Makes a new instance that belongs to the caller: a palette entry destroys it after taking its
// picture, BuildCharacter puts it under a tile, and SelectMonster keeps it as the brush. Null when
// the character has no row, no model id or no model asset.
engine::GameObject* MapEditorView::GetMonsterObject(int32_t charId) const {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(charId);
  if (row == nullptr || row->ModelID.empty()) return nullptr;
  const std::string path = "Game/Models/" + row->ModelID;
  if (!engine::Resources::Exists(path)) return nullptr;
  engine::GameObject* model = engine::Resources::Instantiate(path);
  if (model == nullptr) return nullptr;
  // The table's texture replaces the model's own only when the row names one.
  if (auto* mask = model->GetComponent<BodyMask>(); mask != nullptr && !row->TextureID.empty()) {
    mask->SetTextureWithoutInit(row->TextureID);
  }
  return model;
}

engine::GameObject* MapEditorView::BuildCharacter(int32_t charId, engine::Transform* tile) {
  if (tile == nullptr) return nullptr;
  engine::GameObject* model = GetMonsterObject(charId);
  if (model == nullptr) return nullptr;
  model->transform()->SetParent(tile, false);
  // The reset writes scale and rotation too, so it has to come before the body scale and the half
  // turn below.
  ResetPose(model->transform());
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(charId);
  // A missing, zero or negative body scale counts as 1, so the model never vanishes or turns
  // inside out.
  const float scale = row != nullptr && row->BodyScale > 0 ? row->BodyScale : 1.0f;
  model->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  model->SetName(std::to_string(charId));
  return model;
}

void MapEditorView::SelectBrush(int32_t key) {
  DropBrush();
  // The key is set even if no template exists for it; the preview then stays empty, and Update
  // paints only when there is both a key and a preview.
  brushKey = key;
  const int32_t id = MapReader::GetGoodID(key);
  const std::string path = "Game/Goods/" + std::to_string(id);
  if (!engine::Resources::Exists(path)) return;
  if (engine::GameObject* brush = engine::Resources::Instantiate(path)) {
    brush->SetName(std::to_string(id));
    target = engine::Ref<engine::GameObject>(brush);
  }
}

void MapEditorView::SelectMonster(int32_t monsterID) {
  DropBrush();
  const int32_t charId = MapReader::GetGoodID(monsterID);
  engine::GameObject* model = GetMonsterObject(charId);
  // The previous brush has already been dropped at this point, so nothing is selected afterwards.
  if (model == nullptr) return;  // no model, no brush
  brushKey = monsterID;
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(charId);
  const float scale = row != nullptr && row->BodyScale > 0 ? row->BodyScale : 1.0f;
  model->transform()->SetLocalScale(model->transform()->localScale() * scale);
  model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  model->SetName(std::to_string(monsterID));
  target = engine::Ref<engine::GameObject>(model);
}

void MapEditorView::DropBrush() {
  // The preview goes at once, so that two brushes are never in the scene together when a new one
  // is picked.
  if (target) engine::Object::DestroyImmediate(target.get());
  target = nullptr;
  brushKey = 0;
}

void MapEditorView::Reload() {
  // The tiles hang under the floor object and carry everything placed on them, so this also
  // removes objects moved by hand.
  if (tileParent) engine::Object::DestroyImmediate(tileParent.get());
  // The floor of the height: a copy of its template, made again only when the height changes.
  if (!mapBase || floorHeight != reader.height) {
    if (mapBase) engine::Object::DestroyImmediate(mapBase.get());
    const std::string floor = FloorTemplate(reader.height);
    engine::GameObject* base = engine::Resources::Exists(floor) ? engine::Resources::Instantiate(floor) : nullptr;
    // Kept as a member because later reloads of the same height skip this block but still need to
    // know whether to draw the tiles' floor.
    drawnFloor = base == nullptr;
    if (base == nullptr) base = engine::GameObject::Create("Floor");
    mapBase = engine::Ref<engine::GameObject>(base);
    floorHeight = reader.height;
  }
  engine::GameObject* parent = engine::GameObject::Create("TileParent", mapBase->transform());
  ResetPose(parent->transform());
  tileParent = engine::Ref<engine::GameObject>(parent);
  const bool tileTemplate = engine::Resources::Exists(kTileTemplate);
  for (int32_t r = 0; r < reader.height; ++r) {
    for (int32_t c = 0; c < reader.width; ++c) {
      engine::GameObject* tile = tileTemplate ? engine::Resources::Instantiate(kTileTemplate, parent->transform())
                                              : engine::GameObject::Create("", parent->transform());
      tile->SetName(std::to_string(c) + "," + std::to_string(r));
      tile->transform()->SetLocalPosition(reader.GetWorldPositionUnscale(c, r));
      // A floor template brings its own ground. Otherwise the tiles form a checkerboard: cell 0,0
      // gets floor01, and cells 1,0 and 0,1 get floor02.
      if (!drawnFloor) continue;
      auto* floor = tile->AddComponent<engine::SpriteRenderer>();
      floor->SetSprite(engine::SpriteAtlases::GetSprite(kFloorAtlas, (c + r) % 2 == 0 ? "floor01" : "floor02"));
      floor->SetSize(engine::Vector2(1, 1));
      floor->SetSortingLayerName("Floor");
    }
  }
  // The whole grid in view: its rows with a margin (a wider one at the top, under the tab bar), and its
  // 11 columns across the portrait canvas.
  if (camera) {
    // The size is half the visible height, and the larger of the two needs wins. With an aspect of
    // 0.5625 the width asks for about 10.7: 15 rows ask for 9, so the width decides, while 21 rows
    // ask for 12 and the rows decide.
    camera->SetOrthographicSize(std::max(static_cast<float>(reader.height + 3) / 2.0f, kViewHalfWidth / camera->aspect()));
    camera->transform()->SetPosition(engine::Vector3(0, 20, 0.5f));
  }
  // Read once per reload and shared by every water cell. The contents are placed in a second pass,
  // after all tiles exist under their names.
  const WaterAutoTiling water = WaterAutoTiling::FromTable();
  for (int32_t c = 0; c < reader.width; ++c) {
    for (int32_t r = 0; r < reader.height; ++r) {
      const int32_t value = reader.Value(c, r);
      if (value <= 0) continue;
      const int32_t id = MapReader::GetGoodID(value);
      engine::Transform* tile = TileAt(c, r);
      switch (MapReader::ViewOf(value)) {
        case MapReader::CellView::Good:
          BuildGood(id, tile);
          break;
        case MapReader::CellView::Character:
          BuildCharacter(id, tile);
          break;
        case MapReader::CellView::Water:
          // Every water cell uses the same template, and its sprite is then chosen for the cell's
          // place in the grid. If that sprite or the renderer is not found, the template's own
          // picture stays.
          if (engine::GameObject* piece = BuildGood(kWaterId, tile)) {
            engine::Transform* child = piece->transform()->Find("child/good");
            auto* render = child != nullptr ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (render != nullptr) {
              if (auto sprite = SpriteManager::GetMap(WaterAutoTiling::SpriteName(reader.GetWaterID(water, c, r)))) {
                render->SetSprite(std::move(sprite));
              }
            }
          }
          break;
        default:
          break;
      }
    }
  }
  // Trap runs: the trap at its start, the marks at both ends.
  for (const MapReader::TrapRun& run : reader.DealTrap()) {
    BuildGood(run.trapId, TileAt(run.start.x, run.start.y));
    BuildGood(run.startMark, TileAt(run.start.x, run.start.y));
    if (run.hasEnd) BuildGood(run.endMark, TileAt(run.end.x, run.end.y));
  }
}

// Returns false when nothing changed. Update calls this every frame while the button is held, so
// the test for an occupied cell also keeps a tile just painted from causing another full reload.
bool MapEditorView::Paint(int32_t x, int32_t y) {
  // An occupied tile keeps its value: erase it first.
  if (brushKey <= 0 || !reader.IsValid(x, y) || reader.Value(x, y) != 0) return false;
  reader.SetValue(x, y, RecordedValue(brushKey));
  Reload();
  return true;
}

// Translates the brush's key to the value stored in the grid: 22012 is stored as 22003, while a
// key not listed, such as 22003 itself, is stored unchanged.
int32_t MapEditorView::RecordedValue(int32_t key) {
  // A trap run's mark painted by hand is the end of that run.
  switch (key) {
    case 22012: return 22003;
    case 22013: return 22005;
    case 22014: return 22007;
    case 22015: return 22009;
    default: return key;
  }
}

void MapEditorView::Erase(int32_t x, int32_t y) {
  if (!reader.IsValid(x, y)) return;
  reader.SetValue(x, y, 0);
  Reload();
}

std::optional<GridCell> MapEditorView::CellAt(engine::Vector3 world) const {
  // Tile centres lie on whole units with column 5 at x = 0, so rounding picks the nearest: x = -5
  // is column 0 and x = 0.4 is column 5. This must stay the inverse of the positions Reload gives
  // the tiles.
  const int32_t c = static_cast<int32_t>(std::lround(world.x + 5.0f));
  // Rows run against z. With 15 rows the offset is 7, so z = 7 is row 0 and z = -7 is row 14.
  const int32_t r = static_cast<int32_t>(std::lround(static_cast<float>((reader.height - 1) / 2) - world.z));
  if (!reader.IsValid(c, r)) return std::nullopt;
  return GridCell{c, r};
}

void MapEditorView::FollowPointer(engine::Vector2 pointer) {
  if (target && camera) target->transform()->SetPosition(camera->DesignToGroundPoint(pointer));
}

void MapEditorView::DragDrop(std::optional<GridCell> cell, engine::Vector3 ground) {
  // Objects moved by hand leave the grid as it is: the export never sees them.
  if (engine::Input::GetMouseButtonDown(0) && cell && !dragged) {
    engine::Transform* tile = TileAt(cell->x, cell->y);
    if (tile != nullptr && tile->childCount() > 0) {
      // The last child is the object most recently put on the tile.
      dragged = engine::Ref<engine::GameObject>(tile->GetChild(tile->childCount() - 1)->gameObject());
    }
  }
  if (!dragged) return;
  if (engine::Input::GetMouseButton(0)) {
    dragged->transform()->SetPosition(ground);
    return;
  }
  // The button is up, so the object is dropped. On a tile it becomes that tile's child and snaps
  // to its centre; off the grid or over a panel there is no cell, and it is destroyed.
  if (engine::Transform* tile = cell ? TileAt(cell->x, cell->y) : nullptr) {
    dragged->transform()->SetParent(tile, false);
    dragged->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  } else {
    engine::Object::DestroyImmediate(dragged.get());
  }
  dragged = nullptr;
}

void MapEditorView::Update() {
  if (!camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  FollowPointer(pointer);
  // The panels take the pointer over them: no painting through a palette.
  const engine::EventSystem* events = engine::EventSystem::current();
  const bool overPanel = events != nullptr && events->IsPointerOverGameObject();
  // The pointer counts in design pixels (top left, y down).
  const engine::Vector3 ground = camera->DesignToGroundPoint(pointer);
  // Over a panel there is no cell, which blocks painting, erasing and picking up. The ground point
  // is still worked out, so an object being dragged keeps following the pointer.
  const std::optional<GridCell> cell = overPanel ? std::nullopt : CellAt(ground);
  // D comes before the mouse: with a brush selected it drops the brush, and without one it empties
  // the cell under the pointer.
  if (engine::Input::GetKey(engine::KeyCode::D)) {
    if (brushKey != 0) {
      DropBrush();
    } else if (cell && reader.Value(cell->x, cell->y) != 0) {
      Erase(cell->x, cell->y);
    }
  } else if (brushKey == 0 || dragged) {
    DragDrop(cell, ground);
  } else if (engine::Input::GetMouseButton(0) && cell && target) {
    Paint(cell->x, cell->y);  // held: every empty tile the pointer passes
  }
  // The right button drags the view up and down the room.
  if (engine::Input::GetMouseButtonDown(1)) dragOrigin = pointer;
  // Cleared whenever the button is up, so a new drag starts from its own press and not from the
  // last one's end.
  if (!engine::Input::GetMouseButton(1)) dragOrigin.reset();
  if (dragOrigin) {
    // In viewport units (y up), taken before the camera moves.
    const float dy = camera->WorldToViewportPoint(camera->DesignToGroundPoint(pointer)).y -
                     camera->WorldToViewportPoint(camera->DesignToGroundPoint(*dragOrigin)).y;
    engine::Transform* eye = camera->transform();
    // The camera moves against the pointer, so the room appears to follow it: moving up by 0.1 of
    // the view shifts the camera by -0.1 times dragSpeed along z.
    eye->SetPosition(eye->position() + engine::Vector3(0, 0, -dy * dragSpeed));
    // The origin moves along with the pointer, so each frame adds only its own step.
    dragOrigin = pointer;
  }
}
