/*
 * Steers a computer-run hero by filling a JoyData as a stick would and passing it to the move
 * control. StartInit reads the room's size, draws the first move and joins the weapon's attack
 * event. From then on UpdateProcess runs UpdateMove, which bends the heading until the move's time
 * is spent, then ends the move and waits. OnAttackStartEnd ends that wait with a new move. Both
 * timers, for the move and for its current bend, compare against Updater::AliveTime.
 */
#include "src/battle/entity/EntityHeroAI.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Ref.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/tables/SettingsFile.h"
#include "src/tables/models/EntityModels.h"

namespace {

const SettingsFile& S() {
  static SettingsFile file("settings/heroai.json", "EntityHeroAI");
  return file;
}

// A value drawn from the settings pair [v[0], v[1]).
float Draw(const std::string& name) {
  const std::vector<float> v = S().Floats(name);
  // A list without exactly two numbers gives 0, so a move length drawn from it is already over at
  // the next frame.
  return v.size() == 2 ? GameLogic::Random(v[0], v[1]) : 0.0f;
}

MapCreator* Map() { return MapCreator::Current(); }

// Held weakly: a torn-down entity is no longer the last one.
engine::Ref<EntityHeroAI>& LastHeroAI() {
  static engine::Ref<EntityHeroAI> last;
  return last;
}

}  // namespace

EntityHeroAI* EntityHeroAI::mHeroAI() { return LastHeroAI().get(); }

EntityHeroAI::EntityHeroAI() = default;
// Copies the base part only. The wander state starts from the header's defaults and m_AIBase stays
// empty until StartInit builds one for the copy.
EntityHeroAI::EntityHeroAI(const EntityHeroAI& other) : EntityBase(other) {}
EntityHeroAI::~EntityHeroAI() = default;

void EntityHeroAI::OnInitBefore() {
  EntityBase::OnInitBefore();
  SetEntityType(EntityType::Soldier);
}

void EntityHeroAI::InitCharacter() { m_EntityData->Init(this, m_Data != nullptr ? m_Data->CharID : ClassID); }

void EntityHeroAI::OnInit() {
  EntityBase::OnInit();
  LastHeroAI() = engine::Ref<EntityHeroAI>(this);
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->Add(this);
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  mHeroAttack.Init(this);
  m_MoveCtrl.Start();
  m_AttackCtrl.Start();
  if (m_EntityData != nullptr) m_EntityData->HittedInterval = S().Float("hittedInterval");
  m_AttackCtrl.SetRotate(0.0f);
  mJoyData = JoyData();
  mJoyData.name = "MoveJoy";
  mJoyData.action = "Run";
}

void EntityHeroAI::StartInit() {
  EntityBase::StartInit();
  if (m_Data != nullptr) InitWeapon(m_Data->WeaponID);
  if (MapCreator* map = Map()) {
    // Cells count from 0, so a room 11 columns wide has 10 as its last column. RandomMove below
    // compares against these limits, so they are set first.
    width = map->width - 1;
    height = map->height - 1;
  }
  mPrevV = Cell();
  RandomMove();
  if (m_Weapon != nullptr) {
    // The listener is not removed in this class, so it holds a weak reference and does nothing
    // once the entity is gone.
    engine::Ref<EntityHeroAI> self(this);
    m_Weapon->OnAttackStartEndAction.Add([self] {
      if (self) self->OnAttackStartEnd();
    });
  }
  m_AIBase = std::make_unique<AIHero>();
  m_AIBase->SetEntity(this);
  m_AIBase->Init(false);
}

void EntityHeroAI::DeInitAI() {
  if (m_AIBase == nullptr) return;
  m_AIBase->DeInit();
  m_AIBase.reset();
}

void EntityHeroAI::OnDeInitLogic() {
  DeInitAI();
  EntityBase::OnDeInitLogic();
}

void EntityHeroAI::UpdateProcess(float delta) {
  EntityBase::UpdateProcess(delta);
  mHeroAttack.UpdateProgress();
  UpdateMove();
}

void EntityHeroAI::UpdateFixed() { m_MoveCtrl.UpdateProgress(); }

std::pair<int32_t, int32_t> EntityHeroAI::Cell() const {
  MapCreator* map = Map();
  if (map == nullptr) return {0, 0};
  const GridCell c = map->GetRoomXY(position());
  return {c.x, c.y};
}

void EntityHeroAI::RandomMove() {
  // A new length only once the current one has run out; the heading is drawn at every call, and on a
  // border it points back into the room.
  const float now = Updater::AliveTime();
  if (mNextMoveMaxTime - (now - mMoveTime) <= 0.0f) {
    mMoveTime = now;
    mNextMoveMaxTime = GameLogic::Random(0, 100) <= S().Int("shortMoveRoll") ? Draw("shortMoveSeconds") : Draw("longMoveSeconds");
  }
  const auto [x, y] = Cell();
  const int32_t W = width, H = height;
  float lo = 0.0f, hi = 360.0f;
  // Row 0 is the top and 90 points right, so the top left corner allows 90 to 180, right to down.
  // On the bottom row the range is -90 to 90, which keeps it continuous through straight up.
  if (x == 0) {
    if (y == 0) lo = 90, hi = 180;
    else if (y == H) lo = 0, hi = 90;
    else lo = 0, hi = 180;
  } else if (x == W) {
    if (y == 0) lo = 180, hi = 270;
    else if (y == H) lo = 270, hi = 360;
    else lo = 180, hi = 360;
  } else if (y == H) {
    lo = -90, hi = 90;
  } else if (y == 0) {
    lo = 90, hi = 270;
  }
  mMoveStartAngle = GameLogic::Random(lo, hi);
}

void EntityHeroAI::CheckJoyMove() {
  const auto [x, y] = Cell();
  const auto [px, py] = mPrevV;
  // Only stepping onto a border from further in draws a new heading: column 1 to column 0 does,
  // staying in column 0 does not. Without the previous cell the heading would be redrawn on every
  // frame spent along a wall.
  if ((px >= 1 && x == 0) || (px < width && x == width) || (py > 0 && y == 0) || (py < height && y == height)) RandomMove();
  mPrevV = {x, y};
}

void EntityHeroAI::RandomJoyAngle() {
  const float now = Updater::AliveTime();
  if (!(mJoyMoveMaxTime < now - mJoyTime)) return;
  // The bend is kept until its own time runs out. A roll above curveRoll curves, so raising that
  // setting makes straight stretches more frequent.
  if (GameLogic::Random(0, 100) > S().Int("curveRoll")) {
    RandomAngleAndTime(mJoyMoveAngle, mJoyMoveMaxTime);
  } else {
    mJoyMoveAngle = 0.0f;
    mJoyMoveMaxTime = GameLogic::Random(0.0f, S().Float("straightSeconds"));
  }
  mJoyTime = now;
}

void EntityHeroAI::RandomAngleAndTime(float& angle, float& time) {
  const bool sharp = GameLogic::Random(0, 100) > S().Int("sharpRoll");
  angle = Draw(sharp ? "sharpTurn" : "gentleTurn") * static_cast<float>(MathQor::RandomSymbol());
  time = GameLogic::Random(0.0f, S().Float(sharp ? "sharpTurnSeconds" : "gentleTurnSeconds"));
}

void EntityHeroAI::UpdateMove() {
  if (GetIsDead()) return;
  if (mNextMoveMaxTime < Updater::AliveTime() - mMoveTime) {
    // bAttack lets OnMoveEnd through once per stop; later frames just return until
    // OnAttackStartEnd clears it.
    if (!bAttack) {
      bAttack = true;
      m_MoveCtrl.OnMoveEnd(mJoyData);
    }
    return;
  }
  CheckJoyMove();
  RandomJoyAngle();
  // Added once per call: a bend of 2 degrees turns the heading by 60 over 30 frames.
  mMoveStartAngle += mJoyMoveAngle;
  mJoyData.UpdateDirectionByAngle(mMoveStartAngle);
  m_MoveCtrl.OnMoving(JoyData(mJoyData));
}

void EntityHeroAI::OnAttackStartEnd() {
  // The move resumes in the direction last held in mJoyData; the heading drawn next reaches the
  // control at the following UpdateMove. If the current move still has time left, RandomMove
  // changes only its heading.
  m_MoveCtrl.OnMoveStart(JoyData(mJoyData));
  RandomMove();
  bAttack = false;
}

void EntityHeroAI::FellGround() {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayMonsterSkill(S().Int("fallSound"), position());
}

void EntityHeroAI::ReadClassName(EntityHeroAI& e, const engine::FieldReader& f) {
  e.ClassName = f.String("ClassName", e.ClassName);
}

void RegisterEntityHeroAI() {
  engine::ComponentTypes::Register<EntityHeroAI>("EntityHeroAI", &EntityHeroAI::ReadClassName);
}
