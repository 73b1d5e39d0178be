// The design constants by name: each getter reads one Logic row (LogicModel), so that no other code
// writes a Logic id. Three energy-key constants can be overridden by the downloaded settings document
// "game_config.json". Also holds the map modifiers of the current battle room. Static, main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/EntityAttributeBase.h"

class GameConfig {
 public:
  static constexpr int32_t HeroModeStage = 10;
  static constexpr int32_t HPItemCount = 4;

  // The map modifiers of the room the hero is in. Made once and rebuilt at each room.
  class MapGoodData {
   public:
    std::vector<std::string> attributes;             // the room's map attribute strings
    EntityAttributeBase::ValueFloatBase HPAddPercent;  // "HPAdd%" of the room: 5000 (50 %) adds 0.5
    EntityAttributeBase::ValueBase TrapHit;          // trap damage: the base count raised by "TrapHit%"
    int64_t StandardDefence = 0;

    // Rebuilds the modifiers for the current room; the room generator calls it on entering a room.
    // Both percentages start from nothing at each room, so a modifier lasts for its own room only.
    void Init();
    // Heals are multiplied by (1 + this).
    float GetHPAddPercent() const { return HPAddPercent.Value; }
    // HP one trap hit takes from the hero.
    int64_t GetTrapHit() const { return TrapHit.Value; }
    int64_t GetStandardDefence() const { return StandardDefence; }
  };

  // LogicModel.GetValue<T>(id) of the Logic model; 0 for an id without a row.
  template <typename T>
  static T GetValue(int32_t id);

  // The settings document's whole-number value of name. Reads the document first when none is held.
  // False (result 0) without a document, without the key, or when the value is not a 32-bit whole number
  // (reported).
  static bool TryGet_Game(const std::string& name, int32_t& result);
  // Reads "game_config.json" through the file utilities unless a document is held. A text that is not a
  // JSON object is dropped and its download tag cleared.
  static void Init_Game();
  static void Init() {}
  static MapGoodData& MapGood();
  // 1 + ((RoomID - 1) / 10) % 4: rooms 1-10 give 1, 11-20 give 2, ... 41-50 give 1 again.
  static int32_t GetMapStyleID(int32_t RoomID) { return 1 + (RoomID - 1) / 10 % 4; }

  static int64_t GetDefaultDiamond();        // gems of a new account (1)
  static int64_t GetDefaultCoin();           // gold of a new account (2)
  static int32_t GetSocialLinkReward();      // gems per social-network link (3)
  static bool GetCanOpenRateUI();            // the saved open counter equals Logic 10
  static bool GetFirstDeadRecover();         // a d100 draw below Logic 20: the hero survives a lethal hit
  static float GetArrowEject();              // hit and speed factor at each eject (30)
  static float GetReboundHit();              // hit factor of the hero's bullets at each wall rebound (40)
  static float GetReboundSpeed();            // speed factor at the first wall rebound (41)
  static int32_t GetDemonMin();              // lowest demon-encounter ratio (60)
  static int32_t GetDemonPerHit();           // demon ratio lost per HP loss (61)
  static int32_t Get100AttackValue();        // (70)
  static int32_t Get100HPValue();            // (71)
  static float GetCoin1Wave();               // (80)
  static int32_t GetFirstShopStartStage();   // (90)
  static int32_t GetRebornCount();           // revives in a chapter or daily battle (91)
  static int32_t GetRebornDiamond();         // gem price of the next revive: Logic 92 + revives used
  static bool GetOpenArtifact();             // the account level reaches Logic 100
  static int32_t GetOpenArtifactRequirement();  // that level (100)
  static int32_t GetEquipGuide_alllayer();   // guided layers before a beginner gets equipment (120)
  static float GetEquipDropMaxRate();        // cap of the accumulated equipment-drop chance (130)
  static int32_t GetHarvestMaxDay();         // days idle rewards accumulate at most (140)
  static int16_t GetKeyTrustCount();         // energy keys that may be spent offline (150)
  static int32_t GetMaxKeyCount();           // energy-key cap: 1001, plus 1044 with the battle pass
  static int32_t GetMaxKeyStartCount();      // keys of a new account: "key_max_start", else 2 x Logic 1001
  static int32_t GetKeyRecoverTime();        // seconds per key: "key_recover_second", else Logic 1002
  static int32_t GetModeLevelKey();          // keys a chapter run costs (1003)
  static int32_t GetAdKeyCount();            // keys per rewarded video: "ad_key_max", else Logic 1004; kept once 1 or more
  static int32_t GetBoxDropGold();           // (1011)
  static int32_t GetBoxChooseGold(int32_t type);   // chest price by time-box type (1023 large, 1026 normal)
  static int64_t GetBoxChooseTime(int32_t type);   // free-opening interval, Logic type + 10
  static int32_t GetTimeBoxTime(int32_t type);     // the same interval as the shop reads it
  static float GetEquipUpgradeSellRatio();   // (1041)
  static float GetEquipOneRatio();           // (1042)
  static int32_t GetKeyBuyDiamond();         // gem price of buying energy keys (1043)
  static int32_t GetTrapHitBase();           // trap damage base (2001), plus the daily stat's ratio in daily mode
  static int32_t GetEquipUnlockTalentLevel();     // talent draws that unlock equipment drops (3001)
  static int32_t GetEquipExpUnlockTalentLevel();  // talent draws that unlock equipment-experience drops (3002)
  static int32_t BattleAdUnlockTalentLevel();     // talent draws that allow the in-battle video (3003)
  static int32_t GetTowerMaxTicketCount();   // tower tickets, start and daily refill (4001)
  static int32_t GetTowerUnlockStageCount(); // (4002)
  static int32_t GetTowerTotalAdsPerDay();   // (4003)
  static int32_t GetTowerTicketAdsGain();    // tower tickets per rewarded video (4004)
  static int32_t GetTowerFullTickerPriceInDiamond();  // gem price of a full ticket refill (4005)
  static int32_t GetEndlessRebornCount();    // revives in the endless daily mode (5001)
  static int32_t GetDefenseMaxPoint();       // build points of the defence map editor (6001)
  static int32_t GetDefenseTileCost();       // (6002)
  static int32_t GetDefenseWaterCost();      // (6003)
  static int32_t GetLuckyWheelTicketPrice();    // (7001)
  static int32_t GetLuckyWheelTicketx5Price();  // (7002)

  // Forgets the settings document and the kept ad-key count (tests start each case from nothing).
  static void ResetSettingsForTest();
};
