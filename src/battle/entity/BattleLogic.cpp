// The hero shortcuts, the battle's pools and the floating HP numbers of BattleLogic; the hit senders and
// the combat helpers are in BattleLogic_Hits.cpp and BattleLogic_Combat.cpp.

#include "src/battle/entity/BattleLogic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {
// One set serves every SelfAttribute() caller. It is made on the first call and lives until
// ResetForTest, after which pointers handed out earlier must not be used.
std::unique_ptr<SelfAttributeData> g_selfAttribute;
}  // namespace

void BattleLogic::SetGameState(GameLogic::EGameState state) {
  // Stored before the battle is looked up, so the state changes even when there is no
  // ReleaseManager to act on it.
  GameLogic::GameState = state;
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  if (state == GameLogic::EGameState::Over) release->Game()->EndGame();
  // Asking for the manager is the whole step here; its result is not used.
  if (state == GameLogic::EGameState::Gaming) release->Game();
}

// --- Hero shortcuts ---

EntityHero* BattleLogic::Self() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Entity()->GetSelf() : nullptr;
}

// Hands out a borrowed pointer, so callers must not delete it. Init is not called here, unlike in
// SelfAttributeShow.
SelfAttributeData* BattleLogic::SelfAttribute() {
  if (!g_selfAttribute) g_selfAttribute = std::make_unique<SelfAttributeData>();
  return g_selfAttribute.get();
}

// The caller owns this set, and changes to it do not reach the shared one behind SelfAttribute().
std::unique_ptr<SelfAttributeData> BattleLogic::SelfAttributeShow() {
  auto data = std::make_unique<SelfAttributeData>();
  data->Init();
  return data;
}

// --- The run and the room ---

BattleModuleData* BattleLogic::RunData() { return BattleLinks::Get().BattleData(); }

EntityManager* BattleLogic::Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

RoomGenerateBase* BattleLogic::RoomGenerate() {
  ReleaseManager* release = GameLogic::Release();
  // The mode is tested as well as the battle, so a battle without a mode also answers nullptr.
  return release != nullptr && release->Mode() != nullptr ? release->Mode()->RoomGenerate : nullptr;
}

int32_t BattleLogic::GetCurrentRoomID() {
  RoomGenerateBase* generator = RoomGenerate();
  return generator != nullptr ? generator->GetCurrentRoomID() : 0;
}

// --- Battle pools ---

engine::GameObject* BattleLogic::EffectGet(const std::string& key) {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Effect()->Get(key) : nullptr;
}

// Outside a battle no pool can take the object back, so it is destroyed instead of being left in
// the scene.
void BattleLogic::EffectCache(engine::GameObject* o) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) {
    if (o != nullptr) engine::Object::Destroy(o);
    return;
  }
  // PlayEffect takes its objects from MapEffect and EffectGet takes them from Effect, so the owner
  // is asked for first and each object returns to the pool it came from.
  if (release->MapEffect()->check_is_map_effect(o))
    release->MapEffect()->Cache(o);
  else
    release->Effect()->Cache(o);
}

engine::GameObject* BattleLogic::EntityGet(const std::string& key) {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->EntityCache()->Get(key) : nullptr;
}

void BattleLogic::EntityInitPool(const std::string& key) {
  if (ReleaseManager* release = GameLogic::Release()) release->EntityCache()->InitPool(key);
}

void BattleLogic::EntityCache(engine::GameObject* o, int32_t maxcount) {
  // Outside a battle the object is left untouched, whereas EffectCache would destroy it.
  if (ReleaseManager* release = GameLogic::Release()) release->EntityCache()->Cache(o, maxcount);
}

engine::GameObject* BattleLogic::BulletGet(int32_t bulletID) {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Bullet()->Get(bulletID) : nullptr;
}

void BattleLogic::BulletCache(int32_t bulletID, engine::GameObject* o) {
  if (ReleaseManager* release = GameLogic::Release()) release->Bullet()->Cache(bulletID, o);
}

// Looks up the pool key in the Fx row, then places the pooled object in world space. The one
// report covers both a missing row and a missing battle, so its text alone does not tell which it
// was.
void BattleLogic::PlayEffect(int32_t fxId, engine::Vector3 position) {
  const Fx* row = LocalModelManager::Instance().FxModel().GetBeanById(fxId);
  ReleaseManager* release = GameLogic::Release();
  if (row == nullptr || release == nullptr) {
    SdkManager::Bugly_Report("GameLogic.PlayEffect", Utils::FormatString("no effect for fx {0}", fxId));
    return;
  }
  // The pool may have nothing to give for the path; then nothing is placed and nothing is
  // reported.
  if (engine::GameObject* o = release->MapEffect()->Get(row->Path)) o->transform()->SetPosition(position);
}

// --- Floating HP numbers ---

void BattleLogic::ShowHPMaxChange(int64_t change) {
  HitStruct hs;
  hs.source = nullptr;
  hs.before_hit = 0;
  // The change travels in real_hit while before_hit stays 0. No hit is sent here: the record only
  // feeds the number shown on the hero.
  hs.real_hit = change;
  hs.type = HitType::HPMaxChange;
  hs.sourcetype = HitSourceType::eBullet;
  hs.element = EElementType::eNone;
  hs.soundid = 0;
  hs.buffid = 0;
  CreateHPChanger(nullptr, Self(), hs);
}

// The number belongs to the entity being hit; the sender only decides the shake. A critical bullet
// from the hero shakes the camera, but a critical hit with source eSkill does not, and a null
// sender, as ShowHPMaxChange passes, cannot.
void BattleLogic::CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs) {
  BattleLinks::Get().CreateHPChanger(to, hs);
  if (from != nullptr && from->IsSelf() && hs.type == HitType::Crit &&
      (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody))
    GameNode::CameraShake(CameraShakeType::Crit);
}

void BattleLogic::ResetForTest() { g_selfAttribute.reset(); }
