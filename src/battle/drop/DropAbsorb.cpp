#include "src/battle/drop/DropAbsorb.h"

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/EquipBase.h"
#include "src/battle/drop/FoodEquipBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/tables/models/MapDrop.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }

// Engine time of the last pick-up effect by food id.
std::map<int32_t, float>& AbsorbTimes() {
  static std::map<int32_t, float> times;
  return times;
}

bool IntervalPassed(int32_t key) {
  const auto it = AbsorbTimes().find(key);
  return it == AbsorbTimes().end() || engine::Time::time() - it->second > S().absorbInterval;
}

}  // namespace

void ClearAbsorbTimes() { AbsorbTimes().clear(); }

void AbsorbFoodAtHero(EntityHero& hero, FoodBase& food) {
  int32_t key = S().equipKey;
  int32_t effect = S().equipEffect;
  if (auto* equip = dynamic_cast<FoodEquipBase*>(&food)) {
    if (const LocalSave::EquipOne* one = equip->GetEquip()) BattleLinks::Get().BattleData()->AddEquip(*one);
  } else {
    key = food.FoodID != 0 ? food.FoodID : food.ClassID();
    effect = S().foodEffect;
    food.GetGoods(&hero);
    if (IntervalPassed(key) && food.m_Data != nullptr && food.m_Data->GetSound != 0)
      SoundManager::PlayBattleSound(food.m_Data->GetSound, hero.transform()->position());
  }
  if (IntervalPassed(key)) {
    hero.PlayEffect(effect);
    AbsorbTimes()[key] = engine::Time::time();
  }
}

void AbsorbEquipAtHero(EntityHero& hero, EquipBase& equip) {
  if (engine::GameObject* o = BattleLogic::EffectGet(S().baseAbsorbEffect)) GameTools::SetParentNormal(o->transform(), hero.transform());
  equip.GetGoods(&hero);
  if (equip.m_Data != nullptr && equip.m_Data->GetSound != 0)
    SoundManager::PlayBattleSound(equip.m_Data->GetSound, hero.transform()->position());
}
