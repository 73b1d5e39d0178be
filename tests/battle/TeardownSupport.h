// The ways an entity ends in a battle, for the per-folder teardown tests: each folder installs every class
// of its registries on fixture entities and ends them in each way from a frame step that comes before
// everything the fixtures registered, in the frame where their clocks and steps fall due.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Updater.h"

namespace teardown_test {

// A poison tick (the fixtures carry the poison, whose tick ends them), a bullet, a split (the entity
// leaves at once), a room switch (the room's monsters cleared), the battle's release.
enum class End { ePoison, eBullet, eSplit, eRoomSwitch, eRelease };

inline std::string NameOf(End how) {
  switch (how) {
    case End::ePoison: return "Poison";
    case End::eBullet: return "Bullet";
    case End::eSplit: return "Split";
    case End::eRoomSwitch: return "RoomSwitch";
    case End::eRelease: return "Release";
  }
  return "Unknown";
}

inline const std::vector<End>& AllEnds() {
  static const std::vector<End> ends = {End::ePoison, End::eBullet, End::eSplit, End::eRoomSwitch, End::eRelease};
  return ends;
}

// Ends every fixture still there the given way; shooter is the hero whose hit it is.
inline void EndAll(End how, EntityBase* shooter, const std::vector<engine::Ref<EntityBase>>& fixtures,
                   ReleaseManager* release) {
  switch (how) {
    case End::ePoison:
      break;  // the poison's own tick, earlier in this walk
    case End::eBullet:
      for (const auto& ref : fixtures) {
        EntityBase* e = ref.get();
        if (e == nullptr || e->GetIsDead()) continue;
        BattleLogic::SendHit_Bullet(e, shooter, -1000000000, HitType::Normal, nullptr);
        if (ref && !e->GetIsDead()) e->ChangeHPMust(shooter, -(int64_t{1} << 50));  // through a dodge or a shield
      }
      break;
    case End::eSplit:
      for (const auto& ref : fixtures)
        if (EntityBase* e = ref.get()) e->DeInit();
      break;
    case End::eRoomSwitch:
      release->Entity()->MonstersClear();
      break;
    case End::eRelease:
      release->Release();
      break;
  }
}

// The battle's pools, which register their own steps when first asked for: made before a test counts
// the updater's callbacks.
inline void OpenPools(ReleaseManager* release) {
  release->Effect();
  release->MapEffect();
  release->Bullet();
  release->PlayerBullet();
}

// A step on the scaled list that ends the fixtures in its frame-th call; add it before the fixtures
// register anything, so that it runs first in every walk. For the poison it poisons them one second of
// calls earlier (the shooter's attack makes one tick enough), so that the tick falls in that frame.
class Ender {
 public:
  // poisonLead: the calls in one second of the test's frames.
  Ender(End how, int32_t frame, EntityBase* shooter, std::vector<engine::Ref<EntityBase>>* fixtures,
        ReleaseManager* release, int32_t poisonLead = 4)
      : how_(how), frame_(frame), poisonLead_(poisonLead), shooter_(shooter), fixtures_(fixtures), release_(release) {
    Updater::AddUpdate("Ender", UpdateCallback::Of<&Ender::Step>(this), false);
  }
  ~Ender() { Updater::RemoveUpdate("Ender", UpdateCallback::Of<&Ender::Step>(this)); }
  Ender(const Ender&) = delete;
  Ender& operator=(const Ender&) = delete;

 private:
  static constexpr int32_t kPoison = 1005;  // a poison of the shipped buffs: one tick a second
  void Step(float) {
    ++calls_;
    if (how_ == End::ePoison && calls_ == frame_ - poisonLead_) {
      for (const auto& ref : *fixtures_)
        if (EntityBase* e = ref.get()) BattleLogic::SendBuff(e, shooter_, kPoison, {});
    }
    if (calls_ == frame_) EndAll(how_, shooter_, *fixtures_, release_);
  }
  End how_;
  int32_t frame_;
  int32_t poisonLead_;
  int32_t calls_ = 0;
  EntityBase* shooter_;
  std::vector<engine::Ref<EntityBase>>* fixtures_;
  ReleaseManager* release_;
};

}  // namespace teardown_test
