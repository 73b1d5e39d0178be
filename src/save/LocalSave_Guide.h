// Tutorial and gift-code records of "localsave.txt" (the social-link and daily-login records have files
// of their own). The tutorial record keeps the opened-systems mask and the guide steps the save's own
// rules read and change; the gift-code record lists the codes this save has redeemed on the server.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/NetResponse.h"
#include "src/save/SavedRecord.h"
#include "src/save/DailyLoginRewardData.h"
#include "src/save/SocialLinkReward.h"

namespace engine {
class RectTransform;
}

class LocalSave::GuideData : public MainFileRecord {
 public:
  static constexpr int32_t GAME_SYSTEM_DIAMONDBOX = 1;  // bit of the gem-chest system

  int32_t mArtifact = 0;          // 1 once the artifact guide has ended
  int32_t mDiamondBox = 0;        // free-chest guide step: 0 shop tab, 1 chest, 2 done
  int64_t mGameSystemMask = 0;    // opened game systems, one bit each

  // Bit index of the mask; false outside the mask's digits.
  bool is_system_open(int32_t index) const;
  // Opens the gem-chest system once: sets its bit, saves, starts both gem chests' refill periods now and
  // tells the server (its answer is ignored).
  void check_diamondbox_first_open();
  // The mask of the server's log-in answer; saved.
  void SetGameSystemMask(int64_t mask);

  // The free-chest guide: shows its overlay over rect and answers true only at its current step index
  // (0 the shop tab, 1 the chest) while a free normal gem chest waits.
  bool CheckDiamondBox(engine::RectTransform* rect, int32_t index);
  // remove(), then the overlay over rect.
  void create_mask(engine::RectTransform* rect);
  // Takes the overlay away.
  void remove();
  // Moves the free-chest guide one step on: only the next step's index is taken; saved.
  void SetGuideBoxIndex(int32_t index);
  // The artifact guide may start: artifacts open, the free-chest guide done, the artifact guide not yet
  // run, and an artifact unlocked (the worn one included).
  bool ArtifactGetCanHaveGuide();
  // Tells the server that a system opened (queued to be delivered); the answer goes to callback.
  void send_system_open(int32_t index, std::function<void(const NetResponse& response)> callback);

  template <class V>
  void Fields(V& v) {
    v("mArtifact", mArtifact);
    v("mDiamondBox", mDiamondBox);
    v("mGameSystemMask", mGameSystemMask);
    LocalSaveBase::Fields(v);
  }
};

class LocalSave::GiftCodeLocalData : public MainFileRecord {
 public:
  std::vector<std::string> UsedGiftcode;  // redeemed codes in upper case, in the order redeemed

  // The list holds exactly that text.
  bool AlreadyUsed(const std::string& code) const;
  // Appends the code and saves.
  void SaveUsedGiftCode(const std::string& code);

  template <class V>
  void Fields(V& v) {
    v("UsedGiftcode", UsedGiftcode);
    LocalSaveBase::Fields(v);
  }
};


