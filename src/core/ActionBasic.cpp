#include "src/core/ActionBasic.h"

#include "engine/scene/Time.h"
#include "src/core/Updater.h"
#include "src/core/CoreLinks.h"

namespace {

// One step of a queue: the head starts, steps, and leaves the queue when it has ended. A callback may
// destroy the queue itself (an entity dying in its own AI step): the head is held by a local handle, and
// the queue's life token is asked after each call before its list or fields are touched again. A
// callback may also empty the queue and fill it anew: then the step that ran has already left it, and
// what stands at the head is a new step that has not run yet, so nothing is removed.
template <typename Action>
void StepQueue(const std::shared_ptr<int>& life, std::vector<std::shared_ptr<Action>>& list,
               std::shared_ptr<Action>& current, int32_t& count, const uint32_t& clears) {
  if (list.empty()) return;
  const std::weak_ptr<int> alive = life;
  const uint32_t clearsBefore = clears;
  // update_action remembers the head; the local handle keeps it alive through the step, even when a
  // callback empties or destroys the queue.
  if (current.get() != list.front().get()) current = list.front();
  const std::shared_ptr<Action> head = current;
  head->Init();
  if (alive.expired()) return;
  head->Update();
  if (alive.expired()) return;
  if (head->IsEnd() && clears == clearsBefore && !list.empty() && list.front() == head) {
    list.erase(list.begin());
    count = static_cast<int32_t>(list.size());
  }
}

}  // namespace

// --- ActionBase ---

void ActionBasic::ActionBase::Init() {
  if ((mEndFrame == engine::Time::frameCount() && mIsEnd) || isInit) return;
  mIsEnd = false;
  OnInit();
  if (mIsEnd) return;
  isInit = true;
  if (ConditionBase && !ConditionBase()) {
    End();
    return;
  }
  if (ConditionBase1 && !ConditionBase1(ConditionBase1Data)) End();
}

void ActionBasic::ActionBase::Update() {
  if (mIsEnd) return;
  if (ConditionUpdate && ConditionUpdate()) {
    End();
    return;
  }
  if (ConditionContinue && !ConditionContinue()) return;
  OnUpdate();
}

void ActionBasic::ActionBase::End() {
  mEndFrame = engine::Time::frameCount();
  mIsEnd = true;
  isInit = false;
  OnEnd();
  OnEnd1();
}

void ActionBasic::ActionBase::ForceEnd() {
  if (mIsEnd) return;
  OnForceEnd();
  End();
}

void ActionBasic::ActionBase::Reset() {
  mIsEnd = false;
  isInit = false;
}

// --- The kinds ---

ActionBasic::ActionWait::ActionWait() : ActionClockWait(&Updater::AliveTime) {}
ActionBasic::ActionWaitIgnoreTime::ActionWaitIgnoreTime() : ActionClockWait(&Updater::unscaleAliveTime) {}

void ActionBasic::ActionDelegate::OnInit() {
  if (action) action();
  if (actionbool) actionbool(resultbool);
  if (actionint) actionint(resultint);
  if (actionstring) actionstring(resultstring);
  End();
}

void ActionBasic::ActionParallel::OnUpdate() {
  const size_t n = list.size();
  if (n == 0) return;
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    std::shared_ptr<ActionBase> child = list[i];
    if (child->IsEnd()) continue;
    child->Init();
    child->Update();
    if (child->IsEnd()) {
      ++endCount;
      if (endCount == static_cast<int32_t>(n)) End();
    }
  }
}

void ActionBasic::ActionParallel::OnForceEnd() {
  for (const std::shared_ptr<ActionBase>& child : list) child->ForceEnd();
}

void ActionBasic::ActionShowMaskUI::OnInit() {
  CoreLinks::Get().ShowMask(show);
  End();
}

// --- ActionBasic ---

ActionBasic::ActionBasic()
    : step_(std::make_unique<UpdaterRegistration>("ActionBasic", [this](float delta) { OnUpdate(delta); })) {}

ActionBasic::~ActionBasic() = default;

void ActionBasic::Init(bool IgnoreTimeScale) {
  mIgnoreTimeScale = IgnoreTimeScale;
  step_->Add(IgnoreTimeScale);
  OnInit1();
}

void ActionBasic::DeInit() {
  OnDeInit();
  ActionClear();
  step_->Remove();
}

void ActionBasic::ActionClear() {
  ++clears_;
  actionList.clear();
  actionCount = 0;
  actionIndex = 0;
  OnActionClear();
}

void ActionBasic::AddAction(std::shared_ptr<ActionBase> action) {
  actionList.push_back(std::move(action));
  actionCount = static_cast<int32_t>(actionList.size());
}

void ActionBasic::AddActionWait(float waitTime) {
  auto wait = std::make_shared<ActionWait>();
  wait->waitTime = waitTime;
  AddAction(wait);
}

void ActionBasic::AddActionIgnoreWait(float waitTime) {
  auto wait = std::make_shared<ActionWaitIgnoreTime>();
  wait->waitTime = waitTime;
  AddAction(wait);
}

void ActionBasic::AddActionDelegate(std::function<void()> action) {
  auto call = std::make_shared<ActionDelegate>();
  call->action = std::move(action);
  AddAction(call);
}

void ActionBasic::AddActionWaitDelegate(float waitTime, std::function<void()> action) {
  AddActionWait(waitTime);
  AddActionDelegate(std::move(action));
}

void ActionBasic::AddActionIgnoreWaitDelegate(float waitTime, std::function<void()> action) {
  AddActionIgnoreWait(waitTime);
  AddActionDelegate(std::move(action));
}

void ActionBasic::OnUpdate(float delta) { StepQueue(life_, actionList, update_action, actionCount, clears_); }

// --- ActionBattle ---

void ActionBattle::ActionWait::OnInit() { startTime = m_Entity ? CoreLinks::Get().Entity_AliveTime(m_Entity) : 0.0f; }
void ActionBattle::ActionWait::OnUpdate() {
  float now = m_Entity ? CoreLinks::Get().Entity_AliveTime(m_Entity) : 0.0f;
  if (waitTime <= now - startTime) End();
}

ActionBattle::ActionBattle()
    : step_(std::make_unique<UpdaterRegistration>("ActionBattle", [this](float delta) { OnUpdate(delta); })) {}

ActionBattle::~ActionBattle() = default;

void ActionBattle::Init(EntityBase* entity) {
  m_Entity = entity;
  step_->Add(false);
  OnInits();
}

void ActionBattle::DeInit() {
  ActionClear();
  step_->Remove();
  OnDeInit();
}

void ActionBattle::ActionClear() {
  ++clears_;
  actionList.clear();
  actionCount = 0;
  actionIndex = 0;
  OnActionClear();
}

void ActionBattle::AddAction(std::shared_ptr<ActionBasic::ActionBase> action) {
  actionList.push_back(std::move(action));
  actionCount = static_cast<int32_t>(actionList.size());
}

void ActionBattle::AddActionWait(float waitTime) {
  auto wait = std::make_shared<ActionWait>();
  wait->waitTime = waitTime;
  wait->m_Entity = m_Entity;
  AddAction(wait);
}

void ActionBattle::AddActionDelegate(std::function<void()> action) {
  auto call = std::make_shared<ActionBasic::ActionDelegate>();
  call->action = std::move(action);
  AddAction(call);
}

void ActionBattle::AddActionWaitDelegate(float waitTime, std::function<void()> action) {
  AddActionWait(waitTime);
  AddActionDelegate(std::move(action));
}

void ActionBattle::OnUpdate(float delta) { StepQueue(life_, actionList, update_action, actionCount, clears_); }
