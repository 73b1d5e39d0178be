/*
 * Holds the fixed table that gives each listed window id its class name, its layer and its pop-up
 * flag, and answers lookups on it. The data is built once, on the first call that needs it, and
 * does not change afterwards. Get goes by id through a hash index that points into the table,
 * while GetWindowLayerType and GetWindowPop scan the rows by class name. The two routes can differ
 * for a class with more than one row, so row order is part of the data. Unknown ids give nullptr
 * and unknown names give default values.
 */
#include "src/ui/UIResourceDefine.h"

#include <unordered_map>

namespace {
// The cast keeps the rows short and checks nothing: a number is taken as the layer of that value.
// The rows use 0 to 8, so renumbering the LayerType enumerators would move windows to other layers
// with no change here to show it.
constexpr WindowMediator::LayerType L(int32_t value) { return static_cast<WindowMediator::LayerType>(value); }

// Being a static inside a function, the vector is built on first use, so even code that runs
// during static initialisation elsewhere can ask for it. The values of a row follow the member
// order of WindowData without naming the members, so a change of that order must be carried into
// every row. A window opened from another needs a layer at least as high as its opener's, or it is
// hidden behind it: Tower and TowerInfo are both on 6.
const std::vector<std::pair<WindowID, UIResourceDefine::WindowData>>& Table() {
  // Table order: lookups by class name stop at the first row, so 26 decides the currency bars' layer.
  static const std::vector<std::pair<WindowID, UIResourceDefine::WindowData>> rows = {
      {WindowID::WindowID_Main, {"MainModuleMediator", L(0), false, 0, true}},
      {WindowID::WindowID_BoxChoose, {"BoxChooseMediator", L(4), true, 0, true}},
      {WindowID::WindowID_GameOver, {"GameOverModuleMediator", L(2), false, 1, false}},
      {WindowID::WindowID_Battle, {"BattleModuleMediator", L(1), false, 1, true}},
      {WindowID::WindowID_Loading, {"LoadingModuleMediator", L(7), false, 0, true}},
      {WindowID::WindowID_Setting, {"SettingMediator", L(4), true, 0, true}},
      {WindowID::WindowID_ChangeAccount, {"ChangeAccountMediator", L(7), true, 2, true}},
      {WindowID::WindowID_Char, {"CharModuleMediator", L(0), false, 0, true}},
      {WindowID::WindowID_Mask, {"MaskModuleMediator", L(7), false, 2, true}},
      {WindowID::WindowID_Guide, {"GuideModuleMediator", L(5), false, 0, true}},
      {WindowID::WindowID_ChooseSkill, {"ChooseSkillModuleMediator", L(2), false, 1, false}},
      {WindowID::WindowID_GameTurnTable, {"GameTurnTableMediator", L(2), false, 1, false}},
      {WindowID::WindowID_GameThree, {"GameThreeMediator", L(2), false, 1, true}},
      {WindowID::WindowID_EventAngel, {"EventAngelMediator", L(2), false, 1, false}},
      {WindowID::WindowID_EventBlackShop, {"EventBlackShopMediator", L(2), true, 1, true}},
      {WindowID::WindowID_EventFirstShop, {"EventFirstShopMediator", L(2), true, 1, true}},
      {WindowID::WindowID_EventDemon, {"EventDemonMediator", L(2), false, 1, true}},
      {WindowID::WindowID_EquipWear, {"EquipWearModuleMediator", L(0), false, 0, true}},
      {WindowID::WindowID_EventChect1, {"EventChest1Mediator", L(2), false, 1, true}},
      {WindowID::WindowID_BattleLoad, {"BattleLoadMediator", L(7), false, 2, true}},
      {WindowID::WindowID_UnlockStage, {"UnlockStageMediator", L(5), false, 0, true}},
      {WindowID::WindowID_PopWindow, {"PopWindowMediator", L(4), true, 2, true}},
      {WindowID::WindowID_Active, {"ActiveMediator", L(0), false, 0, true}},
      {WindowID::WindowID_Pause, {"PauseModuleMediator", L(2), true, 1, true}},
      {WindowID::WindowID_Rate, {"RateModuleMediator", L(2), true, 1, true}},
      {WindowID::WindowID_Currency, {"CurrencyModuleMediator", L(5), false, 3, true}},
      {WindowID::WindowID_EquipInfo, {"EquipInfoModuleMediator", L(5), true, 2, true}},
      {WindowID::WindowID_CurrencyEquip, {"CurrencyEquipMediator", L(3), false, 2, true}},
      {WindowID::WindowID_GoldBuy, {"GoldBuyMediator", L(6), true, 2, true}},  // over windows 27 and 78, which open it
      {WindowID::WindowID_KeyBuy, {"KeyBuyMediator", L(4), true, 0, true}},
      {WindowID::WindowID_EquipCombine, {"EquipCraftMediator", L(3), false, 0, true}},
      {WindowID::WindowID_CurrencyBattleKey, {"CurrencyModuleMediator", L(0), false, 2, true}},
      {WindowID::WindowID_LevelUp, {"LevelUpMediator", L(4), true, 2, true}},
      {WindowID::WindowID_LevelUPPopup, {"LevelUpPopupMediator", L(4), true, 2, true}},
      {WindowID::WindowID_RewardShow, {"RewardShowMediator", L(5), false, 0, true}},
      {WindowID::WindowID_EventRewardTurn, {"EventRewardTurnMediator", L(2), true, 1, true}},
      {WindowID::WindowID_Login, {"LoginMediator", L(8), false, 0, true}},
      {WindowID::WindowID_Card, {"CardModuleMediator", L(0), false, 0, true}},
      {WindowID::WindowID_EquipCombineUp, {"EquipCombineUpMediator", L(5), false, 0, true}},
      {WindowID::WindowID_AdHarvest, {"AdHarvestMediator", L(4), true, 0, true}},
      {WindowID::WindowID_BoxOpen, {"BoxOpenModuleMediator", L(5), false, 0, true}},
      {WindowID::WindowID_CardLevelUp, {"CardLevelUpMediator", L(5), false, 0, true}},
      {WindowID::WindowID_Challenge, {"ChallengeMediator", L(4), true, 0, true}},
      {WindowID::WindowID_BoxOpenOne, {"BoxOpenOneMediator", L(6), false, 0, true}},
      {WindowID::WindowID_QuestAndAchieve, {"QuestAndAchieveMediator", L(5), true, 0, true}},
      {WindowID::WindowID_Mail, {"MailMediator", L(5), true, 0, true}},
      {WindowID::WindowID_MailInfo, {"MailInfoMediator", L(5), true, 0, true}},
      {WindowID::WindowID_Shop, {"ShopMediator", L(4), true, 0, true}},
      {WindowID::WindowID_ShopSingle, {"ShopSingleMediator", L(4), true, 2, true}},
      {WindowID::WindowID_SettingDebug, {"SettingDebugMediator", L(4), true, 0, true}},
      {WindowID::WindowID_Language, {"LanguageMediator", L(4), true, 0, true}},
      {WindowID::WindowID_Producer, {"ProducterMediator", L(5), true, 0, true}},
      {WindowID::WindowID_CheckBattleIn, {"CheckBattleInMediator", L(5), false, 0, false}},
      {WindowID::WindowID_RewardSimple, {"RewardSimpleMediator", L(7), true, 2, true}},
      {WindowID::WindowID_StageList, {"StageListMediator", L(5), true, 0, true}},
      {WindowID::WindowID_LevelBox, {"LevelBoxMediator", L(5), false, 0, true}},
      {WindowID::WindowID_StageBox, {"StageBoxMediator", L(5), false, 0, true}},
      {WindowID::WindowID_NetDoing, {"NetDoingMediator", L(8), false, 2, true}},
      {WindowID::WindowID_BattleReborn, {"BattleRebornMediator", L(2), true, 1, true}},
      {WindowID::WindowID_PurchaseOK, {"PurChaseOKMediator", L(4), true, 0, true}},
      {WindowID::WindowID_GoldBuyActive, {"GoldBuyActiveMediator", L(4), true, 0, true}},
      {WindowID::WindowID_EventFirstGold, {"EventFirstGoldMediator", L(2), false, 1, false}},
      {WindowID::WindowID_LayerBox, {"LayerBoxMediator", L(3), false, 0, true}},
      {WindowID::WindowID_VideoPlay, {"VideoMediator", L(7), false, 0, true}},
      {WindowID::WindowID_EquipBuyInfo, {"EquipBuyInfoMediator", L(2), true, 1, true}},
      {WindowID::WindowID_ForceUpdate, {"ForceUpdateMediator", L(7), true, 2, true}},
      {WindowID::WindowID_PopWindowOne, {"PopWindowOneMediator", L(6), true, 2, true}},
      {WindowID::WindowID_TestNotice, {"TestNoticeMediator", L(4), true, 0, true}},
      {WindowID::WindowID_BuyGoldSure, {"BuyGoldSureMediator", L(4), true, 0, true}},
      {WindowID::WindowID_EventAdTurnTable, {"EventAdTurnTableMediator", L(2), true, 1, true}},
      {WindowID::WindowID_BoxOpenSingle, {"BoxOpenSingleMediator", L(6), false, 0, true}},
      {WindowID::WindowID_ServerAssert, {"ServerAssertMediator", L(7), true, 2, true}},
      {WindowID::WindowID_AdInside, {"AdInsideMediator", L(7), false, 3, true}},
      {WindowID::WindowID_Report, {"ReportMediator", L(3), false, 0, true}},
      {WindowID::WindowID_EquipDismantle, {"EquipDismantleMediator", L(6), true, 2, true}},  // over window 27, which opens it
      {WindowID::WindowID_Test, {"TestMediator", L(4), true, 0, true}},
      {WindowID::WindowID_HeroList, {"HeroListMediator", L(3), false, 0, true}},
      {WindowID::WindowID_HeroUpgrade, {"HeroUpgradeMediator", L(5), false, 0, true}},
      {WindowID::WindowID_PushNotiReward, {"PushNotiRewardMediator", L(6), true, 2, true}},
      {WindowID::WindowID_DailyLoginReward, {"DailyLoginRewardMediator", L(6), true, 0, true}},
      {WindowID::WindowID_AdHarvestFast, {"AdHarvestFastMediator", L(4), false, 0, true}},
      {WindowID::WindowID_NextChapter, {"NextChapterMediator", L(4), false, 0, true}},
      {WindowID::WindowID_Tower, {"TowerMediator", L(6), false, 0, true}},
      // The tower's two pop-ups share its layer, so that they open above it rather than beneath it.
      {WindowID::WindowID_TowerInfo, {"TowerFloorInfoMediator", L(6), true, 0, true}},
      {WindowID::WindowID_TowerChooseSkill, {"TowerChooseSkillMediator", L(2), false, 1, false}},
      {WindowID::WindowID_TowerTicketBuy, {"TowerTicketBuyMediator", L(6), true, 0, true}},
      {WindowID::WindowID_SwitchAccount, {"SwitchAccountMediator", L(4), true, 0, true}},
      {WindowID::WindowID_ResetOffer, {"ResetOfferMediator", L(5), true, 0, true}},
      {WindowID::WindowId_BoxOpen10, {"BoxOpen10Mediator", L(6), false, 0, true}},
      {WindowID::WindowID_HeroAscend, {"HeroAscendMediator", L(5), false, 0, true}},
      {WindowID::WindowID_AccountConfirm, {"AccountConfirmMediator", L(5), true, 0, true}},
      {WindowID::WindowID_LogoutConfirm, {"LogoutConfirmMediator", L(5), true, 0, true}},
      {WindowID::WindowID_BattlePass, {"BattlePassMediator", L(5), true, 0, true}},
      {WindowID::WindowID_ConfirmPopup, {"ConfirmPopupMediator", L(4), true, 0, true}},
      {WindowID::WindowID_BattlePassInfo, {"BattlePassInfoMediator", L(6), true, 0, true}},
      {WindowID::WindowID_EventUselessSifu, {"EventUselessSifuMediator", L(2), true, 1, true}},
      {WindowID::WindowID_LimitTimeOffer, {"LimitTimeOfferMediator", L(5), true, 0, true}},
      {WindowID::WindowID_Magician, {"EventMagicianMediator", L(2), true, 1, false}},
      {WindowID::WindowID_EventViewUI, {"EventViewMediator", L(5), true, 0, true}},
      {WindowID::WindowID_EndlessReward, {"EndlessRewardMediator", L(5), true, 0, true}},
      {WindowID::WindowID_MapEdit, {"MapEditMediator", L(1), true, 1, false}},
      {WindowID::WindowID_GiftCode, {"GiftCodeMediator", L(4), true, 0, true}},
      {WindowID::WindowID_TestHeroSkill, {"TestHeroSkillMediator", L(2), false, 1, false}},
      {WindowID::WindowID_LinkAccount, {"LinkAccountMediator", L(4), true, 0, true}},
      {WindowID::WindowID_Defence, {"BattleDefenceMediator", L(2), false, 1, false}},
      {WindowID::WindowID_EventExchange, {"EventExchangeMediator", L(5), true, 0, true}},
      {WindowID::WindowID_ArtifactInfo, {"ArtifactInfoMediator", L(3), true, 0, true}},
      {WindowID::WindowID_ArtifactList, {"ArtifactListMediator", L(5), true, 0, true}},
      {WindowID::WindowID_ArtifactUpgrade, {"ArtifactUpgradeMediator", L(5), false, 0, true}},
      {WindowID::WindowID_ArtifactReview, {"ArtifactReviewMediator", L(5), true, 0, true}},
      {WindowID::WindowID_EventChooseSkill, {"EventChooseSkillMediator", L(2), false, 1, false}},
      {WindowID::WindowID_EventBossReward, {"EventBossRewardMediator", L(5), true, 0, true}},
      {WindowID::WindowID_EquipQuickCombine, {"EquipQuickCombineMediator", L(5), false, 0, true}},
      {WindowID::WindowID_GrowthFunding, {"GrowthFundingMediator", L(5), true, 0, true}},
      {WindowID::WindowID_ShardSelectPanel, {"ShardSelectMediator", L(5), true, 0, true}},
      {WindowID::WindowID_GemFundingInfo, {"GemFundingInfoMediator", L(6), true, 0, true}},
      {WindowID::WindowID_ShardFundingInfo, {"ShardFundingInfoMediator", L(6), true, 0, true}},
      {WindowID::WindowID_ShopDaily, {"ShopDailyMeditor", L(3), true, 0, true}},
      {WindowID::WindowID_ItemInfo, {"ItemInfoMediator", L(5), true, 0, true}},
      {WindowID::WindowID_PersonalOfferPanel, {"PersonalOfferMediator", L(5), true, 0, true}},
      {WindowID::WindowID_PersonalOfferPopup, {"PersonalOfferPopupMediator", L(6), true, 0, true}},
      // Above the offer pop-up that opens it (a layer below would hide it behind the pop-up).
      {WindowID::WindowID_PersonalOfferItemSelection, {"PersonalOfferItemMediator", L(6), true, 0, true}},
      {WindowID::WindowID_RecurringEvent, {"RecurringEventMediator", L(6), true, 0, true}},
      {WindowID::WindowID_RewardSelection, {"RewardSelectionMediator", L(4), true, 0, true}},
      {WindowID::WindowID_LuckyWheel, {"LuckyWheelMediator", L(3), true, 0, true}},
      {WindowID::WindowID_LuckyWheelTicketBuy, {"LuckyWheelTicketBuyMediator", L(4), true, 0, true}},
      {WindowID::WindowID_ItemSelection, {"ItemSelectionMediator", L(4), true, 0, true}},
      {WindowID::WindowID_RewardsWithSelection, {"RewardsWithSelectionMediator", L(6), true, 0, false}},
  };
  // The vector is const, so its rows do not move while the program runs, and pointers to them may
  // be kept, as the index in Get does. Were rows added later, the vector could reallocate and
  // leave those pointers dangling.
  return rows;
}
}  // namespace

const std::vector<std::pair<WindowID, UIResourceDefine::WindowData>>& UIResourceDefine::Rows() { return Table(); }

// Finds a row by id without scanning the table on each call. The result points into the table, so
// the caller must not delete it and has to test it for nullptr before use. For
// WindowID_CurrencyBattleKey it gives that window's own row with layer 0, whereas a lookup by its
// class name gives layer 5; use the id when one is at hand.
const UIResourceDefine::WindowData* UIResourceDefine::Get(WindowID id) {
  // The lambda runs once, on the first call of Get. Because it calls Table while it builds, the
  // rows exist before the index does, and at exit the index is destroyed before the rows it points
  // to. The keys are plain int32_t values, so no hash for the enum is needed.
  static const std::unordered_map<int32_t, const WindowData*> byId = [] {
    std::unordered_map<int32_t, const WindowData*> map;
    // row is a reference, so the stored address is that of the entry in the vector; with a plain
    // auto the map would hold pointers to a copy that is gone after each pass. emplace leaves an
    // existing key alone, so if two rows had the same id value the first would win, as in the
    // lookups by name.
    for (const auto& row : Table()) map.emplace(static_cast<int32_t>(row.first), &row.second);
    return map;
  }();
  // find adds nothing for an unknown id, whereas operator[] would insert a null entry and does not
  // compile on a const map.
  auto it = byId.find(static_cast<int32_t>(id));
  return it == byId.end() ? nullptr : it->second;
}

// Walks the rows from the top and returns the layer of the first one whose class name matches.
// CurrencyModuleMediator has two rows: Currency on layer 5 comes before CurrencyBattleKey on layer
// 0, so the answer is 5, and swapping the rows would make it 0. An unknown name costs a full pass.
WindowMediator::LayerType UIResourceDefine::GetWindowLayerType(const std::string& classname) {
  for (const auto& row : Table()) {
    // The comparison is exact, case included, so a class name changed elsewhere must be changed in
    // its row too, or the lookup falls through to the default below.
    if (row.second.ClassName == classname) return row.second.LayerType;
  }
  // The caller can't tell this default from a class that is listed on the root layer, so a
  // forgotten row shows up only as a window on an unexpected layer.
  return WindowMediator::LayerType::eRoot;
}

// Uses the same first-match scan as GetWindowLayerType, so both answers for a name come from one
// row. For CurrencyModuleMediator the choice of row does not matter here, since its two rows carry
// the same flags.
bool UIResourceDefine::GetWindowPop(const std::string& classname) {
  for (const auto& row : Table()) {
    if (row.second.ClassName == classname) return row.second.isPop;
  }
  // An unlisted class counts as not a pop-up, so a new pop-up needs its row in the table before
  // this is asked about it.
  return false;
}
