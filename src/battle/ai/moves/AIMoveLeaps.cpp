/*
 * Runs the boss and monster moves that leap, lunge or slide an entity to a chosen spot, several of
 * them firing bullets or a hit effect on the way or on landing. OnInitBase fixes the start, picks
 * the end and fills the flight; OnUpdate places the entity from it each frame and ends the run;
 * OnEnd puts back what must not outlast the run. mRan tells OnEnd whether a run really began. Some
 * moves time the flight from the run's start and others on the absolute Updater clock, so the
 * flight's delay and the time given to Place must be on the same one. AIMove1042 uses no flight
 * and moves by relative steps instead.
 */
#include "src/battle/ai/moves/AIMoveLeaps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGrids.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/models/EntityModels.h"

namespace {

MapCreator* Map() { return MapCreator::Current(); }

float Now() { return Updater::AliveTime(); }

engine::Vector3 Ground(float x, float z) { return engine::Vector3(x, 0.0f, z); }

// A random free cell in the filled square of half-size range around p (growing when full).
engine::Vector3 RandomItem(engine::Vector3 p, int32_t range) {
  MapCreator* map = Map();
  // Without a map the result is p itself at height 0, so callers still get a usable end.
  if (map == nullptr) return Ground(p.x, p.z);
  float x = p.x, z = p.z;
  map->GetQueries().RandomItem(p, range, x, z);
  return Ground(x, z);
}

// A random free cell on the square ring of distance range around p (p itself when the ring is full).
engine::Vector3 RandomItemSide(engine::Vector3 p, int32_t range) {
  MapCreator* map = Map();
  if (map == nullptr) return Ground(p.x, p.z);
  float x = p.x, z = p.z;
  map->GetQueries().RandomItemSide(p, range, x, z);
  return Ground(x, z);
}

float HeadingTo(engine::Vector3 from, engine::Vector3 to) {
  return Utils::getAngle(engine::Vector3(to.x - from.x, 0.0f, to.z - from.z));
}

// The effect pool's object for key, placed at p; none without one.
engine::GameObject* EffectAt(const std::string& key, engine::Vector3 p) {
  engine::GameObject* o = BattleLogic::EffectGet(key);
  if (o != nullptr) o->transform()->SetPosition(p);
  return o;
}

}  // namespace

// --- AIMoveLeapBase ---

AIMoveLeapBase::AIMoveLeapBase(EntityBase* entity, const char* className)
    : AIMoveBase(entity, className), tune(className) {}

// Needs startpos and g set beforehand. The end takes the start's height, so the arc comes down to
// where it rose from whatever y the caller passed. The delay is stored as given: AIMove1019 and
// AIMove1013 pass seconds since the run's start, the others an absolute moment.
void AIMoveLeapBase::Aim(engine::Vector3 end, float delay, float time) {
  endx = end.x;
  endz = end.z;
  flight.start = startpos;
  flight.end = engine::Vector3(end.x, startpos.y, end.z);
  flight.delay = delay;
  flight.time = time;
  flight.apex = g;
}

// Sets delaytime as an absolute moment: started at 20.0 with a delay of 0.3, the flight begins at
// 20.3. OnUpdate must therefore pass Now() to the flight, not time since the start.
float AIMoveLeapBase::StartTimed() {
  mRan = true;
  const float now = Now();
  starttime = now;
  delaytime = now + tune.F("delay");
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  return now;
}

// Whatever cut the run short, the entity does not stay in the air.
void AIMoveLeapBase::OnEnd() {
  // A run that gave up before setting mRan never left its place, so it is not landed. Subclasses
  // that do more on landing must test mRan before calling this, as it is cleared here.
  if (!mRan) return;
  mRan = false;
  ai::Land(m_Entity);
}

// --- AIMove1019 ---

AIMove1019::AIMove1019(EntityBase* entity) : AIMoveLeapBase(entity, "AIMove1019") {
  // Read once when the move is built, so MoveTuning::Reload reaches these only in moves built
  // later. Values read in OnInitBase or OnUpdate follow a reload straight away.
  g = tune.F("apex");
  alltime = tune.F("flight");
  attackid = tune.I("attackid");
}

void AIMove1019::OnInitBase() {
  mRan = true;
  bPlaySkill = false;
  starttime = 0;
  // The clip speed follows the flight time: a flight of 0.9 with a speedBase of 0.6 gives 1.5, and
  // UpdateAnimationSpeed gets the difference from normal speed, 0.5.
  speedratio = alltime / tune.F("speedBase");
  // The delay is a share of the flight, not a fixed time: flight 0.8 and share 0.25 wait 0.2 s,
  // and the flight is over 1.0 s into the run.
  delaytime = alltime * tune.F("delayShare");
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  target = ai::Hero();
  // With no hero the end is the start, so the entity leaps straight up and comes down in place.
  const engine::Vector3 end = target != nullptr ? target->position() : startpos;
  Aim(end, delaytime, alltime);
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  Ledger().UpdateAnimationSpeed("Skill", speedratio - 1.0f);
  ai::SendEvent(m_Entity, "Skill");
}

void AIMove1019::OnUpdate() {
  starttime += Updater::delta();
  if (starttime < delaytime) return;
  // Sent once, in the first frame past the delay, so the leap's clip starts together with the
  // flight.
  if (!bPlaySkill) {
    bPlaySkill = true;
    Ledger().UpdateAnimationSpeed("Call", speedratio - 1.0f);
    ai::SendEvent(m_Entity, "Call", true);
  }
  // The frame that finds the flight over does not place the entity again; OnEnd lands it at the x
  // and z of the last placement.
  if (!flight.Over(starttime)) {
    flight.Place(m_Entity, starttime);
    return;
  }
  End();
}

// Every end fires the landing weapon and leaves the ground hit where the boss stands (on the ground).
void AIMove1019::OnEnd() {
  if (!mRan) return;
  // Landing comes first because the weapon and the hit effect below work from the entity's
  // position, which would otherwise still be in the air. It also clears mRan, hence the test above
  // it.
  AIMoveLeapBase::OnEnd();
  m_Entity->ChangeWeapon(attackid);
  if (m_Entity->m_Weapon != nullptr) m_Entity->m_Weapon->Attack();
  if (engine::GameObject* o = EffectAt(tune.S("hitEffect"), m_Entity->position())) {
    if (auto* hit = o->GetComponent<SkillAloneAttrGoodBase>()) hit->Init(m_Entity, tune.Fs("hitArgs"));
  }
}

// --- AIMove1013 ---

AIMove1013::AIMove1013(EntityBase* entity) : AIMoveLeapBase(entity, "AIMove1013") {
  g = tune.F("apex");
  alltime = tune.F("flight");
}

void AIMove1013::OnInitBase() {
  mRan = true;
  bPlaySkill = false;
  delaytime = tune.F("delay");
  // Counts up from 0 by frame time, which is why delaytime here is the bare delay and not a moment
  // on the Updater clock.
  starttime = 0;
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  target = ai::Hero();
  // The leap goes to a random cell around the start; the hero's position plays no part in it.
  Aim(RandomItem(startpos, tune.I("cells")), delaytime, alltime);
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  m_Entity->m_AttackCtrl.RotateHero(tune.F("facing"));
  ai::SendEvent(m_Entity, "Skill");
}

void AIMove1013::OnUpdate() {
  starttime += Updater::delta();
  if (starttime < delaytime) return;
  if (!bPlaySkill) {
    bPlaySkill = true;
    ai::SendEvent(m_Entity, "Call", true);
    ai::PlaySkillSound(m_Entity, tune.I("sound"));
  }
  if (!flight.Over(starttime)) {
    flight.Place(m_Entity, starttime);
    return;
  }
  // Landed here rather than left to OnEnd, so the attack below starts from the ground. As the
  // attack sits in OnUpdate, a run cut short in the air fires nothing, unlike AIMove1019.
  ai::Land(m_Entity);
  const int32_t weapon = m_Entity->m_Data != nullptr ? m_Entity->m_Data->WeaponID : 0;
  // A weapon id of 0, or no data row, is reported and the weapon in hand is kept, so the attack
  // still happens if there is one.
  if (weapon == 0) {
    SdkManager::Bugly_Report(ClassName(), Utils::FormatString("AIMove1013 {0} weapon is 0", m_Entity->ClassID));
  } else {
    m_Entity->ChangeWeapon(weapon);
  }
  if (m_Entity->m_Weapon != nullptr) m_Entity->m_Weapon->Attack();
  End();
}

// --- AIMove1015 ---

AIMove1015::AIMove1015(EntityBase* entity) : AIMoveLeapBase(entity, "AIMove1015") {
  g = tune.F("apex");
  alltime = tune.F("flight");
  flyframe = tune.I("frames");
}

void AIMove1015::OnInitBase() {
  StartTimed();
  target = ai::Hero();
  engine::Vector3 end = Ground(startpos.x, startpos.z);
  std::vector<engine::Vector3> path;
  if (target != nullptr) path = AIMoveSearchPath(startpos, target->position());
  if (!path.empty()) {
    // Only the path's first point is used, so each run leaps one step of the way and the next run
    // searches again.
    end = Ground(path.front().x, path.front().z);
  } else if (MapCreator* map = Map()) {
    // A free neighbour: left, right, above, below.
    const GridCell at = map->GetRoomXY(startpos);
    const auto& grid = map->GetFindPathRect();
    std::vector<GridCell> free;
    for (const GridCell d : {GridCell{-1, 0}, GridCell{1, 0}, GridCell{0, -1}, GridCell{0, 1}}) {
      const GridCell c{at.x + d.x, at.y + d.y};
      // The bounds test must come first, as the grid is indexed with the same cell.
      if (grid.Inside(c.x, c.y) && grid.at(c.x, c.y) == 0) free.push_back(c);
    }
    if (!free.empty()) {
      // Relies on Random leaving out its upper bound: with 3 free cells the index must be 0 to 2.
      const engine::Vector3 w = map->GetWorldPosition(free[GameLogic::Random(0, static_cast<int32_t>(free.size()))]);
      end = Ground(w.x, w.z);
    }
  }
  Aim(end, delaytime, alltime);
  // At least 1, so a missing or zero "frames" does not divide by zero. The per-frame step serves
  // only for the heading here; the flight does the moving.
  const float frames = static_cast<float>(std::max(flyframe, 1));
  perendx = (endx - startpos.x) / frames;
  perendz = (endz - startpos.z) / frames;
  // With no path and no free neighbour the end is the start; there is no direction to face, so the
  // entity keeps its heading and hops in place.
  if (perendx != 0.0f || perendz != 0.0f) {
    m_Entity->m_AttackCtrl.RotateHero(Utils::getAngle(engine::Vector3(perendx, 0.0f, perendz)));
  }
  ai::SendEvent(m_Entity, "Skill");
}

void AIMove1015::OnUpdate() {
  const float now = Now();
  if (now < delaytime) return;
  if (!flight.Over(now)) {
    flight.Place(m_Entity, now);
    return;
  }
  End();
}

// --- AIMove1024 ---

AIMove1024::AIMove1024(EntityBase* entity, int32_t range) : AIMoveLeapBase(entity, "AIMove1024"), range(range) {
  g = tune.F("apex");
  alltime = tune.F("flight");
  flyframe = tune.I("frames");
}

void AIMove1024::OnInitBase() {
  const float now = Now();
  delaytime = now + tune.F("delay");
  starttime = now;
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  target = ai::Hero();
  // Checked before mRan is set and before the collider is switched off, so a run without a hero
  // leaves nothing to undo.
  if (target == nullptr) {
    End();
    return;
  }
  mRan = true;
  // The ring lies around the entity, not the hero, who is needed only for the run to go ahead.
  Aim(RandomItemSide(startpos, range), delaytime, alltime);
  const float frames = static_cast<float>(std::max(flyframe, 1));
  perendx = (endx - startpos.x) / frames;
  perendz = (endz - startpos.z) / frames;
  // The flight sets positions directly, and the obstacle collider is off so that obstacles do not
  // hold the body back on the way.
  Ledger().SetObstacleCollider(false);
  ai::SendEvent(m_Entity, "Skill");
  dir = engine::Vector3(perendx, 0.0f, perendz);
  m_MoveData.angle = Utils::getAngle(dir);
  m_MoveData.direction = dir;
  m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

void AIMove1024::OnUpdate() {
  const float now = Now();
  if (now < delaytime) return;
  if (!flight.Over(now)) {
    flight.Place(m_Entity, now);
    return;
  }
  // After the flight the entity waits out "rest" before the run ends: delay 0.3, flight 0.5 and
  // rest 0.2 end it just after 1.0 s.
  if (now > delaytime + alltime + tune.F("rest")) End();
}

// --- AIMove1035 ---

AIMove1035::AIMove1035(EntityBase* entity, int32_t range, float playerrange, float ratio)
    : AIMoveBase(entity, "AIMove1035"), range(range), playerrange(playerrange), ratio(ratio), tune("AIMove1035") {
  height = tune.F("height");
}

void AIMove1035::OnInitBase() {
  mRan = true;
  currenttime = 0;
  // Without a curve row this is null, and the flight falls back to the parabola with `height` as
  // its apex.
  curve = ai::CurveOf(tune.I("curve"));
  target = ai::Hero();
  startpos = m_Entity->position();
  // Leaps at the hero only when the roll falls under `ratio` and the hero is nearer than
  // playerrange. A ratio of 0 never does, and a failed roll or a far hero leads to the ring around
  // the start.
  const bool leapAtHero = GameLogic::Random(0.0f, 1.0f) < ratio && target != nullptr &&
                          engine::Vector3::Distance(target->position(), startpos) < playerrange;
  endpos = leapAtHero ? target->position() : RandomItemSide(startpos, range);
  m_Entity->m_AttackCtrl.RotateHero(HeadingTo(startpos, endpos));
  // The speed is fixed and the time follows from the distance: 6 units at speed 12 take 0.5 s.
  alltime = engine::Vector3::Distance(startpos, endpos) / tune.F("speed");
  flight = ai::Flight{startpos, endpos, 0.0f, alltime, height, curve};
  ai::PlaySkillSound(m_Entity, tune.I("sound"));
}

void AIMove1035::OnUpdate() {
  // Capped at alltime so the last frame has a progress of exactly 1 and puts the entity on endpos
  // before the ring is fired from there.
  currenttime = std::min(currenttime + Updater::delta(), alltime);
  // A flight of no length (the end on the start) lands in its first frame.
  flight.Place(m_Entity, currenttime);
  if (currenttime < alltime) return;
  if (m_Entity->IsElite()) {
    ai::RingFrom from;
    from.atPoint = true;
    from.point = m_Entity->position() + engine::Vector3(0.0f, tune.F("rise"), 0.0f);
    ai::FireRing(m_Entity, tune.I("bullet"), tune.I("count"), static_cast<float>(GameLogic::Random(0, 360)), from);
  }
  End();
}

// The landing clip is the behaviour's lasting "Skill" from here on, so it does not go through the ledger.
void AIMove1035::OnEnd() {
  if (!mRan) return;
  mRan = false;
  ai::Land(m_Entity);
  // The clip is set before the event, so the "Skill" sent next already uses the landing clip.
  if (m_Entity->mAniCtrlBase != nullptr) m_Entity->mAniCtrlBase->SetAnimationValue("Skill", tune.S("landClip"));
  ai::SendEvent(m_Entity, "Skill");
}

// --- AIMove1040 ---

AIMove1040::AIMove1040(EntityBase* entity, int32_t range) : AIMoveBase(entity, "AIMove1040"), range(range), tune("AIMove1040") {
  jumptime = tune.F("flight");
}

void AIMove1040::OnInitBase() {
  mRan = true;
  bJumpEnd = false;
  percent = 0;
  curve = ai::CurveOf(tune.I("curve"));
  EntityBase* hero = ai::Hero();
  startpos = m_Entity->position();
  // The ring of cells is taken around the hero, so the entity comes down beside the hero at the
  // given range; without a hero it is taken around the start.
  endpos = RandomItemSide(hero != nullptr ? hero->position() : startpos, range);
  starttime = Now();
  // The absolute start moment serves as the delay, so Progress(now) is 0 at this frame and reaches
  // 1 after jumptime seconds.
  flight = ai::Flight{startpos, endpos, starttime, jumptime, tune.F("height"), curve};
  ai::SendEvent(m_Entity, "Skill");
  m_Entity->m_AttackCtrl.RotateHero(HeadingTo(startpos, endpos));
  // The run's length is set by the skill clip, not by the flight. Should the clip end first, OnEnd
  // lands the entity where it is and no ring is fired. The IsEnd test keeps a late clip end from
  // ending the run twice.
  wait.Listen(m_Entity, [this] {
    if (!IsEnd()) End();
  });
}

void AIMove1040::OnUpdate() {
  if (bJumpEnd) return;
  const float now = Now();
  percent = flight.Progress(now);
  // Placed before the test below, so the frame that reaches 1 puts the entity exactly on endpos
  // and the ring starts there.
  flight.Place(m_Entity, now);
  if (percent < 1.0f) return;
  bJumpEnd = true;
  ai::RingFrom from;
  from.atPoint = true;
  from.point = m_Entity->position() + engine::Vector3(0.0f, tune.F("rise"), 0.0f);
  ai::FireRing(m_Entity, tune.I("bullet"), tune.I("count"), 0.0f, from);
}

void AIMove1040::OnEnd() {
  // Stopped ahead of the mRan test: the callback captures this move, so no end may leave it
  // subscribed.
  wait.Stop();
  if (!mRan) return;
  mRan = false;
  ai::Land(m_Entity);
}

// --- AIMove1042 ---

AIMove1042::AIMove1042(EntityBase* entity, int32_t) : AIMoveBase(entity, "AIMove1042"), tune("AIMove1042") {
  perdis = tune.F("step");
}

void AIMove1042::OnInitBase() {
  mRan = true;
  // A random start of the count decides which side the first ground bullet leans to.
  bulletindex = GameLogic::Random(0, 2);
  bStartAttack = false;
  moveby = 0;
  // Also the state of the run: 0 while the entity is still turning, a positive moment once the
  // lunge is scheduled, -1 when the lunge is done and only the clip's end is awaited.
  starttime = 0;
  percent = 0;
  percentby = 0;
  startpos = m_Entity->position();
  EntityBase* t = m_Entity->m_HatredTarget();
  const engine::Vector3 d = t != nullptr ? t->position() - startpos : engine::Vector3();
  // No target, or one on the same spot, gives a zero direction instead of a division by zero;
  // endpos is then the start and the attack plays out in place.
  dir = d.magnitude() > 1e-5f ? d * (1.0f / d.magnitude()) : engine::Vector3();
  alldis = tune.F("reach");
  movetime = tune.F("lunge");
  // The lunge covers the full reach whatever the target's distance, so it can pass the target or
  // stop short.
  endpos = startpos + dir * alldis;
  Ledger().UpdateAnimationSpeed("Skill", tune.F("slow"));
  Ledger().SetAnimationValue("Skill", tune.S("clip"));
  ai::SendEvent(m_Entity, "Skill");
  m_Entity->m_AttackCtrl.RotateHero(HeadingTo(startpos, endpos));
  wait.Listen(m_Entity, [this] {
    if (!IsEnd()) End();
  });
}

void AIMove1042::MakeClaw() {
  // Set before anything can fail, so the claw is tried once per run and not again each frame.
  bStartAttack = true;
  ReleaseManager* release = GameLogic::Release();
  BulletManager* bullets = release != nullptr ? release->Bullet() : nullptr;
  if (bullets == nullptr) return;
  const int32_t id = tune.I("claw");
  BulletBase* claw = bullets->CreateBullet(m_Entity, id);
  if (claw == nullptr) return;
  claw->SetBulletAttribute(std::make_unique<BulletTransmit>(m_Entity, id, true, true, true));
  // Without a body or a left-hand node the claw hangs on the entity itself.
  engine::Transform* hand = m_Entity->m_Body != nullptr ? m_Entity->m_Body->LeftWeapon.get() : nullptr;
  GameTools::SetParentNormal(claw->gameObject(), hand != nullptr ? hand : m_Entity->transform());
}

void AIMove1042::OnUpdate() {
  if (starttime == 0.0f) {
    // The clock starts only when the turn is complete, so "wait" counts from then and the lunge
    // goes where the entity faces.
    if (m_Entity->m_AttackCtrl.RotateOver()) {
      starttime = Now() + tune.F("wait");
      startattacktime = starttime + tune.F("clawLead");
    }
    return;
  }
  const float now = Now();
  if (starttime < 0.0f || now < starttime) return;
  // The claw must fall due before the lunge is over; once starttime is -1 the return above skips
  // this line.
  if (!bStartAttack && now >= startattacktime) MakeClaw();
  // moveby is the distance covered since the last ground bullet. With reach 6, lunge 0.5 and a
  // frame of 0.05 it grows by 0.6; a step of 0.25 then fires 2 bullets and carries 0.1 over, so
  // spacing does not depend on the frame rate. A step of 0 fires none, where the loop would
  // otherwise never finish.
  moveby += Updater::delta() / movetime * alldis;
  while (perdis > 0.0f && moveby >= perdis) {
    moveby -= perdis;
    ++bulletindex;
    const float side = bulletindex % 2 == 0 ? tune.F("side") : -tune.F("side");
    const float spread = tune.F("spread");
    const float yaw = m_Entity->m_AttackCtrl.GetCurrentAngle() + GameLogic::Random(-spread, spread) + side;
    ai::FireOne(m_Entity, tune.I("ground"), m_Entity->position() + engine::Vector3(0.0f, tune.F("rise"), 0.0f), yaw);
  }
  const float p = (now - starttime) / movetime;
  // The share of the path to add this frame, taken before percent is updated. From 0.9 to a late p
  // of 1.05 it is 0.1, so the shares add up to the whole path and never more.
  percentby = std::min(p, 1.0f) - percent;
  percent = std::clamp(p, 0.0f, 1.0f);
  // A relative move, so any other displacement of the entity during the lunge is kept rather than
  // overwritten.
  m_Entity->SetPositionBy((endpos - startpos) * percentby);
  if (percent >= 1.0f) starttime = -1.0f;
}

void AIMove1042::OnEnd() {
  wait.Stop();
  mRan = false;
}

// --- AIMove1045 ---

AIMove1045::AIMove1045(EntityBase* entity, float findrange) : AIMoveLeapBase(entity, "AIMove1045"), findrange(findrange) {
  g = tune.F("apex");
  alltime = tune.F("flight");
  flyframe = tune.I("frames");
}

void AIMove1045::OnInitBase() {
  StartTimed();
  target = ai::Hero();
  const bool near = target != nullptr && engine::Vector3::Distance(target->position(), startpos) < findrange;
  // A hero within findrange is leapt at; with none, or one further away, the end is a random cell
  // around the start.
  const engine::Vector3 end = near ? Ground(target->position().x, target->position().z) : RandomItem(startpos, tune.I("cells"));
  Aim(end, delaytime, alltime);
  const float frames = static_cast<float>(std::max(flyframe, 1));
  perendx = (endx - startpos.x) / frames;
  perendz = (endz - startpos.z) / frames;
  m_Entity->m_AttackCtrl.RotateHero(HeadingTo(startpos, end));
  ai::SendEvent(m_Entity, "Skill");
}

void AIMove1045::OnUpdate() {
  const float now = Now();
  if (now < delaytime) return;
  if (!flight.Over(now)) {
    flight.Place(m_Entity, now);
    return;
  }
  End();
}

// --- AIMove1049 ---

AIMove1049::AIMove1049(EntityBase* entity) : AIMoveBase(entity, "AIMove1049"), tune("AIMove1049") {
  height = tune.F("height");
  skillspeed = tune.F("slow");
}

void AIMove1049::OnInitBase() {
  mRan = true;
  curve = ai::CurveOf(tune.I("curve"));
  target = ai::Hero();
  startpos = m_Entity->position();
  endpos = target != nullptr ? target->position() : startpos;
  startTime = Now();
  // Slowing the clip by skillspeed stretches the run to match: slow 0.2 leaves 0.8 of the speed,
  // so a delay of 0.4 becomes 0.5 s. "slow" must stay below 1, or these divisions fail.
  const float x = 1.0f - skillspeed;
  endtime = tune.F("end") / x;
  delaytime = tune.F("delay") / x;
  jumptime = tune.F("flight") / x;
  bjumpend = false;
  // delaytime is relative here, so OnUpdate passes seconds since startTime and not Now().
  flight = ai::Flight{startpos, endpos, delaytime, jumptime, height, curve};
  m_Entity->m_AttackCtrl.SetRotate(HeadingTo(startpos, endpos));
  Ledger().UpdateAnimationSpeed("Skill", -skillspeed);
  ai::SendEvent(m_Entity, "Skill");
  Ledger().SetTrigger(true);
}

void AIMove1049::OnUpdate() {
  const float e = Now() - startTime;
  if (!bjumpend) {
    if (e <= delaytime) return;
    flight.Place(m_Entity, e);
    if (flight.Progress(e) < 1.0f) return;
    if (engine::GameObject* o = EffectAt(tune.S("hitEffect"), m_Entity->position())) {
      // Kept so that OnEnd can take the attack attribute off the effect again; the reference reads
      // null if the object is gone by then.
      obj = o;
      SkillAloneAttrGoodBase::Add(m_Entity, o, true, tune.Fs("hitArgs"));
    }
    bjumpend = true;
    return;
  }
  // endtime counts from the run's start, not from the landing, so a longer flight leaves a shorter
  // stay on the ground.
  if (e > endtime) End();
}

void AIMove1049::OnEnd() {
  // Done before the mRan test, so the attribute comes off the effect on every end.
  if (engine::GameObject* o = obj.get()) SkillAloneAttrGoodBase::Remove(o);
  obj = nullptr;
  if (!mRan) return;
  mRan = false;
  ai::Land(m_Entity);
}

// --- The slides ---

AIMoveSlide::AIMoveSlide(EntityBase* entity, const char* className) : AIMoveLeapBase(entity, className) {
  alltime = tune.F("flight");
  flyframe = tune.I("frames");
  rest = tune.F("rest");
}

// The caller must have set startpos and delaytime, and cleared bAttack, before this.
void AIMoveSlide::Slide(engine::Vector3 end) {
  mRan = true;
  Aim(end, delaytime, alltime);
  // Keeps the height at the start's, so the apex Aim copied has no effect.
  flight.flat = true;
  const float frames = static_cast<float>(std::max(flyframe, 1));
  perendx = (endx - startpos.x) / frames;
  perendz = (endz - startpos.z) / frames;
  Ledger().SetObstacleCollider(false);
  dir = engine::Vector3(perendx, 0.0f, perendz);
  m_Entity->m_AttackCtrl.RotateHero(Utils::getAngle(dir));
}

void AIMoveSlide::OnUpdate() {
  const float now = Now();
  if (now <= delaytime) return;
  if (now < delaytime + alltime) {
    flight.Place(m_Entity, now);
    return;
  }
  // Fires the ring once, in the first frame after the slide, and then holds for `rest`: with delay
  // 0.3, flight 0.5 and rest 0.4 the ring comes at 0.8 and the end after 1.2.
  if (!bAttack) {
    bAttack = true;
    ai::RingFrom from;
    from.atPoint = true;
    from.point = m_Entity->position() + engine::Vector3(0.0f, tune.F("rise"), 0.0f);
    ai::FireRing(m_Entity, tune.I("bullet"), tune.I("count"), tune.F("startYaw"), from);
  }
  if (now > delaytime + alltime + rest) End();
}

AIMove1053::AIMove1053(EntityBase* entity, int32_t rangemin, int32_t rangemax)
    : AIMoveSlide(entity, "AIMove1053"), rangemin(rangemin), rangemax(rangemax) {}

void AIMove1053::OnInitBase() {
  bAttack = false;
  const float now = Now();
  starttime = now;
  delaytime = now + tune.F("delay");
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  MapCreator* map = Map();
  float x = startpos.x, z = startpos.z;
  const bool horizontal = MathQor::RandomBool();
  // Tries one axis at random and the other only if the first has no cell, so the slide runs along
  // a row or column whenever either offers one.
  const bool found = map != nullptr && (map->GetQueries().RandomItemLine(startpos, horizontal, rangemin, rangemax, x, z) ||
                                        map->GetQueries().RandomItemLine(startpos, !horizontal, rangemin, rangemax, x, z));
  // With no map or no cell on either axis the run ends before Slide sets mRan, so nothing needs
  // landing.
  if (!found) {
    End();
    return;
  }
  ai::SendEvent(m_Entity, "Skill");
  Slide(Ground(x, z));
}

AIMove1054::AIMove1054(EntityBase* entity) : AIMoveSlide(entity, "AIMove1054") { skillspeed = tune.F("slow"); }

// Without a target the run ends before it slows "Skill", and its end changes nothing (the ledger).
void AIMove1054::OnInitBase() {
  bAttack = false;
  EntityBase* t = m_Entity->m_HatredTarget();
  if (t == nullptr) {
    End();
    return;
  }
  Ledger().UpdateAnimationSpeed("Skill", skillspeed);
  const float now = Now();
  starttime = now;
  delaytime = now + tune.F("delay");
  halftime = alltime * 0.5f;
  startpos = m_Entity->position();
  ai::SendEvent(m_Entity, "Skill");
  // The target's position is read once; moving away after this does not bend the slide.
  Slide(Ground(t->position().x, t->position().z));
}

// --- AIMove1055 ---

AIMove1055::AIMove1055(EntityBase* entity) : AIMoveLeapBase(entity, "AIMove1055") {
  g = tune.F("apex");
  alltime = tune.F("flight");
}

void AIMove1055::OnInitBase() {
  StartTimed();
  target = ai::Hero();
  const engine::Vector3 end = target != nullptr ? target->position() : startpos;
  Aim(end, delaytime, alltime);
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
}

void AIMove1055::OnUpdate() {
  const float now = Now();
  if (now < delaytime) return;
  if (!flight.Over(now)) {
    flight.Place(m_Entity, now);
    return;
  }
  End();
}

void AIMove1055::OnEnd() {
  // Tested here as well because the base clears mRan and returns without a result; without this a
  // second end would fire another bullet.
  if (!mRan) return;
  AIMoveLeapBase::OnEnd();
  // Read after the landing, so the bullet leaves from the node's place on the ground. It is fired
  // on every end of a begun run, one cut short included.
  engine::Transform* foot = m_Entity->GetBulletCreateNode(1);
  ai::FireOne(m_Entity, tune.I("bullet"), foot != nullptr ? foot->position() : m_Entity->position(), 0.0f);
}
