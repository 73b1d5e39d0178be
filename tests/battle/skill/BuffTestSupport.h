// Arena entities for the buff tests: each carries its own buff handler, records the hits, sounds, stuns
// and tints it gets, and stands at a position on a team; the buff port answers from these entities.
#pragma once
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/skill/BuffEntityPort.h"
#include "src/tables/BattleTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

class ArenaEntity : public EntityBase {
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
    ArenaEntity* owner = nullptr;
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

  BuffCtrl ctrl;
  bool handled = true;
  bool dieOnHit = false;
  int32_t team = 2;
  int32_t dizzy = 0;
  bool canDizzy = true;
  bool attackable = true;
  std::string texture;
  std::map<EElementType, int32_t> tints;
  std::vector<HitStruct> hits;
  std::vector<int32_t> sounds;
  EntityBase* parent = nullptr;
};

class BuffTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    BuffEntityPort::Reset();
    BuffEntityPort& p = BuffEntityPort::Get();
    p.PlaySound = [](EntityBase* e, int32_t id) { As(e)->sounds.push_back(id); };
    p.UpdateDizzy = [](EntityBase* e, int32_t n) { As(e)->dizzy += n; };
    p.GetCanDizzy = [](EntityBase* e) { return As(e)->canDizzy; };
    p.ResetDizzyTime = [](EntityBase* e) { As(e)->canDizzy = true; };
    p.AddElement = [](EntityBase* e, EElementType t) { As(e)->tints[t]++; };
    p.RemoveElement = [](EntityBase* e, EElementType t) { As(e)->tints[t]--; };
    p.SetBodyTexture = [](EntityBase* e, const std::string& name) { As(e)->texture = name; };
    p.SetDefaultTexture = [](EntityBase* e) { As(e)->texture.clear(); };
    p.SetAttackable = [](EntityBase* e, bool on) {
      if (e != nullptr) As(e)->attackable = on;
    };
    p.PetParent = [](EntityBase* e) { return As(e)->parent; };
    p.GetRoundEntities = [this](EntityBase* e, float range, bool haveself) {
      std::vector<EntityBase*> out;
      for (ArenaEntity* o : entities)
        if (o->team != 1 && (haveself || o != e) && Distance(e, o) < range) out.push_back(o);
      return out;
    };
    p.GetRoundSelfEntities = [this](EntityBase* e, float range) {
      std::vector<EntityBase*> out;
      for (ArenaEntity* o : entities)
        if (o != e && o->team != As(e)->team && Distance(e, o) < range) out.push_back(o);
      return out;
    };
    p.GetNearEntity = [this](EntityBase* e, float range) {
      EntityBase* best = nullptr;
      for (ArenaEntity* o : entities)
        if (o->team != As(e)->team && Distance(e, o) < range && (best == nullptr || Distance(e, o) < Distance(e, best)))
          best = o;
      return best;
    };
  }
  void TearDown() override {
    for (ArenaEntity* e : entities) e->ctrl.OnRemove();
    entities.clear();
    BuffEntityPort::Reset();
    HubTest::TearDown();
  }

  static ArenaEntity* As(EntityBase* e) { return static_cast<ArenaEntity*>(e); }
  static float Distance(EntityBase* a, EntityBase* b) {
    engine::Vector3 d = a->transform()->position() - b->transform()->position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }

  // A monster (team 2) at x with 1000 HP, its buff handler started.
  ArenaEntity* Make(float x = 0, int32_t team = 2, int32_t type = 11) {
    ArenaEntity* e = engine::GameObject::Create("Arena")->AddComponent<ArenaEntity>();
    e->transform()->SetPosition({x, 0, 0});
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->m_Entity = e;
    e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 1000;
    e->team = team;
    e->m_Type = static_cast<EntityType>(type);
    e->AddController<ArenaEntity::Commands>()->owner = e;
    e->ctrl.Init(e);
    std::vector<EBattleAction> ids;
    e->ctrl.OnStart(ids);
    entities.push_back(e);
    return e;
  }

  // Loads the rows ("|" between cells, header implied) as the battle's BuffAlone table.
  void Rows(const std::vector<std::string>& rows) {
    std::vector<std::string> lines = {
        "BuffID|Notes|FxId|OverType|BuffType|DizzyChance|Attribute|FirstEffects|Effects|Attributes|Args|ArgsContent|"
        "Time|Delay_time"};
    lines.insert(lines.end(), rows.begin(), rows.end());
    table = tables_test::TableFrom<ConfigBuffAlone>(lines);
    models->BuffAloneModel().Init(*table);
  }

  static void Send(EntityBase* target, int32_t id, EntityBase* source = nullptr, std::vector<float> args = {}) {
    BattleLogic::SendBuff(target, source, id, args);
  }
  // Steps eighth-second frames until AliveTime reaches t.
  static void RunTo(float t) {
    while (Updater::AliveTime() + 1e-4f < t) Frames(1, 0.125f);
  }

  tables_test::OwnModels models;
  std::unique_ptr<ConfigBuffAlone> table;
  std::vector<ArenaEntity*> entities;
};
