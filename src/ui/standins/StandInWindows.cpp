/*
 * Fills in for the currency bar when no other class holds its mediator name. The registered class
 * has two hooks, one on registering and one on language change, and both go through Refresh, which
 * copies three amounts from the save into the view's texts.
 */
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"
#include "src/ui/standins/RegisterUiStandIns.h"

namespace {

// Null for a missing view, path or Text component, so Refresh skips that one label and still fills
// the others.
engine::Text* TextAt(engine::GameObject* view, const char* path) {
  if (view == nullptr) return nullptr;
  engine::Transform* t = view->transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// The currency bar: gold, gems and energy keys of the save.
class CurrencyStandIn : public WindowMediator {
 public:
  CurrencyStandIn() : WindowMediator("CurrencyModuleMediator", "StandIn/CurrencyUIPanel") {}

 protected:
  void OnRegisterEvery() override { Refresh(); }
  void OnLanguageChange() override { Refresh(); }

 private:
  // Without a save or its user info this returns before touching the view, and the texts stay as
  // they were.
  void Refresh() {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (save == nullptr || save->GetUserInfo() == nullptr) return;
    if (engine::Text* t = TextAt(View(), "Gold/Text")) t->SetText(std::to_string(save->GetGold()));
    if (engine::Text* t = TextAt(View(), "Diamond/Text")) t->SetText(std::to_string(save->GetDiamond()));
    if (engine::Text* t = TextAt(View(), "Key/Text")) t->SetText(std::to_string(save->GetKey()));
  }
};

}  // namespace

void RegisterUiStandIns(Registries& registries) {
  // A real window registered before wins; the stand-in only fills a name nothing has taken.
  if (!registries.windows.Has("CurrencyModuleMediator")) registries.windows.Register<CurrencyStandIn>("CurrencyModuleMediator");
}
