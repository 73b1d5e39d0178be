// The developer's cheat panel inside the game scene: three switches the battle reads (the hero's HP does
// not change, the hero's active skill needs no MP, every other entity's HP change is a blow of 999999)
// and three fields that add a monster, an equipment piece or a battle skill by id. Only developer builds
// place one in the scene; without one every switch reads off. The switches live in memory only.
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace engine {
class FieldReader;
}  // namespace engine

class CheatManager : public engine::Behaviour {
 public:
  // The blow every HP change of an entity other than the hero becomes under the one-shot switch.
  static constexpr int64_t OneShotChange = -999999;
  // The equipment added for an id that is not a number or names no row.
  static constexpr int32_t FallbackEquipID = 30101;

  // The first panel made while it lives; none without a panel.
  static CheatManager* Instance();
  // The switches as the battle reads them: off without a panel.
  static bool CheatHPOn() { return Instance() != nullptr && Instance()->IsCheatHP(); }
  static bool CheatMPOn() { return Instance() != nullptr && Instance()->IsCheatMP(); }
  static bool CheatOneShootOn() { return Instance() != nullptr && Instance()->IsCheatOneShoot(); }

  static void ReadFields(CheatManager& c, const engine::FieldReader& f);

  bool IsCheatHP() const { return isCheatHP; }
  bool IsCheatMP() const { return isCheatMP; }
  bool IsCheatOneShoot() const { return isCheatOneShoot; }
  void SetCheatHP(bool on) { isCheatHP = on; }
  void SetCheatMP(bool on) { isCheatMP = on; }
  void SetCheatOneShot(bool on) { isCheatOneShoot = on; }

  void ShowCheat();
  // A monster of the typed id at the room's origin; nothing outside a battle or for a text not a number.
  void AddMonster();
  // The typed equipment (30101 for an unknown id) into the bag, stacked as the bag stacks.
  void AddDropEquip();
  // The hero learns the typed battle skill (0 for a text not a number), the resume snapshot records it
  // and an open skill choice takes it as the pick.
  void AddSkill();

  engine::Ref<engine::GameObject> cheatPanel;
  bool isShowCheat = false;
  engine::Ref<engine::Toggle> toggleCheatHP, toggleCheatMP, toggleCheatOneShoot;
  engine::Ref<engine::InputField> inpFieldMonsterID, inpFieldEquipID, inpFieldSkillID;

 protected:
  void Awake() override;
  void Start() override;

 private:
  static std::string TextOf(const engine::Ref<engine::InputField>& field);
  void ShowPanel();

  bool isCheatHP = false;
  bool isCheatMP = false;
  bool isCheatOneShoot = false;
};
