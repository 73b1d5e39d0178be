/*
 * Runs moves that hide the entity, shift it while it can't be seen and bring it back. Each
 * OnInitBase queues its whole timeline up front, as steps on a MoveTimeline or a tween sequence,
 * and the steps pass the arrival point along in endpos. Changes to clips, colliders, HP bar and
 * visibility are requested through the ledger. Each OnEnd first clears the pending steps, since
 * these capture this and would otherwise go on acting after the run.
 */
#include "src/battle/ai/moves/AIMoveBurrows.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/ConditionBase.h"
#include "src/core/Updater.h"

namespace {

MapCreator* Map() { return MapCreator::Current(); }

// Length of the entity's "Skill" clip, or 1 without an animation controller, so that the timeline
// still has a usable wait.
float SkillTime(EntityBase* e) {
  return e->mAniCtrlBase != nullptr ? e->mAniCtrlBase->GetAnimationTime("Skill") : 1.0f;
}

}  // namespace

// --- The burrow timeline ---

AIMoveBurrowBase::AIMoveBurrowBase(EntityBase* entity, const char* className)
    : AIMoveBase(entity, className), tune(className) {}

void AIMoveBurrowBase::Burrow() {
  mRan = true;
  bMissHP = false;
  Ledger().SetAnimationValue("Skill", "");
  // Reverse play has to be set before the event that starts the clip, or the sinking would play
  // forwards.
  Ledger().SetAnimationRevert("Skill", true);
  ai::SendEvent(m_Entity, "Skill");
  action.Bind(m_Entity);
  if (!bMissHP) {
    Ledger().ShowHP(false);
    bMissHP = true;
  }
  const float t = SkillTime(m_Entity);
  // The ground effect closes sinkLead before the clip has finished: with a clip of 2 and a lead of
  // 0.5 this step runs at 1.5. The waits that follow each count from the step before them.
  action.WaitThen(t - tune.F("sinkLead"), [this] {
    GroundClip(false);
    OnDown();
  });
  action.WaitThen(tune.F("under"), [this] {
    Ledger().SetCollider(false);
    Ledger().SetHeight(tune.F("depth"));
  });
  action.WaitThen(tune.F("stay"), [this] {
    AIMoveEnd();
    // Asked only now: AIMove1026 answers with the cell it drew at the start, while AIMove1027
    // draws a new one around the hero's present position.
    endpos = SurfacePoint();
    m_Entity->SetPosition(engine::Vector3(endpos.x, 0.0f, endpos.z));
    GroundClip(true);
    // Back to forward play before "Skill" is sent again, so the same clip now shows the entity
    // rising.
    Ledger().SetAnimationRevert("Skill", false);
    Ledger().SetAnimationValue("Skill", "");
    ai::SendEvent(m_Entity, "Skill");
    Ledger().ShowHP(true);
    bMissHP = false;
    OnSurfaced();
  });
  action.WaitThen(tune.F("rise"), [this] { OnUp(); });
  // The colliders stay off through the whole rise and return in the last step, just before the run
  // ends.
  action.WaitThen(tune.F("hold"), [this] {
    Ledger().SetCollider(true);
    End();
  });
}

// Cut short anywhere, the entity is back on the ground; the ledger then takes back exactly this run's
// collider and HP-bar requests and plays "Skill" forwards again.
void AIMoveBurrowBase::OnEnd() {
  action.Clear();
  // A run that ended before Burrow, as AIMove1026 does without a ground AI, has moved nothing and
  // needs no landing.
  if (!mRan) return;
  mRan = false;
  ai::Land(m_Entity);
  bMissHP = false;
}

// --- AIMove1026 ---

AIMove1026::AIMove1026(EntityBase* entity, int32_t range)
    : AIMoveBurrowBase(entity, "AIMove1026"), m_AIGroiund(AIGroundBase::Of(entity)), range(range) {
  name = "1026move";
}

void AIMove1026::OnInitBase() {
  if (m_AIGroiund == nullptr) {
    End();
    return;
  }
  target = ai::Hero();
  // Fixed before sinking; SurfacePoint hands this same cell back when the entity comes up.
  endpos = Arrival();
  Burrow();
}

engine::Vector3 AIMove1026::Arrival() {
  const engine::Vector3 p = m_Entity->position();
  // x and z go in as the centre and come out as the drawn cell; without a room the entity surfaces
  // where it sank.
  float x = p.x, z = p.z;
  if (MapCreator* map = Map()) map->GetQueries().RandomItemSide(p, range, x, z);
  return engine::Vector3(x, 0.0f, z);
}

void AIMove1026::GroundClip(bool show) {
  if (m_AIGroiund != nullptr) m_AIGroiund->GroundShow(show);
}

// Runs while the colliders are still on, before the step that lowers the entity; onUp likewise
// comes before they are switched back on.
void AIMove1026::OnDown() {
  if (onDown) onDown();
}

void AIMove1026::OnUp() {
  if (onUp) onUp();
}

void AIMove1026::OnSurfaced() { ai::PlaySkillSound(m_Entity, tune.I("sound")); }

// --- AIMove1027 ---

AIMove1027::AIMove1027(EntityBase* entity, int32_t range) : AIMoveBurrowBase(entity, "AIMove1027"), range(range < 2 ? 1 : range) {}

void AIMove1027::OnInitBase() {
  ani = nullptr;
  endpos = m_Entity->position();
  engine::GameObject* body = m_Entity->m_Body != nullptr ? m_Entity->m_Body->AnimatorBodyObj.get() : nullptr;
  if (body != nullptr) {
    // Looked up again for each run. A model without this node leaves ani null, and GroundClip then
    // does nothing.
    if (engine::Transform* t = body->transform()->Find(tune.S("groundBreak"))) ani = t->gameObject()->GetComponent<engine::Animation>();
  }
  Burrow();
}

engine::Vector3 AIMove1027::Arrival() {
  EntityBase* hero = ai::Hero();
  // Without a hero the square is laid around the entity itself.
  const engine::Vector3 p = hero != nullptr ? hero->position() : m_Entity->position();
  float x = p.x, z = p.z;
  if (MapCreator* map = Map()) map->GetQueries().RandomItem(p, range, x, z);
  return engine::Vector3(x, 0.0f, z);
}

void AIMove1027::GroundClip(bool show) {
  if (engine::Animation* a = ani.get()) a->Play(tune.S(show ? "show" : "miss"));
}

// --- AIMove1033 / AIMove1059 ---

AIMove1033::AIMove1033(EntityBase* entity, float maxdis, int32_t range, bool move2target, const char* className)
    : AIMoveBase(entity, className), target(ai::Hero()), range(range), maxdis(maxdis), move2target(move2target), tune(className) {}

void AIMove1033::OnInitBase() {
  bExcuteShow = false;
  if (target == nullptr) target = ai::Hero();
  // Strictly nearer ends the run: with maxdis 5, a hero at 4.9 stops the teleport and one at 5
  // does not. Without a target there is no distance to check and the teleport goes ahead.
  if (target != nullptr && engine::Vector3::Distance(target->position(), m_Entity->position()) < maxdis) {
    End();
    return;
  }
  Ledger().SetAnimationValue("Skill", tune.S("clip"));
  ai::SendEvent(m_Entity, "Skill");
  action.Bind(m_Entity);
  const int32_t fx = tune.I("effect");
  action.WaitThen(tune.F("fade"), [this, fx] { m_Entity->PlayEffect(fx); });
  action.WaitThen(tune.F("gone"), [this] {
    Ledger().ShowEntity(false);
    bExcuteShow = true;
  });
  // The spot is chosen while the entity is hidden and kept in endpos for the next step. A ring
  // without a target is centred on the entity, and without a room it stays where it is.
  action.WaitThen(tune.F("choose"), [this] {
    MapCreator* map = Map();
    engine::Vector3 p = m_Entity->position();
    if (map != nullptr) {
      if (move2target) {
        const engine::Vector3 around = target != nullptr ? target->position() : p;
        float x = around.x, z = around.z;
        map->GetQueries().RandomItemSide(around, range, x, z);
        p = engine::Vector3(x, 0.0f, z);
      } else {
        p = map->GetQueries().RandomPosition();
      }
    }
    endpos = engine::Vector3(p.x, 0.0f, p.z);
  });
  action.WaitThen(tune.F("back"), [this, fx] {
    // Moved before it is shown, so that it doesn't flash up at the old spot.
    m_Entity->SetPosition(endpos);
    m_Entity->PlayEffect(fx);
    Ledger().ShowEntity(true);
    bExcuteShow = false;
  });
  // The run's end comes from this clock and not from the queue. "length" is in milliseconds and
  // has to outlast the four waits together, because OnEnd clears whatever step is still queued.
  mCondition = GetConditionTime(tune.I("length"));
}

void AIMove1033::OnUpdate() {
  if (mCondition != nullptr && mCondition->IsEnd()) {
    mCondition.reset();
    End();
  }
}

// A hidden entity is shown again by the ledger, however the run ended.
void AIMove1033::OnEnd() {
  action.Clear();
  mCondition.reset();
  bExcuteShow = false;
}

// --- AIMove1050 ---

AIMove1050::AIMove1050(EntityBase* entity) : AIMoveBase(entity, "AIMove1050"), tune("AIMove1050") {}

AIMove1050::~AIMove1050() {
  // Both hold callbacks that capture this, so they must be stopped before the object goes.
  seq.Kill();
  wait.Stop();
}

void AIMove1050::OnInitBase() {
  mRan = true;
  mArrived = false;
  skillendcount = 0;
  MapCreator* map = Map();
  const engine::Vector3 p = map != nullptr ? map->GetQueries().RandomPosition() : m_Entity->position();
  endpos = engine::Vector3(p.x, 0.0f, p.z);
  Ledger().SetAnimationValue("Skill", tune.S("clip"));
  Ledger().UpdateAnimationSpeed("Skill", tune.F("speed"));
  Ledger().SetAnimationRevert("Skill", true);
  ai::SendEvent(m_Entity, "Skill");
  Ledger().SetAnimationValue("SkillEnd", "");
  Ledger().ShowHP(false);
  Ledger().SetCollider(false);
  // The end of "Skill" is reported twice in a full run: once when the boss has sunk and once when
  // it has risen. OnSkillEnd tells them apart by its counter.
  wait.Listen(m_Entity, [this] { OnSkillEnd(); });
  const float t = m_Entity->mAniCtrlBase != nullptr ? m_Entity->mAniCtrlBase->GetAnimationTime("Skill") : 1.0f;
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(t + tune.F("riseLead"));
  // Places the boss and starts the clip forwards; the end of this second play is what triggers the
  // ring of bullets.
  seq.AppendCallback([this] {
    m_Entity->SetPosition(endpos);
    mArrived = true;
    Ledger().SetAnimationRevert("Skill", false);
    ai::SendEvent(m_Entity, "Skill");
  });
  seq.AppendInterval(tune.F("collide"));
  seq.AppendCallback([this] { Ledger().SetCollider(true); });
}

void AIMove1050::OnSkillEnd() {
  ++skillendcount;
  if (skillendcount == 1) {
    Ledger().SetHeight(tune.F("hideDepth"));
  } else if (skillendcount == 2) {
    ai::RingFrom from;
    from.atPoint = true;
    from.point = m_Entity->position() + engine::Vector3(0.0f, tune.F("rise"), 0.0f);
    ai::FireRing(m_Entity, tune.I("bullet"), tune.I("count"), 0.0f, from);
    // Drops what is left of the rise sequence, so that the closing wait alone decides when the run
    // ends. If the collider step was still pending, the ledger switches the colliders back on at
    // the end.
    seq.Kill();
    seq = engine::Tweens::NewSequence();
    seq.AppendInterval(tune.F("tail"));
    seq.AppendCallback([this] {
      if (!IsEnd()) End();
    });
  }
}

// The boss is never left under the floor, hidden or without colliders: the ledger shows the bar and
// switches the colliders back; a boss that had sunk comes up at its arrival point.
void AIMove1050::OnEnd() {
  seq.Kill();
  wait.Stop();
  if (!mRan) return;
  mRan = false;
  // Only a boss that has finished sinking but has not been placed yet is moved; one stopped while
  // still sinking stays where it was.
  if (skillendcount >= 1 && !mArrived) m_Entity->SetPosition(endpos);
  ai::Land(m_Entity);
}
