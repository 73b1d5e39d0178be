// The base of every window's mediator: named after its class, it loads its view from "UIPanel/" once and
// reuses it on every later opening, places it in its layer (inside the animated pop-up frame for pop-up
// windows) and routes notifications to its hooks. A new mediator is made per opening; the views stay in
// a process-wide cache until the window manager's trimmer destroys them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/ui/FrontEventCtrl.h"
#include "src/ui/Mediator.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class WindowMediator : public Mediator {
 public:
  enum class LayerType : int32_t {
    eRoot = 0,
    eInGame = 1,
    eInGame2 = 2,
    eFront = 3,
    eFrontEvent = 4,
    eFront2 = 5,
    eFront3 = 6,
    eFrontMask = 7,
    eFrontNet = 8,
  };
  struct WindowCacheData {
    std::string name;
    engine::Ref<engine::GameObject> obj;
    float lasttime = 0.0f;  // real seconds since start-up at the last opening
    std::string path;       // the resource path of the view's template
  };
  static constexpr const char* PopUpParentPath = "UIPanel/ACommon/PopUpParent";
  static constexpr float PopHideSeconds = 0.15f;

  WindowMediator(std::string className, std::string path);

  std::vector<std::string> ListNotificationInterests() override;
  void HandleNotification(const Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  // The anchor of the layer of the window registered under the name; none for a missing anchor.
  static engine::Transform* GetParent(const std::string& name);
  static void RemoveCache(const std::string& name);
  // The view cache in insertion order (the trimmer walks it so).
  static const std::vector<WindowCacheData>& CacheList() { return mCacheUIPanel; }
  static void ResetForTest();
  // Reads the templates of views about to be opened ahead of their first opening, one a frame on the
  // unscaled clock, so that the opening frame only clones them: for the frames a loading cover hides.
  // A template read already, or one whose window keeps its view in the cache (its opening clones
  // nothing), is not queued; a missing one is reported when its turn comes.
  static void WarmTemplates(const std::vector<std::string>& resourcePaths);
  // The same for atlases the windows' code asks for by name (the skill icons of the level-up choice).
  static void WarmAtlases(const std::vector<std::string>& atlasNames);
  // The templates and atlases still waiting to be read.
  static size_t WarmingCount() { return mWarming.size(); }
  // The font sizes the read templates' texts are shown at are readied for drawing beside them, within a
  // small budget a frame: the font sizes still waiting.
  static size_t WarmingFontCount() { return mWarmFonts.size(); }
  // Real seconds since start-up, the clock of the cache's ages; a test may set its own.
  static float Now() { return NowSource ? NowSource() : RealNow(); }
  static inline float (*NowSource)() = nullptr;

  void WindowShowUI(bool show);
  engine::Sequence GetSeq();
  void ClearSeq();
  engine::GameObject* View() const { return _WindowView.get(); }
  engine::GameObject* PopupParent() const { return _popupparent.get(); }

  std::string UIPath;

 protected:
  virtual std::vector<std::string> OnListNotificationInterests() { return {}; }
  virtual void OnRemoveAfter() {}
  virtual void OnRegisterBefore() {}
  virtual void OnRegisterOnce() {}
  virtual void OnRegisterEvery() {}
  virtual void OnHandleNotification(const Notification& notification) {}
  virtual void OnShowWindow() {}
  virtual void OnLanguageChange() = 0;

  engine::Ref<engine::GameObject> _popupparent;
  engine::Ref<FrontEventCtrl> mFrontEventCtrl;
  engine::Ref<engine::GameObject> _WindowView;

 private:
  static float RealNow();
  static WindowCacheData* FindCache(const std::string& name);
  static inline std::vector<WindowCacheData> mCacheUIPanel;
  static inline std::map<std::string, engine::Ref<FrontEventCtrl>> mFrontEventList;
  static inline std::map<std::string, engine::Sequence> mSequences;
  static void WarmNext();
  static void Warm(std::string resourcePath);
  static void WarmFontsOf(const engine::GameObject& view);
  static inline std::vector<std::string> mWarming;  // resource paths in reading order
  static inline std::vector<std::string> mWarmed;   // templates read by the warming (kept for the run)
  // Font sizes as size * 2 + bold: waiting to be warmed, and warmed already (never queued again).
  static inline std::vector<int32_t> mWarmFonts;
  static inline std::vector<int32_t> mFontsWarmed;
  static inline engine::Tween mWarmTick;
  // What every size is warmed with: the characters the texts of the current language use most.
  static const std::string& WarmLetters();
  static inline std::string mWarmLetters;
};
