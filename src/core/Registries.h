// Every table of classes by name that the game's folders fill at start-up: the class registries of the
// per-id behaviours and windows, and the prefab loader's component types. Each folder exports one
// Register<Folder>(Registries&) that fills all the tables it feeds; the app runs the folders from one list.
#pragma once
#include <initializer_list>
#include <vector>

namespace engine {
template <typename Base>
class ClassRegistry;
class ComponentTypes;
}  // namespace engine

class AIBase;
class BuffAloneBase;
class ChallengeModeBase;
class EntityAttackBase;
class SkillAloneBase;
class SkillMasteryBase;
class SuperSkillBase;
class WeaponBase;
class WindowMediator;

struct Registries {
  using Folder = void (*)(Registries&);

  engine::ClassRegistry<AIBase>& ai;
  engine::ClassRegistry<EntityAttackBase>& attacks;
  engine::ClassRegistry<WeaponBase>& weapons;
  engine::ClassRegistry<BuffAloneBase>& buffs;
  engine::ClassRegistry<SkillAloneBase>& skills;
  engine::ClassRegistry<SkillMasteryBase>& masteries;
  engine::ClassRegistry<SuperSkillBase>& superSkills;
  engine::ClassRegistry<ChallengeModeBase>& challenges;
  engine::ClassRegistry<WindowMediator>& windows;
  // The prefab loader's one table of component types by name.
  engine::ComponentTypes& components;

  // The game's set: the shared instance of every registry.
  static Registries& Game();

  // Runs each folder's registration the first time this set is asked for it, in the order given, and
  // skips it after: a test fixture may ask for its folders in every set-up without a name registered
  // twice. A folder made of parts fills its parts the same way, so a part filled alone is not repeated.
  void Fill(std::initializer_list<Folder> folders);

 private:
  Registries();
  std::vector<Folder> filled_;
};
