/*
 * Applies a pick-up when it reaches the hero and limits how often its effect and sound repeat.
 * AbsorbFoodAtHero keeps the last effect time per key in a map shared by the whole process, while
 * AbsorbEquipAtHero plays its effect and sound each time.
 */
#include "src/battle/drop/DropAbsorb.h"

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/EquipBase.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }

// Engine time of the last pick-up effect by food id.
std::map<int32_t, float>& AbsorbTimes() {
  static std::map<int32_t, float> times;
  return times;
}

// A key with no entry passes at once. With an interval of 0.5, a pick-up 0.3 after the last effect
// is still applied but stays silent.
bool IntervalPassed(int32_t key) {
  const auto it = AbsorbTimes().find(key);
  return it == AbsorbTimes().end() || engine::Time::time() - it->second > S().absorbInterval;
}

}  // namespace

void ClearAbsorbTimes() { AbsorbTimes().clear(); }

void AbsorbFoodAtHero(EntityHero& hero, FoodBase& food) {
  // Equipment drops all share this one key, so they hold back each other's effect but not that of
  // food.
  int32_t key = S().equipKey;
  int32_t effect = S().equipEffect;
  if (food.IsEquipDrop()) {
    food.AddEquip();
  } else {
    key = food.PickUpID();
    effect = S().foodEffect;
    food.GetGoods(&hero);
    if (IntervalPassed(key) && food.GetSound() != 0) SoundManager::PlayBattleSound(food.GetSound(), hero.transform()->position());
  }
  // The time is stored only here, after the sound's own check; storing it earlier would suppress
  // the effect.
  if (IntervalPassed(key)) {
    hero.PlayEffect(effect);
    AbsorbTimes()[key] = engine::Time::time();
  }
}

void AbsorbEquipAtHero(EntityHero& hero, EquipBase& equip) {
  if (engine::GameObject* o = BattleLogic::EffectGet(S().baseAbsorbEffect)) GameTools::SetParentNormal(o->transform(), hero.transform());
  equip.GetGoods(&hero);
  if (equip.GetSound() != 0) SoundManager::PlayBattleSound(equip.GetSound(), hero.transform()->position());
}
