// The feedback page (74): the maker's feedback page in a web view. Once the page has loaded, the game
// hands it the player's identity as JSON through a script call; the page's "game" message is answered
// through another. Closing the window clears the web view's cache.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

namespace engine {
class WebView;
}

#define ReportUICtrl_FIELDS(F)             \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

class ReportUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(ReportUICtrl, ReportUICtrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // The player-info JSON, compact, its keys in a fixed order.
  std::string get_player_info() const;
  // Text as the inside of a single-quoted script string: quotes, backslashes and line ends escaped.
  static std::string EscapeForScript(const std::string& text);
  engine::WebView* mView() const { return view_.get(); }
  bool Loading() const { return pendingFrames_ >= 0; }

  float width = 0.0f;
  float height = 0.0f;
  std::string url;

 protected:
  void Update() override;

 private:
  void OnPageFinished();
  void OnMessage(const std::string& path, const std::string& score, const std::string& name);
  std::shared_ptr<engine::WebView> view_;  // made when the view is created (a template copy has none)
  int32_t pendingFrames_ = -1;  // frames until the page loads; -1: no load waits
};
