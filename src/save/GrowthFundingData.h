// The gem and shard funding passes of the main save file: a free and a premium reward per step, the gem
// pass one step per campaign chapter (paid once the chapter is passed), the shard pass one step per tower
// floor (paid once the floor is cleared). The premium side needs the pass, bought once with real money.
// Owned by LocalSave::SaveData; the funding window and the purchase grant call the claims.
#pragma once
#include <cstdint>
#include <map>

#include "src/save/GrowthFundingManager.h"
#include "src/save/SavedRecord.h"

class GrowthFundingManager::GemFundingProperty {
 public:
  bool freeRewardClaimed = false;
  bool premiumRewardClaimed = false;
  int32_t chapter = 0;

  // The chapter has been passed: it lies below the current (highest unlocked) chapter.
  bool canClaim() const;

  template <class V>
  void Fields(V& v) {
    v("freeRewardClaimed", freeRewardClaimed);
    v("premiumRewardClaimed", premiumRewardClaimed);
    v("chapter", chapter);
  }
};

class GrowthFundingManager::GemFundingData : public MainFileRecord {
 public:
  std::map<int32_t, GemFundingProperty> dataDic;  // chapter -> claim state
  bool passUnlocked = false;                      // the premium pass was bought

  // Adds a step for every GemFunding row the record lacks; steps whose row left the table stay.
  void InitData();
  // The stored step of that chapter; nullptr when the record has none.
  GemFundingProperty* GetGemGrowthProperty(int32_t chapter);
  void UnlockPass();
  // Some passed chapter still has its free reward, or (pass bought) its premium reward, to claim.
  bool rewardAvailable() const;
  // True when something was granted; refusals show their tip (a repeated claim none).
  bool OnClaimFreeReward(int32_t chapter);
  bool OnClaimPremiumReward(int32_t chapter);

  int32_t currentChapter() const;
  bool PassUnlocked() const { return passUnlocked; }

  template <class V>
  void Fields(V& v) {
    v("dataDic", dataDic);
    v("passUnlocked", passUnlocked);
    LocalSaveBase::Fields(v);
  }
};

class GrowthFundingManager::ShardFundingProperty {
 public:
  bool freeRewardClaimed = false;
  bool premiumRewardClaimed = false;
  int32_t level = 0;  // the tower floor

  // The floor has been cleared: it lies below the tower's current floor (the one to play next).
  bool canClaim() const;

  template <class V>
  void Fields(V& v) {
    v("freeRewardClaimed", freeRewardClaimed);
    v("premiumRewardClaimed", premiumRewardClaimed);
    v("level", level);
  }
};

class GrowthFundingManager::ShardFundingData : public MainFileRecord {
 public:
  std::map<int32_t, ShardFundingProperty> dataDic;  // floor -> claim state
  bool passUnlocked = false;

  void InitData();
  ShardFundingProperty* GetShardGrowthProperty(int32_t level);
  void UnlockPass();
  bool rewardAvailable() const;
  bool OnClaimFreeReward(int32_t level);
  // A step whose row pays a chosen hero shard opens the shard choice and returns false: the step is
  // marked claimed only once the player has chosen.
  bool OnClaimPremiumReward(int32_t level);
  // The chosen shard: count of it into the bag as one new item entry, shown in the reward window.
  void ExchangeSpecialShard(int32_t shardId, int32_t count);

  int32_t currentLevel() const;
  bool PassUnlocked() const { return passUnlocked; }

  template <class V>
  void Fields(V& v) {
    v("dataDic", dataDic);
    v("passUnlocked", passUnlocked);
    LocalSaveBase::Fields(v);
  }
};
