/*
 * Subscribes a skill effect's handler to one of the battle mode's room events and leaves the
 * matching removal with the effect's SkillOwned. Both entry points go through one helper and
 * differ only in the event they pick.
 */
#include "src/battle/skill/effects/SkillRunEvents.h"

#include "engine/scene/Ref.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillOwned.h"
#include "src/core/GameLogic.h"

namespace skill_effects {
namespace {

using RoomEvent = engine::Event<const RoomGenerateBase::Room&>;

void Take(SkillOwned& owned, RoomHandler handler, RoomEvent& (*pick)(ReleaseModeManager&)) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  ReleaseModeManager* mode = release->Mode();
  const RoomEvent::Token token = pick(*mode).Add(RoomEvent::Handler(std::move(handler)));
  engine::Ref<ReleaseManager> battle = release;
  owned.Own([battle, mode, token, pick] {
    ReleaseManager* now = battle.get();
    // The mode driver must be the same too: the token was issued by that driver's event and means
    // nothing to another.
    if (now == nullptr || GameLogic::Release() != now || now->Mode() != mode) return;
    pick(*mode).Remove(token);
  });
}

}  // namespace

void OnEachRoom(SkillOwned& owned, RoomHandler handler) {
  Take(owned, std::move(handler), [](ReleaseModeManager& m) -> RoomEvent& { return m.OnGotoNextRoom; });
}

void OnEachDoor(SkillOwned& owned, RoomHandler handler) {
  Take(owned, std::move(handler), [](ReleaseModeManager& m) -> RoomEvent& { return m.OnOpenDoor; });
}

}  // namespace skill_effects
