/*
 * Runs an entity's behaviour as a list of action nodes, ticked one at a time and started over at
 * the end. OnInit1 sets the start delay and lets the derived class fill the list through the
 * builders; OnUpdate then drives the current node through Init, Update and IsEnd. Attack nodes
 * call back into the AI, which owns the one running attack and reports when it is over. Summons
 * are limited by counts kept per unit id, and a split removes the entity itself. Since a node can
 * thereby destroy the AI in mid-tick, OnUpdate checks for that after each step.
 */
#include "src/battle/ai/AIBase.h"

#include <algorithm>
#include <set>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

// Also false when there is no battle or no game manager yet, so nodes that ask this simply stand
// still.
bool AIBase::RoomRunning() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->Game() != nullptr && release->Game()->RoomState() == RoomState::Runing;
}

// --- Nodes ---

void AIBase::ActionChoose::OnInit() {
  // The condition is asked once, here, and its answer kept for the run; a missing condition counts
  // as false.
  bResult = Condition ? Condition() : false;
  const Node chosen = Chosen();
  if (chosen == nullptr) {
    End();
    return;
  }
  chosen->Init();
  // A branch that finishes inside its own Init ends the choice at once, without waiting for an
  // update.
  if (chosen->IsEnd()) End();
}

void AIBase::ActionChoose::OnUpdate() {
  const Node chosen = Chosen();
  if (chosen == nullptr) {
    End();
    return;
  }
  chosen->Update();
  if (chosen->IsEnd()) End();
}

void AIBase::ActionChoose::OnForceEnd() {
  if (const Node chosen = Chosen()) chosen->ForceEnd();
}

void AIBase::ActionSequence::AddAction(Node node) {
  list.push_back(std::move(node));
  count = static_cast<int32_t>(list.size());
}

// Runs at most one child per tick and notices the end only on the tick after the last child. Two
// children that each finish on their first tick take ticks 1 and 2, and the sequence ends on tick
// 3. An empty sequence ends on its first tick in a running room.
void AIBase::ActionSequence::OnUpdate() {
  if (!RoomRunning()) return;
  if (index >= count) {
    End();
    return;
  }
  const Node child = list[static_cast<size_t>(index)];
  // Init is called on every tick. The nodes count on it doing its work once per run; otherwise a
  // random wait would restart its clock each tick and never end.
  child->Init();
  child->Update();
  if (child->IsEnd()) ++index;
}

void AIBase::ActionSequence::OnForceEnd() {
  if (index < count) list[static_cast<size_t>(index)]->ForceEnd();
}

void AIBase::ActionWaitRandom::OnInit() {
  startTime = Updater::AliveTime();
  // The bounds are milliseconds and the clock is in seconds: a draw of 750 waits 0.75 s.
  waitTime = static_cast<float>(GameLogic::Random(min, max)) / 1000.0f;
}

void AIBase::ActionWaitRandom::OnUpdate() {
  // A room that is not running only puts off the end; this node does not stop its clock meanwhile,
  // so the wait may be over as soon as the room runs again.
  if (RoomRunning() && Updater::AliveTime() - startTime >= waitTime) End();
}

void AIBase::ActionMove::OnInit() {
  if (action) action(moveId);
  End();
}

void AIBase::ActionDivide::OnInit() {
  // When the action is Divide, the AI may be gone on return. End can still touch this node because
  // AIBase::OnUpdate holds the running top-level node by a shared pointer of its own.
  if (action) action(entityId, count);
  End();
}

void AIBase::ActionCall::OnInit() {
  if (action) action(data);
  End();
}

void AIBase::ActionRotate::OnUpdate() {
  if (m_Entity == nullptr) {
    End();
    return;
  }
  // The angle is worked out and ordered once, on the first tick; later ticks only wait for the
  // turn to finish.
  if (bRotate) {
    bRotate = false;
    m_Entity->m_AttackCtrl.RotateHero(FirstAngle());
  }
  if (m_Entity->m_AttackCtrl.RotateOver()) End();
}

float AIBase::ActionRotateToEntity::FirstAngle() {
  auto* to = dynamic_cast<EntityBase*>(target.get());
  // With no target left it asks for the angle the entity already has, so the entity does not turn
  // and the node can finish.
  if (to == nullptr) return m_Entity->m_AttackCtrl.GetCurrentAngle();
  return Utils::getAngle(to->position() - m_Entity->position());
}

float AIBase::ActionRotateToPos::FirstAngle() { return Utils::getAngle(pos - m_Entity->position()); }

// Aims at the target anew each tick, so it follows a moving one, unlike ActionRotate. The tick
// that brings mTime to 0 or below still turns; the next one ends the node.
void AIBase::ActionRotateTime::OnUpdate() {
  if (mTime <= 0.0f || m_Entity == nullptr) {
    End();
    return;
  }
  m_Entity->m_AttackCtrl.RotateHero(dynamic_cast<EntityBase*>(target.get()));
  mTime -= Updater::delta();
}

void AIBase::ActionAttack::OnInit() {
  bPlayAttack = false;
  // Drops the former attack first, so that GetAttackEnd cannot answer for it while this one is
  // still turning.
  if (m_AIBase != nullptr) m_AIBase->RemoveAttack();
}

void AIBase::ActionAttack::OnUpdate() {
  if (!RoomRunning()) return;
  if (m_Entity == nullptr || m_AIBase == nullptr) {
    End();
    return;
  }
  // The first stage: with bRotate set the entity turns toward its hatred target tick by tick, and
  // the attack starts once when the turn is over. Without it the attack starts on the first tick.
  if (!bPlayAttack) {
    if (bRotate) m_Entity->m_AttackCtrl.RotateUpdate(m_Entity->m_HatredTarget());
    if (!bRotate || m_Entity->m_AttackCtrl.RotateOver()) {
      bPlayAttack = true;
      if (bAttackSpecial) {
        m_AIBase->AttackSpecial(attackId, bRotate);
      } else {
        m_AIBase->Attack(attackId, bRotate);
      }
    }
  }
  // Tested in the starting tick as well, so an attack that is over at once does not cost another
  // tick.
  if (bPlayAttack && m_AIBase->GetAttackEnd()) End();
}

void AIBase::ActionChooseRandom::AddAction(int32_t weight, Node node) {
  weightList.push_back(weight);
  actionList.push_back(std::move(node));
  allWeight += weight;
  actionCount = static_cast<int32_t>(actionList.size());
}

// Draws r below the total weight and takes the first child whose running sum exceeds it. With
// weights 30 and 70, r = 29 gives child 0 and r = 30 gives child 1, so the chances are 30 and 70
// in 100. If the weights are all 0 no sum exceeds r, and the first child is taken.
int32_t AIBase::ActionChooseRandom::Pick() const {
  const int32_t r = GameLogic::Random(0, allWeight);
  int32_t sum = 0;
  for (int32_t i = 0; i < actionCount; ++i) {
    sum += weightList[static_cast<size_t>(i)];
    if (sum > r) return i;
  }
  return 0;
}

void AIBase::ActionChooseRandom::OnUpdate() {
  if (actionCount == 0) {
    End();
    return;
  }
  // -1 means nothing is drawn. The pick is kept over the ticks until its child ends, and is then
  // cleared so that the next run draws again.
  if (currentIndex == -1) currentIndex = Pick();
  const Node child = actionList[static_cast<size_t>(currentIndex)];
  child->Init();
  child->Update();
  if (child->IsEnd()) {
    currentIndex = -1;
    End();
  }
}

void AIBase::ActionChooseRandom::OnForceEnd() {
  if (currentIndex >= 0) actionList[static_cast<size_t>(currentIndex)]->ForceEnd();
}

void AIBase::ActionChooseIf::AddAction(Node node) {
  list.push_back(std::move(node));
  count = static_cast<int32_t>(list.size());
}

void AIBase::ActionChooseIf::OnInit() {
  // index equal to count means that no child qualified, and the first update then ends the node.
  // The choice is made only here: with an attack that needs a target and an unconditional stroll
  // after it, no target gives index 1, even if a target turns up during the stroll.
  index = count;
  for (int32_t i = 0; i < count; ++i) {
    const Node& child = list[static_cast<size_t>(i)];
    if (!child->ConditionBase || child->ConditionBase()) {
      index = i;
      break;
    }
  }
}

void AIBase::ActionChooseIf::OnUpdate() {
  if (index >= count) {
    End();
    return;
  }
  const Node child = list[static_cast<size_t>(index)];
  child->Init();
  child->Update();
  if (child->IsEnd()) End();
}

void AIBase::ActionChooseIf::OnForceEnd() {
  if (index >= 0 && index < count) list[static_cast<size_t>(index)]->ForceEnd();
}

// --- The AI ---

std::unique_ptr<AIBase> AIBase::CreateFor(int32_t classId) {
  const std::string name = "AI" + std::to_string(classId);
  std::unique_ptr<AIBase> ai = Registry().Create(name);
  if (ai != nullptr) {
    ai->SetClassName(name);
    return ai;
  }
  // Kinds meant to stand still have no class: said once per id and battle, not at every spawn.
  static const void* battle = nullptr;
  static std::set<int32_t> told;
  // The release manager's address stands for the battle: when it differs, the set is emptied and
  // each id may be logged again.
  if (battle != GameLogic::Release()) {
    battle = GameLogic::Release();
    told.clear();
  }
  if (told.insert(classId).second) Debugger::Log("AIBase", Utils::FormatString("{0} has no class: the entity stands.", name));
  return nullptr;
}

AIBase::AIBase() : RegisteredName("AIBase") {}
AIBase::~AIBase() = default;

void AIBase::SetEntity(EntityBase* entity) {
  m_Entity = entity;
  // Stays null for an entity that is not a monster; the summon by bullet uses that as its test.
  m_MonsterEntity = dynamic_cast<EntityMonsterBase*>(entity);
}

// The order matters: OnElite and OnInitOnce run before OnInit builds the list, so what they set is
// there for the builders. The recall node has to be last, as it throws the list away. The random
// start delay keeps units that appear together from all acting on the same tick.
void AIBase::OnInit1() {
  actionTime = Updater::AliveTime();
  mRoomTime = GameLogic::Random(0.5f, 0.7f);
  mCreateNewTime = 0.3f;
  if (m_Entity != nullptr && m_Entity->m_bElite) OnElite();
  OnInitOnce();
  OnInit();
  if (bLoopOnInit) AddAction(RecallNode());
}

AIBase::Node AIBase::RecallNode() {
  auto node = std::make_shared<ActionBasic::ActionDelegate>();
  node->name = "RecallOnInit";
  node->action = [this] { RecallOnInit(); };
  return node;
}

// Rebuilds the list at the end of a round, so that choices made while building are made afresh.
// OnInitOnce is not repeated. The recall node is added again because the list it stood in was
// cleared.
void AIBase::RecallOnInit() {
  ActionClear();
  OnInit();
  AddAction(RecallNode());
}

void AIBase::OnDeInit() {
  ActionBasic::OnDeInit();
  RemoveAttack();
  RemoveCurrentAction();
  // The derived class's hook comes last, when the attack is already uninstalled.
  OnAIDeInit();
}

void AIBase::RemoveCurrentAction() {
  if (actionList.empty() || actionIndex < 0 || actionIndex >= actionCount) return;
  const Node node = actionList[static_cast<size_t>(actionIndex)];
  node->ForceEnd();
}

// Ends the current node only if it is itself a move; a move nested in a sequence or a choice is
// not reached.
void AIBase::RemoveMove() {
  if (actionList.empty() || actionIndex < 0 || actionIndex >= actionCount) return;
  const Node node = actionList[static_cast<size_t>(actionIndex)];
  if (dynamic_cast<AIMoveBase*>(node.get()) != nullptr) node->ForceEnd();
}

// Steps to the next node. With 3 nodes, k = 0 gives 1, while k = 2 resets all nodes and gives 0.
// The reset waits for the end of the list, because a finished node has to be made ready before it
// can run a second time.
void AIBase::Advance(int32_t k) {
  actionIndex = k + 1;
  if (k + 1 >= actionCount) {
    for (const Node& node : actionList) node->Reset();
    actionIndex = actionCount > 0 ? (k + 1) % actionCount : 0;
  }
}

void AIBase::OnUpdate(float /*delta*/) {
  if (!RoomRunning()) return;
  if (m_Entity != nullptr && (!m_Entity->gameObject()->activeInHierarchy() || m_Entity->GetIsDead())) return;
  if (IsDelayTime) {
    const bool made = m_Entity != nullptr && (m_Entity->bDivide || m_Entity->bCall);
    // Units from a split or a summon wait 0.3 s after their creation; others wait the 0.5 to 0.7 s
    // drawn in OnInit1.
    if (Updater::AliveTime() - actionTime < (made ? mCreateNewTime : mRoomTime)) return;
  }
  if (m_Entity != nullptr && m_Entity->m_EntityData != nullptr && m_Entity->m_EntityData->IsDizzy()) return;
  if (actionList.empty()) return;
  if (actionIndex < 0 || actionIndex >= actionCount) actionIndex = 0;
  int32_t k = actionIndex;
  // The node may have been ended from outside since the last tick, as RemoveMove does; it is
  // stepped over and its successor runs in this same tick.
  if (actionList[static_cast<size_t>(k)]->IsEnd()) {
    Advance(k);
    k = actionIndex;
  }
  // A copy, not a reference: it keeps the node alive while its own code runs, even if that code
  // clears the list.
  const Node node = actionList[static_cast<size_t>(k)];
  // Expires when this AI is destroyed. After each call into the node it is asked before any member
  // is touched, since a split can remove the entity and the AI with it.
  const std::weak_ptr<int> alive = aiLife_;
  node->Init();
  if (alive.expired()) return;
  node->Update();
  if (alive.expired()) return;
  // A node that rebuilt or cleared the list has moved the index: the new list starts next tick.
  if (actionIndex != k || static_cast<size_t>(k) >= actionList.size() || actionList[static_cast<size_t>(k)] != node) return;
  if (node->IsEnd()) Advance(k);
}

// --- Attacks ---

void AIBase::Attack(int32_t AttackID, bool bRotate) {
  RemoveMove();
  if (mEntityAttack != nullptr) mEntityAttack->UnInstall();
  mEntityAttack = std::make_unique<EntityAttack>();
  mEntityAttack->bRotate = bRotate;
  mEntityAttack->Init(m_Entity, AttackID);
}

void AIBase::AttackSpecial(int32_t AttackID, bool bRotate) {
  RemoveMove();
  // An AttackID of 12 looks for a class registered as "EntityAttack12"; with none, the plain
  // attack takes its place and the gap is reported.
  const std::string name = "EntityAttack" + std::to_string(AttackID);
  std::unique_ptr<EntityAttackBase> attack = EntityAttackBase::Registry().Create(name);
  if (attack == nullptr) {
    SdkManager::Bugly_Report("AIBase", Utils::FormatString("AttackSpecial {0} has no class: the plain attack runs.", name));
    attack = std::make_unique<EntityAttack>();
  }
  attack->bRotate = bRotate;
  mEntityAttack = std::move(attack);
  mEntityAttack->Init(m_Entity, AttackID);
}

void AIBase::RemoveAttack() {
  if (mEntityAttack == nullptr) return;
  mEntityAttack->UnInstall();
  mEntityAttack.reset();
}

// Over only when both the attack object has ended and the attack control is no longer attacking.
// With no attack object the control alone decides, and with no entity the answer is true, so a
// waiting node cannot hang.
bool AIBase::GetAttackEnd() const {
  if (mEntityAttack != nullptr && !mEntityAttack->bEnd) return false;
  return m_Entity == nullptr || !m_Entity->m_AttackCtrl.GetAttacking();
}

bool AIBase::GetIsAlive() const { return m_Entity != nullptr && !m_Entity->GetIsDead(); }

bool AIBase::GetHaveHatred() const { return m_Entity != nullptr && m_Entity->m_HatredTarget() != nullptr; }

// --- Builders ---

AIBase::Node AIBase::GetActionWait(const std::string& name, int32_t waitTime) {
  auto node = Bind(std::make_shared<ActionBasic::ActionWait>(), name);
  node->waitTime = static_cast<float>(waitTime) / 1000.0f;
  return node;
}

std::shared_ptr<AIBase::ActionWaitRandom> AIBase::GetActionWaitRandom(const std::string& name, int32_t min,
                                                                        int32_t max) {
  auto node = Bind(std::make_shared<ActionWaitRandom>(), name);
  node->min = min;
  node->max = max;
  return node;
}

std::shared_ptr<AIBase::ActionAttack> AIBase::GetActionAttack(const std::string& name, int32_t attackId, bool rotate) {
  auto node = Bind(std::make_shared<ActionAttack>(), name);
  node->attackId = attackId;
  // A plain pointer to this AI, so the node must not be run after the AI is gone.
  node->m_AIBase = this;
  node->bRotate = rotate;
  return node;
}

std::shared_ptr<AIBase::ActionAttack> AIBase::GetActionAttackSpecial(const std::string& name, int32_t attackId,
                                                                      bool rotate) {
  auto node = GetActionAttack(name, attackId, rotate);
  node->bAttackSpecial = true;
  return node;
}

std::shared_ptr<AIBase::ActionSequence> AIBase::GetActionAttackWait(int32_t attackID, int32_t waittime,
                                                                     int32_t waitmaxtime) {
  auto seq = Bind(std::make_shared<ActionSequence>(), "actionseq");
  seq->AddAction(GetActionAttack("attack", attackID, true));
  // A waitmaxtime of -1 means a fixed wait: both bounds become waittime.
  seq->AddAction(GetActionWaitRandom("actionwaitrandom", waittime, waitmaxtime == -1 ? waittime : waitmaxtime));
  return seq;
}

AIBase::Node AIBase::GetActionDelegate(std::function<void()> action) {
  auto node = std::make_shared<ActionBasic::ActionDelegate>();
  node->name = "actiondelegate";
  node->action = std::move(action);
  return node;
}

std::shared_ptr<AIBase::ActionSequence> AIBase::GetActionWaitDelegate(int32_t time, std::function<void()> action) {
  auto seq = Bind(std::make_shared<ActionSequence>(), "actionwaitdelegate");
  seq->AddAction(GetActionWait("actionwait", time));
  seq->AddAction(GetActionDelegate(std::move(action)));
  return seq;
}

AIBase::Node AIBase::GetActionRemoveMove() {
  return GetActionDelegate([this] { RemoveMove(); });
}

AIBase::Node AIBase::GetActionRemoveAttack() {
  return GetActionDelegate([this] { RemoveAttack(); });
}

std::shared_ptr<AIBase::ActionRotate> AIBase::GetActionRotate(float angle) {
  auto node = Bind(std::make_shared<ActionRotate>(), "actionrotate");
  node->angle = angle;
  return node;
}

std::shared_ptr<AIBase::ActionRotateToEntity> AIBase::GetActionRotateToEntity(EntityBase* target) {
  auto node = Bind(std::make_shared<ActionRotateToEntity>(), "actionrotatetoentity");
  node->target = static_cast<engine::Object*>(target);
  return node;
}

std::shared_ptr<AIBase::ActionRotateToPos> AIBase::GetActionRotateToPos(engine::Vector3 pos) {
  auto node = Bind(std::make_shared<ActionRotateToPos>(), "actionrotatetopos");
  node->pos = pos;
  return node;
}

// --- Summons ---

namespace {

// The look of a unit arriving and of a split.
constexpr int32_t kCallEffect = 3100008;
constexpr int32_t kDivideEffect = 3100009;
// The share of the "Call" clip before the wave is made.
constexpr float kCallAt = 0.4f;
// Rings beyond the entry's largest that a moving unit's spot may still come from.
constexpr int32_t kCallMoveWiden = 10;

MapCreator* Creator() { return MapCreator::Current(); }

}  // namespace

int32_t AIBase::CallData::GetCallCount() const {
  // The smallest of three limits: per wave, left in total, and left among the living. With
  // perCount 3, 8 of 10 already made and 1 of 5 alive, it is min(3, 2, 4) = 2. It can drop to 0 or
  // below when limits are lowered later, and Call then makes nothing.
  return std::min({perCount, MaxCount - CurAllCount, MaxAliveCount - CurAliveCount});
}

void AIBase::InitCallData(int32_t callid, int32_t alivecount, int32_t count, int32_t percount, int32_t radiusmin,
                          int32_t radiusmax) {
  const auto it = mCallList.find(callid);
  if (it == mCallList.end()) {
    mCallList.emplace(callid, CallData(callid, alivecount, count, percount, radiusmin, radiusmax));
    return;
  }
  // For a known id only the limits change and the running counts stay. An OnInit repeated each
  // round can thus set its limits again without forgetting the units already made.
  CallData& d = it->second;
  d.MaxAliveCount = alivecount;
  d.MaxCount = count;
  d.perCount = percount;
  d.radiusmin = radiusmin;
  d.radiusmax = radiusmax;
}

// Replaces the whole entry, the running counts included, unlike the overload above.
void AIBase::InitCallData(const CallData& data) { mCallList.insert_or_assign(data.CallID, data); }

const AIBase::CallData* AIBase::GetCallData(int32_t callid) const {
  const auto it = mCallList.find(callid);
  return it != mCallList.end() ? &it->second : nullptr;
}

bool AIBase::GetCanCall(int32_t callid) const {
  const CallData* d = GetCallData(callid);
  return d != nullptr && d->GetCanCall();
}

int32_t AIBase::GetCallCount(int32_t callid) const {
  const CallData* d = GetCallData(callid);
  return d != nullptr ? d->GetCallCount() : 0;
}

int32_t AIBase::GetAliveCount(int32_t callid, bool /*over*/) const {
  const CallData* d = GetCallData(callid);
  return d != nullptr ? d->CurAliveCount : 0;
}

void AIBase::AddCallCount(int32_t callid) {
  if (auto it = mCallList.find(callid); it != mCallList.end()) it->second.AddCall();
}

void AIBase::RemoveCallCount(int32_t callid) {
  if (auto it = mCallList.find(callid); it != mCallList.end()) it->second.RemoveCall();
}

// A unit stands when its table speed is 0; an id without a row counts as moving.
bool AIBase::IsCallStand(int32_t entityid) {
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(entityid);
  return row != nullptr && row->Speed == 0;
}

void AIBase::RemoveCall(const RemoveCallData& data) {
  RemoveCallCount(data.entityId);
  // Only a standing unit has a cell to give back, so a moving one just lowers the count.
  if (!IsCallStand(data.entityId)) return;
  if (MapCreator* creator = Creator()) creator->GetQueries().CallPositionRecover(data.deadpos);
}

std::shared_ptr<AIBase::ActionSequence> AIBase::GetActionCall(int32_t entityId) {
  return GetActionCallInternal(entityId, [this](const ActionCall::ActionCallData& d) { Call(d); });
}

std::shared_ptr<AIBase::ActionSequence> AIBase::GetActionCallInternal(
    int32_t entityId, std::function<void(const ActionCall::ActionCallData&)> call) {
  const float clip = m_Entity != nullptr && m_Entity->m_AniCtrl != nullptr ? m_Entity->m_AniCtrl->GetAnimationTime("Call") : 1.0f;
  // Splits the clip around the moment the wave appears: a clip of 1 s waits 400 ms before and 600
  // ms after. Without an animation control the length is taken as 1 s.
  const int32_t before = static_cast<int32_t>(clip * kCallAt * 1000.0f);
  const int32_t after = static_cast<int32_t>(clip * (1.0f - kCallAt) * 1000.0f);
  auto seq = Bind(std::make_shared<ActionSequence>(), "actioncall");
  seq->ConditionBase = [this] { return GetIsAlive(); };
  seq->AddAction(GetActionDelegate([this] {
    if (m_Entity != nullptr && m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Call");
  }));
  seq->AddAction(GetActionWait("actionwait", before));
  auto node = Bind(std::make_shared<ActionCall>(), "actioncall");
  node->data.entityId = entityId;
  node->action = std::move(call);
  seq->AddAction(node);
  seq->AddAction(GetActionWait("actionwait", after));
  return seq;
}

void AIBase::Call(const ActionCall::ActionCallData& data) {
  // Read once before the loop, because each AddCallCount uses up part of it. With room for 4,
  // asking again on every pass would stop after 2. A unit that could not be made is not counted.
  const int32_t count = GetCallCount(data.entityId);
  const bool stand = IsCallStand(data.entityId);
  for (int32_t i = 0; i < count; ++i) {
    if ((stand ? CallStand(data) : CallMove(data)) != nullptr) AddCallCount(data.entityId);
  }
}

EntityBase* AIBase::CallStand(const ActionCall::ActionCallData& data) {
  const CallData* d = GetCallData(data.entityId);
  MapCreator* creator = Creator();
  if (d == nullptr || creator == nullptr || m_Entity == nullptr) return nullptr;
  float x = 0, z = 0;
  if (!creator->GetQueries().RandomCallSide(m_Entity->position(), d->radiusmin, d->radiusmax, x, z)) return nullptr;
  return CallOneInternal(data.entityId, engine::Vector3(x, m_Entity->position().y, z), true);
}

EntityBase* AIBase::CallMove(const ActionCall::ActionCallData& data) {
  const CallData* d = GetCallData(data.entityId);
  MapCreator* creator = Creator();
  if (d == nullptr || creator == nullptr || m_Entity == nullptr) return nullptr;
  float x = 0, z = 0;
  creator->GetQueries().RandomItemSides(m_Entity->position(), d->radiusmin, d->radiusmax, x, z);
  return CallOneInternal(data.entityId, engine::Vector3(x, m_Entity->position().y, z), true);
}

EntityBase* AIBase::CallOneInternal(int32_t callid, engine::Vector3 pos, bool showcalleffect) {
  MapCreator* creator = Creator();
  if (creator == nullptr) return nullptr;
  EntityMonsterBase* unit = creator->CreateEntityCall(callid, pos.x, pos.z);
  if (showcalleffect) BattleLogic::PlayEffect(kCallEffect, engine::Vector3(pos.x, 0.0f, pos.z));
  // The summoner becomes the unit's parent.
  if (unit != nullptr) unit->SetParent(m_Entity);
  return unit;
}

EntityBase* AIBase::CallOne(engine::Vector3 pos, bool showeffect) {
  // Uses the unit id last stored on the entity, as the delegate in AddActionBulletCall does with
  // SetCallID.
  return CallOneInternal(m_Entity != nullptr ? m_Entity->CallID() : 0, pos, showeffect);
}

// Searches ring by ring outward from radiusmin, so the nearest ring with a usable cell wins. With
// radii 2 and 4 a standing unit tries rings 2 to 4 and a moving one 2 to 14. On failure pos is
// left as it was.
bool AIBase::GetRandomCall(int32_t entityid, const CallData& data, engine::Vector3& pos) {
  MapCreator* creator = Creator();
  if (creator == nullptr || m_Entity == nullptr) return false;
  GridQueries& cells = creator->GetQueries();
  const engine::Vector3 from = m_Entity->position();
  const bool stand = IsCallStand(entityid);
  const int32_t last = stand ? data.radiusmax : data.radiusmax + kCallMoveWiden;
  for (int32_t r = data.radiusmin; r <= last; ++r) {
    float x = 0, z = 0;
    if (stand) {
      // Passing r as both bounds limits the search to this single ring.
      if (!cells.RandomCallSide(from, r, r, x, z)) continue;
    } else {
      const std::vector<GridCell>& ring = cells.GetRoundSideEmpty(creator->GetFindPathRect(), from, r);
      if (ring.empty()) continue;
      const engine::Vector3 p = creator->GetWorldPosition(ring[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(ring.size())))]);
      x = p.x;
      z = p.z;
    }
    const engine::Vector3 candidate(x, from.y, z);
    if (cells.IsEmpty(creator->GetRoomXY(candidate))) {
      pos = candidate;
      return true;
    }
    // A cell that cannot take the unit is not kept from the next summon.
    if (stand) cells.CallPositionRecover(candidate);
  }
  return false;
}

// The landing cell is chosen now, while the nodes are being added, and captured by value, so the
// turn and the stored position agree. When no cell is found nothing is added to the list.
void AIBase::AddActionBulletCall(int32_t entityId, int32_t bulletid) {
  const CallData* d = GetCallData(entityId);
  if (d == nullptr) return;
  engine::Vector3 pos;
  if (!GetRandomCall(entityId, *d, pos)) {
    SdkManager::Bugly_Report("AIBase", Utils::FormatString("{0} finds no free cell to summon {1} by bullet.", ClassName(), entityId));
    return;
  }
  AddAction(GetActionDelegate([this, entityId, pos] {
    // Counted before the attack starts, so a summon on its way already takes up its share of the
    // limits.
    AddCallCount(entityId);
    if (m_MonsterEntity != nullptr) m_Entity->SetCallID(entityId, pos);
  }));
  if (m_MonsterEntity != nullptr) AddAction(GetActionRotateToPos(pos));
  // No turning here: the node added above has already faced a monster toward the landing cell.
  AddAction(GetActionAttack("actionattack", bulletid, false));
}

// --- Splits ---

void AIBase::Divide(int32_t entityid, int32_t count) {
  EntityBase* self = m_Entity;
  MapCreator* creator = Creator();
  if (self == nullptr) return;
  self->PlayEffect(kDivideEffect);
  const engine::Vector3 at = self->position();
  // Position and group id are copied before the removal below, since the children need both
  // afterwards.
  const std::string group = self->DivideID();
  // The entity's teardown ends this AI: from here only locals are used.
  if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->Entity() != nullptr)
    release->Entity()->Remove(self);
  if (creator == nullptr) return;
  // A count below 2, even 0, makes one child on the spot, with no push to the side.
  if (count < 2) {
    if (EntityBase* child = creator->CreateDivideEntity(self, entityid, at.x, at.z)) child->DivideID(group);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    EntityBase* child = creator->CreateDivideEntity(self, entityid, at.x, at.z);
    if (child == nullptr) continue;
    child->DivideID(group);
    // Spreads the children evenly over the circle: a count of 4 gives -180, -90, 0 and 90 degrees.
    const float a = -180.0f + static_cast<float>(i) * 360.0f / static_cast<float>(count);
    child->DivideAction(MathQor::Cos(a), MathQor::Sin(a));
  }
}

AIBase::Node AIBase::GetActionDivide(const std::string& name, int32_t entityId, int32_t count) {
  auto node = Bind(std::make_shared<ActionDivide>(), name);
  node->entityId = entityId;
  node->count = count;
  // Runs from the node's OnInit, and may end this AI before it returns.
  node->action = [this](int32_t id, int32_t n) { Divide(id, n); };
  return node;
}
