// The battle page's window controllers, registered apart from its widgets and pages (in
// RegisterBattlePage.cpp) so that neither file builds every class of the page.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BodyMask.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/ChallengeUICtrl.h"
#include "src/screens/main/NextChapterUICtrl.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListUICtrl.h"
#include "src/screens/main/UnlockStageLevelCtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/screens/main/UnlockStageUICtrl.h"
#include "src/screens/shop/GoldBuyUICtrl.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/screens/shop/PurChaseOKUICtrl.h"
#include "src/screens/shop/ShopOneDiamond.h"
#include "src/screens/shop/ShopSingleUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/RedNodeCtrl.h"

using engine::ComponentTypes;

// Enters the chapter windows' components, each as a pair of type name and field reader. It takes
// no window registry, so the mediators of these windows have to be registered elsewhere.
// RegisterBattlePage.h doesn't declare this function or the one below: a caller needs its own
// declaration, and after a change of name or parameters a stale one still compiles and fails only
// at link time.
void RegisterBattlePageChapterWindows() {
  ComponentTypes::Register<StageListOneCtrl>("StageListOneCtrl", &StageListOneCtrl::ReadFields);
  // This picker is a ScrollIntCtrl over StageListOneCtrl, so the card type registered above
  // belongs with it: drop or rename one and the other must be looked at too.
  ComponentTypes::Register<ScrollIntStageListCtrl>("ScrollIntStageListCtrl", &ScrollIntStageListCtrl::ReadFields);
  ComponentTypes::Register<StageListUICtrl>("StageListUICtrl", &StageListUICtrl::ReadFields);
  ComponentTypes::Register<UnlockStageLevelCtrl>("UnlockStageLevelCtrl", &UnlockStageLevelCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageSkillOneCtrl>("UnlockStageSkillOneCtrl", &UnlockStageSkillOneCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageSkillCtrl>("UnlockStageSkillCtrl", &UnlockStageSkillCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageUICtrl>("UnlockStageUICtrl", &UnlockStageUICtrl::ReadFields);
  ComponentTypes::Register<NextChapterUICtrl>("NextChapterUICtrl", &NextChapterUICtrl::ReadFields);
  // From here on the classes come from the shop folder's headers. They are entered here and not
  // left to RegisterShopScreens, which RegisterScreensMain calls after the battle page.
  ComponentTypes::Register<KeyBuyUICtrl>("KeyBuyUICtrl", &KeyBuyUICtrl::ReadFields);
  ComponentTypes::Register<GoldBuyUICtrl>("GoldBuyUICtrl", &GoldBuyUICtrl::ReadFields);
  ComponentTypes::Register<ShopSingleUICtrl>("ShopSingleUICtrl", &ShopSingleUICtrl::ReadFields);
  ComponentTypes::Register<PurChaseOKUICtrl>("PurChaseOKUICtrl", &PurChaseOKUICtrl::ReadFields);
  ComponentTypes::Register<ShopOneDiamond>("ShopOneDiamond", &ShopOneDiamond::ReadFields);
  ComponentTypes::Register<ShopItemDiamond>("ShopItemDiamond", &ShopItemDiamond::ReadFields);
}


// Does the same for the Active and Challenge windows, again without a registry and so without
// mediators. The name is plain text beside the class: renaming a class leaves the string as it
// was, and whatever looks the component up by name depends on that string. The template argument
// and the reader must name the same class, so a copied line needs all three places changed.
void RegisterBattlePageActivityWindows() {
  ComponentTypes::Register<ActiveOneCtrl>("ActiveOneCtrl", &ActiveOneCtrl::ReadFields);
  ComponentTypes::Register<ScrollIntActiveCtrl>("ScrollIntActiveCtrl", &ScrollIntActiveCtrl::ReadFields);
  ComponentTypes::Register<ActiveDiffCtrl>("ActiveDiffCtrl", &ActiveDiffCtrl::ReadFields);
  ComponentTypes::Register<ActiveInfoCtrl>("ActiveInfoCtrl", &ActiveInfoCtrl::ReadFields);
  ComponentTypes::Register<ActiveUICtrl>("ActiveUICtrl", &ActiveUICtrl::ReadFields);
  ComponentTypes::Register<ChallengeOneCtrl>("ChallengeOneCtrl", &ChallengeOneCtrl::ReadFields);
  ComponentTypes::Register<ChallengeConditionOneCtrl>("ChallengeConditionOneCtrl", &ChallengeConditionOneCtrl::ReadFields);
  ComponentTypes::Register<ChallengeConditionUICtrl>("ChallengeConditionUICtrl", &ChallengeConditionUICtrl::ReadFields);
  ComponentTypes::Register<ChallengeInfoCtrl>("ChallengeInfoCtrl", &ChallengeInfoCtrl::ReadFields);
  ComponentTypes::Register<ChallengeUICtrl>("ChallengeUICtrl", &ChallengeUICtrl::ReadFields);
}
