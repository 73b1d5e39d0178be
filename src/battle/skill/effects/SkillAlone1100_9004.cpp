// The effects that reward clean rooms and kills, hold a bonus while a condition lasts (low HP, standing
// still, until a given room), protect the hero (repeated damage from one source, an undying owner),
// weigh on the run (stronger enemies, a hidden HP bar), leave part bodies from kills, recharge the
// hero's active skill by themselves and give the owner's shots an element.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/skill/SkillAlonePartBase.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/skill/effects/SkillAloneElements.h"
#include "src/battle/skill/effects/SkillAloneFlags.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillAttributeHolder.h"
#include "src/battle/skill/effects/SkillEffectParse.h"
#include "src/battle/skill/effects/SkillRunEvents.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/models/MapGoods.h"

namespace {

using skill_effects::ArgsOf;

// The record with a prefix taken out of its name.
MapGoods::GoodData Without(MapGoods::GoodData good, const std::string& prefix) {
  const size_t at = good.goodType.find(prefix);
  if (at != std::string::npos) good.goodType.erase(at, prefix.size());
  return good;
}

void Apply(EntityBase* owner, const MapGoods::GoodData& good) {
  if (!good.goodType.empty()) owner->m_EntityData->ExcuteAttributes(good.goodType, good.value);
}

void ReportNoReward(const std::string& tag, int32_t skillId) {
  SdkManager::Bugly_Report(tag, Utils::FormatString("SkillID:{0} has no reward string.", skillId));
}

// A reward for every room cleared without damage getting past the owner's HP shields.
class SkillAlone1100 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    for (const std::string& text : ArgsOf(m_SkillData())) {
      const MapGoods::GoodData good = MapGoods::GetGoodData(text);
      if (good.goodType.find(Count) != std::string::npos) {
        maxCount = good.value;
      } else if (!good.goodType.empty()) {
        attributeAdd = Without(good, "ClearReward:");
      }
    }
    if (attributeAdd.goodType.empty()) return ReportNoReward(ClassName(), SkillID());
    isTrigger = true;
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase*, int64_t value) {
      if (value < 0) isTrigger = false;
    });
    skill_effects::OnEachDoor(Owned(), [this](const RoomGenerateBase::Room&) { OnDoorOpen(); });
  }

 private:
  void OnDoorOpen() {
    if (isTrigger && currentCount < maxCount) {
      Apply(m_Entity, attributeAdd);
      ++currentCount;
    }
    isTrigger = true;
  }
  static constexpr const char* Count = "Count";
  int64_t maxCount = 9999;
  int64_t currentCount = 0;
  bool isTrigger = false;
  MapGoods::GoodData attributeAdd;
};

// A reward per kill until the rewards reach the limit (the last one may pass it).
class SkillAlone1101 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    for (const std::string& text : ArgsOf(m_SkillData())) {
      const MapGoods::GoodData good = MapGoods::GetGoodData(text);
      if (good.goodType.find(Limit) != std::string::npos) {
        limitAdd = static_cast<float>(good.value);
      } else if (!good.goodType.empty()) {
        attributeAdd = Without(good, "KillReward:");
      }
    }
    if (attributeAdd.goodType.empty()) return ReportNoReward(ClassName(), SkillID());
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase*) {
      if (currentAdd >= limitAdd) return;
      currentAdd += static_cast<float>(attributeAdd.value);
      Apply(m_Entity, attributeAdd);
    });
  }

 private:
  static constexpr const char* Limit = "Limit";
  float currentAdd = 0;
  float limitAdd = 99999;
  MapGoods::GoodData attributeAdd;
};

// Repeated damage from one source reduced, on the battle's hero.
class SkillAlone1103 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() == 2) {
      duration = static_cast<float>(MapGoods::GetGoodData(s[0]).value) / 1000.0f;
      reducePercent = MapGoods::GetGoodData(s[1]).value;
    }
    hero = BattleLogic::Self();
    if (EntityHero* h = hero.get()) h->AddSkillSameDamageReduce(reducePercent, duration);
  }
  void OnUninstall() override {
    if (EntityHero* h = hero.get()) h->RemoveSkillSameDamageReduce(reducePercent);
  }

 private:
  float duration = 0;
  int64_t reducePercent = 0;
  engine::Ref<EntityHero> hero;
};

// Stronger enemies while installed.
class SkillAlone1106 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    MonsterAttsAdd = ArgsOf(m_SkillData());
    Update(1);
  }
  void OnUninstall() override { Update(-1); }

 private:
  void Update(int64_t sign) {
    BattleModuleData* run = BattleLinks::Get().BattleData();
    if (run == nullptr) return;
    for (const std::string& text : MonsterAttsAdd) {
      MapGoods::GoodData good = MapGoods::GetGoodData(text);
      good.value *= sign;
      run->UpdateEnemyBonusStat(good);
    }
  }
  std::vector<std::string> MonsterAttsAdd;
};

class SkillAlone1110 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    buffID = s.Int(0);
    if (!s.Ok()) return;
    Owned().Subscribe(m_Entity->OnKillAction, [this](EntityBase*, engine::Vector3) { BattleLogic::SendBuff(m_Entity, buffID, {}); });
  }

 private:
  int32_t buffID = 0;
};

// The row's attributes hold up to a room number; entering a later room ends the effect.
class SkillAlone3001 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    level = s.Int(0);
    if (!s.Ok()) return;
    skill_effects::OnEachRoom(Owned(), [this](const RoomGenerateBase::Room& room) {
      if (level < room.RoomID) Uninstall();
    });
  }

 private:
  int32_t level = 0;
};

// Attack speed while HP is at or below a fraction.
class SkillAlone3002 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    percent = s.Float(0);
    speed = s.Long(1);
    if (!s.Ok()) return;
    mHeld.Init(m_Entity, MapGoods::GoodData{"AttackSpeed%", speed, true});
    Owned().Subscribe(m_Entity->OnChangeHPAction, [this](int64_t, int64_t, float f, int64_t, int64_t) {
      if (f <= percent) {
        mHeld.Apply();
      } else {
        mHeld.TakeOff();
      }
    });
  }
  void OnUninstall() override { mHeld.TakeOff(); }

 private:
  float percent = 0;
  int64_t speed = 0;
  SkillAttributeHolder mHeld;
};

// Damage resistance while standing still, from the first stop after install.
class SkillAlone3003 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    percent = s.Long(0);
    if (!s.Ok()) return;
    mHeld.Init(m_Entity, MapGoods::GoodData{"DamageResist%", percent, true});
    Owned().Subscribe(m_Entity->OnMoveEvent, [this](bool move) {
      if (move) {
        RemoveDefence();
      } else {
        AddDefence();
      }
    });
  }
  void OnUninstall() override { RemoveDefence(); }

 private:
  void AddDefence() {
    if (!mHeld.Apply()) return;
    obj = m_Entity->PlayEffect(SkillSettings::Int("standStillFx"));
  }
  void RemoveDefence() {
    if (!mHeld.TakeOff()) return;
    if (engine::GameObject* o = obj.get()) BattleLogic::EffectCache(o);
    obj = nullptr;
  }
  int64_t percent = 0;
  SkillAttributeHolder mHeld;
  engine::Ref<engine::GameObject> obj;
};

// The owner cannot fall below 1 HP, and is healed whole when it gets close.
class SkillAlone6968 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    m_Entity->m_EntityData->mUnDead = true;
    Owned().Subscribe(m_Entity->OnChangeHPAction, [this](int64_t, int64_t maxHP, float percent, int64_t, int64_t) {
      if (percent < SkillSettings::Float("undyingHealBelow")) m_Entity->m_EntityData->ChangeHP(nullptr, maxHP);
    });
  }
  void OnUninstall() override { m_Entity->m_EntityData->mUnDead = false; }
};

// Part bodies of the current hero from kills.
class SkillAlone6969 : public SkillAlonePartBase {
 protected:
  void OnInstall() override {
    isHero = true;
    SkillAlonePartBase::OnInstall();
  }
};

// The hero's MP bar fills by itself in `time` seconds of play.
class SkillAlone9000000 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    time = e.Float(0);
    if (!e.Ok()) return;
    if (time <= 0) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} time {1} is not above 0: no recharge.", SkillID(), time));
      return;
    }
    EntityHero* hero = BattleLogic::Self();
    if (hero == nullptr || hero->m_EntityData == nullptr) return;
    maxMP = static_cast<float>(hero->m_EntityData->MaxMP);
    Owned().Update(ClassName(), UpdateCallback::Make(this, &kRecharge, [this](float delta) { AutoRecharge(delta); }), false);
  }

 private:
  static constexpr char kRecharge = 0;
  void AutoRecharge(float delta) {
    if (EntityHero* hero = BattleLogic::Self()) hero->ChangeMP(maxMP / time * delta);
  }
  float time = 0;
  float maxMP = 0;
};

}  // namespace

void RegisterSkillAlone1100_9004(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone1100>("SkillAlone1100");
  r.Register<SkillAlone1101>("SkillAlone1101");
  r.Register<SkillAlone1103>("SkillAlone1103");
  r.Register<SkillAlone1106>("SkillAlone1106");
  r.Register<SkillAlone1110>("SkillAlone1110");
  RegisterSkillAloneFlag(r, "SkillAlone2001", [](EntityData& d, int32_t n) { d.Modify_MissHP(n > 0); });
  r.Register<SkillAlone3001>("SkillAlone3001");
  r.Register<SkillAlone3002>("SkillAlone3002");
  r.Register<SkillAlone3003>("SkillAlone3003");
  // Their rows' attribute strings and visual effect only.
  r.Register<SkillAloneBase>("SkillAlone3004");
  r.Register<SkillAloneBase>("SkillAlone3005");
  r.Register<SkillAlone6968>("SkillAlone6968");
  r.Register<SkillAlone6969>("SkillAlone6969");
  r.Register<SkillAlone9000000>("SkillAlone9000000");
  RegisterSkillAloneElement(r, "SkillAlone9001", EElementType::eFire);
  RegisterSkillAloneElement(r, "SkillAlone9002", EElementType::eThunder);
  RegisterSkillAloneElement(r, "SkillAlone9003", EElementType::eIce);
  RegisterSkillAloneElement(r, "SkillAlone9004", EElementType::ePoison);
}

void RegisterSkillAloneStateEffects(engine::ClassRegistry<SkillAloneBase>& r) {
  RegisterSkillAlone10000015_1084(r);
  RegisterSkillAlone1006_1069(r);
  RegisterSkillAlone1100_9004(r);
  RegisterSkillAlone1004_1078(r);
  RegisterSkillAlone10000055_1080(r);
  RegisterSkillAlone1001_1083(r);
}
