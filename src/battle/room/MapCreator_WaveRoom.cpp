// Wave rooms of the room builder: a wave chapter's or wave tower floor's room lays out its map's layer
// "layer1" at once and brings every other layer as one wave of monsters, the first when the hero reaches
// the room's middle line, each next one when its timer runs out or at once when the room is cleared.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"

namespace {

constexpr int32_t kWarningFx = 3100023;
constexpr float kDelaySeconds = 0.9f;
constexpr const char* kFixedLayer = "layer1";

int32_t Arg(const std::vector<int32_t>& args, size_t i) { return i < args.size() ? args[i] : 0; }

bool Resuming() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr && save->BattleIn_GetIn();
}

}  // namespace

// Keeps the hero beside the subscription token, because waveroom_deinit can hand the token back
// only to the same hero's event.
struct MapCreator::WaveHero {
  engine::Ref<EntityBase> hero;
  engine::Event<engine::Vector3>::Token token = 0;
};

bool MapCreator::IsWaveRoomMode() const {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  if (data == nullptr) return false;
  if (mFormat.Context().mode == GameMode::eTower) {
    const Tower* floor = data->TowerData();
    return floor != nullptr && floor->GameType == 1;
  }
  if (mFormat.Context().mode == GameMode::eLevel) {
    return LocalModelManager::Instance().ChapterStatModel().is_wave_room(mFormat.Context().chapter);
  }
  return false;
}

void MapCreator::waveroom_init() {
  if (mRoomType != RoomType::eNormal && mRoomType != RoomType::eBoss) {
    SdkManager::Bugly_Report("MapCreator_WaveRoom",
                             Utils::FormatString("RoomType:{0} in wave type  is not a valid type.", static_cast<int32_t>(mRoomType)));
    return;
  }
  // Drops the previous room's subscription and pending sequences first; a second subscription
  // would run waveroom_playermove twice per move.
  waveroom_deinit();
  if (EntityHero* hero = BattleLogic::Self()) {
    mWaveHero = std::make_shared<WaveHero>();
    mWaveHero->hero = hero;
    mWaveHero->token = hero->Event_PositionBy.Add([this](engine::Vector3 offset) { waveroom_playermove(offset); });
  }
  waveroom_maxwave.clear();
  waveroom_time.clear();
  int32_t monsters = 0, monsterTime = 0, bosses = 0, bossTime = 0;
  if (mFormat.Context().mode == GameMode::eTower) {
    const Tower* floor = BattleLinks::Get().BattleData()->TowerData();
    const std::vector<int32_t> args = floor != nullptr ? floor->GameArgs : std::vector<int32_t>();
    // The order is wave count and seconds for monsters, then for bosses: {3, 20, 1, 0} means three
    // monster waves 20 seconds apart and one boss wave. Missing entries read as 0.
    monsters = Arg(args, 0), monsterTime = Arg(args, 1), bosses = Arg(args, 2), bossTime = Arg(args, 3);
  } else {
    const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
    monsters = chapters.waveroom_get_monsterwave();
    monsterTime = chapters.waveroom_get_monsterwave_time();
    bosses = chapters.waveroom_get_bosswave();
    bossTime = chapters.waveroom_get_bosswave_time();
  }
  // Stores the index of the last wave, not the count: three waves are 0, 1 and 2, so 2 is kept. No
  // waves give -1, and waveroom_currentwave, which starts at -1, is then not below it.
  waveroom_maxwave[RoomType::eBoss] = bosses - 1;
  waveroom_maxwave[RoomType::eNormal] = monsters - 1;
  waveroom_time[RoomType::eBoss] = bossTime;
  waveroom_time[RoomType::eNormal] = monsterTime;
  waveroom_currentwave = -1;
  waveroom_startwave = false;
  // Comes last, because for a resumed battle it overrides the counter set above and the flag
  // cleared by waveroom_deinit.
  waveroom_battlecache_init();
}

void MapCreator::waveroom_create_good() {
  engine::Log::Debug("@LOG waveroom_create_good");
  waveroom_nodelist.clear();
  std::string actual;
  std::optional<TiledMap> map = mFormat.ReadMap(MapID, &actual);
  MapID = actual;
  // An unreadable or empty map becomes 11 by 11 zero cells under the fixed layer's name, which
  // leaves no wave layers.
  if (!map || map->layers.empty()) map = TiledMap{11, 11, {TiledMapLayer{kFixedLayer, std::vector<int32_t>(121, 0)}}};
  width = map->width;
  height = map->height;
  const TiledMapLayer* fixed = nullptr;
  for (const TiledMapLayer& layer : map->layers) {
    if (layer.name == kFixedLayer && fixed == nullptr) {
      fixed = &layer;
    } else {
      // Copied, since map ends with this method and the waves are drawn later.
      waveroom_nodelist.push_back(layer);
    }
  }
  // A map without "layer1" lays out its first layer and keeps it as a wave too.
  if (fixed == nullptr) fixed = &map->layers.front();
  std::vector<int32_t> waveCells;
  for (const TiledMapLayer& layer : waveroom_nodelist) waveCells.insert(waveCells.end(), layer.cells.begin(), layer.cells.end());
  PreloadEntities(waveCells);
  waveroom_createmap(*fixed);
}

void MapCreator::waveroom_createmap(const TiledMapLayer& layer) {
  initRoomRealRectGoods(layer.cells);
  mBomb.Bomberman_Init();
  // The elites of a hero-mode stage come from the fixed layout, never from a wave.
  InitHeroMode();
  CreateAllGoods();
}

int32_t MapCreator::waveroom_get_maxwave() const {
  const auto it = waveroom_maxwave.find(mRoomType);
  return it != waveroom_maxwave.end() ? it->second : -1;
}

int32_t MapCreator::waveroom_get_time() const {
  const auto it = waveroom_time.find(mRoomType);
  return it != waveroom_time.end() ? it->second : -1;
}

// Reads the hero's own position instead of the offset. The first time z is 0 or more
// waveroom_startwave is set, so crossing the line again starts nothing.
void MapCreator::waveroom_playermove(const engine::Vector3&) {
  EntityBase* hero = mWaveHero ? mWaveHero->hero.get() : nullptr;
  if (hero == nullptr || waveroom_startwave || hero->position().z < 0.0f) return;
  waveroom_startwave = true;
  if (waveroom_currentwave < waveroom_get_maxwave()) waveroom_createnext_wave();
}

void MapCreator::waveroom_createnext_wave() {
  if (waveroom_nodelist.empty()) {
    // Fewer wave layers than waves: the waves are done.
    waveroom_currentwave_createend = true;
    waveroom_currentwave = waveroom_get_maxwave();
    return;
  }
  const TiledMapLayer layer = waveroom_random_node();
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // Cells lie row by row: at width 11, x 3 and y 2 read index 25. A layer shorter than the
      // grid reads as 0 there, which also wipes the previous wave's values.
      const size_t i = static_cast<size_t>(y) * width + x;
      const int32_t value = i < layer.cells.size() ? layer.cells[i] : 0;
      mGrids.tiledata.at(x, y) = value;
      mGrids.goods.at(x, y) = value > 0 ? mFormat.GoodsOfValue(value) : 0;
    }
  }
  ++waveroom_currentwave;
  const int32_t time = waveroom_get_time();
  send_ui(time);
  waveroom_currentwave_createend = false;
  engine::Sequence warn = waveroom_pool.Get();
  // The positions are taken after the grids hold the new layer, so the warnings mark this wave's
  // cells 0.9 seconds before CreateAllGoods runs.
  for (const GridCell c : GetCreatePositionList()) BattleLogic::PlayEffect(kWarningFx, GetWorldPosition(c));
  warn.AppendInterval(kDelaySeconds).AppendCallback([this] {
    CreateAllGoods();
    waveroom_currentwave_createend = true;
  });
  // The timer runs from the start of the warning, and the last wave sets none.
  if (waveroom_currentwave < waveroom_get_maxwave()) {
    waveroom_pool.Get().AppendInterval(static_cast<float>(time)).AppendCallback([this] { waveroom_createnext_wave(); });
  }
}

void MapCreator::waveroom_currentwave_clear() {
  // Ignored while the warning runs: waveroom_killseq would then also drop the callback that still
  // has to place the wave.
  if (waveroom_currentwave >= waveroom_get_maxwave() || !waveroom_currentwave_createend) return;
  waveroom_killseq();
  waveroom_createnext_wave();
}

// The counter reaches its end when the last warning starts, so the flag holds the answer at false
// until that wave is placed.
bool MapCreator::waveroom_is_clear() const { return waveroom_currentwave_createend && waveroom_currentwave >= waveroom_get_maxwave(); }

void MapCreator::waveroom_battlecache_init() {
  if (!Resuming()) return;
  // The largest int32 value is above every last-wave index, so a resumed room starts no wave and
  // counts as clear. It must not be incremented; the code compares it with the maximum before it
  // starts a wave.
  waveroom_currentwave = 2147483647;
  waveroom_currentwave_createend = true;
}

void MapCreator::send_ui(int32_t time) {
  // Turns indices into counts from 1: of three waves the first sends 1 of 3 and is shown, the last
  // sends 3 of 3 and is hidden.
  mWaveData.maxwave = waveroom_get_maxwave() + 1;
  mWaveData.currentwave = waveroom_currentwave + 1;
  mWaveData.showui = mWaveData.maxwave > 1 && mWaveData.currentwave < mWaveData.maxwave;
  mWaveData.lasttime = time;
  Facade::Instance().SendNotification(NotifyConst::BattleUI::level_wave_update, mWaveData);
}

void MapCreator::waveroom_deinit() {
  if (mWaveHero && mWaveHero->hero) mWaveHero->hero->Event_PositionBy.Remove(mWaveHero->token);
  mWaveHero.reset();
  waveroom_currentwave_createend = false;
  waveroom_killseq();
}

TiledMapLayer MapCreator::waveroom_random_node() {
  const int32_t index = GameLogic::Random(0, static_cast<int32_t>(waveroom_nodelist.size()));
  // Moved out and erased, so each layer comes up at most once. The list must not be empty, which
  // waveroom_createnext_wave checks before it calls.
  TiledMapLayer layer = std::move(waveroom_nodelist[static_cast<size_t>(index)]);
  waveroom_nodelist.erase(waveroom_nodelist.begin() + index);
  return layer;
}
