// The player in a room: the fight (standing to shoot, walking round what blocks the shots, keeping out of
// the danger it sees), the walk to the drops and the door, and the scene searches they look with.
#include "tests/e2e/wholegame/WholeGamePlayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unistd.h>
#include <unordered_map>
#include "engine/scene/Scene.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/drop/EquipBase.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"
#include "tests/e2e/BattleRun.h"

namespace wholegame {

using e2e::Enemies;
using e2e::Rooms;

inline bool DoorPosition(engine::Vector3* at) {
  RoomGenerateBase* rooms = Rooms();
  RoomControlBase* ctrl = rooms != nullptr ? rooms->RoomCtrl() : nullptr;
  engine::Transform* door = ctrl != nullptr ? ctrl->transform()->Find("Collider/door") : nullptr;
  if (door == nullptr) return false;
  *at = door->position();
  return true;
}


template <typename T>
T* Player::As(engine::Component* c) {
  struct Known {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  static Known known[256];
  const std::type_info* type = &typeid(*c);
  Known& slot = known[(reinterpret_cast<uintptr_t>(type) >> 4) & 255];
  if (slot.type != type) {
    slot.type = type;
    slot.is = dynamic_cast<T*>(c) != nullptr;
  }
  return slot.is ? dynamic_cast<T*>(c) : nullptr;
}

template <typename... T>
void Player::FindInScene(std::vector<T*>&... lists) {
  (lists.clear(), ...);
  const engine::GameObject* skip = InertFloor<T...>();
  // While the tree keeps its shape the walk would find the same components in the same order: the
  // last walk's lists are given again (a fight's looks, a few frames apart, often see no change).
  struct Found {
    bool valid = false;
    uint64_t shape = 0;
    const engine::GameObject* skip = nullptr;
    std::tuple<std::vector<T*>...> lists;
  };
  static Found last;
  const uint64_t shape = engine::Scene::shapeVersion();
  if (last.valid && last.shape == shape && last.skip == skip) {
    ((lists = std::get<std::vector<T*>>(last.lists)), ...);
    return;
  }
  // The windows, and the room's goods parents (the room's template brings one, and the room makes its
  // own beside it, where the goods are placed). A search for anything but drops passes the room's drop
  // parents by too: only the dead monsters' scatter places objects there, clones of the drop templates
  // (a drop, its collider, renderers and animators), which get no children but a glow's particles.
  // What is passed by is tested where its parent's children are gone through: only the UI root's parent
  // and the room controller have such children (the scene's roots are gone through as the children of
  // none).
  constexpr bool kDrops = ((std::is_base_of_v<T, FoodBase> || std::is_base_of_v<T, EquipBase>) || ...);
  static std::vector<engine::GameObject*> passBy;
  passBy.clear();
  if (skip != nullptr) passBy.push_back(const_cast<engine::GameObject*>(skip));
  if (engine::GameObject* ui = engine::GameObject::Find(kUiRoot)) passBy.push_back(ui);
  RoomGenerateBase* rooms = Rooms();
  if (RoomControlBase* ctrl = rooms != nullptr ? rooms->RoomCtrl() : nullptr)
    for (engine::Transform* child : ctrl->transform()->children())
      if (child->gameObject()->name() == "GoodsParent" || (!kDrops && child->gameObject()->name() == "GoodsDropParent"))
        passBy.push_back(child->gameObject());
  const engine::GameObject* holders[2] = {nullptr, nullptr};
  bool rootsHold = false;
  for (engine::GameObject* o : passBy) {
    engine::Transform* parent = o->transform()->parent();
    const engine::GameObject* holder = parent != nullptr ? parent->gameObject() : nullptr;
    if (holder == nullptr) {
      rootsHold = true;
    } else if (holders[0] == nullptr || holders[0] == holder) {
      holders[0] = holder;
    } else if (holders[1] == nullptr || holders[1] == holder) {
      holders[1] = holder;
    } else {
      assert(false && "the objects passed by have at most two parents");
    }
  }
  const auto passed = [skip](engine::GameObject* o) {
    if (std::find(passBy.begin(), passBy.end(), o) == passBy.end()) return false;
    assert(o == skip || !HoldsAny<T...>(o));
    return true;
  };
  // Depth first, children in order, below active objects only: each object's active children go on the
  // stack last first. An object's first component is its transform, never one of the kinds.
  static std::vector<engine::GameObject*> stack;
  stack.clear();
  const auto push = [](const std::vector<engine::Transform*>& children, bool holds, const auto& passed) {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      engine::GameObject* g = (*child)->gameObject();
      if (g->activeSelf() && !(holds && passed(g))) stack.push_back(g);
    }
  };
  push(engine::Scene::roots(), rootsHold, passed);
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    const std::vector<engine::Component*>& components = o->components();
    assert(!components.empty() && components.front() == o->transform());
    for (auto c = components.begin() + 1; c < components.end(); ++c) {
      auto add = [c](auto& list) {
        using Kind = std::remove_pointer_t<typename std::remove_reference_t<decltype(list)>::value_type>;
        if (Kind* found = As<Kind>(*c)) list.push_back(found);
      };
      (add(lists), ...);
    }
    push(o->transform()->children(), o == holders[0] || o == holders[1], passed);
  }
  last.valid = true;
  last.shape = shape;
  last.skip = skip;
  ((std::get<std::vector<T*>>(last.lists) = lists), ...);
}

template <typename... T>
bool Player::HoldsAny(engine::GameObject* o) {
  for (engine::Component* c : o->components())
    if (((As<T>(c) != nullptr) || ...)) return true;
  for (engine::Transform* child : o->transform()->children())
    if (child->gameObject()->activeSelf() && HoldsAny<T...>(child->gameObject())) return true;
  return false;
}

template <typename... T>
const engine::GameObject* Player::InertFloor() {
  RoomGenerateBase* rooms = Rooms();
  RoomControlBase* ctrl = rooms != nullptr ? rooms->RoomCtrl() : nullptr;
  engine::Transform* floor = ctrl != nullptr ? ctrl->transform()->Find("Floor") : nullptr;
  if (floor == nullptr) return nullptr;
  struct Learnt {
    engine::Ref<engine::GameObject> floor;
    bool inert = false;
  };
  static std::vector<Learnt> learnt;
  std::erase_if(learnt, [](const Learnt& l) { return l.floor.get() == nullptr; });
  for (const Learnt& l : learnt)
    if (l.floor.get() == floor->gameObject()) return l.inert ? l.floor.get() : nullptr;
  bool any = false;
  std::vector<engine::Transform*> below{floor};
  while (!below.empty() && !any) {
    engine::Transform* t = below.back();
    below.pop_back();
    for (engine::Component* c : t->gameObject()->components()) any = any || ((As<T>(c) != nullptr) || ...);
    below.insert(below.end(), t->children().begin(), t->children().end());
  }
  learnt.push_back({floor->gameObject(), !any});
  return any ? nullptr : floor->gameObject();
}

void Player::Tick(int64_t frame) {
  lastFrame_ = frame;
  if (LiftTap()) return;
  // A stick that does not follow the finger (it went down on something else) never takes it while it
  // stays down: it is lifted this frame (a lift and a touch in one frame are no touch), and the next
  // hold puts it down again.
  holdFrames_ = Holding() ? holdFrames_ + 1 : 0;
  if (Holding() && !StickHasFinger()) {
    r_.Add("the stick did not take the finger: lifted");
    Release();
    return;
  }
  if (Windows(frame)) return;
  if (pendingEnter_) {
    if (frame < waitUntil_) return;
    pendingEnter_ = false;
    EnterRoom(frame);
  }
  switch (phase_) {
    case Phase::kHome: Home(frame); break;
    case Phase::kWaitBattle: WaitBattle(frame); break;
    case Phase::kFight: Fight(frame); break;
    case Phase::kWalk: Walk(frame); break;
    case Phase::kGameOver: break;
    case Phase::kBackHome: BackHome(frame); break;
    case Phase::kDone: break;
  }
}

void Player::EnterRoom(int64_t frame) {
  const int32_t enemies = Enemies();
  r_.Add("room " + std::to_string(room_) + " with " + std::to_string(enemies) + " monsters");
  roomStart_ = frame;
  detour_ = blocked_ = evadeFor_ = 0;
  lanes_.clear();
  if (onRoom) onRoom(frame);
  if (enemies > 0) approach_ = 30;
  phase_ = Phase::kFight;
}

void Player::Fight(int64_t frame) {
  if (Rooms() == nullptr) return;
  if (waitingClose_ && choices_ == 1) r_.Set("choice.skills_after", SkillCount());
  waitingClose_ = false;
  if (Enemies() > 0) {
    if (frame - roomStart_ > 60 * 90) {
      if (!stuckReported_) r_.Add("room " + std::to_string(room_) + " not ended in 90 s");
      stuckReported_ = true;
      return;
    }
    if (onFight && onFight(frame)) return;
    if (recklessAfterChoice && choices_ > 0) return Charge();
    Approach(frame);
    return;
  }
  if (approach_ > 0) approach_ = 0;
  detour_ = blocked_ = 0;
  Release();
  // A room whose door waits for its encounter (the tower's skill pick) is cleared for a visitor too.
  if (!Rooms()->IsDoorOpen() && !(visitEncounters && UntouchedEncounter())) return;
  r_.Add("room " + std::to_string(room_) + " cleared after " + std::to_string((frame - roomStart_) / 60) + " s");
  walkStart_ = frame;
  path_.clear();
  straight_ = pickingUp_ = false;
  phase_ = Phase::kWalk;
}

void Player::Walk(int64_t frame) {
  RoomGenerateBase* rooms = Rooms();
  if (rooms == nullptr) return;
  if (rooms->GetCurrentRoomID() != room_ || rooms != lastRooms_) {
    if (lastRooms_ != nullptr && rooms != lastRooms_) r_.Add("a new room sequence");
    lastRooms_ = rooms;
    if (rooms->GetCurrentRoomID() != room_) {
      Release();
      room_ = rooms->GetCurrentRoomID();
      ++roomsEntered_;
      r_.Add("walked through the door into room " + std::to_string(room_));
      if (maxRooms > 0 && roomsEntered_ >= maxRooms) {
        phase_ = Phase::kDone;
        return;
      }
      waitUntil_ = frame + 90;
      pendingEnter_ = true;
      return;
    }
  }
  if (onWalk) onWalk(frame);
  engine::Vector3 door;
  EntityHero* hero = BattleLogic::Self();
  // A room may show its door only once its encounter is met (the tower's skill pick).
  if (hero == nullptr || (!DoorPosition(&door) && !(visitEncounters && UntouchedEncounter()))) return;
  const engine::Vector3 at = hero->transform()->position();
  // The drops first, for a while: what lies on the floor of the cleared room.
  if (Careful() && frame - walkStart_ < kPickUpFrames) {
    engine::Vector3 drop;
    if (NearestDrop(at, &drop, frame)) {
      if (!pickingUp_) r_.Add("picking up the drops of room " + std::to_string(room_));
      pickingUp_ = true;
      return WalkTo(at, drop, frame);
    }
  }
  if (pickingUp_) {
    pickingUp_ = false;
    path_.clear();
  }
  // An encounter the room holds, not yet touched: into it (it can be touched once armed).
  if (visitEncounters) {
    for (EventWindowCtrl* e : engine::Object::FindObjectsOfType<EventWindowCtrl>()) {
      if (e->bEvent || !e->gameObject()->activeInHierarchy()) continue;
      if (visiting_ != e) r_.Add("walks to encounter " + e->gameObject()->name() + " in room " + std::to_string(room_));
      visiting_ = e;
      // Beside it until its trigger is on (a fresh one cannot be touched), then into it.
      engine::Vector3 to = e->transform()->position();
      const bool armed = e->mSphere && e->mSphere->enabled();
      if (!armed) to.z -= 2.0f;
      if (std::hypot(to.x - at.x, to.z - at.z) < 0.2f) return Release();
      return WalkTo(at, to, frame);
    }
    if (visiting_ != nullptr) path_.clear();
    visiting_ = nullptr;
  }
  // Then by the room's paths to the cell before the door, and straight through it.
  const engine::Vector3 before(door.x, at.y, door.z - 1.0f);
  if (Careful() && !straight_ && std::hypot(before.x - at.x, before.z - at.z) > 0.6f) {
    if (path_.empty() || frame - pathAt_ >= kPathEvery) {
      path_ = AIMoveSearchPath(at, before);
      pathAt_ = frame;
    }
    while (!path_.empty() && std::hypot(path_.front().x - at.x, path_.front().z - at.z) < kWaypointReach)
      path_.erase(path_.begin());
    if (!path_.empty()) return HoldToward(path_.front().x - at.x, path_.front().z - at.z);
  } else {
    straight_ = true;
  }
  float dx = door.x - at.x, dz = door.z + 1.0f - at.z;
  if ((frame - walkStart_) % 120 == 119) {
    if (std::hypot(at.x - lastPos_.x, at.z - lastPos_.z) < 0.5f && sidestep_ == 0) {
      sidestep_ = 180;
      detourX_ = at.x > 0 ? -3.5f : 3.5f;
      straight_ = false;
    }
    lastPos_ = at;
  }
  if (sidestep_ > 0) {
    --sidestep_;
    dx = detourX_ - at.x;
    dz = std::fabs(dx) > 0.5f ? 0.0f : 1.0f;
  }
  HoldToward(dx, dz);
}

void Player::WalkTo(const engine::Vector3& at, const engine::Vector3& to, int64_t frame) {
  if (path_.empty() || frame - pathAt_ >= kPathEvery) {
    path_ = AIMoveSearchPath(at, to);
    pathAt_ = frame;
  }
  while (!path_.empty() && std::hypot(path_.front().x - at.x, path_.front().z - at.z) < kWaypointReach)
    path_.erase(path_.begin());
  const engine::Vector3 next = path_.empty() ? to : path_.front();
  HoldToward(next.x - at.x, next.z - at.z);
}

bool Player::NearestDrop(const engine::Vector3& at, engine::Vector3* drop, int64_t frame) {
  if (frame >= nextDropLook_) {
    nextDropLook_ = frame + kLookEvery;
    drops_.clear();
    std::vector<FoodBase*> foods;
    std::vector<EquipBase*> equips;
    FindInScene(foods, equips);
    for (FoodBase* f : foods)
      if (f->gameObject()->activeInHierarchy() && !f->GetAbsorbing()) drops_.push_back(f->transform()->position());
    for (EquipBase* e : equips)
      if (e->gameObject()->activeInHierarchy() && !e->GetAbsorbing()) drops_.push_back(e->transform()->position());
  }
  float best = 1e9f;
  for (const engine::Vector3& d : drops_) {
    const float dist = std::hypot(d.x - at.x, d.z - at.z);
    if (dist < best && !Blocked(d)) {
      best = dist;
      *drop = d;
    }
  }
  return best < 1e9f;
}

void Player::Look(EntityHero* hero) {
  lanes_.clear();
  // The game's pool is a root of the scene: looked for among the roots, not through every tree.
  if (engine::GameObject* pool = engine::GameObject::Find("/PoolParent")) {
    for (engine::Transform* c : pool->transform()->children()) {
      if (!c->gameObject()->activeInHierarchy() || c->gameObject()->name().find("RedLine") == std::string::npos) continue;
      engine::Vector3 f = c->forward();
      f.y = 0;
      const float len = f.magnitude();
      if (len < 1e-3f) continue;
      // The strip's drawn length is the line's reach (to its first wall).
      float reach = 12.0f;
      if (engine::Transform* line = c->Find("line"))
        if (auto* strip = line->gameObject()->GetComponent<engine::MeshRenderer>()) reach = strip->body.size.y;
      lanes_.push_back({c->position(), f / len, reach, kLineWidth});
    }
  }
  std::vector<BulletBase*> bullets;
  FindInScene(bullets);
  for (BulletBase* b : bullets) {
    EntityBase* owner = b->GetEntity();
    if (owner == nullptr || owner == hero || owner->IsSelf() || owner->Type() == EntityType::Baby) continue;
    engine::Vector3 d = b->moveDirection;
    d.y = 0;
    const float len = d.magnitude();
    if (len < 1e-3f) continue;
    // The way it goes in the next moment, from a little behind it.
    const float reach = std::clamp(b->mSpeed * b->mSpeedRatio * kBulletLookAhead, 2.0f, 9.0f);
    const engine::Vector3 dir = d / len;
    lanes_.push_back({b->transform()->position() - dir * 0.5f, dir, reach + 0.5f, kBulletWidth});
  }
}

float Player::Danger(const engine::Vector3& p, EntityManager* registry) const {
  float danger = 0;
  for (const Lane& l : lanes_) {
    const float ax = p.x - l.from.x, az = p.z - l.from.z;
    const float along = ax * l.dir.x + az * l.dir.z;
    if (along < 0 || along > l.length) continue;
    const float side = std::fabs(ax * l.dir.z - az * l.dir.x);
    if (side < l.width) danger += 4.0f + 4.0f * (1.0f - side / l.width);
  }
  for (const engine::Ref<engine::Behaviour>& ref : registry->GetEntities()) {
    auto* e = static_cast<EntityBase*>(ref.get());
    if (e == nullptr || e->IsSelf() || e->GetIsDead() || e->Type() == EntityType::Baby) continue;
    const engine::Vector3 m = e->transform()->position();
    const float dist = std::hypot(m.x - p.x, m.z - p.z);
    if (dist < kKeep) danger += (kKeep - dist) * 2.0f;
  }
  return danger;
}

bool Player::Blocked(const engine::Vector3& p) {
  FindPath* finder = AIMovePathLinks::Get().Path ? AIMovePathLinks::Get().Path() : nullptr;
  if (finder == nullptr || finder->width() == 0) return false;
  Grid::NodeItem* n = finder->grid.getItem(p);
  return n == nullptr || finder->grid.at(n->x, n->y) != n || n->isWall;
}

bool Player::Evade(EntityHero* hero, EntityManager* registry, int64_t frame) {
  // The danger seen is only weighed once a step out of it has ended. A step with a look's span or more
  // still to go ends after the next look, so this look would never be weighed: it is left out.
  if (frame >= nextLook_) {
    if (evadeFor_ < kLookEvery) Look(hero);
    nextLook_ = frame + kLookEvery;
  }
  const engine::Vector3 at = hero->transform()->position();
  if (evadeFor_ > 0) {
    --evadeFor_;
    HoldToward(evadeX_, evadeZ_);
    if (evadeFor_ == 0) Release();
    return true;
  }
  const float here = Danger(at, registry);
  if (here <= 0) return false;
  float best = here, bx = 0, bz = 0;
  for (int32_t i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 8.0f;
    const float dx = std::cos(a), dz = std::sin(a);
    const engine::Vector3 p1(at.x + dx * kStep, at.y, at.z + dz * kStep);
    const engine::Vector3 p2(at.x + dx * kStep * 2, at.y, at.z + dz * kStep * 2);
    if (Blocked(p1) || Blocked(p2)) continue;
    const float score = Danger(p1, registry) * 0.5f + Danger(p2, registry);
    if (score < best) {
      best = score;
      bx = dx;
      bz = dz;
    }
  }
  if (bx == 0 && bz == 0) return false;  // nowhere better: stand and shoot
  if (!evadedOnce_) r_.Add("steps out of danger in room " + std::to_string(room_));
  evadedOnce_ = true;
  evadeX_ = bx;
  evadeZ_ = bz;
  evadeFor_ = kEvadeFrames;
  idle_ = 0;
  HoldToward(bx, bz);
  return true;
}

void Player::Approach(int64_t frame) {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) return;
  EntityManager* registry = GameLogic::Release()->Entity();
  if (Careful() && Evade(hero, registry, frame)) {
    detour_ = approach_ = 0;
    return;
  }
  if (detour_ > 0) return Detour(hero, registry, frame);
  if (approach_ > 0) {
    if (EntityBase* near = registry->GetNearTarget(hero)) {
      const engine::Vector3 d = near->transform()->position() - hero->transform()->position();
      HoldToward(d.x, d.z);
    }
    if (--approach_ == 0) Release();
    return;
  }
  const int64_t hp = EnemyHP(registry);
  if (hp < lastHP_) idle_ = 0;
  lastHP_ = hp;
  // Blocked for a second on end (time enough to turn and aim): walk round.
  blocked_ = InLineOfFire(hero, registry) != nullptr ? 0 : blocked_ + 1;
  if (blocked_ > 60) {
    blocked_ = 0;
    idle_ = 0;
    detour_ = kDetourFrames;
    path_.clear();
    pathAt_ = 0;
    clear_ = 0;
    const engine::Vector3 at = hero->transform()->position();
    r_.Add("no monster in a line of fire from (" + Coord(at.x) + ", " + Coord(at.z) + ") in room " +
           std::to_string(room_) + ": walking round");
    return;
  }
  if (hero->m_HatredTargetRaw() != nullptr && idle_ < 180) {
    ++idle_;
    return;
  }
  if (++idle_ < 240) return;
  idle_ = 0;
  approach_ = 40;
}

EntityBase* Player::InLineOfFire(EntityHero* hero, EntityManager* registry) {
  for (const engine::Ref<engine::Behaviour>& ref : registry->GetEntities()) {
    auto* e = static_cast<EntityBase*>(ref.get());
    if (e != nullptr && !e->IsSelf() && !e->GetIsDead() && BattleLogic::GetCanHit(hero, e)) return e;
  }
  return nullptr;
}

void Player::Detour(EntityHero* hero, EntityManager* registry, int64_t frame) {
  EntityBase* near = registry->GetNearTarget(hero);
  if (--detour_ == 0 || near == nullptr) return EndDetour();
  clear_ = InLineOfFire(hero, registry) != nullptr ? clear_ + 1 : 0;
  if (clear_ >= kClearFrames) {
    const engine::Vector3 at = hero->transform()->position();
    r_.Add("a monster in a line of fire from (" + Coord(at.x) + ", " + Coord(at.z) + ")");
    return EndDetour();
  }
  const engine::Vector3 at = hero->transform()->position();
  if (path_.empty() || frame - pathAt_ >= kPathEvery) {
    path_ = AIMoveSearchPath(at, near->transform()->position());
    pathAt_ = frame;
  }
  while (!path_.empty() && std::hypot(path_.front().x - at.x, path_.front().z - at.z) < kWaypointReach)
    path_.erase(path_.begin());
  const engine::Vector3 to = path_.empty() ? near->transform()->position() : path_.front();
  HoldToward(to.x - at.x, to.z - at.z);
}

void Player::EndDetour() {
  detour_ = 0;
  path_.clear();
  Release();
}

std::string Player::Coord(float v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

void Player::Charge() {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr || hero->GetIsDead()) return Release();
  EntityBase* near = GameLogic::Release()->Entity()->GetNearTarget(hero);
  if (near == nullptr) return;
  const engine::Vector3 d = near->transform()->position() - hero->transform()->position();
  if (!charging_) r_.Add("walks into the monsters of room " + std::to_string(room_));
  charging_ = true;
  HoldToward(d.x, d.z);
}

int64_t Player::EnemyHP(EntityManager* registry) {
  int64_t hp = 0;
  for (const engine::Ref<engine::Behaviour>& ref : registry->GetEntities()) {
    auto* e = static_cast<EntityBase*>(ref.get());
    if (e != nullptr && !e->IsSelf() && !e->GetIsDead() && e->m_EntityData != nullptr) hp += e->m_EntityData->CurrentHP;
  }
  return hp;
}

}  // namespace wholegame
