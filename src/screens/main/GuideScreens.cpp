/*
 * Registers the tutorial's window and view components, and installs the callbacks through which
 * the save, the battle run and the UI reach the guide manager. Those callbacks ask the given
 * function for the manager at the moment of the call, so they can be installed before one exists
 * and then do nothing or answer 0 or false. The free-chest overlay needs no manager: it lives in
 * one static reference that its create and remove callbacks share.
 */
#include "src/screens/main/GuideScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/BattleLinks.h"
#include "src/save/SaveLinks.h"
#include "src/screens/main/GuideArrowCtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/GuideUICtrl.h"
#include "src/ui/HighLightMask.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/UiLinks.h"

using engine::ComponentTypes;

namespace {

class GuideModuleMediator : public MediatorBase {
 public:
  GuideModuleMediator() : MediatorBase("GuideModuleMediator", "GuideUIPanel") {}
};

// The free-chest guide's overlay (LocalSave.GuideData's gCtrl), kept here for the save.
engine::Ref<GuideOneCtrl>& FreeChestMask() {
  static engine::Ref<GuideOneCtrl> mask;
  return mask;
}

void RemoveFreeChestMask() {
  // The whole overlay object is destroyed, not just its component, and the reference is then
  // cleared, so a repeated call does nothing.
  if (GuideOneCtrl* mask = FreeChestMask().get()) engine::Object::Destroy(mask->gameObject());
  FreeChestMask() = nullptr;
}

}  // namespace

void RegisterGuideScreens(engine::ClassRegistry<WindowMediator>& windows) {
  ComponentTypes::Register<GuideUICtrl>("GuideUICtrl");
  ComponentTypes::Register<GuideNoMaskCtrl>("GuideNoMaskCtrl");
  // Only the overlay and the arrow pass a field reader; the two components above declare no view
  // fields.
  ComponentTypes::Register<GuideOneCtrl>("GuideOneCtrl", &GuideOneCtrl::ReadFields);
  ComponentTypes::Register<GuideArrowCtrl>("GuideArrowCtrl", &GuideArrowCtrl::ReadFields);
  windows.Register<GuideModuleMediator>("GuideModuleMediator");
}

void InstallGuideLinks(std::function<GuideManager*()> guide) {
  // The save's triggers reach a guide only once the first Init has made the guides.
  auto guides = [guide]() -> GuideManager* {
    // Calling an empty std::function throws, so the function is tested before the manager it
    // returns.
    GuideManager* g = guide ? guide() : nullptr;
    return g != nullptr && g->HasGuides() ? g : nullptr;
  };
  SaveLinks& save = SaveLinks::Get();
  save.StartCardGuide = [guides] {
    if (GuideManager* g = guides()) g->mCard.StartGuide();
  };
  save.StartEquipGuide = [guides] {
    if (GuideManager* g = guides()) g->mEquip.StartGuide();
  };
  save.StartHeroGuide = [guides] {
    if (GuideManager* g = guides()) g->mHero.StartGuide();
  };
  // This goes through the unfiltered function: Init is what makes HasGuides true, so behind that
  // test the first Init could never run.
  save.GuideInit = [guide] {
    if (GuideManager* g = guide ? guide() : nullptr) g->Init();
  };
  save.EquipGuideProcess = [guides] {
    GuideManager* g = guides();
    // The answer 0 means idle as well as no guides yet; a caller cannot tell the two apart.
    return g != nullptr ? g->mEquip.process : 0;
  };
  save.CreateGuideMask = [](engine::RectTransform* target) {
    // The previous overlay is removed first, so at most one is held here. When Create fails, the
    // reference simply stays empty.
    RemoveFreeChestMask();
    FreeChestMask() = GuideOneCtrl::Create(target);
  };
  save.RemoveGuideMask = [] { RemoveFreeChestMask(); };

  BattleLinks& run = BattleLinks::Get();
  run.GuideBattleNext = [guide] {
    if (GuideManager* g = guide ? guide() : nullptr) g->GuideBattleNext();
  };

  UiLinks::Get().BattleNeedGuide = [guide] {
    GuideManager* g = guide ? guide() : nullptr;
    // Without a manager the answer is false, although the manager's own flag starts out true.
    return g != nullptr && g->bBattleNeedGuide;
  };
}
