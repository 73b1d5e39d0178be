// The developer's handle on the cheat panel in the game scene: the panel's add and show buttons call the
// cheat panel's operations, F1 shows or hides the panel and F2 opens the tuning window. Developer builds
// only; it stays active while the cheat panel's own object is switched off.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "src/battle/entity/CheatManager.h"

namespace engine {
class FieldReader;
}  // namespace engine

class CheatPanelCtrl : public engine::Behaviour {
 public:
  static void ReadFields(CheatPanelCtrl& c, const engine::FieldReader& f);

  engine::Ref<CheatManager> cheat;
  engine::Ref<engine::Button> btnShowCheat, btnAddMonster, btnAddEquip, btnAddSkill;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Bind(const engine::Ref<engine::Button>& button, void (CheatManager::*op)());
};
