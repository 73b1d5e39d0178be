// The developer's row of save buttons in the game scene: currencies, every equipment piece, every
// material, chapter progress, invincibility (the cheat panel's three switches at once), hiding the
// battle's joystick and HUD, and the reset of every saved record. Developer builds only.
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
class FieldReader;
}  // namespace engine

class CheatWindowUICtrl : public engine::Behaviour {
 public:
  static constexpr int64_t CheatGold = 1000000;
  static constexpr int64_t CheatDiamond = 100000;
  static constexpr int32_t CheatMaterialCount = 10000;

  static void ReadFields(CheatWindowUICtrl& c, const engine::FieldReader& f);

  void AddCurrency();
  void AddEquip();
  void AddMaterial();
  void CompleteAllChapters();
  void CompleteCurrentChapter();
  void Invicible();
  void HideBattleUI();
  // Deletes every preference and writes default records over the equipment, hero, daily-mission,
  // battle-pass and save files (the save's version one above the one on disk), then quits. The event,
  // recurring-event, resume-battle and request-queue files stay. False when a file could not be written
  // (the game still quits: the save object no longer writes).
  bool ResetAllDatas();

  // "Invincible : TRUE" and the like.
  static std::string Label(const char* format, bool on);

  engine::Ref<engine::Button> btnAddCurrency, btnAddEquip, btnAddMaterial, btnCompleteAllChapters,
      btnCompleteCurrentChapter, btnInvicible, btnHideBattleUI, btnResetAllDatas;
  engine::Ref<engine::Text> txtInvincile, txtHideBattleUI;
  bool isInvincible = false;
  bool isHideBattleUI = false;
  engine::Ref<engine::CanvasGroup> rootJoy, rootGameUI;

 protected:
  void Start() override;

 private:
  void Bind(const engine::Ref<engine::Button>& button, void (CheatWindowUICtrl::*op)());
  void ShowLabels();
  void ResetAllDatasButton() { ResetAllDatas(); }
};
