// The battle's toast queue: a toast shows at once when none is up, else waits; each waiting toast
// starts at the 3.2 s mark of the one before it. Toasts belong to the battle: Clear empties the queue
// when it ends. A single instance; main thread only.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "src/core/CInstance.h"

namespace engine {
class GameObject;
}
class TipsCtrl;

class TipsManager : public CInstance<TipsManager> {
 public:
  struct TipsData {
    std::string value1;
    std::string value2;
  };
  static constexpr const char* kTipsOne = "Game/UI/TipsOne";
  static constexpr const char* kTipsTwo = "Game/UI/TipsTwo";

  void Show(const std::string& value1, const std::string& value2);
  void ShowMust(const std::string& value1, const std::string& value2);
  void ShowSkill(int32_t skillId);
  // Bypasses the queue and the count.
  void ShowFullRecharge();
  void CanShowNext();
  void Clear();
  TipsCtrl* GetTipsOne();
  TipsCtrl* GetTipsTwo();
  void Cache(engine::GameObject* o);

  int32_t tipsCount = 0;
  std::deque<TipsData> mCacheList;

 private:
  TipsCtrl* GetTips(const char* prefab, float y);
};
