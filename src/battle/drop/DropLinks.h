// What the drops ask of subsystems that do not answer it yet: the equipment record's list of droppable
// scrolls, the timed event's clock and the hero's side of a pick-up's arrival. Each member holds its
// neutral answer (noted beside it) until its provider fills it. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class EntityHero;
class FoodBase;
class EquipBase;

struct DropLinks {
  // LocalSave.EquipData.Get_EquipScroll_CanDrop(id). Neutral: true (every scroll may drop).
  std::function<bool(int32_t id)> EquipScrollCanDrop = [](int32_t) { return true; };
  // LocalEventManager.LocalEventInfo.isEventEnded. Neutral: true (no event equipment drops).
  std::function<bool()> EventEnded = [] { return true; };
  // The item's name text in the player's language. Neutral: the equipment row's Name column.
  std::function<std::string(int32_t equipId)> EquipNameText = &DefaultEquipName;
  // EntityHero.AbsorbFoods. Neutral: DefaultAbsorbFoods.
  std::function<void(EntityHero& hero, FoodBase& food)> AbsorbFoods = &DefaultAbsorbFoods;
  // EntityHero.AbsorbEquips. Neutral: DefaultAbsorbEquips.
  std::function<void(EntityHero& hero, EquipBase& equip)> AbsorbEquips = &DefaultAbsorbEquips;

  static DropLinks& Get();
  static void Reset() { Get() = {}; }

  // The arrival with what the battle has: an equipment item joins the run's loot (effect 1200003), any
  // other pick-up applies itself to the hero (its row's effect, default 1200001, and its get-sound);
  // effect and sound at most once per absorb interval per food id.
  static void DefaultAbsorbFoods(EntityHero& hero, FoodBase& food);
  // The absorb effect at the hero, the item's row applied, its get-sound.
  static void DefaultAbsorbEquips(EntityHero& hero, EquipBase& equip);
  static std::string DefaultEquipName(int32_t equipId);
  // Forgets the absorb times (a new battle).
  static void ClearAbsorbTimes();
};
