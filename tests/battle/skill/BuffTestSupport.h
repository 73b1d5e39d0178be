// Arena entities for the buff tests, in the entity tests' small battle: each carries its own buff handler
// and a plain body, records the hits it gets and stands at a position; monsters are in the battle's
// registry, the hero is the battle's hero, a pet follows its owner. The buffs ask the entities, their
// numbers, their bodies and the registry themselves; the tests read the answers there.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/core/Updater.h"
#include "src/tables/BattleTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace tables_test {
class OwnModels;
}

template <typename Base>
class Arena : public Base {
 public:
  // The entity's one command handler here: records hits and hands buff commands to the entity's own
  // buff handler while it is on.
  class Commands : public EntityCtrlBase {
   public:
    void ExcuteCommend(EBattleAction action, const CommandData& data) override {
      if (const HitStruct* const* hs = std::get_if<const HitStruct*>(&data)) {
        if (action == EBattleAction::EBattle_Action_Hitted_Once) owner->OnHit(**hs);
      } else if (const BattleStruct::BuffStruct* const* buff = std::get_if<const BattleStruct::BuffStruct*>(&data)) {
        if (owner->handled) owner->ctrl.ExcuteCommend(action, **buff);
      }
    }
    const char* Name() const override { return "ArenaCommands"; }
    Arena* owner = nullptr;
  };
  void OnHit(const HitStruct& hs) {
    hits.push_back(hs);
    if (dieOnHit) {  // the monster's death takes its buff handler off
      handled = false;
      ctrl.OnRemove();
    }
  }
  std::vector<int64_t> Amounts() const {
    std::vector<int64_t> out;
    for (const HitStruct& h : hits) out.push_back(h.before_hit);
    return out;
  }
  int32_t Dizzy() const { return this->m_EntityData->DizzyCount; }
  // Stunned just now: a new stun waits for the stun delay (a second).
  void StunnedJustNow() {
    this->m_EntityData->attribute.Monster_DizzyDelay.InitValueCount(1000);
    this->m_EntityData->mDizzyTime = Updater::AliveTime();
  }
  // The stacks of an element tint on the body.
  int32_t Tint(EElementType kind) const {
    for (const auto& [k, data] : this->m_Body->ElementColor)
      if (k == kind) return data.count;
    return -1;
  }
  // The texture the body wears, as its resource path; empty without one.
  std::string Texture() const {
    engine::Material* m = this->m_Body->MainMaterial();
    return m != nullptr && m->mainTexture() ? m->mainTexture().path() : std::string();
  }
  // The name of the object that is the body now.
  std::string BodyName() const { return this->m_Body->gameObject()->name(); }

  BuffCtrl ctrl;
  bool handled = true;
  bool dieOnHit = false;
  std::vector<HitStruct> hits;
};
using ArenaEntity = Arena<entity_test::TestEntity>;
using ArenaHero = Arena<entity_test::TestHero>;

// The fixtures' content root while it lives, for the body textures the shipped content does not have.
class FixtureTextures {
 public:
  FixtureTextures() : content_(engine::Paths::ContentDir()) {
    SkillSettings::Text("petrifiedTexture");  // the skill settings load on first use: from the shipped root
    engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/battle");
    engine::Texture::ClearCache();  // an image missing from the shipped content is remembered as missing
  }
  ~FixtureTextures() {
    engine::Paths::SetContentDir(content_);
    engine::Texture::ClearCache();
  }
  FixtureTextures(const FixtureTextures&) = delete;
  FixtureTextures& operator=(const FixtureTextures&) = delete;

 private:
  std::string content_;
};

class BuffTest : public EntityTest {
 protected:
  // Out of line, with Rows: the table's templates are instantiated once in the support file, not in
  // every buff test.
  BuffTest();
  ~BuffTest() override;
  void TearDown() override;

  // A monster of the entity type at x with 1000 HP, in the registry, its buff handler started.
  ArenaEntity* Make(float x = 0, int32_t type = 11) {
    ArenaEntity* e = Start(EntityTest::Make<ArenaEntity>(type, {x, 0, 0}, 1000));
    Registry()->Add(e);
    return e;
  }
  // The battle's hero at x with 1000 HP.
  ArenaHero* MakeHero(float x = 0) {
    return Start(EntityTest::Make<ArenaHero>(ToId(EntityType::Hero), {x, 0, 0}, 1000));
  }
  // A pet of owner at x.
  ArenaEntity* MakePet(EntityBase* owner, float x = 0) {
    ArenaEntity* e = Start(EntityTest::Make<ArenaEntity>(ToId(EntityType::Baby), {x, 0, 0}, 1000));
    e->parent = owner;
    return e;
  }
  // Gives e a CharacterStat row whose texture is the fixtures' "ArenaBody", its body's default.
  void WearOwnTexture(EntityBase* e) {
    row.TextureID = "ArenaBody";
    e->m_Data = &row;
  }

  // Loads the rows ("|" between cells, header implied) as the battle's BuffAlone table; every other table
  // is the shipped one.
  void Rows(const std::vector<std::string>& rows);

  static void Send(EntityBase* target, int32_t id, EntityBase* source = nullptr, std::vector<float> args = {}) {
    BattleLogic::SendBuff(target, source, id, args);
  }
  // Steps eighth-second frames until AliveTime reaches t.
  static void RunTo(float t) {
    while (Updater::AliveTime() + 1e-4f < t) Frames(1, 0.125f);
  }

  std::unique_ptr<tables_test::OwnModels> models;
  std::unique_ptr<ConfigBuffAlone> table;
  std::vector<BuffCtrl*> handlers;

 private:
  // A body with a renderer of its own material, stuns at any time, the handler started.
  template <typename T>
  T* Start(T* e) {
    e->m_EntityData->attribute.Monster_DizzyDelay.InitValueCount(0);
    engine::GameObject* mesh = engine::GameObject::Create("Mesh", e->Child()->transform());
    mesh->template AddComponent<engine::MeshRenderer>();
    BodyMask* body = e->Child()->template AddComponent<BodyMask>();
    // The mesh stands for every anchor the body has to have.
    body->Body = body->BulletHitMask = body->EffectMask = body->HPMask = body->HeadMask = mesh->transform();
    e->ChangeBodyMask(body);
    e->template AddController<typename T::Commands>()->owner = e;
    e->ctrl.Init(e);
    std::vector<EBattleAction> ids;
    e->ctrl.OnStart(ids);
    handlers.push_back(&e->ctrl);
    return e;
  }
  CharacterStat row;
};
