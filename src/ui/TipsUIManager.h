// The floating tips over every screen, on the front tips layer: one reused tip object per distinct
// text (it keeps the colour it was first shown in), the back key's one-second hint, tips for server
// status codes and the small information box. A single instance for the whole run; main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "src/core/CInstance.h"
#include "src/core/FormatArg.h"
#include "src/ui/ETips.h"

class TipsUICtrl;
class TipsWindowUICtrl;

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine



class TipsUIManager : public CInstance<TipsUIManager> {
 public:
  static constexpr const char* kTipsPrefab = "Game/UI/TipsUIOne";
  static constexpr const char* kWindowPrefab = "Game/UI/TipsWindowUIOne";
  // The back key's hint, shown at 0.12 of the screen height.
  static constexpr const char* kQuitHint = "再按一次退出游戏";
  static constexpr float kQuitHintHeight = 0.12f;

  // A tip of the text in white.
  void Show(const std::string& text);
  // Nothing for Tips_NetError; else the member's text in white.
  void Show(ETips type, const std::vector<FormatArg>& args);
  // The language text whose id is the member's name (a value without a member: its digits).
  void Show(ETips type, engine::Color color, const std::vector<FormatArg>& args);
  // The tip of a server status code for a request kind (1 mail, 1..3 the currency asked for).
  void ShowCode(int16_t code, int16_t type);
  // The potion text of the id in its quality's colour; a quality outside 0..9 is reported and white.
  void ShowPotion(int32_t id, int32_t quality);
  // The one-second tip centred at world height y (not one per text; hidden ones are reused).
  void Show(const std::string& text, float y);
  void ShowQuitHint();
  void ShowWindow(const std::string& tittle, const std::string& message, const std::shared_ptr<const engine::Sprite>& sprite);
  TipsUICtrl* ShowInternal(const std::string& text, engine::Color color);
  void Cache(engine::GameObject* o);
  void Clear() {}

  // The tip kept for a text (nullptr when none was shown yet), and how many texts have one.
  TipsUICtrl* Find(const std::string& text) const;
  size_t TipCount() const { return mList.size(); }
  size_t OneSecondTipCount() const { return mOneSecond.size(); }
  TipsWindowUICtrl* Window() const;
  // Forgets every tip object (tests that clear the scene).
  void ResetForTest();

 private:
  std::map<std::string, engine::Ref<TipsUICtrl>> mList;
  std::vector<engine::Ref<TipsUICtrl>> mOneSecond;
  engine::Ref<TipsWindowUICtrl> tipsWindowUIOne;
};
