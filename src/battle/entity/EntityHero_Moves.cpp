// The hero's pick-ups, door, room change, movement hooks, run bubbles and super skill.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityHero.h"

#include "engine/base/ClassRegistry.h"
#include "src/ui/WindowMediator.h"
#include "src/battle/entity/HeroPickUp.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/core/ConstString.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/LayerManager.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowUI.h"

namespace {

constexpr int32_t kEquipDropKey = 9999;       // the throttle key of equipment drops
constexpr int32_t kEquipDropEffect = 1200003;
constexpr const char* kAbsorbEffect = "Effect/AbsorbExp";
constexpr const char* kRunBubble = "Game/Player/RunBubble";
constexpr float kBubbleStep = 2.0f;            // world units walked per bubble
constexpr float kDoorCameraSpeed = 5.0f;
constexpr float kDoorCameraDepth = -1.2f;      // the camera's offset from the hero while the next room loads
constexpr const char* kMoveJoy = "MoveJoy";

ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Mode() : nullptr;
}

GameManager* Game() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Game() : nullptr;
}

void PlayGoodsSound(int32_t soundId, engine::Vector3 at) {
  // Id 0 stands for no sound.
  if (soundId == 0) return;
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(soundId, at);
}

// Same callback: the same function pointer, or callables of one type (one lambda written once).
template <typename F>
bool SameCallback(const F& a, const F& b) {
  // Two empty callbacks count as equal, an empty and a filled one do not.
  if (!a || !b) return !a && !b;
  // Equal types also guarantee that the second target call below finds a pointer whenever the
  // first one does.
  if (a.target_type() != b.target_type()) return false;
  using Ptr = typename F::result_type (*)();
  if (const auto* pa = a.template target<Ptr>()) return *pa == *b.template target<Ptr>();
  // std::function cannot compare captured values, so two callables made by one lambda expression
  // match even if they captured different things.
  return true;
}

// The same test for hooks that take a JoyData; SameCallback looks for a function pointer without
// parameters and would not recognise theirs.
bool SameMoving(const std::function<void(const JoyData&)>& a, const std::function<void(const JoyData&)>& b) {
  if (!a || !b) return !a && !b;
  if (a.target_type() != b.target_type()) return false;
  using Ptr = void (*)(const JoyData&);
  if (const auto* pa = a.target<Ptr>()) return *pa == *b.target<Ptr>();
  return true;
}

}  // namespace

// --- Pick-ups ---

void EntityHero::AbsorbEquips(HeroPickUp* good) {
  // The effect is fetched before good is checked, so it shows even for a null pick-up. It hangs on
  // the body's EffectMask, or on the hero itself without one.
  if (engine::GameObject* o = BattleLogic::EffectGet(kAbsorbEffect)) {
    engine::Transform* anchor = m_Body != nullptr && m_Body->EffectMask ? m_Body->EffectMask.get() : transform();
    GameTools::SetParentNormal(o->transform(), anchor);
  }
  if (good == nullptr) return;
  good->GetGoods(this);
  // Played for each pick-up: the interval used by AbsorbFood does not apply on this path.
  PlayGoodsSound(good->GetSound(), position());
}

void EntityHero::AbsorbFoods(HeroPickUp* good) {
  if (good == nullptr) return;
  AbsorbData data;
  const bool equip = good->IsEquipDrop();
  if (equip) {
    // All equipment drops share one key, so different items picked up together show one effect
    // between them. Other pick-ups are throttled by their own id.
    data.key = kEquipDropKey;
    data.effectId = kEquipDropEffect;
    data.apply = [good] { good->AddEquip(); };
  } else {
    data.key = good->PickUpID();
    auto it = AbsorbDic().find(data.key);
    // An id without an entry in AbsorbDic gets effect id 0.
    data.effectId = it != AbsorbDic().end() ? it->second : 0;
    data.soundId = good->GetSound();
    // The raw pointers are good only for the length of this call. AbsorbFood runs apply at once,
    // so data must not be stored for later.
    data.apply = [good, this] { good->GetGoods(this); };
  }
  AbsorbFood(data, equip);
}

void EntityHero::AbsorbFood(const AbsorbData& data, bool equipDrop) {
  // The gain is applied at every pick-up; the interval limits just the sound and the effect. With
  // an interval of 0.1, pick-ups of one key at 1.00, 1.05 and 1.12 all count, but the effect plays
  // at 1.00 and 1.12. The middle one does not restart the wait, because the time is stored only
  // when the effect plays.
  if (data.apply) data.apply();
  const bool due = engine::Time::time() - GetAbsorbTime(data.key) > mAbsorbInterval;
  // Equipment drops stay silent here, and AbsorbFoods sets no sound for them.
  if (!equipDrop && due) PlayGoodsSound(data.soundId, position());
  if (due) {
    PlayEffect(data.effectId);
    UpdateAbsorbTime(data.key);
  }
}

float EntityHero::GetAbsorbTime(int32_t foodid) const {
  auto it = mAbsorbTimes.find(foodid);
  // A key not seen before reads as far in the past, so its first pick-up is due at once.
  return it != mAbsorbTimes.end() ? it->second : -1e9f;
}

void EntityHero::UpdateAbsorbTime(int32_t foodid) { mAbsorbTimes[foodid] = engine::Time::time(); }

// Requests are counted, so each enable needs its own disable: after two enables, one disable
// leaves Coin_Absorb active. Reborn_Dead takes one away and DoRebornInternal gives it back. The
// count is kept even while there is no Coin_Absorb object to switch.
void EntityHero::SetAbsorb(bool enable) {
  mAbsorb += enable ? 1 : -1;
  if (!Coin_Absorb) return;
  if (enable && mAbsorb == 1) Coin_Absorb->SetActive(true);
  if (!enable && mAbsorb == 0) Coin_Absorb->SetActive(false);
}

// --- Doors and rooms ---

void EntityHero::OnTriggerEnterExtra(engine::Collider* other) {
  if (other == nullptr || other->gameObject() == nullptr) return;
  const engine::GameObject* o = other->gameObject();
  // Both the layer and the tag must match, so other map colliders do not open the door.
  if (o->layer() == LayerManager::Map && o->CompareTag(ConstString::Tags::Map_Door)) TriggerDoor();
}

void EntityHero::TriggerDoor() {
  ReleaseModeManager* mode = Mode();
  // Until the room generator reports IsBattleLoad, touching the door does nothing.
  if (mode == nullptr || mode->RoomGenerate == nullptr || !mode->RoomGenerate->IsBattleLoad()) return;
  engine::Ref<EntityHero> self = this;
  // The room change is handed over as three callbacks: enter the door, hold the joystick and move
  // the camera, then start play in the new room. Each looks up the game, mode and camera when it
  // runs, as any of them may be gone by then.
  WindowUI::ShowLoading(
      [] {
        if (GameManager* game = Game()) game->SetRoomState(::RoomState::Throughing);
        if (ReleaseModeManager* m = Mode()) m->EnterDoor();
      },
      [self] {
        if (GameManager* game = Game()) game->JoyEnable(false);
        if (CameraControlM* camera = CameraControlM::Instance()) {
          camera->SetCameraSpeed(kDoorCameraSpeed);
          // Just the camera's position needs the hero; the joystick and the camera speed are set
          // without it.
          if (self) {
            const engine::Vector3 at = self->position() + engine::Vector3(0.0f, 0.0f, kDoorCameraDepth);
            camera->SetCameraPosition(at.x, at.y, at.z);
          }
        }
      },
      [] {
        ReleaseModeManager* m = Mode();
        // A defence room begins with its build phase, whose window starts the fight; a game without
        // that window starts the fight at once.
        if (m != nullptr && m->RoomGenerate != nullptr &&
            m->RoomGenerate->GetCurrentRoomType() == RoomGenerateBase::RoomType::eDefence &&
            engine::ClassRegistry<WindowMediator>::Instance().Has("MapEditMediator")) {
          BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_MapEdit));
          // Leaving here skips the steps below, so on this path the joystick is not enabled, the
          // camera speed is not reset and SetRunning is not called.
          return;
        }
        GameManager* game = Game();
        if (game != nullptr) game->JoyEnable(true);
        if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraSpeed();
        if (game != nullptr) game->SetRunning();
      },
      BattleLoadProxy::LoadingType::eMiss);
}

void EntityHero::OnGotoNextRoom() {
  // Delayed movement hooks still waiting are dropped, so a delay begun in one room cannot fire in
  // the next. Finished sequences also stay in the list until it is cleared, hence the IsActive
  // test.
  for (engine::Sequence& s : mSequenceList)
    if (s.IsActive()) s.Kill();
  mSequenceList.clear();
  if (m_EntityData != nullptr) m_EntityData->ExcuteHitBoost(true);
}

// --- Movement hooks ---

void EntityHero::SubscribeMoves() {
  // A second subscription would overwrite both tokens, and the first pair of listeners could no
  // longer be removed.
  if (mMovesSubscribed) return;
  mMovesSubscribed = true;
  mMoveToken = OnMoveEvent.Add([this](bool moving) {
    if (moving) {
      // The room hears of the move before the hero's own hooks run.
      if (ReleaseModeManager* mode = Mode(); mode != nullptr && mode->RoomGenerate != nullptr) mode->RoomGenerate->PlayerMove();
      DoMoveStart();
    } else {
      DoMoveEnd();
    }
  });
  // On_JoyTouching does not belong to this hero, and the listener captures a bare this. It must
  // therefore be removed before the hero is destroyed.
  mMovingToken = ScrollCircle::On_JoyTouching.Add([this](const JoyData& data) {
    if (data.name == kMoveJoy && m_MoveCtrl.GetMoving() && !GetIsDead()) DoMoving(data);
  });
}

// Covers a hero destroyed without OnDeInitLogic; after that method the flag is already down and
// this does nothing.
EntityHero::~EntityHero() { UnsubscribeMoves(); }

void EntityHero::UnsubscribeMoves() {
  if (!mMovesSubscribed) return;
  mMovesSubscribed = false;
  OnMoveEvent.Remove(mMoveToken);
  ScrollCircle::On_JoyTouching.Remove(mMovingToken);
}

// A hook is refused only when both callback and delay match an entry. The same callback with
// delays 0 and 0.5 is held twice and runs twice per move start.
void EntityHero::AddMoveStart(const EventMoveStartData& data) {
  for (const auto& d : mMoveStartList)
    if (d.delay == data.delay && SameCallback(d.mEvent, data.mEvent)) return;
  mMoveStartList.push_back(data);
}

void EntityHero::AddMoving(const EventMovingData& data) {
  for (const auto& d : mMovingList)
    if (d.delay == data.delay && SameMoving(d.mEvent, data.mEvent)) return;
  mMovingList.push_back(data);
}

void EntityHero::AddMoveEnd(const EventMoveEndData& data) {
  for (const auto& d : mMoveEndList)
    if (d.delay == data.delay && SameCallback(d.mEvent, data.mEvent)) return;
  mMoveEndList.push_back(data);
}

// The delay is not compared, so the first match goes and a callback held under two delays needs
// two calls. A delayed run already scheduled is not cancelled.
void EntityHero::RemoveMoveStart(const std::function<void()>& event) {
  for (auto it = mMoveStartList.begin(); it != mMoveStartList.end(); ++it)
    if (SameCallback(it->mEvent, event)) {
      mMoveStartList.erase(it);
      return;
    }
}

// Erasing invalidates the iterator, so the loop must return straight after it.
void EntityHero::RemoveMoving(const std::function<void(const JoyData&)>& event) {
  for (auto it = mMovingList.begin(); it != mMovingList.end(); ++it)
    if (SameMoving(it->mEvent, event)) {
      mMovingList.erase(it);
      return;
    }
}

void EntityHero::RemoveMoveEnd(const std::function<void()>& event) {
  for (auto it = mMoveEndList.begin(); it != mMoveEndList.end(); ++it)
    if (SameCallback(it->mEvent, event)) {
      mMoveEndList.erase(it);
      return;
    }
}

void EntityHero::RunMoveEvent(float delay, std::function<void()> call) {
  // Without a delay the hook runs inside the caller and leaves nothing in mSequenceList.
  if (delay <= 0.0f) {
    call();
    return;
  }
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.AppendInterval(delay).AppendCallback(std::move(call));
  // The sequence has no check of its own that the hero still lives. OnGotoNextRoom and
  // OnDeInitLogic can stop it only because it is listed here.
  mSequenceList.push_back(seq);
}

void EntityHero::DoMoveStart() {
  // Works on a copy, since a hook may add or remove hooks while it runs and so invalidate the
  // loop. One removed during the pass is still called in that pass.
  const auto list = mMoveStartList;
  for (const auto& d : list)
    if (d.mEvent) RunMoveEvent(d.delay, d.mEvent);
}

void EntityHero::DoMoving(const JoyData& data) {
  const auto list = mMovingList;
  for (const auto& d : list) {
    if (!d.mEvent) continue;
    // A delayed call can outlive the caller's data, so the stick's state is captured by value and
    // the hook sees it as it was when scheduled.
    const JoyData copy = data;
    auto event = d.mEvent;
    RunMoveEvent(d.delay, [event, copy] { event(copy); });
  }
}

void EntityHero::DoMoveEnd() {
  const auto list = mMoveEndList;
  for (const auto& d : list)
    if (d.mEvent) RunMoveEvent(d.delay, d.mEvent);
}

// --- Run bubbles ---

void EntityHero::OnSetPositionBy(engine::Vector3 offset) { DoRunBubble(offset.magnitude()); }

void EntityHero::DoRunBubble(float distance) {
  mBubbleDistance += distance;
  // The remainder is carried over: with 1.5 stored, a step of 3 makes 4.5, which drops two bubbles
  // and keeps 0.5. An if in place of the loop would fall behind on long steps.
  while (mBubbleDistance >= kBubbleStep) {
    mBubbleDistance -= kBubbleStep;
    showRunBubble();
  }
}

void EntityHero::showRunBubble() {
  engine::GameObject* o = BattleLogic::EffectGet(kRunBubble);
  if (o == nullptr) return;
  // The bubble is attached at the feet first to get its place, then moved to the pool parent
  // below. Without a pool parent it stays on the hero.
  engine::Transform* anchor = m_Body != nullptr && m_Body->FootMask ? m_Body->FootMask.get() : transform();
  GameTools::SetParentNormal(o->transform(), anchor);
  o->transform()->SetRotation(engine::Quaternion::Euler(0.0f, GameLogic::Random(0.0f, 360.0f), 0.0f));
  // Left where it was dropped: it no longer follows the hero.
  if (engine::Transform* pool = GameNode::m_PoolParent()) o->transform()->SetParent(pool, true);
}

// --- Super skill ---

void EntityHero::SuperSkillDelete::operator()(SuperSkillBase* skill) const { delete skill; }

void EntityHero::InitSuperSkill(int32_t skillid) {
  // The old skill is shut down before the new one is created, so the two are never active
  // together.
  RemoveOldSuperSkill();
  mSuperSkillHeld.reset(SuperSkillBase::Create(this, skillid).release());
  // The id is kept only if a skill was created; 0 tells RemoveOldSuperSkill that there is nothing
  // to end.
  mSuperSkill = mSuperSkillHeld != nullptr ? skillid : 0;
}

void EntityHero::RemoveOldSuperSkill() {
  if (mSuperSkill == 0) return;
  // The member is emptied before DeInit, so anything DeInit calls finds no held skill. The local
  // owner deletes it on return.
  std::unique_ptr<SuperSkillBase> ended(mSuperSkillHeld.release());
  if (ended != nullptr) ended->DeInit();
  mSuperSkill = 0;
}

void EntityHero::DeInitSuperSkill() { RemoveOldSuperSkill(); }
