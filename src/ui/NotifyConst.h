// The names of the notifications the game's subsystems send to the screens, grouped by screen or mode;
// a few are the keys of a window's named queries and of the two-player defence mode's events.
#pragma once

// Gives senders and listeners one shared spelling for each text key, so that a mistyped name fails
// to compile instead of silently matching nothing. The nested structs only scope the constants and
// hold no state. What identifies a message at run time is the text, not the C++ name or its
// struct, so two constants with equal text would be the same message. All the texts here differ,
// and a new one must keep that. Compare them as strings, as Notification's std::string Name does:
// comparing two const char* values compares addresses.
struct NotifyConst {
  // The constants directly in the outer struct have a text equal to their own name, so a search
  // for either finds both. The nested groups often differ, so search there for the text as well.
  static constexpr const char* PUB_NOTIFICATION = "PUB_NOTIFICATION";
  static constexpr const char* PUB_NETCONNECT_UPDATE = "PUB_NETCONNECT_UPDATE";
  static constexpr const char* PUB_LANGUAGE_UPDATE = "PUB_LANGUAGE_UPDATE";
  static constexpr const char* PUB_UI_UPDATE_CURRENCY = "PUB_UI_UPDATE_CURRENCY";
  static constexpr const char* PUB_UI_UPDATE_PING = "PUB_UI_UPDATE_PING";
  static constexpr const char* BATTLE_GAMEOVER = "BATTLE_GAMEOVER";
  static constexpr const char* BATTLE_LEVEL_UP = "BATTLE_LEVEL_UP";
  static constexpr const char* BATTLE_EXP_UP = "BATTLE_EXP_UP";
  static constexpr const char* BATTLE_ROOM_TYPE = "BATTLE_ROOM_TYPE";
  static constexpr const char* BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE = "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE";
  static constexpr const char* BATTLE_CHOOSESKILL_ACTION_END = "BATTLE_CHOOSESKILL_ACTION_END";
  static constexpr const char* BATTLE_CHOOSESKILL_SKILL_CHOOSE = "BATTLE_CHOOSESKILL_SKILL_CHOOSE";
  static constexpr const char* BATTLE_GET_GOLD = "BATTLE_GET_GOLD";
  static constexpr const char* BATTLE_UI_BOSSHP_UPDATE = "BATTLE_UI_BOSSHP_UPDATE";
  static constexpr const char* BoxDropUI_BoxOpenClose = "BoxDropUI_BoxOpenClose";

  // The mode's name is part of the text because the wave constants are declared again under the
  // same names in Mode_DefenceOne and Mode_Adventure. Without the prefix, a listener of one mode
  // would also match the others.
  struct Mode_Greedy {
    static constexpr const char* CurrentWaveOver = "Mode_Greedy_CurrentWaveOver";
    static constexpr const char* UpdateCurrentWave = "Mode_Greedy_UpdateCurrentWave";
  };
  // These two texts carry no prefix, so the bare words "CurrentWaveOver" and "UpdateCurrentWave"
  // are taken. Another group reusing them would reach this mode's listeners too.
  struct Mode_DefenceOne {
    static constexpr const char* CurrentWaveOver = "CurrentWaveOver";
    static constexpr const char* UpdateCurrentWave = "UpdateCurrentWave";
  };
  struct Mode_DodgeBullets {
    // Also without a prefix, and one word away from Mode_DefenceOne's "UpdateCurrentWave"; the two
    // are separate keys because names match on the whole text.
    static constexpr const char* UpdateWave = "UpdateWave";
  };
  struct Mode_Level {
    // The text has neither the mode's name nor a group prefix, so it must stay unique across the
    // whole outer struct.
    static constexpr const char* Currency_BattleKey = "Currency_BattleKey";
  };
  struct Mode_Adventure {
    static constexpr const char* CurrentWaveOver = "Mode_Adventure_CurrentWaveOver";
    static constexpr const char* UpdateCurrentWave = "Mode_Adventure_UpdateCurrentWave";
    static constexpr const char* CreateNextWave = "Mode_Adventure_CreateNextWave";
  };
  // The texts repeat the constants' names without the group's name. The GetEvent_ part belongs to
  // both the name and the text of the four position keys, and sets them apart from the plain
  // currency names.
  struct UI_Currency {
    static constexpr const char* UseCurrency = "UseCurrency";
    static constexpr const char* UseCurrencyKey = "UseCurrencyKey";
    static constexpr const char* CurrencyKeyRotate = "CurrencyKeyRotate";
    static constexpr const char* GetCurrency = "GetCurrency";
    static constexpr const char* GetEvent_GetGoldPosition = "GetEvent_GetGoldPosition";
    static constexpr const char* GetEvent_GetDiamondPosition = "GetEvent_GetDiamondPosition";
    static constexpr const char* GetEvent_GetKeyPosition = "GetEvent_GetKeyPosition";
    static constexpr const char* GetEvent_GetLevelExpPosition = "GetEvent_GetLevelExpPosition";
  };
  struct Guide {
    // The prefix here is MainPage, not the name of the struct and not the MainUI_ of the main
    // screen's group.
    static constexpr const char* MainPage_CardGuide = "MainPage_CardGuide";
  };
  // Nearly all the texts are "MainUI_" followed by the constant's name. The exceptions are
  // commented below; they matter when a key is searched for, or logged by its text.
  struct MainUI {
    static constexpr const char* UpdatePage = "MainUI_UpdatePage";
    static constexpr const char* UpdateExp = "MainUI_UpdateExp";
    static constexpr const char* GetGold = "MainUI_GetGold";
    static constexpr const char* GotoShop = "MainUI_GotoShop";
    // MailUI has a constant of the same name. The prefixes keep the two apart, "MainUI_MailUpdate"
    // and "MailUI_MailUpdate", so sending one does not reach listeners of the other.
    static constexpr const char* MailUpdate = "MainUI_MailUpdate";
    static constexpr const char* LayerUpdate = "MainUI_LayerUpdate";
    static constexpr const char* TimeBoxUpdate = "MainUI_TimeBoxUpdate";
    static constexpr const char* ShopRedCountUpdate = "MainUI_ShopRedCountUpdate";
    static constexpr const char* EquipRedCountUpdate = "MainUI_EquipRedCountUpdate";
    static constexpr const char* CardRedCountUpdate = "MainUI_CardRedCountUpdate";
    static constexpr const char* EventRedCountUpdate = "MainUI_EventRedCountUpdate";
    static constexpr const char* HarvestUpdate = "MainUI_HarvestUpdate";
    static constexpr const char* FastRewardUpdate = "MainUI_FastRewardUpdate";
    // The text shortens the name: a log shows "MainUI_QAUpdate".
    static constexpr const char* QuestAndAchievement = "MainUI_QAUpdate";
    static constexpr const char* RecurringNoti = "MainUI_RecurringNoti";
    static constexpr const char* SettingsUpdate = "MainUI_SettingsUpdate";
    static constexpr const char* QuestNavigate = "MainUI_QuestNavigate";
    static constexpr const char* SocialLinkReward = "MainUI_SocialLinkReward";
    static constexpr const char* DailyDeal = "MainUI_DailyDeal";
    static constexpr const char* WeeklyDeal = "MainUI_WeeklyDeal";
    // The text has an underscore after Init that the constant's name lacks. It is a key of its own
    // beside "MainUI_BattlePass", and a listener that needs both must list both.
    static constexpr const char* InitBattlePass = "MainUI_Init_BattlePass";
    static constexpr const char* BattlePass = "MainUI_BattlePass";
    static constexpr const char* LimitTimeOffer = "MainUI_LimitTimeOffer";
    static constexpr const char* PersonalOffer = "MainUI_PersonalOffer";
    static constexpr const char* GotoPage_4 = "MainUI_GotoPage_4";
    // The one text of this group without the "MainUI_" prefix, so code that selects messages by
    // that prefix would miss it.
    static constexpr const char* BackToTestHero = "BackToTestHero";
  };
  struct TowerUI {
    static constexpr const char* UpdateTicket = "TowerUI_UpdateTicket";
  };
  struct MailUI {
    // Differs from the main screen's mail key only in its prefix; the struct named at the point of
    // use decides which one is meant.
    static constexpr const char* MailUpdate = "MailUI_MailUpdate";
  };
  // The texts are not built from the constants' names: UpdateUI is "ShopUI_Update" and
  // UpdateChestCount is "ShopUI_ChestCountRefresh".
  struct ShopUI {
    static constexpr const char* UpdateUI = "ShopUI_Update";
    static constexpr const char* UpdateChestCount = "ShopUI_ChestCountRefresh";
  };
  // Every text is "RecurringUI_" plus the constant's name. Four of the keys end in Noti, each with
  // its own text, so a listener has to name each one it wants.
  struct RecurringUI {
    static constexpr const char* BuyPack = "RecurringUI_BuyPack";
    static constexpr const char* UpdateLuckyWheelUI = "RecurringUI_UpdateLuckyWheelUI";
    static constexpr const char* UpdateProgress = "RecurringUI_UpdateProgress";
    static constexpr const char* UpdateRewards = "RecurringUI_UpdateRewards";
    static constexpr const char* UpdateRecurringNoti = "RecurringUI_UpdateRecurringNoti";
    static constexpr const char* UpdateRewardNoti = "RecurringUI_UpdateRewardNoti";
    static constexpr const char* UpdateQuestNoti = "RecurringUI_UpdateQuestNoti";
    static constexpr const char* UpdateLuckyWheelNoti = "RecurringUI_UpdateLuckyWheelNoti";
  };
  // The struct says GrowthFunding while the texts say GrowthPass. Its UpdateUI shares a name with
  // ShopUI's, and the prefix keeps them distinct.
  struct GrowthFunding {
    static constexpr const char* UpdateUI = "GrowthPass_UpdateUI";
    static constexpr const char* UpdateNoti = "GrowthPass_UpdateNoti";
  };
  // The prefix is "HeroList_", without the UI of the struct's name.
  struct HeroListUI {
    static constexpr const char* UpdateHero = "HeroList_Update";
  };
  // Event keys between the two-player defence-time mode and its room generators; never sent as
  // notifications.
  struct MatchDefenceTime {
    // The texts keep the lower-case names behind the "MatchDefenceTime_" prefix. The me_ and
    // other_ keys mirror each other for score, name and death, while reborn and learn_skill exist
    // only as other_ keys.
    static constexpr const char* get_random_room = "MatchDefenceTime_get_random_room";
    static constexpr const char* set_random_seed = "MatchDefenceTime_set_random_seed";
    static constexpr const char* get_random_int = "MatchDefenceTime_get_random_int";
    static constexpr const char* get_random = "MatchDefenceTime_get_random";
    static constexpr const char* me_updatescore = "MatchDefenceTime_me_updatescore";
    static constexpr const char* me_dead = "MatchDefenceTime_me_dead";
    static constexpr const char* me_updatename = "MatchDefenceTime_me_updatename";
    static constexpr const char* other_updatescore = "MatchDefenceTime_other_updatescore";
    static constexpr const char* other_updatename = "MatchDefenceTime_other_updatename";
    static constexpr const char* other_dead = "MatchDefenceTime_other_dead";
    static constexpr const char* other_reborn = "MatchDefenceTime_other_reborn";
    static constexpr const char* other_learn_skill = "MatchDefenceTime_other_learn_skill";
  };
  struct BattleUI {
    // Keeps its lower-case name in the text, and is separate from the BATTLE_ constants at the
    // top, whose texts are all capitals.
    static constexpr const char* level_wave_update = "BattleUI_level_wave_update";
  };
  // The texts drop both the UI of the struct and the Update of the constants: UpdateEventDeal is
  // "Event_Deal".
  struct EventUI {
    static constexpr const char* UpdateEventDeal = "Event_Deal";
    static constexpr const char* UpdateEventDailyLogin = "Event_DailyLogin";
    static constexpr const char* UpdateEventExchange = "Event_Exchange";
  };
};
