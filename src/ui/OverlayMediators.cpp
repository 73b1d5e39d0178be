// The input mask and the loading overlay: full-screen views that catch every touch while open.
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/ui/RegisterUiWindows.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/WindowMediator.h"

namespace {

// Ties the names of the overlay and message windows to the panels they show, and makes them
// creatable by name. Each class passes its own name and its panel's name to its base and adds
// little else; RegisterUiWindows then enters them all in the registry. The mask alone acts on
// registration, moving its view to the end of its siblings.
class MaskModuleMediator : public WindowMediator {
 public:
  MaskModuleMediator() : WindowMediator("MaskModuleMediator", "MaskUIPanel") {}

 protected:
  // Over every other view of its layer, whichever opened last.
  void OnRegisterEvery() override {
    if (_WindowView) _WindowView->transform()->SetAsLastSibling();
  }
  void OnLanguageChange() override {}
};

// Does not reorder its view as the mask does, so its place among its siblings is left to the base
// class.
class LoadingModuleMediator : public WindowMediator {
 public:
  LoadingModuleMediator() : WindowMediator("LoadingModuleMediator", "LoadingUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

// The message windows: everything is done by their view controllers.
class PopWindowMediator : public MediatorBase {
 public:
  PopWindowMediator() : MediatorBase("PopWindowMediator", "PopWindowUIPanel") {}
};

class PopWindowOneMediator : public MediatorBase {
 public:
  PopWindowOneMediator() : MediatorBase("PopWindowOneMediator", "PopWindowOneUIPanel") {}
};

// The fading and the message are in NetDoingUICtrl; this class only names the window and its
// panel.
class NetDoingMediator : public MediatorBase {
 public:
  NetDoingMediator() : MediatorBase("NetDoingMediator", "NetDoingUIPanel") {}
};

class ConfirmPopupMediator : public MediatorBase {
 public:
  ConfirmPopupMediator() : MediatorBase("ConfirmPopupMediator", "ConfirmPopupUIPanel") {}
};

}  // namespace

// Each registered string repeats the name its class passes to its constructor, so a rename has to
// change both. The currency and reward windows are added through their own functions into the same
// registry.
void RegisterUiWindows(engine::ClassRegistry<WindowMediator>& registry) {
  registry.Register<MaskModuleMediator>("MaskModuleMediator");
  registry.Register<LoadingModuleMediator>("LoadingModuleMediator");
  registry.Register<PopWindowMediator>("PopWindowMediator");
  registry.Register<PopWindowOneMediator>("PopWindowOneMediator");
  registry.Register<NetDoingMediator>("NetDoingMediator");
  registry.Register<ConfirmPopupMediator>("ConfirmPopupMediator");
  RegisterCurrencyWindows(registry);
  RegisterRewardWindows(registry);
}
