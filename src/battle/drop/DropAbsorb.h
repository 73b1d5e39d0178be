// A pick-up's arrival at the hero: an equipment item joins the run's loot, any other pick-up applies
// itself to the hero, each with its effect and get-sound. Main thread only.
#pragma once

class EntityHero;
class FoodBase;
class EquipBase;

// An equipment item joins the run's loot (effect 1200003), any other pick-up applies itself to the hero
// (its row's effect, default 1200001, and its get-sound); effect and sound at most once per absorb
// interval per food id.
void AbsorbFoodAtHero(EntityHero& hero, FoodBase& food);
// The absorb effect at the hero, the item's row applied, its get-sound.
void AbsorbEquipAtHero(EntityHero& hero, EquipBase& equip);
// Forgets the absorb times (a new battle).
void ClearAbsorbTimes();
