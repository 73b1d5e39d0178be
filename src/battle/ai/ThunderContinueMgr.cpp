/*
 * Lays out all strikes at once as separate tween sequences, each one waiting its turn, launching a
 * marker and then making a bullet. The two callbacks of a sequence share the marker and the spot,
 * and record their progress in the returned handle. The caller must keep that handle, since its
 * destructor cancels whatever has not happened yet.
 */
#include "src/battle/ai/ThunderContinueMgr.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/ai/AIRoomSpots.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"

namespace {

constexpr const char* kMarker = "Game/PrevEffect/BulletPrev_1083";
constexpr float kStrikeDelay = 1.4f;  // seconds from a marker's start to its strike
constexpr float kNearCaster = 2.0f;   // a spot closer than this to the caster is drawn again
constexpr int32_t kRedraws = 20;

engine::GameObject* TakeMarker() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Effect()->Get(kMarker) : nullptr;
}

}  // namespace

std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive> ThunderContinueMgr::GetThunderContinue(
    const ThunderContinueData& data) {
  auto receive = std::make_shared<ThunderContinueReceive>();
  // Weak because the handle owns the sequences and these own the callbacks; a strong capture would
  // form a cycle and keep the handle alive.
  std::weak_ptr<ThunderContinueReceive> weak = receive;
  engine::Ref<engine::Object> caster = data.entity != nullptr ? static_cast<engine::Object*>(data.entity) : nullptr;
  for (int32_t i = 0; i < data.count; ++i) {
    engine::Sequence seq = engine::Tweens::NewSequence();
    // All sequences start together, so the offset grows with the index: with a delay of 0.5,
    // strike 3 launches at 1.5 s and lands at 2.9 s.
    if (i > 0) seq.AppendInterval(data.delay * static_cast<float>(i));
    auto marker = std::make_shared<engine::Ref<engine::GameObject>>();
    auto spot = std::make_shared<engine::Vector3>();
    seq.AppendCallback([weak, caster, data, i, marker, spot] {
      auto r = weak.lock();
      auto* e = dynamic_cast<EntityBase*>(caster.get());
      if (r == nullptr || e == nullptr) return;
      *spot = ai::SpotInQuarter(i % 4, e->position(), kNearCaster, kRedraws);
      // Recorded before a marker is asked for, so a strike still lands here when the pool gives
      // none.
      r->positions.push_back(*spot);
      engine::GameObject* o = TakeMarker();
      if (o == nullptr) return;
      o->transform()->SetPosition(e->position());
      o->transform()->SetLocalScale({data.prev_scale, data.prev_scale, data.prev_scale});
      *marker = o;
      r->prev_effects.push_back(o);
      engine::TransformTweens::Move(o->transform(), *spot, data.delay);
    });
    // Counts from the launch, not from the marker's arrival: with a delay of 0.5 the marker rests
    // 0.9 s on the spot.
    seq.AppendInterval(kStrikeDelay);
    seq.AppendCallback([weak, caster, data, marker, spot] {
      auto r = weak.lock();
      if (r == nullptr) return;
      // The marker has done its work: it goes back to the pool with the strike.
      if (engine::GameObject* o = marker->get()) {
        // Taken off the list before it is returned, so that Deinit cannot return the same marker
        // again.
        std::erase_if(r->prev_effects, [o](const engine::Ref<engine::GameObject>& m) { return m.get() == o; });
        ai::ReturnMarker(o);
        *marker = nullptr;
      }
      // Checked only after the marker went back, so a caster that died in between costs the bullet
      // but not the marker.
      auto* e = dynamic_cast<EntityBase*>(caster.get());
      ReleaseManager* release = GameLogic::Release();
      if (e == nullptr || release == nullptr || release->Bullet() == nullptr) return;
      release->Bullet()->CreateBullet(e, data.bulletid, *spot, 0.0f);
    });
    receive->seqs.push_back(seq);
  }
  return receive;
}

ThunderContinueMgr::ThunderContinueReceive::~ThunderContinueReceive() { Deinit(); }

void ThunderContinueMgr::ThunderContinueReceive::Deinit() {
  // The sequences die first so that no callback can add a marker afterwards; a second call finds
  // both lists empty and does nothing.
  for (engine::Sequence& s : seqs) s.Kill();
  seqs.clear();
  for (engine::Ref<engine::GameObject>& m : prev_effects) ai::ReturnMarker(m.get());
  prev_effects.clear();
}
