/*
 * Turns behaviour-tree dashes into per-frame movement of their entity. The runs settle their start
 * in OnInitBase, and OnUpdate then writes angle and direction into m_MoveData and drives the move
 * through AIMoveStart and AIMoving until a time, a distance or a wall calls End; AIMove1004
 * instead shifts the position itself. Most phases are measured on Updater::AliveTime from a stamp
 * taken at the start. AIMoveEmitter paces the bullets of several runs and AIMoveProbe feeds wall
 * contacts to the rebounding ones. Both hold callbacks into their move, so they have to be stopped
 * or destroyed when the run ends.
 */
#include "src/battle/ai/moves/AIMoveDashes.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/moves/AIMoveSettings.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/monster/EntityMove1007Ctrl.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameObjectPool.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/core/RayCastManager.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

const AIMoveSettings& S() { return AIMoveSettings::Get(); }

// An entity without an animation controller is skipped silently, so callers need no test of their
// own.
void SendEvent(EntityBase* e, const char* event, bool force) {
  if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SendEvent(event, force);
}

// The unit ground vector toward a target; zero when standing on it.
engine::Vector3 UnitToward(const EntityBase* from, const EntityBase* to) {
  // Height is left out of both the length and the result: an offset of (3, 7, 4) has length 5 and
  // gives (0.6, 0, 0.8).
  const engine::Vector3 d = to->position() - from->position();
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  return len > 1e-5f ? engine::Vector3(d.x / len, 0.0f, d.z / len) : engine::Vector3();
}

// Headings are in degrees from +z toward +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
engine::Vector3 HeadingVector(float a) { return {MathQor::Sin(a), 0.0f, MathQor::Cos(a)}; }

// The wall a probe touched, as the rebound measures it.
WallBox WallOf(engine::Collider* c) {
  WallBox wall;
  wall.collider = c;
  wall.layer = c->gameObject()->layer();
  wall.position = c->transform()->position();
  // A collider that is not a box keeps WallBox's default size; only its position and scale are
  // measured.
  if (auto* box = dynamic_cast<engine::BoxCollider*>(c)) wall.size = box->size();
  wall.scale = c->transform()->lossyScale();
  return wall;
}

}  // namespace

// --- The emitter ---

void AIMoveEmitter::EveryTime(float period, Fire fire) {
  // Stop comes first so that re-arming drops an earlier timer or listener instead of leaving it
  // firing beside the new one. This mode registers nothing: it fires only while its owner calls
  // Tick.
  Stop();
  mStep = period;
  mFire = std::move(fire);
  sum = 0;
}

void AIMoveEmitter::EveryDistance(EntityBase* entity, float distance, Fire fire) {
  Stop();
  mStep = distance;
  mFire = std::move(fire);
  sum = 0;
  // Without an entity the emitter stays armed but nothing feeds it steps.
  if (entity == nullptr) return;
  mEntity = static_cast<engine::Object*>(entity);
  // The step's full length counts, whatever its direction, so moving back and forth adds up too.
  // The callback holds this emitter, which is why the destructor calls Stop.
  mToken = entity->Event_PositionBy.Add([this](engine::Vector3 step) { Tick(step.magnitude()); });
  mListening = true;
}

void AIMoveEmitter::EveryBeat(const std::string& name, float interval, Fire fire) {
  Stop();
  mFire = std::move(fire);
  // The timer calls mFire directly, past Tick, so sum and mStep play no part in this mode. The id
  // is kept because Stop needs it to unregister.
  mTimeID = TimeRegister::Register(name, interval, [this] { if (mFire) mFire(); }, false, 0.0f);
}

void AIMoveEmitter::Tick(float delta) {
  // A step of 0 or less would fire every frame: it fires nothing.
  if (!mFire || mStep <= 0.0f) return;
  sum += delta;
  // At most one bullet leaves per call, and the excess is carried over. With a step of 0.3 and a
  // sum of 0.25, a delta of 0.1 reaches 0.35, fires and leaves 0.05; a delta of 0.7 from zero
  // fires once and leaves 0.4 for the next call.
  if (sum >= mStep) {
    // Taken off before the callback runs, because AIMove1056::Fire reads sum as the distance left
    // over.
    sum -= mStep;
    mFire();
  }
}

// Can be called repeatedly: the id and the flag are reset, so a second call does nothing more. The
// listener is removed only if the reference still yields an entity. sum is kept and stays readable
// afterwards.
void AIMoveEmitter::Stop() {
  if (mTimeID >= 0) TimeRegister::UnRegister(mTimeID);
  mTimeID = -1;
  if (mListening) {
    if (auto* e = dynamic_cast<EntityBase*>(mEntity.get())) e->Event_PositionBy.Remove(mToken);
    mListening = false;
  }
  mEntity = nullptr;
}

// --- AIMove1004 ---

AIMove1004::AIMove1004(EntityBase* entity) : AIMoveBase(entity, "AIMove1004") {
  randomDisMin = S().straight.minDis;
  randomDisMax = S().straight.maxDis;
}

void AIMove1004::OnInitBase() {
  const AIMoveSettings::Straight& st = S().straight;
  movedis = 0;
  randomcount = st.retries;
  SendEvent(m_Entity, "Skill", false);
  const float radius = m_Entity->GetCollidersSize();
  // Draws heading and length together until a run is accepted. Each rejection uses up one retry,
  // so the loop ends even in a tight corner.
  for (;;) {
    const float h = GameLogic::Random(0.0f, 360.0f);
    const engine::Vector3 d = HeadingVector(h);
    m_MoveData.direction = d;
    m_MoveData.angle = h;
    alldis = GameLogic::Random(randomDisMin, randomDisMax);
    engine::RaycastHit hit;
    // The sphere starts castBack behind the entity, so a wall it already touches lies ahead of the
    // cast instead of overlapping its start. The cast is longer by the same amount, and the hit
    // distance is shortened by it: with a castBack of 1, a hit at 3.5 leaves a run of 2.5.
    if (engine::Physics::SphereCast(m_Entity->position() - d * st.castBack, radius, d, hit, alldis + st.castBack,
                                    LayerManager::MapAllInt)) {
      alldis = std::max(0.0f, hit.distance - st.castBack);
      // Once the retries are spent a short run is taken as it is, even one of length 0, which ends
      // at the first update.
      if (alldis < st.shortest && randomcount > 0) {
        --randomcount;
        continue;
      }
    }
    break;
  }
  // Turned only after the loop, so rejected headings never reach the body.
  m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

void AIMove1004::OnUpdate() {
  float step = m_Entity->m_EntityData->GetSpeed() * Updater::delta();
  // The last step is cut to what remains: with alldis 6 and movedis 5.9, a step of 0.25 becomes
  // 0.1 and the run does not overshoot the distance that was probed.
  step = std::min(step, alldis - movedis);
  movedis += step;
  if (step > 0.0f) m_Entity->SetPositionBy(m_MoveData.direction * step);
  if (movedis >= alldis) End();
}

// --- AIMove1009 ---

AIMove1009::AIMove1009(EntityBase* entity, const char* className) : AIMoveBase(entity, className) {
  // Defaults from the charge settings; AIMoveSpiralSprint's constructor, which runs after this
  // one, replaces them with its own.
  Move_NextDurationTime = S().charge.duration;
  Move_BackTime = S().charge.backTime;
  runAniSpeed = S().charge.runAniSpeed;
}

float AIMove1009::moveRatio() const { return S().charge.sprintRatio; }

void AIMove1009::OnInitBase() {
  bBack = false;
  backSlowed = false;
  starttime = Updater::AliveTime();
  // Called before the target is read, so that a subclass can choose whom to hate for this run.
  SetHatred();
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) {
    End();
    return;
  }
  const float spread = S().charge.aimSpread;
  const engine::Vector3 at = m_Entity->position();
  const engine::Vector3 to = target->position();
  // The aim point is scattered by up to spread on each axis and then kept for the whole run: a
  // target that moves away later is not followed.
  const float dx = to.x - at.x + GameLogic::Random(-spread, spread);
  const float dz = to.z - at.z + GameLogic::Random(-spread, spread);
  const engine::Vector3 v = VectorToward(at + engine::Vector3(dx, 0.0f, dz));
  Move_NextX = v.x;
  // Move_NextY holds the z component of the heading, here and in the other moves.
  Move_NextY = v.z;
}

void AIMove1009::OnUpdate() {
  if (m_Entity->m_HatredTarget() == nullptr) {
    End();
    return;
  }
  const float elapsed = Updater::AliveTime() - starttime;
  if (elapsed < Move_BackTime) {
    // While the controller is moving, the back-off only continues. The set-up below runs on its
    // first frame and again if something stopped the movement.
    if (m_Entity->m_MoveCtrl.GetMoving()) {
      AIMoving();
      return;
    }
    // The angle faces the target while _moveDirection points the opposite way, so the body walks
    // backwards with its face to the target.
    m_MoveData.angle = Utils::getAngle(engine::Vector3(Move_NextX, 0.0f, Move_NextY));
    m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY) * S().charge.backRun;
    m_MoveData._moveDirection = engine::Vector3(-Move_NextX, 0.0f, -Move_NextY);
    Ledger().SetAnimationValue("Run", "Skill");
    // A back-off restarted after an attack stopped it slows "Run" no further.
    if (!backSlowed) Ledger().UpdateAnimationSpeed("Run", S().charge.backAniSpeed);
    backSlowed = true;
    m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
    AIMoveStart();
    return;
  }
  // Both limits count from the start of the run, so the sprint lasts Move_NextDurationTime minus
  // Move_BackTime.
  if (elapsed >= Move_NextDurationTime) {
    End();
    return;
  }
  // Runs once, on the first frame after the back-off. The reversed _moveDirection has to be
  // cleared here, since the sprint goes along direction.
  if (!bBack) {
    m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY) * moveRatio();
    m_MoveData._moveDirection = engine::Vector3();
    Ledger().SetAnimationValue("Run", runString);
    // Added on top of the back-off's change, which stays in the ledger until the end; AIMove1005
    // takes its own back at this point.
    Ledger().UpdateAnimationSpeed("Run", runAniSpeed);
    SendEvent(m_Entity, "Run", true);
    bBack = true;
    // Despite its name this hook marks the start of the sprint, not of the back-off; the spiral
    // sprints start their bullet timer in it.
    OnBackEvent();
  }
  AIMoving();
  OnSprintUpdate();
}

// The ledger (taken back after this) returns "Run"'s clip and speed factor to what they were when the
// run started, whether it ended in the back-off, in the sprint or after it.
void AIMove1009::OnEnd() { AIMoveEnd(); }

// --- The spiral sprints ---

AIMoveSpiralSprint::AIMoveSpiralSprint(EntityBase* entity, const char* className, float interval, float step, bool armor)
    : AIMove1009(entity, className), interval_(interval), step_(step), armor_(armor) {
  const AIMoveSettings::Spiral& sp = S().spiral;
  Move_NextDurationTime = sp.duration;
  Move_BackTime = sp.backTime;
  runAniSpeed = sp.runAniSpeed;
  runString = "CastSpell";
}

float AIMoveSpiralSprint::moveRatio() const { return S().spiral.sprintRatio; }

AIMove1047::AIMove1047(EntityBase* entity)
    : AIMoveSpiralSprint(entity, "AIMove1047", S().spiral.interval1047, S().spiral.step1047, true) {}

AIMove1057::AIMove1057(EntityBase* entity)
    : AIMoveSpiralSprint(entity, "AIMove1057", S().spiral.interval1057, S().spiral.step1057, false) {}

void AIMoveSpiralSprint::OnInitBase() {
  mTimeID = -1;
  AIMove1009::OnInitBase();
  // The base ends the run at once when there is no target, and a run already over must not switch
  // armor on.
  if (armor_ && !IsEnd()) Ledger().SetSuperArmor(true);
}

void AIMoveSpiralSprint::OnBackEvent() {
  // The spiral starts from the facing at the moment the sprint begins.
  angle = m_Entity->m_AttackCtrl.GetCurrentAngle();
  emitter.EveryBeat(ClassName(), interval_, [this] { Fire(); });
  mTimeID = emitter.TimeID();
}

void AIMoveSpiralSprint::Fire() {
  // The angle advances before the shot, so the first bullet is already one step off the facing:
  // with a facing of 90 and a step of 30 the bullets go to 120, 150, 180.
  angle += step_;
  engine::Transform* node = m_Entity->GetBulletCreateNode(0);  // LeftBullet
  ai::FireOne(m_Entity, S().spiral.bullet, node != nullptr ? node->position() : m_Entity->position(), angle);
}

void AIMoveSpiralSprint::OnEnd() {
  AIMove1009::OnEnd();
  // The timer beats independently of OnUpdate and would go on firing after the run if it were not
  // stopped here.
  emitter.Stop();
  mTimeID = -1;
}

// --- AIMove1005 ---

AIMove1005::AIMove1005(EntityBase* entity) : AIMoveBase(entity, "AIMove1005") {
  Move_BackTime = S().rush.backTime;
  Move_NextDurationTime = S().rush.duration;
}

// Reads the hatred target without a test, so callers check for null first. On top of the target
// the vector is zero, and so is the direction.
void AIMove1005::Aim() {
  const engine::Vector3 v = UnitToward(m_Entity, m_Entity->m_HatredTarget());
  Move_NextX = v.x;
  Move_NextY = v.z;
  m_MoveData.direction = v * S().rush.chargeRatio;
}

void AIMove1005::OnInitBase() {
  bBack = false;
  backSlowed = false;
  starttime = Updater::AliveTime();
  if (m_Entity->m_HatredTarget() == nullptr) {
    End();
    return;
  }
  Aim();
}

void AIMove1005::OnUpdate() {
  if (m_Entity->m_HatredTarget() == nullptr) {
    End();
    return;
  }
  const float elapsed = Updater::AliveTime() - starttime;
  if (elapsed < Move_BackTime) {
    if (m_Entity->m_MoveCtrl.GetMoving()) {
      AIMoving();
      return;
    }
    const float back = S().rush.backRatio;
    m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY);
    // Only the travel is reversed and scaled; direction keeps pointing at the target and gives the
    // facing. With the target straight along +x and a backRatio of 0.3, the travel is (-0.3, 0,
    // 0).
    m_MoveData._moveDirection = engine::Vector3(-back * Move_NextX, 0.0f, -back * Move_NextY);
    m_MoveData.angle = Utils::getAngle(m_MoveData.direction);
    Ledger().SetAnimationValue("Run", "Skill");
    if (!backSlowed) Ledger().UpdateAnimationSpeed("Run", S().charge.backAniSpeed);
    backSlowed = true;
    m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
    AIMoveStart();
    return;
  }
  // Measured from the start, back-off included: 1 s of back-off and a duration of 2 s leave 1 s of
  // charge.
  if (elapsed >= Move_NextDurationTime) {
    End();
    return;
  }
  if (!bBack) {
    Aim();
    m_MoveData._moveDirection = engine::Vector3();
    Ledger().SetAnimationValue("Run", "Run");
    // Only what this run's back-off took off "Run" is given back.
    if (backSlowed) Ledger().UpdateAnimationSpeed("Run", -S().charge.backAniSpeed);
    backSlowed = false;
    SendEvent(m_Entity, "Run", true);
    // Counted on through the ledger: the end switches off only what the charge switched on.
    Ledger().SetCollider(true);
    bBack = true;
  }
  // Aimed again on each charge frame, so the direction follows a moving target, unlike
  // AIMove1009's fixed heading.
  Aim();
  AIMoving();
}

// --- AIMove1008 and its variants ---

AIMove1008::AIMove1008(EntityBase* entity, float ratio, int32_t time, const char* className)
    : AIMoveBase(entity, className), time(static_cast<float>(time) / 1000.0f), move2playertatio(ratio) {}

// Covers a move destroyed while its trail is still showing; after a normal end there is nothing
// left to return.
AIMove1008::~AIMove1008() { ReturnEffect(); }

int32_t AIMove1008::MoveEffectID() const { return S().dash.effect; }

engine::GameObject* AIMove1008::Effect() const { return dynamic_cast<engine::GameObject*>(effect.get()); }

// Clearing the reference makes a second call harmless, so the same effect is not put into the
// cache twice.
void AIMove1008::ReturnEffect() {
  if (engine::GameObject* o = Effect()) BattleLogic::EffectCache(o);
  effect = nullptr;
}

void AIMove1008::OnInitBase() {
  Ledger().SetSuperArmor(true);
  isStart = false;
  if (m_Entity->m_HatredTarget() == nullptr) m_Entity->m_HatredTarget(BattleLogic::Self());
  EntityBase* target = m_Entity->m_HatredTarget();
  engine::Vector3 v = target != nullptr ? UnitToward(m_Entity, target) : engine::Vector3();
  // The draw decides between target and random heading: with a ratio of 0.7 about three runs in
  // ten go astray, and with a ratio of 1 none does for this reason.
  if (GameLogic::Random(0.0f, 1.0f) > move2playertatio) v = HeadingVector(GameLogic::Random(0.0f, 360.0f));
  // A zero vector, from standing on the target or having none, would leave the dash without a
  // heading, so a random one replaces it.
  if (v.x == 0.0f && v.z == 0.0f) v = RandomVector();
  Move_NextX = v.x;
  Move_NextY = v.z;
  Move_NextTime = Updater::AliveTime();
}

void AIMove1008::OnUpdate() {
  const float now = Updater::AliveTime();
  if (now >= Move_NextTime && now < Move_NextTime + time) {
    if (!isStart) {
      isStart = true;
      const engine::Vector3 v(Move_NextX, 0.0f, Move_NextY);
      m_MoveData.angle = Utils::getAngle(v);
      m_MoveData.direction = v * S().dash.ratio;
      m_MoveData.action = "Continuous";
      m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
      AIMoveStart();
      // An earlier effect goes back before the reference is overwritten, or it could no longer be
      // returned.
      ReturnEffect();
      effect = static_cast<engine::Object*>(m_Entity->GetEffect(MoveEffectID()));
    }
    AIMoving();
    return;
  }
  // Between the dash and its end the controller keeps the last velocity.
  if (now >= Move_NextTime + time + S().dash.coast) End();
}

void AIMove1008::OnEnd() {
  // The trail goes back and the movement stops before "Idle" is forced.
  ReturnEffect();
  AIMoveEnd();
  SendEvent(m_Entity, "Idle", true);
}

int32_t AIMove1032::MoveEffectID() const { return S().dash.effect1032; }

AIMove1036::AIMove1036(EntityBase* entity, float ratio, int32_t time) : AIMove1008(entity, ratio, time, "AIMove1036") {
  perattacktime = S().dash.period1036;
}

void AIMove1036::OnInitBase() {
  attackcurrenttime = 0;
  AIMove1008::OnInitBase();
}

void AIMove1036::OnUpdate() {
  // Counted before the base update, which may end the run, so a bullet due on the last frame is
  // still fired. The base's phases are not consulted. At most one bullet leaves per frame and the
  // remainder is kept.
  attackcurrenttime += Updater::delta();
  if (attackcurrenttime >= perattacktime) {
    attackcurrenttime -= perattacktime;
    const float yaw = static_cast<float>(GameLogic::Random(0, 360));
    ai::FireOne(m_Entity, S().dash.bullet1036, m_Entity->position() + engine::Vector3(0, S().dash.height1036, 0), yaw);
  }
  AIMove1008::OnUpdate();
}

AIMove1056::AIMove1056(EntityBase* entity, int32_t time, float ratio, float createdis)
    : AIMove1008(entity, ratio, time, "AIMove1056"), createdis(createdis) {}

void AIMove1056::OnInitBase() {
  currentdis = 0;
  angle = GameLogic::Random(0.0f, 360.0f);
  // Armed afresh for each run, which also sets the travelled sum back to 0.
  emitter.EveryDistance(m_Entity, createdis, [this] { Fire(); });
  AIMove1008::OnInitBase();
}

void AIMove1056::Fire() {
  // The emitter has already taken the step off: with createdis 2 and 2.3 units covered, this reads
  // 0.3.
  currentdis = emitter.sum;
  engine::Transform* node = m_Entity->GetKetNode(2);  // EffectMask
  ai::FireOne(m_Entity, S().dash.bullet1056, node != nullptr ? node->position() : m_Entity->position(), angle);
  // Advanced after the shot, so the first bullet flies at the heading drawn in OnInitBase.
  angle += GameLogic::Random(S().dash.turnMin1056, S().dash.turnMax1056);
}

void AIMove1056::OnEnd() {
  AIMove1008::OnEnd();
  currentdis = emitter.sum;
  // The entity would go on reporting its steps after the dash, so the listener has to be removed
  // here.
  emitter.Stop();
}

// --- The collision probe ---

void AIMoveProbe::Make(EntityBase* entity, std::function<void(const engine::Collision&)> enter) {
  // A move that runs again must not keep two probes under its entity.
  Destroy();
  if (entity == nullptr) return;
  engine::GameObject* o = GameObjectPool::Instantiate(AIMove1007::COLLIDER_RESOURCE);
  // A pool left over from an earlier battle's teardown hands out nothing: a fresh copy then.
  if (o == nullptr) o = engine::Resources::Instantiate(AIMove1007::COLLIDER_RESOURCE);
  // With no object from either source the probe stays empty and the move receives no contacts.
  if (o == nullptr) return;
  engine::Transform* t = o->transform();
  // Parented without keeping its world pose and then reset, so that nothing of a pooled copy's
  // earlier placement remains.
  t->SetParent(entity->transform(), false);
  t->SetLocalPosition(engine::Vector3());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  // One capsule per kind of obstacle (walls, stones, water), each reporting its own contacts.
  const float radius = entity->GetCollidersSize();
  for (auto* capsule : o->GetComponentsInChildren<engine::CapsuleCollider>(true)) capsule->SetRadius(radius);
  for (auto* ctrl : o->GetComponentsInChildren<EntityMove1007Ctrl>(true)) ctrl->CollisionEnterAction = enter;
  mObject = static_cast<engine::Object*>(o);
}

engine::GameObject* AIMoveProbe::Object() const { return dynamic_cast<engine::GameObject*>(mObject.get()); }

void AIMoveProbe::Destroy() {
  if (engine::GameObject* o = Object()) {
    // The callbacks lead into the move, so they are cut before the object is destroyed; a late
    // contact then has nothing to call.
    for (auto* ctrl : o->GetComponentsInChildren<EntityMove1007Ctrl>(true)) ctrl->CollisionEnterAction = nullptr;
    engine::Object::Destroy(o);
  }
  mObject = nullptr;
}

// --- AIMove1007 ---

void AIMove1007::Steer() {
  m_MoveData.angle = Utils::getAngle(Move_NextX, Move_NextY);
  m_MoveData.direction = engine::Vector3(Move_NextX, 0.0f, Move_NextY);
  // SetRotate turns the body at once, which matters because the next rebound is worked out from
  // the current angle.
  m_Entity->m_AttackCtrl.SetRotate(m_MoveData.angle);
}

void AIMove1007::OnInitBase() {
  // Forgotten between runs, so the wall last touched in an earlier run counts again.
  lastwall = nullptr;
  mCollision.Make(m_Entity, [this](const engine::Collision& c) { CollisionEnter(c); });
  // Each axis gets 1 or -1, which gives one of the four diagonals; (1, -1) is heading 135.
  Move_NextX = GameLogic::Random(0, 2) == 1 ? -1.0f : 1.0f;
  Move_NextY = GameLogic::Random(0, 2) == 1 ? -1.0f : 1.0f;
  Steer();
  AIMoveStart();
}

void AIMove1007::OnUpdate() {
  Steer();
  AIMoving();
}

void AIMove1007::CollisionEnter(const engine::Collision& collision) {
  if (IsEnd() || collision.gameObject == nullptr || collision.collider == nullptr) return;
  const int32_t layer = collision.gameObject->layer();
  if (m_Entity->bFlyStone && (layer == LayerManager::Stone || layer == LayerManager::Waters)) return;
  // Repeated contacts with the same wall would turn the run back into it. The wall counts again
  // once another obstacle has been touched.
  if (collision.gameObject == lastwall.get()) return;
  lastwall = static_cast<engine::Object*>(collision.gameObject);
  const float heading = Utils::ExcuteReboundWallSkill(m_Entity->m_AttackCtrl.GetCurrentAngle(), m_Entity->position(),
                                                      WallOf(collision.collider));
  Move_NextX = MathQor::Sin(heading);
  Move_NextY = MathQor::Cos(heading);
  Steer();
}

void AIMove1007::OnEnd() {
  mCollision.Destroy();
  AIMoveEnd();
}

// --- AIMove1028 ---

void AIMove1028::Steer() {
  const AIMoveSettings::Rebound& r = S().rebound;
  m_MoveData.angle = Utils::getAngle(Move_NextX, Move_NextY);
  // The speed factor falls with each rebound: a ratio of 3 and a loss of 0.4 give 3, 2.6, 2.2 and
  // 1.8.
  m_MoveData.direction =
      engine::Vector3(Move_NextX, 0.0f, Move_NextY) * (r.ratio - r.loss * static_cast<float>(reboundcount));
  m_Entity->m_AttackCtrl.SetRotate(m_MoveData.angle);
}

void AIMove1028::OnInitBase() {
  bRotateOver = false;
  lastwall = nullptr;
  reboundcount = 0;
  mEndTime = S().rebound.lastTime;
  // Without anyone to hate the charge goes along its facing.
  float heading = m_Entity->m_AttackCtrl.GetCurrentAngle();
  if (EntityBase* target = m_Entity->m_HatredTarget()) {
    const engine::Vector3 d = target->position() - m_Entity->position();
    Move_NextX = d.x;
    Move_NextY = d.z;
    // When the target stands on the same spot there is no angle to take, and the present facing is
    // kept.
    if (std::fabs(d.x) + std::fabs(d.z) > 1e-5f) heading = Utils::getAngle(d.x, d.z);
  }
  m_Entity->m_AttackCtrl.RotateHero(heading);
  mCollision.Make(m_Entity, [this](const engine::Collision& c) { CollisionEnter(c); });
}

void AIMove1028::OnUpdate() {
  if (!bRotateOver) {
    // The charge waits for the turn to finish and then takes the facing actually reached, not the
    // target's present position.
    if (m_Entity->m_AttackCtrl.RotateOver()) {
      bRotateOver = true;
      const engine::Vector3 v = HeadingVector(m_Entity->m_AttackCtrl.GetCurrentAngle());
      Move_NextX = v.x;
      Move_NextY = v.z;
      Steer();
      AIMoveStart();
      // The clip is swapped before the event that plays it.
      Ledger().SetAnimationValue("Skill", "Hitted");
      SendEvent(m_Entity, "Skill", false);
    }
  } else {
    AIMoving();
  }
  // mEndStartTime is set only at the last rebound, so the count is tested first to keep a stale
  // value from ending the run early.
  if (reboundcount == S().rebound.rebounds && Updater::AliveTime() > mEndStartTime) End();
}

void AIMove1028::CollisionEnter(const engine::Collision& collision) {
  if (IsEnd() || collision.gameObject == nullptr || collision.collider == nullptr) return;
  const int32_t layer = collision.gameObject->layer();
  // Only outer walls and stones rebound this charge; contacts on other layers are ignored and do
  // not replace lastwall.
  if (layer != LayerManager::MapOutWall && layer != LayerManager::Stone) return;
  if (collision.gameObject == lastwall.get()) return;
  lastwall = static_cast<engine::Object*>(collision.gameObject);
  const int32_t last = S().rebound.rebounds;
  // After the last rebound a further wall ends the run without waiting for the time limit.
  if (reboundcount >= last) {
    End();
    return;
  }
  // Counted before Steer, so the new heading already carries the reduced speed.
  ++reboundcount;
  const engine::Vector3 point = collision.contactCount > 0 ? collision.GetContact(0).point : m_Entity->position();
  const float heading =
      Utils::ExcuteReboundWallSkill(m_Entity->m_AttackCtrl.GetCurrentAngle(), point, WallOf(collision.collider));
  const engine::Vector3 v = HeadingVector(heading);
  Move_NextX = v.x;
  Move_NextY = v.z;
  Steer();
  // A last rebound at 12 s with an mEndTime of 1 s lets the run go on until just past 13 s.
  if (reboundcount == last) mEndStartTime = Updater::AliveTime() + mEndTime;
}

void AIMove1028::OnEnd() {
  mCollision.Destroy();
  AIMoveEnd();
}

// --- AIMove1043 ---

AIMove1043::AIMove1043(EntityBase* entity, int32_t time)
    : AIMoveBase(entity, "AIMove1043"), time(static_cast<float>(time) / 1000.0f) {}

void AIMove1043::OnInitBase() {
  movetime = 0;
  isStart = false;
  EntityBase* target = m_Entity->m_HatredTarget();
  // Taken once: the run heads for where the target stood at the start, or in a random direction
  // without a target.
  const engine::Vector3 v = target != nullptr ? VectorToward(target->position()) : RandomVector();
  Move_NextX = v.x;
  Move_NextY = v.z;
  Move_NextTime = Updater::AliveTime();
}

void AIMove1043::OnUpdate() {
  const float now = Updater::AliveTime();
  // Tested first, so a frame past the end neither sheds a bullet nor moves.
  if (now >= Move_NextTime + time) {
    End();
    return;
  }
  if (now < Move_NextTime) return;
  if (!isStart) {
    isStart = true;
    SteerToward({Move_NextX, 0.0f, Move_NextY});
    AIMoveStart();
  }
  const AIMoveSettings::Trail& tr = S().trail;
  movetime += Updater::delta();
  if (movetime >= tr.period) {
    movetime -= tr.period;
    ai::FireOne(m_Entity, tr.bullet, m_Entity->position() + engine::Vector3(0, tr.height, 0),
                GameLogic::Random(0.0f, 360.0f));
  }
  AIMoving();
}

void AIMove1043::OnEnd() {
  AIMoveEnd();
  SendEvent(m_Entity, "Idle", true);
}

// --- AIMove1048 ---

AIMove1048::AIMove1048(EntityBase* entity, int32_t time)
    : AIMoveBase(entity, "AIMove1048"), time(static_cast<float>(time) / 1000.0f) {}

void AIMove1048::OnInitBase() {
  bStartMove = true;
  startTime = Updater::AliveTime();
  Ledger().SetSuperArmor(true);
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayMonsterSkill(S().trail.rushSound, m_Entity->position());
  m_MoveData.UpdateDirectionByAngle(m_Entity->m_AttackCtrl.GetCurrentAngle());
  // Scaled after UpdateDirectionByAngle has set the direction from the angle; in the other order
  // the ratio would be overwritten.
  m_MoveData.direction = m_MoveData.direction * S().trail.rushRatio;
  AIMoveStart();
}

void AIMove1048::OnUpdate() {
  // Moves before the time test, so the frame that ends the rush still gets its step.
  AIMoving();
  if (Updater::AliveTime() - startTime > time) End();
}
