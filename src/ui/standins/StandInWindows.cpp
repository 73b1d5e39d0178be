#include <any>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"
#include "src/ui/standins/RegisterUiStandIns.h"

namespace {

engine::Text* TextAt(engine::GameObject* view, const char* path) {
  if (view == nullptr) return nullptr;
  engine::Transform* t = view->transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Runs the battle's loading at once, closes itself, then runs the two end actions.
class BattleLoadStandIn : public WindowMediator {
 public:
  BattleLoadStandIn() : WindowMediator("BattleLoadMediator", "StandIn/BattleLoadUIPanel") {}

 protected:
  void OnRegisterEvery() override {
    // Next frame: the window manager is still recording this opening.
    engine::Tweens::NewSequence().AppendInterval(0.0f).AppendCallback([] {
      std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(BattleLoadProxy::NAME);
      BattleLoadProxy::BattleLoadData data;
      if (proxy) {
        if (const auto* held = std::any_cast<BattleLoadProxy::BattleLoadData>(&proxy->Data)) data = *held;
      }
      if (data.LoadingDo) data.LoadingDo();
      WindowUI::CloseWindow(WindowID::WindowID_BattleLoad);
      if (data.LoadEnd1Do) data.LoadEnd1Do();
      if (data.LoadEnd2Do) data.LoadEnd2Do();
    }).SetUpdate(true);
  }
  void OnLanguageChange() override {}
};

// The battle screen until the battle is built: a notice and a button back to Main.
class BattleStandIn : public WindowMediator {
 public:
  BattleStandIn() : WindowMediator("BattleModuleMediator", "StandIn/BattleUIPanel") {}

 protected:
  void OnRegisterEvery() override {
    engine::GameObject* view = View();
    engine::Transform* button = view ? view->transform()->Find("Button_Main") : nullptr;
    if (ButtonCtrl* ctrl = button ? button->gameObject()->GetComponent<ButtonCtrl>() : nullptr) {
      ctrl->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Main); };
    }
  }
  void OnLanguageChange() override {}
};

// The currency bar: gold, gems and energy keys of the save.
class CurrencyStandIn : public WindowMediator {
 public:
  CurrencyStandIn() : WindowMediator("CurrencyModuleMediator", "StandIn/CurrencyUIPanel") {}

 protected:
  void OnRegisterEvery() override { Refresh(); }
  void OnLanguageChange() override { Refresh(); }

 private:
  void Refresh() {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (save == nullptr || save->GetUserInfo() == nullptr) return;
    if (engine::Text* t = TextAt(View(), "Gold/Text")) t->SetText(std::to_string(save->GetGold()));
    if (engine::Text* t = TextAt(View(), "Diamond/Text")) t->SetText(std::to_string(save->GetDiamond()));
    if (engine::Text* t = TextAt(View(), "Key/Text")) t->SetText(std::to_string(save->GetKey()));
  }
};

}  // namespace

void RegisterUiStandIns() {
  auto& registry = engine::ClassRegistry<WindowMediator>::Instance();
  // Register keeps the first class under a name: a real window registered before wins.
  registry.Register<BattleLoadStandIn>("BattleLoadMediator");
  registry.Register<BattleStandIn>("BattleModuleMediator");
  registry.Register<CurrencyStandIn>("CurrencyModuleMediator");
}
