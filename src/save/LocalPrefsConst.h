// Key names of the preference store and the recurring season's file names. Enciphered keys are hashed
// before they reach the store; plain ones are stored as they are.
#pragma once

struct LocalPrefsConst {
  static constexpr const char* Level_CurrentChapter_Local = "Level_CurrentStage_Local";  // plain integer
  static constexpr const char* SettingQuality = "SettingQuality";                         // enciphered integer
  static constexpr const char* GameLogicAdventureMode = "GameLogic.AdventureMode";        // plain integer
  static constexpr const char* GameLogicMainStage = "GameLogic.Main_Stage";               // plain integer
  static constexpr const char* BeforePurchaseItem = "before_purchase_time";               // enciphered long
  static constexpr const char* CurrenyEnergyTime = "Currency_Key_Time";                   // enciphered long
};

struct NameConst {
  static constexpr const char* localrecurringevent = "localrecurringevent";
  static constexpr const char* localrecurringevent_txt = "localrecurringevent.txt";
};
