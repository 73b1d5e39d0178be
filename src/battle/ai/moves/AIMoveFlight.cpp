/*
 * Looks up tuning values in one JSON document shared by all moves, works out where an entity
 * stands at a given moment of a flight, and runs the timed steps and skill-end callbacks of a run.
 * The typed getters go through Find, which reports an absent key and lets the getter fall back to
 * 0 or empty. Flight holds no clock, so the caller must pass times on the same clock its delay was
 * set on. MoveTimeline and SkillEndWait keep a raw entity pointer between Bind or Listen and the
 * matching Clear or Stop.
 */
#include "src/battle/ai/moves/AIMoveFlight.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/ActionBasic.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace ai {

namespace {

constexpr const char* kPath = "settings/placedmoves.json";

engine::Json Read() {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // Parsing with exceptions off yields a discarded value for bad text, so a missing file and a
  // broken one both fail the object check below.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("MoveTuning", std::string(kPath) + " is missing or broken");
    return engine::Json::object();
  }
  return doc;
}

engine::Json& Doc() {
  static engine::Json doc = Read();
  return doc;
}

// The pointer leads into the shared document, which Reload replaces, so callers copy the value out
// at once and never keep the pointer.
const engine::Json* Find(const std::string& cls, const char* key) {
  auto c = Doc().find(cls);
  if (c != Doc().end() && c->is_object()) {
    auto k = c->find(key);
    if (k != c->end()) return &*k;
  }
  SdkManager::Bugly_Report(cls, std::string(kPath) + ": no " + cls + "." + key);
  return nullptr;
}

}  // namespace

float MoveTuning::F(const char* key) const {
  const engine::Json* v = Find(mClass, key);
  return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

// Only a whole number counts: a key holding 2.5 gives 0 here while F would give 2.5.
int32_t MoveTuning::I(const char* key) const {
  const engine::Json* v = Find(mClass, key);
  return v != nullptr && v->is_number_integer() ? v->get<int32_t>() : 0;
}

std::string MoveTuning::S(const char* key) const {
  const engine::Json* v = Find(mClass, key);
  return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

std::vector<float> MoveTuning::Fs(const char* key) const {
  std::vector<float> out;
  const engine::Json* v = Find(mClass, key);
  if (v == nullptr || !v->is_array()) return out;
  // Entries that are not numbers are dropped, which moves later ones forward: [1, "x", 3] gives
  // {1, 3}.
  for (const engine::Json& e : *v)
    if (e.is_number()) out.push_back(e.get<float>());
  return out;
}

void MoveTuning::Reload() { Doc() = Read(); }

// --- Flight ---

float Flight::Progress(float t) const {
  // Avoids dividing by zero: a flight of no time jumps from 0 to 1 at its delay.
  if (time <= 0.0f) return t >= delay ? 1.0f : 0.0f;
  return std::clamp((t - delay) / time, 0.0f, 1.0f);
}

engine::Vector3 Flight::At(float t) const {
  const float b = Progress(t);
  float y = start.y;
  if (!flat) {
    if (curve != nullptr) {
      y = start.y + (end.y - start.y) * b + curve->Evaluate(b) * apex;
    } else {
      // A parabola that is 0 at both ends and `apex` at the middle: at b = 0.25 it gives 1 - 4 *
      // 0.0625 = 0.75 of the apex. Unlike the curve branch it ignores end.y and comes back to the
      // start height.
      y = start.y + apex * (1.0f - 4.0f * (b - 0.5f) * (b - 0.5f));
    }
  }
  return engine::Vector3(start.x + b * (end.x - start.x), y, start.z + b * (end.z - start.z));
}

void Flight::Place(EntityBase* e, float t) const {
  if (e != nullptr) e->SetPosition(At(t));
}

void Land(EntityBase* e) {
  if (e == nullptr) return;
  engine::Vector3 p = e->position();
  p.y = 0.0f;
  e->SetPosition(p);
}

void SendEvent(EntityBase* e, const std::string& event, bool force) {
  if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SendEvent(event, force);
}

void PlaySkillSound(EntityBase* e, int32_t soundId) {
  if (e == nullptr) return;
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayMonsterSkill(soundId, e->position());
}

const engine::AnimationCurve* CurveOf(int32_t id) { return LocalModelManager::Instance().CurveModel().GetCurve(id); }

EntityBase* Hero() { return BattleLogic::Self(); }

// --- MoveTimeline ---

namespace {

// Ends once the entity's clock reaches `at` seconds after `origin`, running its step (if any) then.
class StepAt : public ActionBattle::ActionBase {
 public:
  StepAt(EntityBase* e, float origin, float at, std::function<void()> step)
      : mEntity(e), mOrigin(origin), mAt(at), mStep(std::move(step)) {}

 protected:
  void OnUpdate() override {
    if (CoreLinks::Get().Entity_AliveTime(mEntity) - mOrigin < mAt) return;
    // Ended before the step is called, so the step runs with this action already finished.
    End();
    if (mStep) mStep();
  }

 private:
  EntityBase* mEntity;
  float mOrigin, mAt;
  std::function<void()> mStep;
};

}  // namespace

MoveTimeline::MoveTimeline() : mQueue(std::make_unique<ActionBattle>()) {}
MoveTimeline::~MoveTimeline() { Clear(); }

// Must come before any Wait or Then, since each step copies the entity and the origin when it is
// queued.
void MoveTimeline::Bind(EntityBase* e) {
  Clear();
  mQueue->Init(e);
  mEntity = e;
  mOrigin = CoreLinks::Get().Entity_AliveTime(e);
  mAt = 0;
  mBound = true;
}

void MoveTimeline::Clear() {
  if (!mBound) return;
  // Unset first, so a second Clear, the destructor's included, does not release the queue twice.
  mBound = false;
  mQueue->DeInit();
}

void MoveTimeline::Wait(float seconds) { WaitThen(seconds, {}); }
void MoveTimeline::Then(std::function<void()> step) { WaitThen(0.0f, std::move(step)); }
void MoveTimeline::WaitThen(float seconds, std::function<void()> step) {
  // Moments are measured from mOrigin, not from the previous step: Wait(0.5) then WaitThen(0.3, f)
  // runs f at 0.8 even if the first wait was noticed at 0.52.
  mAt += seconds;
  mQueue->AddAction(std::make_shared<StepAt>(mEntity, mOrigin, mAt, std::move(step)));
}

// --- SkillEndWait ---

void SkillEndWait::Listen(EntityBase* e, std::function<void()> onEnd) {
  Stop();
  if (e == nullptr) return;
  mEntity = e;
  mAlive = static_cast<engine::Object*>(e);
  mToken = e->OnSkillActionEnd.Add(std::move(onEnd));
}

void SkillEndWait::Stop() {
  if (mEntity == nullptr) return;
  // A destroyed entity took its event with it, so mEntity may be followed only while mAlive still
  // answers.
  if (mAlive.get() != nullptr) mEntity->OnSkillActionEnd.Remove(mToken);
  mEntity = nullptr;
}

}  // namespace ai
