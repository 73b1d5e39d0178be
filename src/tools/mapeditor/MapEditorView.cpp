#include "src/tools/mapeditor/MapEditorView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/ui/SpriteManager.h"

namespace {

constexpr const char* kFloorAtlas = "map0101";
constexpr int32_t kWaterId = 1006;
constexpr float kViewHalfWidth = 6.0f;  // world units either side of the grid's centre column

void ResetPose(engine::Transform* t) {
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

void MapEditorView::Awake() {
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
  if (!reader.readTileMap(text)) return false;
  file.height = reader.height;
  Reload();
  return true;
}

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

engine::GameObject* MapEditorView::BuildCharacter(int32_t charId, engine::Transform* tile) {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(charId);
  if (tile == nullptr || row == nullptr || row->ModelID.empty()) return nullptr;
  const std::string path = "Game/Models/" + row->ModelID;
  if (!engine::Resources::Exists(path)) return nullptr;
  engine::GameObject* model = engine::Resources::Instantiate(path, tile);
  if (model == nullptr) return nullptr;
  ResetPose(model->transform());
  model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  model->SetName(std::to_string(charId));
  return model;
}

void MapEditorView::Reload() {
  if (tileParent) engine::Object::DestroyImmediate(tileParent.get());
  engine::GameObject* parent = engine::GameObject::Create("TileParent");
  tileParent = engine::Ref<engine::GameObject>(parent);
  for (int32_t r = 0; r < reader.height; ++r) {
    for (int32_t c = 0; c < reader.width; ++c) {
      engine::GameObject* tile = engine::GameObject::Create(std::to_string(c) + "," + std::to_string(r), parent->transform());
      tile->transform()->SetLocalPosition(reader.GetWorldPositionUnscale(c, r));
      auto* floor = tile->AddComponent<engine::SpriteRenderer>();
      floor->SetSprite(engine::SpriteAtlases::GetSprite(kFloorAtlas, (c + r) % 2 == 0 ? "floor01" : "floor02"));
      floor->SetSize(engine::Vector2(1, 1));
      floor->SetSortingLayerName("Floor");
    }
  }
  // The whole grid in view: its rows with a margin, and its 11 columns across the portrait canvas.
  if (camera) camera->SetOrthographicSize(std::max(static_cast<float>(reader.height + 2) / 2.0f, kViewHalfWidth / camera->aspect()));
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
    if (!run.hasEnd) continue;
    BuildGood(run.startMark, TileAt(run.start.x, run.start.y));
    BuildGood(run.endMark, TileAt(run.end.x, run.end.y));
  }
}

bool MapEditorView::Paint(int32_t x, int32_t y) {
  // An occupied tile keeps its value: erase it first.
  if (brushKey <= 0 || !reader.IsValid(x, y) || reader.Value(x, y) != 0) return false;
  reader.SetValue(x, y, RecordedValue(brushKey));
  Reload();
  return true;
}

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
  const int32_t c = static_cast<int32_t>(std::lround(world.x + 5.0f));
  const int32_t r = static_cast<int32_t>(std::lround(static_cast<float>((reader.height - 1) / 2) - world.z));
  if (!reader.IsValid(c, r)) return std::nullopt;
  return GridCell{c, r};
}

void MapEditorView::Update() {
  if (!camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const std::optional<GridCell> cell = CellAt(camera->ScreenToGroundPoint(pointer));
  if (engine::Input::GetKey(engine::KeyCode::D)) {
    if (brushKey != 0) {
      brushKey = 0;
    } else if (cell && reader.Value(cell->x, cell->y) != 0) {
      Erase(cell->x, cell->y);
    }
  } else if (engine::Input::GetMouseButton(0) && cell) {
    Paint(cell->x, cell->y);  // held: every empty tile the pointer passes
  }
  // The right button drags the view up and down the room.
  if (engine::Input::GetMouseButtonDown(1)) dragOrigin = pointer;
  if (!engine::Input::GetMouseButton(1)) dragOrigin.reset();
  if (dragOrigin) {
    const float dy = (pointer.y - dragOrigin->y) / static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Transform* eye = camera->transform();
    eye->SetPosition(eye->position() + engine::Vector3(0, 0, -dy * dragSpeed));
    dragOrigin = pointer;
  }
}
