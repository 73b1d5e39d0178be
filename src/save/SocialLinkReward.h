// Which social-link rewards have been paid: a one-time gem reward for the first press of the chat-room
// (key 2) and social-group (key 3) buttons. Key 1, the social-network page, pays nothing.
#pragma once
#include <cstdint>
#include <map>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class LocalSave::SocialLinkReward : public MainFileRecord {
 public:
  SocialLinkReward() : rewardDic{{1, false}, {2, false}, {3, false}} {}

  std::map<int32_t, bool> rewardDic;  // link key -> paid

  // Pays a paying link's reward (keys 2 and 3) on the press alone, once per key.
  void SendReward(int key);
  // Rewards still waiting: keys 2 and 3 not yet paid.
  int32_t hasRewardAvailable() const;
  // True while the key's reward is NOT yet paid.
  bool checkRewardClaimed(int key) const;

  template <class V>
  void Fields(V& v) {
    v("rewardDic", rewardDic);
    LocalSaveBase::Fields(v);
  }
};
