// The battle's room builder and the keeper of the current room's grids: reads a room's tile map, derives
// the grids every cell query uses, creates the obstacles, goods, trap runs, water and event objects under
// the room's goods parent, and the monsters, bosses and towers as entities; later it makes split-offs and
// summons on request. One per battle (the per-battle registry's MapCreatorCtrl).
//
// The room generators call CreateMap with a Transfer for every room; the queries of the room's cells are
// reached through GetQueries(), the danger grid of the bomb-dodge mode through GetBomb().
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "src/battle/room/BattleLevelWaveData.h"
#include "src/battle/room/BombDodgeGrid.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/RoomGrids.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/core/SequencePool.h"
#include "src/core/WeightRandom.h"

namespace engine {
class GameObject;
class Transform;
class SpriteRenderer;
}  // namespace engine
class EntityBase;
class EntityMonsterBase;
class RoomControlBase;
class MapGoods;
class TileVO;

class MapCreator {
 public:
  using RoomType = RoomGenerateBase::RoomType;

  // A room build request.
  struct Transfer {
    RoomControlBase* roomctrl = nullptr;
    // The room's goods parent and tile-view parent (RoomControlBase.GoodsParent and TileEditorParent),
    // handed in by the generator that owns the room object.
    engine::Transform* GoodsParent = nullptr;
    engine::Transform* TileEditorParent = nullptr;
    int32_t roomid = 0;
    int32_t resourcesid = 1;  // room template number: its Room row holds the grid offset
    std::string tmxid;
    bool delay = false;  // goods appear 0.9 s after the build, a warning effect first
    RoomType roomtype = RoomType::eInvalid;  // eInvalid: the type comes from the map id
    MapPathContext context;  // the run's map folders and chapter; the room number is the builder's
    std::string ToString() const;
  };

  // An entity creation request.
  struct CreateData {
    EntityBase* parent = nullptr;
    int32_t entityid = 0;
    GridCell v;
    float x = 0;  // world x
    float y = 0;  // world z
    bool m_bElite = false;
    bool bDivide = false;
    bool bCall = false;
    // The template of the id's kind; an id whose kind has none becomes the soldier 3001.
    std::string GetPath();
  };

  struct HeroModeData {
    GridCell roompos;
    int32_t entityid = 0;
    bool m_bElite = false;
  };

  // What the builder asks of the entities it makes: the entity side implements it (MonsterMapMaker) and the
  // per-battle registry hands it to its builder. Each step of the base gives the neutral answer: a copy of
  // the template, left as it is, and no enemy counted; a builder with no maker runs on the base.
  class EntityMaker {
   public:
    virtual ~EntityMaker() = default;
    // A copy of an entity template under the monster root.
    virtual engine::GameObject* InstantiateEntity(const std::string& path, engine::Transform* parent);
    // EntityBase: copies the request's flags, SetRoomType(room type), Init(entity id).
    virtual void InitEntity(EntityBase& /*entity*/, const CreateData& /*d*/, RoomType /*roomtype*/) {}
    // EntityBase.SetEntityDivide(room type) on a split-off.
    virtual void SetEntityDivide(EntityBase& /*entity*/, RoomType /*roomtype*/) {}
    // EntityMonsterBase.StartCall on a summoned monster; the monster, or none for another kind.
    virtual EntityMonsterBase* StartCall(EntityBase& /*entity*/) { return nullptr; }
    // EntityManager.GetActiveEntityCount: enemies alive and active.
    virtual int32_t GetActiveEntityCount() { return 0; }
  };
  void SetEntityMaker(EntityMaker* maker) { mMaker = maker; }

  // The running battle's builder (ReleaseManager.MapCreatorCtrl, which sets it); none outside a battle.
  static MapCreator* Current() { return sCurrent; }
  static void SetCurrent(MapCreator* creator) { sCurrent = creator; }

  static constexpr int32_t TrapUpStart = RoomMapFormat::TrapUpStart, TrapUpEnd = RoomMapFormat::TrapUpEnd;
  static constexpr int32_t TrapDownStart = RoomMapFormat::TrapDownStart, TrapDownEnd = RoomMapFormat::TrapDownEnd;
  static constexpr int32_t TrapLeftStart = RoomMapFormat::TrapLeftStart, TrapLeftEnd = RoomMapFormat::TrapLeftEnd;
  static constexpr int32_t TrapRightStart = RoomMapFormat::TrapRightStart, TrapRightEnd = RoomMapFormat::TrapRightEnd;
  static constexpr int32_t WaterID = RoomMapFormat::WaterID, Good_StoneID = RoomMapFormat::Good_StoneID;
  static constexpr int32_t Good_GrassID = RoomMapFormat::Good_GrassID, Good_WoodID = RoomMapFormat::Good_WoodID;
  static constexpr int32_t Good_FenceID = RoomMapFormat::Good_FenceID;

  MapCreator();
  ~MapCreator();
  MapCreator(const MapCreator&) = delete;
  MapCreator& operator=(const MapCreator&) = delete;

  // --- Building ---
  void CreateMap(const Transfer& t);
  void CreateAllGoods();
  void CreateOneGoods(int32_t goodsid, int32_t x, int32_t y);
  engine::GameObject* CreateGoodExtra(int32_t goodsid, int32_t x, int32_t y) { return CreateGoodNotTrap(goodsid, x, y); }
  engine::GameObject* CreateGoodNotTrap(int32_t goodsid, int32_t x, int32_t y);
  engine::GameObject* CreateGood(int32_t goodsid, int32_t x, int32_t y);
  const MapGoods* GetGoods(int32_t goodsid);
  void ClearGoods();
  std::vector<GridCell> GetCreatePositionList() const;
  void CreateWater(int32_t x, int32_t y);

  // --- Entities ---
  EntityBase* CreateEntity(CreateData d);
  EntityBase* CreateEntityOneWorld(const CreateData& d);
  EntityBase* CreateDivideEntity(EntityBase* parent, int32_t entityid, float x, float z);
  EntityMonsterBase* CreateEntityCall(int32_t entityid, float x, float z);

  // --- Map format and cells ---
  std::string GetTmxPath(const std::string& tmxid) { return mFormat.GetTmxPath(tmxid); }
  std::string GetTmxString(const std::string& tmxid) { return mFormat.GetTmxString(tmxid); }
  bool HaveTmx(const std::string& tmxid) { return mFormat.HaveTmx(tmxid); }
  int32_t GetRoomHeight(const std::string& source, const std::string& tmxid) { return mFormat.GetRoomHeight(source, tmxid); }
  int32_t GetRoomResourceID(const std::string& tmxid) { return mFormat.GetRoomResourceID(tmxid); }
  static RoomType CheckTmxID(const std::string& tmxid) { return RoomMapFormat::CheckTmxID(tmxid); }
  static MapGoodType GetGoodType(int32_t goodid) { return RoomMapFormat::GetGoodType(goodid); }
  static bool IsMonster(int32_t goodsid) { return RoomMapFormat::IsMonster(goodsid); }
  const CellGrid<int32_t>& GetTileData(const std::string& tmxid) const;
  void InitTiledMap2Goods() { mFormat.InitTiledMap2Goods(); }
  int32_t GetGoodID(int32_t x, int32_t y) const { return mGrids.GetGoodID(x, y); }
  engine::Vector3 GetWorldPosition(int32_t x, int32_t y) const { return mGrids.coordinates.GetWorldPosition(x, y); }
  engine::Vector3 GetWorldPosition(GridCell c) const { return GetWorldPosition(c.x, c.y); }
  engine::Vector3 GetWorldPositionUnscale(int32_t x, int32_t y) const { return mGrids.coordinates.GetWorldPositionUnscale(x, y); }
  GridCell GetRoomXY(const engine::Vector3& position) const { return mGrids.coordinates.GetRoomXY(position); }
  GridCell GetRoomXY(float x, float z) const { return mGrids.coordinates.GetRoomXY(x, z); }
  GridCell GetRoomXYInside(const engine::Vector3& position) const { return mGrids.coordinates.GetRoomXYInside(position); }
  bool IsWater(int32_t x, int32_t y) const { return mQueries.IsWater(x, y); }

  // --- Decoration ---
  void InitElementData(int32_t id);
  int32_t GetRandomElementID(int32_t elementid);
  engine::SpritePtr GetRandomElement(int32_t elementid);
  engine::SpritePtr GetElementShadow(int32_t elementid);

  // --- Defence build phase ---
  // The tile view of a cell of a defence room; none elsewhere or off the room.
  TileVO* GetTileVO(int32_t x, int32_t y) const;
  // The cell grid takes the tile's value; painted or erased water redraws the water around it.
  void SetTileData(TileVO* tile);
  void SetTileData(int32_t x, int32_t y, int32_t value);
  void ReDrawWater();
  // The fight starts: the grids, the summon grid and the path finder see the built terrain.
  void UpdateStartGameWithDefenceMode();
  // Clears the built terrain of every tile view.
  void HideTerrain();

  // --- Wave rooms ---
  // Whether the running battle plays its rooms as wave rooms: a wave tower floor, a wave chapter.
  bool IsWaveRoomMode() const;
  // Whether the room built last brings waves: a normal or boss room while wave rooms are played.
  bool waveroom_has_waves() const {
    return IsWaveRoomMode() && (mRoomType == RoomType::eNormal || mRoomType == RoomType::eBoss);
  }
  void waveroom_init();
  void waveroom_create_good();
  void waveroom_playermove(const engine::Vector3& offset);
  void waveroom_createnext_wave();
  void waveroom_currentwave_clear();
  bool waveroom_is_clear() const;
  void waveroom_killseq() { waveroom_pool.Clear(); }
  void waveroom_battlecache_init();
  void send_ui(int32_t time);
  void waveroom_deinit();
  TiledMapLayer waveroom_random_node();
  void waveroom_createmap(const TiledMapLayer& layer);
  static std::string GetBodyString(const std::string& model) { return "Game/Models/" + model; }
  int32_t waveroom_get_maxwave() const;
  int32_t waveroom_get_time() const;

  std::map<RoomType, int32_t> waveroom_maxwave;
  std::map<RoomType, int32_t> waveroom_time;  // seconds
  int32_t waveroom_currentwave = -1;
  bool waveroom_currentwave_createend = false;
  bool waveroom_startwave = false;
  std::vector<TiledMapLayer> waveroom_nodelist;
  BattleLevelWaveData mWaveData;

  // --- Bomb dodge ---
  std::vector<Grid::NodeItem> Bomberman_find_path(const engine::Vector3& start, const engine::Vector3& end) const {
    return mBomb.Bomberman_find_path(start, end);
  }

  // --- State ---
  int32_t RoomID() const { return roomid; }
  const CellGrid<int32_t>& GetRects() const { return mGrids.tiledata; }
  const CellGrid<int32_t>& GetFindPathRect() const { return mGrids.findpathRect; }
  RoomGrids& GetGrids() { return mGrids; }
  GridQueries& GetQueries() { return mQueries; }
  // A cell drawn around the cell of a position, range cells (in cells) each way (x in [cx - range,
  // cx + range), y likewise) and kept two cells off the border; whether it is free is not asked. Before a
  // room is built, the position itself.
  engine::Vector3 RandomPositionRange(const engine::Vector3& position, int32_t range) const {
    return HasGrid() ? mQueries.RandomPositionRange(position, range) : position;
  }
  // The centre of the inside room cell (one off the border) nearest to a position; before a room is
  // built, the position itself.
  engine::Vector3 GetInsideCellPosition(const engine::Vector3& position) const {
    return HasGrid() ? GetWorldPosition(GetRoomXYInside(position)) : position;
  }
  bool HasGrid() const { return mGrids.width() > 0 && mGrids.height() > 0; }
  BombDodgeGrid& GetBomb() { return mBomb; }
  RoomMapFormat& GetFormat() { return mFormat; }
  const std::vector<engine::Ref<engine::GameObject>>& GoodsObjects() const { return mGoodsList; }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& GoodsRenders() const { return mGoodsRenderList; }
  bool heromode_is_elite(GridCell c) const;
  static bool heromode_can_add(int32_t id) { return id != kNeverElite; }
  void Deinit();

  engine::Event<> Event_Button1101;
  std::string MapID;
  RoomType mRoomType = RoomType::eInvalid;
  RoomControlBase* mRoomCtrl = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  engine::Vector2 CombineOffset;
  int32_t roomid = 0;
  Transfer mTransfer;
  std::map<int32_t, HeroModeData> elitelist;  // by cell (y * width + x)

  static const std::map<MapGoodType, std::string> mResList;
  static const std::map<int32_t, std::string> mWeightStrings;

 private:
  static constexpr int32_t kNeverElite = 3016;
  void readTileMap();
  void initRoomRealRectGoods(const std::vector<int32_t>& cells);
  void InitHeroMode();
  void DealTrap();
  void DealWater();
  void PreloadEntities(const std::vector<int32_t>& cells) const;
  engine::Transform* ParentOf(int32_t x, int32_t y) const;
  WaterAutoTiling& Water();
  EntityMaker& Maker();

  RoomMapFormat mFormat;
  RoomGrids mGrids;
  GridQueries mQueries{mGrids};
  BombDodgeGrid mBomb{mGrids};
  std::optional<WaterAutoTiling> mWater;
  SequencePool mSequencePool;
  std::map<int32_t, const MapGoods*> GoodsList;
  std::vector<engine::Ref<engine::GameObject>> mGoodsList;
  std::vector<engine::Ref<engine::SpriteRenderer>> mGoodsRenderList;
  std::map<int32_t, std::map<int32_t, WeightRandom<>>> mElementData;
  EntityMaker* mMaker = nullptr;
  SequencePool waveroom_pool;
  void CreateTileViews();
  void RedrawWaterAt(int32_t x, int32_t y);
  std::vector<engine::Ref<TileVO>> tileVOs;  // row by row, defence rooms only
  // The hero whose moves start the waves, while the builder listens to it.
  struct WaveHero;
  std::shared_ptr<WaveHero> mWaveHero;
  static inline MapCreator* sCurrent = nullptr;
};
