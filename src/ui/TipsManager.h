// The battle's toast queue: a toast shows at once when none is up, else waits; each waiting toast
// starts at the 3.2 s mark of the one before it. Toasts belong to the battle: Clear empties the queue
// when it ends. A single instance; main thread only.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/Ref.h"
#include "src/core/CInstance.h"

namespace engine {
class GameObject;
class RectTransform;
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
  // Where each toast shows (anchored y, design pixels) while no choice is open.
  static constexpr float kOneAt = -400.0f;
  static constexpr float kTwoAt = -200.0f;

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
  // An open choice (its cards and their names below `area`) that no toast may cover: a toast over it
  // moves just below it, or just above when the screen has no room below. None: toasts stay put.
  void KeepClearOf(engine::RectTransform* area);
  // Puts one toast at its own place (anchored y `home`), or off the kept-clear area inside the screen.
  // Each toast asks every frame: one shown before the choice opened moves too, and comes back after.
  void Place(engine::RectTransform* tip, float home) const;

  int32_t tipsCount = 0;
  std::deque<TipsData> mCacheList;

 private:
  TipsCtrl* GetTips(const char* prefab, float y);

  engine::Ref<engine::Object> mKeepClear;  // the area's RectTransform
};
