/*
 * Runs each jump as a sequence held in flags: DropInitLast stores the path and raises Drop_Update,
 * UpdateProcess moves the pick-up by elapsed Updater time until it lands, and bDelay then keeps
 * the collider off until the developer's delay has passed. The two stored functions outlive a jump
 * and are called again on the next one unless replaced.
 */
#include "src/battle/drop/GoodsDrop.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropSettings.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/ui/SettingDebugMediator.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }

// The developer's pick-up delay, in seconds.
float AbsorbDelay() { return static_cast<float>(SettingDebugMediator::AbsorbDelay()) / 1000.0f; }

}  // namespace

void GoodsDrop::Awake() {
  m_Box = GetComponent<engine::BoxCollider>();
  if (transform()->childCount() > 0) Drop_ani = transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

void GoodsDrop::OnEnable() {
  if (Drop_ani != nullptr) Drop_ani->SetEnabled(true);
}

void GoodsDrop::OnDisable() {
  if (Drop_ani != nullptr) Drop_ani->SetEnabled(false);
}

const std::string& GoodsDrop::JumpAnimation() const { return S().jumpState; }
void GoodsDrop::OnInit() { Drop_jumpTime = S().jumpTime; }

const std::string& EquipDrop::JumpAnimation() const { return S().equipJumpState; }
void EquipDrop::OnInit() { Drop_jumpTime = S().equipJumpTime; }

void GoodsDrop::DropInitLast(engine::Vector3 start, engine::Vector3 end) {
  // Comes first because the subclass picks Drop_jumpTime here, and UpdateProcess divides by it.
  OnInit();
  // Awake found no animator on the child, so one is added now; Drop_ani then stays set and later
  // jumps skip this.
  if (Drop_ani == nullptr && transform()->childCount() > 0) {
    engine::GameObject* child = transform()->GetChild(0)->gameObject();
    Drop_ani = child->AddComponent<engine::Animator>();
    Drop_ani->SetController(engine::AnimatorController::Load(S().jumpAnimator));
  }
  if (Drop_ani == nullptr) SdkManager::Bugly_Report("GoodsDrop.cs", gameObject()->name() + " don't have Drop_ani!!!");
  if (m_Box != nullptr) m_Box->SetEnabled(false);
  if (Drop_ani != nullptr) Drop_ani->Play(JumpAnimation(), -1, 0.0f);
  Drop_x = end.x - start.x;
  Drop_y = end.z - start.z;
  Drop_startx = start.x;
  Drop_starty = start.z;
  Drop_StartTime = Updater::AliveTime();
  transform()->SetPosition(engine::Vector3(start.x, 0, start.z));
  bDropEndAction = false;
  bDelay = false;
  percent = 0;
  Drop_Update = true;
}

void GoodsDrop::UpdateProcess() {
  if (Drop_Update) {
    // Share of the jump done: 0.25 s into a 0.5 s jump gives 0.5. A jump time of 0 or less gives
    // 2, which lands the pick-up at once.
    percent = Drop_jumpTime > 0 ? (Updater::AliveTime() - Drop_StartTime) / Drop_jumpTime : 2.0f;
    if (!bDropEndAction && percent > S().landingPercent) {
      bDropEndAction = true;
      if (mDropEndAction) mDropEndAction();
    }
    if (percent <= 1.0f) {
      const engine::Vector3 p = transform()->position();
      transform()->SetPosition(engine::Vector3(Drop_startx + Drop_x * percent, p.y, Drop_starty + Drop_y * percent));
    } else {
      transform()->SetPosition(engine::Vector3(Drop_startx + Drop_x, 0, Drop_starty + Drop_y));
      // The flags are settled before callback runs, so a callback that calls DropInitLast starts a
      // jump that is not overwritten here.
      Drop_Update = false;
      bDelay = true;
      Delay_Time = Updater::AliveTime();
      if (callback) callback();
    }
    return;
  }
  // With no delay an item becomes collectable on the frame after it lands.
  if (bDelay && Updater::AliveTime() - Delay_Time > AbsorbDelay()) {
    if (m_Box != nullptr) m_Box->SetEnabled(true);
    bDelay = false;
  }
}
