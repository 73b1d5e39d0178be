/*
 * Spreads a dead monster's items over the free cells around it, a few frames apart. DeadGoodMgr
 * announces each scatter, builds a DeadGoodCtrl for it and keeps it in mList. The controller asks
 * the room for cells once at the start, then its per-frame update spawns items in list order and
 * finally calls back into the manager. Spawning walks currentindex through goodslist, and landing
 * points are drawn from the Goldslist and GoldsCenter gathered at the start.
 */
#include "src/battle/drop/DeadGoodMgr.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/EquipBase.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }
MapCreator* Room() { return MapCreator::Current(); }

}  // namespace

std::string DropTemplatePath(const BattleDropData& item) {
  if (item.type == FoodType::eEquip) return S().foodPath + S().equipTemplate;
  return S().foodPath + std::to_string(item.childtype);
}

// --- DeadGoodCtrl ---

DeadGoodCtrl::~DeadGoodCtrl() { DeInit(); }

void DeadGoodCtrl::Init() {
  if (mRegistered) return;
  Updater::AddUpdate("DeadGoodCtrl", UpdateCallback::Of<&DeadGoodCtrl::OnUpdate>(this), false);
  mRegistered = true;
}

// Clears bStart before the registration check, so even a controller that never joined the updater
// stops. A second call changes nothing more, which lets Finish, the manager's DeInit and the
// destructor all call it.
void DeadGoodCtrl::DeInit() {
  bStart = false;
  if (!mRegistered) return;
  Updater::RemoveUpdate("DeadGoodCtrl", UpdateCallback::Of<&DeadGoodCtrl::OnUpdate>(this));
  mRegistered = false;
}

void DeadGoodCtrl::StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int32_t radius,
                             engine::Transform* parent, std::function<void()> done) {
  pos = engine::Vector3(x, y, z);
  goodslist = std::move(list);
  MapGoodsDrop = parent;
  callback = std::move(done);
  Goldslist.clear();
  if (MapCreator* room = Room()) Goldslist = room->GetQueries().GetNearEmptyList(pos, GoldsCenter, radius);
  currentFrame = 0;
  currentindex = 0;
  bStart = !goodslist.empty();
}

void DeadGoodCtrl::OnUpdate(float) {
  if (!bStart) return;
  // Pacing counts updates and ignores the time step. With framesPerItem 3 and two items, counts 0
  // and 3 spawn and count 6 finds the list used up and ends the scatter. The max keeps a setting
  // of 0 from dividing by zero.
  if (currentFrame % std::max(1, S().framesPerItem) == 0) {
    if (currentindex < 0 || currentindex >= static_cast<int32_t>(goodslist.size())) {
      bStart = false;
      if (callback) callback();  // may end this scatter: nothing of it is touched after
      return;
    }
    SpawnNext();
  }
  ++currentFrame;
}

void DeadGoodCtrl::SpawnNext() {
  // The index moves on before anything can fail, so an item without a template is skipped and not
  // retried.
  const BattleDropData& item = goodslist[static_cast<size_t>(currentindex++)];
  const std::string path = DropTemplatePath(item);
  engine::GameObject* o = BattleLogic::EffectGet(path);
  if (o == nullptr) return;
  o->transform()->SetParent(MapGoodsDrop.get(), false);
  o->transform()->SetPosition(engine::Vector3(pos.x, 0, pos.z));
  o->transform()->SetLocalScale(engine::Vector3::one());
  const engine::Vector3 end = GetLandingPoint();
  if (FoodBase* food = o->GetComponent<FoodBase>()) {
    food->Init(item.data);
    food->SetEndPosition(pos, end);
  } else if (EquipBase* equip = o->GetComponent<EquipBase>()) {
    equip->SetEndPosition(pos, end);
  } else {
    SdkManager::Bugly_Report("DeadGoodCtrl", path + " has no pick-up component");
  }
}

engine::Vector3 DeadGoodCtrl::GetLandingPoint() const {
  MapCreator* room = Room();
  if (room == nullptr) return engine::Vector3(pos.x, 0, pos.z);
  const GridQueries& cells = room->GetQueries();
  GridCell cell = GoldsCenter;
  const int32_t draw = GameLogic::Random(0, 100);
  // With centreChance 30, draws 0 to 29 keep an empty centre cell. Otherwise a listed cell is
  // drawn with no memory of earlier draws, so two items can share one.
  if (!(draw < S().centreChance && cells.IsEmpty(GoldsCenter))) {
    if (!Goldslist.empty()) {
      cell = Goldslist[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(Goldslist.size())))];
    } else if (!room->GetGrids().tiledata.Inside(GoldsCenter.x, GoldsCenter.y)) {
      // A room without a free cell: the monster's own cell.
      cell = room->GetRoomXY(pos);
    }
  }
  engine::Vector3 p = room->GetWorldPosition(cell);
  p.x += GameLogic::Random(-S().offset, S().offset);
  p.z += GameLogic::Random(-S().offset, S().offset);
  const int32_t width = room->GetGrids().width(), height = room->GetGrids().height();
  // Each edge is tested by itself, so in a room one cell wide the two x shifts cancel out.
  if (cell.x == 0) p.x += S().edgeX;
  if (cell.x == width - 1) p.x -= S().edgeX;
  if (cell.y == 0) p.z -= S().edgeZ;
  if (cell.y == height - 1) p.z += S().edgeZ;
  p.y = 0;
  return p;
}

// --- DeadGoodMgr ---

void DeadGoodMgr::StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int32_t radius,
                            engine::Transform* parent) {
  mDone.clear();
  // Listeners get the list by reference, so this must come before the list is moved into the
  // controller.
  OnStartDrop(engine::Vector3(x, y, z), list, radius);
  auto ctrl = std::make_unique<DeadGoodCtrl>();
  DeadGoodCtrl* raw = ctrl.get();
  raw->Init();
  // The raw pointer stays valid while mList grows, because the vector moves only the owning
  // pointers.
  raw->StartDrop(x, y, z, std::move(list), radius, parent, [this, raw] { Finish(raw); });
  mList.push_back(std::move(ctrl));
}

void DeadGoodMgr::Finish(DeadGoodCtrl* ctrl) {
  ctrl->DeInit();
  auto it = std::find_if(mList.begin(), mList.end(), [ctrl](const auto& c) { return c.get() == ctrl; });
  if (it == mList.end()) return;
  // Ownership moves out before the erase. Erasing first would destroy the controller while its own
  // OnUpdate and callback are still running.
  mDone.push_back(std::move(*it));
  mList.erase(it);
}

void DeadGoodMgr::DeInit() {
  for (auto& ctrl : mList) ctrl->DeInit();
  mList.clear();
  mDone.clear();
}

DeadGoodMgr& BattleDeadGoods() {
  static DeadGoodMgr mgr;
  return mgr;
}
