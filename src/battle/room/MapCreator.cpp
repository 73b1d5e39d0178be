/*
 * Builds a room from its transfer data: the map's layer becomes the room's grids, and walks over
 * those grids then place goods, monsters, traps and water. CreateMap drives this and its order
 * matters, since the context and the offset must be set before the map is read, and the grids must
 * be filled before elites are picked or anything is placed. With a delay, the placing runs later
 * from a sequence, on the data kept in the members. Goods and water are recorded in mGoodsList,
 * through which ClearGoods destroys them; monsters made by CreateEntity are not.
 */
#include "src/battle/room/MapCreator.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/goods/Goods2001.h"
#include "src/battle/room/TileVO.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"

namespace {

// The warning effect played on every monster cell of a room built with delay, and the delay itself.
constexpr int32_t kWarningFx = 3100023;
constexpr float kDelaySeconds = 0.9f;

std::string CellText(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Pads the numbers in sprite names: 7 becomes 07 and 12 stays as it is.
std::string TwoDigits(int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// These are path beginnings to which GetPath appends the entity id, as in
// Game/Soldier/SoldierNode3001.
const std::map<MapGoodType, std::string> MapCreator::mResList = {
    {MapGoodType::Soldier, "Game/Soldier/SoldierNode"},
    {MapGoodType::Boss, "Game/Boss/BossNode"},
    {MapGoodType::Tower, "Game/Tower/TowerNode"},
};

// Variant weights by map set, taken apart by InitElementData: bars separate the elements,
// semicolons the variants of an element, and a comma parts the variant from its weight. In 1,7;2,1
// variant 1 has seven of the eight shares and variant 2 has one.
const std::map<int32_t, std::string> MapCreator::mWeightStrings = [] {
  std::map<int32_t, std::string> weights;
  for (int32_t id : {1, 7, 10}) weights[id] = "1,7;2,1|1,7;2,1|1,1;2,1|1,1";
  for (int32_t id : {2, 8}) weights[id] = "1,15;2,1;3,1|1,9;2,1|1,1|1,1";
  for (int32_t id : {5, 11}) weights[id] = "1,15;2,1|1,9;2,1|1,1|1,1";
  for (int32_t id : {3, 4, 6, 9}) weights[id] = "1,7;2,1|1,7;2,1|1,1|1,1";
  for (int32_t id = 12; id <= 21; ++id) weights[id] = "1,7;2,1|1,7;2,1|1,1|1,1";
  return weights;
}();

std::string MapCreator::Transfer::ToString() const {
  return "RoomID:" + std::to_string(roomid) + ", Res:" + std::to_string(resourcesid) + ", TmxID:" + tmxid +
         ", Delay:" + (delay ? "True" : "False") + ", RoomType:" + std::to_string(static_cast<int32_t>(roomtype));
}

// An id whose type has no path becomes soldier 3001. That changes entityid itself, so a caller
// must ask for the path before it passes the data on.
std::string MapCreator::CreateData::GetPath() {
  auto it = mResList.find(RoomMapFormat::GetGoodType(entityid));
  if (it == mResList.end()) {
    entityid = 3001;
    it = mResList.find(MapGoodType::Soldier);
  }
  return it->second + std::to_string(entityid);
}

MapCreator::MapCreator() = default;
MapCreator::~MapCreator() {
  // The delayed build in CreateMap captures this, so its sequence must not outlive the creator.
  mSequencePool.Clear();
  // Cleared only when it still points here, so that the end of an older creator does not unset a
  // newer one.
  if (sCurrent == this) sCurrent = nullptr;
}

engine::GameObject* MapCreator::EntityMaker::InstantiateEntity(const std::string& path, engine::Transform* parent) {
  return engine::Resources::Instantiate(path, parent);
}

// Without a maker of its own the creator uses one shared default, so callers need no null check.
MapCreator::EntityMaker& MapCreator::Maker() {
  static EntityMaker neutral;
  return mMaker != nullptr ? *mMaker : neutral;
}

namespace {

// A run resumed from its snapshot already holds the room's monsters and events.
bool ResumedRun() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr && save->BattleIn_GetIn();
}

}  // namespace

WaterAutoTiling& MapCreator::Water() {
  if (!mWater) mWater = WaterAutoTiling::FromTable();
  return *mWater;
}

// ---------------------------------------------------------------- building

void MapCreator::CreateMap(const Transfer& t) {
  // This only forgets the earlier room's objects. ClearGoods has to run before it if they are to
  // be destroyed through the list.
  mGoodsList.clear();
  mGoodsRenderList.clear();
  mTransfer = t;
  Event_Button1101.Clear();
  mRoomCtrl = t.roomctrl;
  roomid = t.roomid;
  MapID = t.tmxid;
  // A room type given by the caller wins; eInvalid means that it is worked out from the map id.
  mRoomType = t.roomtype != RoomType::eInvalid ? t.roomtype : CheckTmxID(MapID);
  Facade::Instance().SendNotification("BATTLE_ROOM_TYPE", mRoomType);

  MapPathContext context = t.context;
  context.roomID = roomid;
  // Must be set before the map is read; InitHeroMode and the decoration later take the chapter and
  // the map set from the same context.
  mFormat.SetContext(context);

  // Reset first, so that a missing or short row leaves a zero offset and not that of the room
  // before.
  CombineOffset = engine::Vector2(0, 0);
  const Room* room = LocalModelManager::Instance().RoomModel().GetBeanById(t.resourcesid);
  if (room != nullptr && room->GoodsOffset.size() >= 2) {
    CombineOffset = engine::Vector2(room->GoodsOffset[0], room->GoodsOffset[1]);
  } else {
    SdkManager::Bugly_Report("MapCreator_Init", "Room row " + std::to_string(t.resourcesid) + " has no GoodsOffset");
  }
  InitTiledMap2Goods();
  // Wave rooms part here: this method neither reads the tile map nor picks elites for them.
  if (IsWaveRoomMode()) {
    // An event room lays out its fixed layout and brings no waves.
    if (mRoomType != RoomType::eEvent) waveroom_init();
    waveroom_create_good();
    return;
  }
  readTileMap();
  InitHeroMode();
  if (t.delay) {
    // The grids are already filled, so the monster cells can be listed before any monster exists.
    for (const GridCell c : GetCreatePositionList()) BattleLogic::PlayEffect(kWarningFx, GetWorldPosition(c));
    // The callback runs after CreateMap has returned, so CreateAllGoods works from mTransfer and
    // the grids and never from t.
    mSequencePool.Get().AppendInterval(kDelaySeconds).AppendCallback([this] { CreateAllGoods(); });
  } else {
    CreateAllGoods();
  }
}

void MapCreator::readTileMap() {
  engine::Log::Debug("@LOG readTileMap");
  std::string actual;
  std::optional<TiledMap> map = mFormat.ReadMap(MapID, &actual);
  // The map that was really read can differ from the one asked for; MapID follows it, so that
  // later reports name the right one.
  MapID = actual;
  if (!map) {
    // Not even the first room reads: an empty room of the usual size keeps the battle going.
    map = TiledMap{11, 11, {TiledMapLayer{"layer1", std::vector<int32_t>(121, 0)}}};
  }
  width = map->width;
  height = map->height;
  const TiledMapLayer& layer = RoomMapFormat::PickLayer(*map);
  tileVOs.clear();
  if (mRoomType == RoomType::eDefence) {
    // CreateTileViews runs before the grids are built further down, so a defence room fills
    // tiledata by hand first.
    mGrids.tiledata = CellGrid<int32_t>(width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const size_t i = static_cast<size_t>(y) * width + x;
        // The layer is stored row by row: with width 11, cell (3, 2) is index 25. Where the layer
        // is shorter than the room, the remaining cells become 0, which is an empty cell.
        mGrids.tiledata.at(x, y) = i < layer.cells.size() ? layer.cells[i] : 0;
      }
    }
    CreateTileViews();
  }
  PreloadEntities(layer.cells);
  initRoomRealRectGoods(layer.cells);
  mBomb.Bomberman_Init();
}

void MapCreator::initRoomRealRectGoods(const std::vector<int32_t>& cells) {
  // The coordinates take CombineOffset here, so it must have its final value before this call.
  mGrids.Build(cells, width, height, mFormat, RoomGrids::TableRows(),
               RoomCoordinates(width, height, CombineOffset.x, CombineOffset.y));
}

void MapCreator::PreloadEntities(const std::vector<int32_t>& cells) const {
  std::vector<int32_t> ids;
  const auto add = [&ids](int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  LocalModelManager& models = LocalModelManager::Instance();
  for (const int32_t value : cells) {
    if (value <= 0) continue;
    // The last four digits of a cell value are the goods id plus one: 3002 and 13002 both give
    // 3001.
    const int32_t local = value % 10000 - 1;
    if (!IsMonster(local)) continue;
    add(local);
    // Adds the ids this monster's row lists, but does not look up the rows of those ids in turn.
    // The check in add keeps an id that several monsters share from being pooled twice.
    if (const PreloadMonster* row = models.PreloadMonsterModel().GetBeanByID(local)) {
      for (const int32_t id : row->MonsterIDs) add(id);
    }
  }
  for (const int32_t id : ids) {
    const CharacterStat* row = models.CharacterStatModel().GetBeanById(id);
    if (row != nullptr && !row->ModelID.empty()) BattleLogic::EntityInitPool("Game/Models/" + row->ModelID);
  }
}

const CellGrid<int32_t>& MapCreator::GetTileData(const std::string& tmxid) const {
  engine::Log::Debug("@LOG GetTileData tmxid:" + tmxid);
  return mGrids.tiledata;
}

std::vector<GridCell> MapCreator::GetCreatePositionList() const {
  std::vector<GridCell> list;
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      if (mGrids.tiledata.at(x, y) > 0 && IsMonster(GetGoodID(x, y))) list.push_back({x, y});
    }
  }
  return list;
}

void MapCreator::CreateAllGoods() {
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      if (mGrids.tiledata.at(x, y) > 0) CreateOneGoods(GetGoodID(x, y), x, y);
    }
  }
  // The loop above skips trap markers and water, and they are placed here: a trap run needs two
  // cells at once, and the sprite of a water cell depends on its surroundings.
  DealTrap();
  DealWater();
  // The loop asks this list while it creates the monsters, so it can be dropped only now.
  elitelist.clear();
}

void MapCreator::CreateOneGoods(int32_t goodsid, int32_t x, int32_t y) {
  switch (GetGoodType(goodsid)) {
    case MapGoodType::Goods:
      CreateGoodNotTrap(goodsid, x, y);
      break;
    case MapGoodType::Event:
      if (!ResumedRun()) CreateGoodNotTrap(goodsid, x, y);
      break;
    case MapGoodType::Soldier:
    case MapGoodType::Boss:
    case MapGoodType::Tower: {
      if (ResumedRun()) break;
      CreateData d;
      d.entityid = goodsid;
      d.m_bElite = heromode_is_elite({x, y});
      d.x = CombineOffset.x + static_cast<float>(x);
      // Rows grow down the screen while world z grows up, so the row is subtracted before the cell
      // depth is applied: offset 5 and row 2 give 3 * CellZ. The field y of CreateData holds a
      // world z.
      d.y = (CombineOffset.y - static_cast<float>(y)) * RoomCoordinates::CellZ;
      d.v = {x, y};
      CreateEntity(d);
      break;
    }
    case MapGoodType::Empty:
      break;
  }
}

engine::GameObject* MapCreator::CreateGoodNotTrap(int32_t goodsid, int32_t x, int32_t y) {
  // Treats everything from TrapUpStart to TrapRightEnd as a trap marker, so an id of another kind
  // inside that span would never be created.
  if (goodsid >= TrapUpStart && goodsid <= TrapRightEnd) return nullptr;
  if (goodsid == WaterID) return nullptr;
  return CreateGood(goodsid, x, y);
}

// In a defence room a good hangs on the view of its own cell, found by a name such as 3,2. Where
// there is no such view, the common goods parent is used.
engine::Transform* MapCreator::ParentOf(int32_t x, int32_t y) const {
  if (mRoomType == RoomType::eDefence && mTransfer.TileEditorParent != nullptr) {
    if (engine::Transform* view = mTransfer.TileEditorParent->Find(std::to_string(x) + "," + std::to_string(y))) return view;
  }
  return mTransfer.GoodsParent;
}

engine::GameObject* MapCreator::CreateGood(int32_t goodsid, int32_t x, int32_t y) {
  const std::string path = "Game/Goods/" + std::to_string(goodsid);
  engine::Log::Info("Create Goods " + std::to_string(goodsid));
  if (!engine::Resources::Exists(path)) {
    SdkManager::Bugly_Report("MapCreator_CreateGood", "goods template [" + path + "] is missing at " + CellText(x, y));
    return nullptr;
  }
  engine::Transform* parent = ParentOf(x, y);
  if (parent == nullptr) SdkManager::Bugly_Report("MapCreator_CreateGood", "room " + MapID + " has no goods parent");
  engine::GameObject* good = engine::Resources::Instantiate(path, parent);
  if (good == nullptr) return nullptr;
  mGoodsList.emplace_back(good);
  engine::Transform* t = good->transform();
  const bool onTileView = parent != nullptr && parent != mTransfer.GoodsParent;
  // A tile view already stands at its cell, so the good sits at the view's origin; giving it the
  // cell's position as well would shift it twice.
  t->SetLocalPosition(onTileView ? engine::Vector3(0, 0, 0) : GetWorldPositionUnscale(x, y));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::identity());
  const MapGoods* row = GetGoods(goodsid);
  // Goods whose row has a nonzero Ground are left out of the sorting and colouring below; a good
  // without a row is treated as if Ground were 0.
  if (engine::Transform* child = t->Find("child/good"); child != nullptr && (row == nullptr || row->Ground == 0)) {
    if (auto* render = child->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      mGoodsRenderList.emplace_back(render);
      // Goods further down the screen have a smaller z and get a higher order. The cast drops the
      // fraction, so z -3.7 gives 3. The position must be set before this line.
      render->SetSortingOrder(static_cast<int32_t>(-t->position().z));
      const bool red = mRoomType == RoomType::eDefence && Maker().GetActiveEntityCount() > 0;
      render->SetColor(red ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    }
  }
  return good;
}

const MapGoods* MapCreator::GetGoods(int32_t goodsid) {
  if (const auto it = GoodsList.find(goodsid); it != GoodsList.end()) return it->second;
  const MapGoods* row = LocalModelManager::Instance().MapGoodsModel().GetBeanById(goodsid);
  // A missing row is stored as null too, so the table is asked only once for each id.
  GoodsList[goodsid] = row;
  return row;
}

void MapCreator::ClearGoods() {
  // Goes backwards, the latest good first, and skips entries whose object is already gone.
  for (auto it = mGoodsList.rbegin(); it != mGoodsList.rend(); ++it) {
    if (engine::GameObject* o = it->get()) engine::Object::Destroy(o);
  }
  mGoodsList.clear();
  mGoodsRenderList.clear();
}

// For each start marker, searches along the run's direction for the matching end marker, hands
// that place to the start's Goods2001 and puts a cap on both cells.
void MapCreator::DealTrap() {
  struct Run {
    int32_t start, end, dx, dy, capStart, capEnd;
  };
  // The run's direction is a step in cells (+y is down the screen).
  static constexpr Run kRuns[] = {
      {TrapUpStart, TrapUpEnd, 0, -1, 2012, 2011},
      {TrapDownStart, TrapDownEnd, 0, 1, 2011, 2012},
      {TrapLeftStart, TrapLeftEnd, -1, 0, 2014, 2013},
      {TrapRightStart, TrapRightEnd, 1, 0, 2013, 2014},
  };
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const int32_t id = GetGoodID(x, y);
      const Run* run = nullptr;
      for (const Run& r : kRuns) {
        if (r.start == id) run = &r;
      }
      if (run == nullptr || mGrids.tiledata.at(x, y) <= 0) continue;
      engine::GameObject* start = CreateGood(id, x, y);
      std::optional<GridCell> end;
      // Goods on the way do not stop the search; the first matching end marker wins. A left run
      // from (6, 4) looks at (5, 4), then (4, 4), up to column 0.
      for (GridCell c{x + run->dx, y + run->dy}; mGrids.tiledata.Inside(c.x, c.y); c = {c.x + run->dx, c.y + run->dy}) {
        if (mGrids.tiledata.at(c.x, c.y) > 0 && GetGoodID(c.x, c.y) == run->end) {
          end = c;
          break;
        }
      }
      if (!end) {
        // A run without its end marker stays on its start cell and gets no cap off the room.
        SdkManager::Bugly_Report("MapCreator_DealTrap", "map " + MapID + ": the trap run at " + CellText(x, y) +
                                                            " has no end " + std::to_string(run->end));
      }
      const GridCell e = end.value_or(GridCell{x, y});
      if (start != nullptr) {
        if (auto* trap = start->GetComponent<Goods2001>()) {
          // Starts as the end cell's place under the goods parent, and is replaced when the start
          // hangs on a tile view.
          engine::Vector3 to = GetWorldPositionUnscale(e.x, e.y);
          if (start->transform()->parent() != mTransfer.GoodsParent && start->transform()->parent() != nullptr) {
            // On tile views: the end view's place relative to the start view.
            const engine::Transform* from = start->transform()->parent();
            const engine::Transform* target = ParentOf(e.x, e.y);
            to = target != nullptr ? target->localPosition() - from->localPosition() : engine::Vector3(0, 0, 0);
          }
          trap->SetEndPosition(to);
        }
      }
      CreateGood(run->capStart, x, y);
      if (end) CreateGood(run->capEnd, e.x, e.y);
    }
  }
}

void MapCreator::DealWater() {
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      if (mGrids.tiledata.at(x, y) > 0 && GetGoodID(x, y) == WaterID) CreateWater(x, y);
    }
  }
}

void MapCreator::CreateWater(int32_t x, int32_t y) {
  const std::string path = "Game/Goods/" + std::to_string(WaterID);
  if (!engine::Resources::Exists(path)) {
    SdkManager::Bugly_Report("MapCreator_CreateWater", "water template [" + path + "] is missing");
    return;
  }
  engine::GameObject* water = engine::Resources::Instantiate(path, mTransfer.GoodsParent);
  if (water == nullptr) return;
  // Recorded before the early return below, so ClearGoods also destroys water whose template has
  // no sprite renderer.
  mGoodsList.emplace_back(water);
  water->transform()->SetLocalPosition(GetWorldPositionUnscale(x, y));
  water->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  water->transform()->SetLocalRotation(engine::Quaternion::identity());
  engine::Transform* child = water->transform()->Find("child/good");
  auto* render = child != nullptr ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (render == nullptr) return;
  mGoodsRenderList.emplace_back(render);
  // The choice depends on the cells around this one, read through mQueries, so the whole grid must
  // be filled before the first water cell is made.
  const int32_t id = Water().water_checkround(mQueries, x, y);
  if (auto sprite = SpriteManager::GetMap(WaterAutoTiling::SpriteName(id))) render->SetSprite(std::move(sprite));
}

// ---------------------------------------------------------------- hero-mode elites

void MapCreator::InitHeroMode() {
  // Emptied before the mode check, so that no elites of an earlier room are left when this chapter
  // is not in hero mode.
  elitelist.clear();
  if (!BattleModuleData::IsHeroMode(mFormat.Context().chapter)) return;
  std::vector<int32_t> keys;
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const int32_t id = GetGoodID(x, y);
      if (mGrids.tiledata.at(x, y) <= 0 || GetGoodType(id) != MapGoodType::Soldier || !heromode_can_add(id)) continue;
      // heromode_is_elite must compute the same key: with width 11, cell (3, 2) has key 25.
      const int32_t key = y * width + x;
      elitelist[key] = HeroModeData{{x, y}, id, false};
      keys.push_back(key);
    }
  }
  if (keys.empty()) return;
  // Never more than there are candidates. The first n flags are set and then shuffled, so exactly
  // n different soldiers become elite, which drawing each one by chance would not ensure.
  const int32_t n = std::min(GameLogic::Random(1, 3), static_cast<int32_t>(keys.size()));
  std::vector<bool> flags(keys.size(), false);
  for (int32_t i = 0; i < n; ++i) flags[static_cast<size_t>(i)] = true;
  GameTools::RandomSort(flags);
  for (size_t i = 0; i < keys.size(); ++i) elitelist[keys[i]].m_bElite = flags[i];
}

// A cell without an entry answers false, which covers rooms outside hero mode and monsters asked
// about after CreateAllGoods has emptied the list.
bool MapCreator::heromode_is_elite(GridCell c) const {
  const auto it = elitelist.find(c.y * width + c.x);
  return it != elitelist.end() && it->second.m_bElite;
}

// ---------------------------------------------------------------- entities

EntityBase* MapCreator::CreateEntity(CreateData d) {
  // Asked first, because it may replace the id in this copy of the data, and InitEntity below must
  // get the replaced one.
  const std::string path = d.GetPath();
  EntityMaker& maker = Maker();
  engine::GameObject* o = maker.InstantiateEntity(path, GameNode::m_Monster());
  if (o == nullptr) {
    SdkManager::Bugly_Report("MapCreator_CreateEntity", "entity template [" + path + "] is missing");
    return nullptr;
  }
  // Placed before InitEntity, so that the entity already stands at its spot while it is set up.
  o->transform()->SetPosition(engine::Vector3(d.x, 0, d.y));
  o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  auto* entity = o->GetComponent<EntityBase>();
  if (entity == nullptr) {
    SdkManager::Bugly_Report("MapCreator_CreateEntity", "entity template [" + path + "] has no entity");
    return nullptr;
  }
  maker.InitEntity(*entity, d, mRoomType);
  return entity;
}

EntityBase* MapCreator::CreateEntityOneWorld(const CreateData& d) {
  EntityBase* entity = CreateEntity(d);
  // Set once more after InitEntity, so the given place holds even if the setup moved the entity.
  if (entity != nullptr) entity->transform()->SetPosition(engine::Vector3(d.x, 0, d.y));
  return entity;
}

EntityBase* MapCreator::CreateDivideEntity(EntityBase* parent, int32_t entityid, float x, float z) {
  CreateData d;
  d.parent = parent;
  d.entityid = entityid;
  d.bDivide = true;
  d.x = x;
  d.y = z;
  // The cell is derived from the world position and need not be its centre; the entity itself
  // stands at exactly x and z.
  d.v = GetRoomXY(x, z);
  EntityBase* entity = CreateEntityOneWorld(d);
  // Runs after CreateEntityOneWorld, on an entity that is already set up and placed.
  if (entity != nullptr) Maker().SetEntityDivide(*entity, mRoomType);
  return entity;
}

EntityMonsterBase* MapCreator::CreateEntityCall(int32_t entityid, float x, float z) {
  CreateData d;
  d.entityid = entityid;
  d.bCall = true;
  d.x = x;
  d.y = z;
  d.v = GetRoomXY(x, z);
  EntityBase* entity = CreateEntity(d);
  // Answers what the maker's StartCall returns, or null when the entity could not be made.
  return entity != nullptr ? Maker().StartCall(*entity) : nullptr;
}

// ---------------------------------------------------------------- decoration

void MapCreator::InitElementData(int32_t /*id*/) {
  const int32_t set = mFormat.Context().tiledID;
  if (mElementData.count(set) != 0) return;
  // Makes the entry before the weights are looked up, so a set without weights is remembered as an
  // empty map and not searched for again.
  std::map<int32_t, WeightRandom<>>& data = mElementData[set];
  const auto it = mWeightStrings.find(set);
  if (it == mWeightStrings.end()) return;  // a map set without weights shows variant 1
  std::string_view text = it->second;
  // Elements are numbered from 1 by their place between the bars: in 1,15;2,1|1,9;2,1|1,1|1,1
  // element 2 has variant 1 at weight 9 and variant 2 at weight 1.
  int32_t element = 1;
  while (true) {
    const size_t bar = text.find('|');
    // For the last group find answers npos, and substr then takes the rest of the text.
    std::string_view group = text.substr(0, bar);
    WeightRandom<>& pick = data[element];
    while (!group.empty()) {
      const size_t semi = group.find(';');
      const std::string_view entry = group.substr(0, semi);
      const size_t comma = entry.find(',');
      if (comma != std::string_view::npos) {
        // std::stoi throws on text that does not start with a number, so the entries in
        // mWeightStrings must be numeric.
        pick.Add(std::stoi(std::string(entry.substr(0, comma))), std::stoi(std::string(entry.substr(comma + 1))));
      }
      if (semi == std::string_view::npos) break;
      group.remove_prefix(semi + 1);
    }
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
    ++element;
  }
}

int32_t MapCreator::GetRandomElementID(int32_t elementid) {
  InitElementData(0);
  std::map<int32_t, WeightRandom<>>& data = mElementData[mFormat.Context().tiledID];
  const auto it = data.find(elementid);
  // An element that is not listed, or has no weight in total, gets variant 1, so GetRandom never
  // has to draw from nothing.
  if (it == data.end() || it->second.allweight <= 0) return 1;
  return it->second.GetRandom();
}

engine::SpritePtr MapCreator::GetRandomElement(int32_t elementid) {
  // The element comes first and then the variant, two digits each: element 3 with variant 2 asks
  // for element0302.
  return SpriteManager::GetMap("element" + TwoDigits(elementid) + TwoDigits(GetRandomElementID(elementid)));
}

engine::SpritePtr MapCreator::GetElementShadow(int32_t elementid) {
  return SpriteManager::GetMap("elementshadow" + TwoDigits(elementid));
}

// ---------------------------------------------------------------- teardown

void MapCreator::Deinit() {
  mFormat.ClearCache();
  // Keeps a build that is still waiting for its delay from running after the room was left. The
  // goods already placed are not destroyed here; that is left to ClearGoods.
  mSequencePool.Clear();
  waveroom_deinit();
}
