// The one-time real-money pack sections of the shop page: when each is offered. A pack shows while its
// Shop row is not bought and the player's progress (or the starter-pack session) allows it.
#pragma once
#include <cstdint>
#include <string_view>

struct Shop;

// What the pack rules read of the player; taken from the save in the game.
struct ShopPackFacts {
  int32_t TotalStageCleared = 0;
  int32_t StaterPackSessionID = 0;
  bool BattlePassSeasonOpen = false;
  // The Shop row is bought for good.
  bool (*isPackPurchased)(int32_t id) = nullptr;

  static ShopPackFacts FromSave();
};

class ShopPackRules {
 public:
  // Not bought and cleared stages at least the row's ShowCond; false without a row (reported once).
  static bool ByProgress(const Shop* row, const ShopPackFacts& facts, std::string_view section);
  // Not bought and the row is the starter pack of this session.
  static bool BySession(const Shop* row, const ShopPackFacts& facts, std::string_view section);
  // The chapter offers: some row not bought with ShowCond at most the cleared stages.
  static bool AnyChapterOffer(const ShopPackFacts& facts);
  static bool BattlePass(const ShopPackFacts& facts);
};

class ShopOneStageDiscount {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneBeginnerPack {
 public:
  static constexpr const char* Product = "com.dorvelin.beginnerpack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneStaterPack {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneWarriorPack {
 public:
  static constexpr const char* Product = "com.dorvelin.warriorpack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneHeroPack {
 public:
  static constexpr const char* Product = "com.dorvelin.heropack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneMasteryPack {
 public:
  static constexpr const char* Product = "com.dorvelin.masterypack";
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
class ShopOneBattlePass {
 public:
  static bool hasPacked();
  static bool IsValid() { return hasPacked(); }
};
// The deal sections are offered whenever the store is ready.
class DailyDealUICtrl {
 public:
  static bool IsValid() { return true; }
};
class WeeklyDealUICtrl {
 public:
  static bool IsValid() { return true; }
};
