/*
 * Ties the names of the card, artifact and hero screens to their classes. RegisterHeroCardScreens
 * is the way in: it registers the card components and their mediator, then calls the artifact and
 * hero helpers with the same registries. View components go to the shared ComponentTypes table
 * together with the function that reads their fields, while mediators go to the window table
 * passed in by the caller. The mediators hold no logic of their own: they give the base a name and
 * a panel, and two of them also list a notification they want.
 */
#include "src/screens/hero/RegisterHeroCardScreens.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/core/Registries.h"
#include "src/screens/hero/ArtifactScreens.h"
#include "src/screens/hero/CardLevelUpUICtrl.h"
#include "src/screens/hero/CardOneCtrl.h"
#include "src/screens/hero/CardUICtrl.h"
#include "src/screens/hero/CardUIWidgets.h"
#include "src/screens/hero/CharUIHeroCtrl.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/hero/HeroUpgradeWindows.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

// The name given to the base is repeated as the key in the window table below, so a rename has to
// change both places.
class CardLevelUpMediator : public MediatorBase {
 public:
  CardLevelUpMediator() : MediatorBase("CardLevelUpMediator", "CardLevelUpUIPanel") {}
};

// The four artifact panels are named with the "Artifact/" folder in front, unlike the card panel
// above, so the folder is part of the panel name.
class ArtifactListMediator : public MediatorBase {
 public:
  ArtifactListMediator() : MediatorBase("ArtifactListMediator", "Artifact/ArtifactListUIPanel") {}
};
class ArtifactInfoMediator : public MediatorBase {
 public:
  ArtifactInfoMediator() : MediatorBase("ArtifactInfoMediator", "Artifact/ArtifactInfoUIPanel") {}

 protected:
  // This is the only artifact mediator here that lists a notification; the other three keep
  // whatever the base returns.
  std::vector<std::string> OnListNotificationInterests() override { return {"MainUI_EquipRedCountUpdate"}; }
};
class ArtifactUpgradeMediator : public MediatorBase {
 public:
  ArtifactUpgradeMediator() : MediatorBase("ArtifactUpgradeMediator", "Artifact/ArtifactUpgradeUIPanel") {}
};
class ArtifactReviewMediator : public MediatorBase {
 public:
  ArtifactReviewMediator() : MediatorBase("ArtifactReviewMediator", "Artifact/ArtifactReviewUIPanel") {}
};

// Registers the artifact components first and then their mediators. Nothing is opened here: each
// call only adds an entry under a name.
void RegisterArtifactScreens(Registries& registries) {
  // The template argument, the name and the ReadFields pointer must all speak of one class; a line
  // copied for a new component needs all three changed.
  ComponentTypes::Register<ArtifactTierVO>("ArtifactTierVO", &ArtifactTierVO::ReadFields);
  ComponentTypes::Register<ArtifactListItemVO>("ArtifactListItemVO", &ArtifactListItemVO::ReadFields);
  ComponentTypes::Register<ArtifactInfoUICtrl>("ArtifactInfoUICtrl", &ArtifactInfoUICtrl::ReadFields);
  ComponentTypes::Register<ArtifactReviewUICtrl>("ArtifactReviewUICtrl", &ArtifactReviewUICtrl::ReadFields);
  ComponentTypes::Register<ArtifactListUICtrl>("ArtifactListUICtrl", &ArtifactListUICtrl::ReadFields);
  ComponentTypes::Register<ArtifactUpgradeUICtrl>("ArtifactUpgradeUICtrl", &ArtifactUpgradeUICtrl::ReadFields);
  registries.windows.Register<ArtifactListMediator>("ArtifactListMediator");
  registries.windows.Register<ArtifactInfoMediator>("ArtifactInfoMediator");
  registries.windows.Register<ArtifactUpgradeMediator>("ArtifactUpgradeMediator");
  registries.windows.Register<ArtifactReviewMediator>("ArtifactReviewMediator");
}

// The level-up and ascent panels both sit under "charui/", as does the hero list panel below.
class HeroUpgradeMediator : public MediatorBase {
 public:
  HeroUpgradeMediator() : MediatorBase("HeroUpgradeMediator", "charui/HeroUpgradeUIPanel") {}
};
class HeroAscendMediator : public MediatorBase {
 public:
  HeroAscendMediator() : MediatorBase("HeroAscendMediator", "charui/HeroAscendUIPanel") {}
};

class HeroListMediator : public MediatorBase {
 public:
  HeroListMediator() : MediatorBase("HeroListMediator", "charui/HeroListUIPanel") {}

 protected:
  // The string has to equal the name the sender uses, letter for letter, because it is a plain
  // literal and the compiler cannot check it.
  std::vector<std::string> OnListNotificationInterests() override { return {"HeroList_Update"}; }
};

void RegisterHeroWindows(Registries& registries) {
  ComponentTypes::Register<HeroListItemVO>("HeroListItemVO", &HeroListItemVO::ReadFields);
  ComponentTypes::Register<HeroSkillInfoVO>("HeroSkillInfoVO", &HeroSkillInfoVO::ReadFields);
  ComponentTypes::Register<HeroListUICtrl>("HeroListUICtrl", &HeroListUICtrl::ReadFields);
  registries.windows.Register<HeroListMediator>("HeroListMediator");
  // The level-up and ascent windows both hold a reference to this component through the mHeroCtrl
  // field of their shared base.
  ComponentTypes::Register<CharUIHeroCtrl>("CharUIHeroCtrl", &CharUIHeroCtrl::ReadFields);
  // Stat20, Stat40, Stat60 and Stat80 of the level-up window are references to this type, so it is
  // registered beside the window that uses it.
  ComponentTypes::Register<HeroStatItemVO>("HeroStatItemVO", &HeroStatItemVO::ReadFields);
  // HeroWindowBase is not registered itself: both windows hand its ReadFields to PREFAB_FIELDS, so
  // their own readers also cover the shared widgets.
  ComponentTypes::Register<HeroUpgradeUICtrl>("HeroUpgradeUICtrl", &HeroUpgradeUICtrl::ReadFields);
  ComponentTypes::Register<HeroAscendUICtrl>("HeroAscendUICtrl", &HeroAscendUICtrl::ReadFields);
  registries.windows.Register<HeroUpgradeMediator>("HeroUpgradeMediator");
  registries.windows.Register<HeroAscendMediator>("HeroAscendMediator");
}

}  // namespace

// Takes the registries by reference and passes them on, so the windows of all three groups land in
// the caller's one table. A new card component belongs here, a new artifact or hero one in its
// helper.
void RegisterHeroCardScreens(Registries& registries) {
  ComponentTypes::Register<CardOneCtrl>("CardOneCtrl", &CardOneCtrl::ReadFields);
  ComponentTypes::Register<CardInfoCtrl>("CardInfoCtrl", &CardInfoCtrl::ReadFields);
  ComponentTypes::Register<CardUILevelLimitCtrl>("CardUILevelLimitCtrl", &CardUILevelLimitCtrl::ReadFields);
  ComponentTypes::Register<CardUpgradeCtrl>("CardUpgradeCtrl", &CardUpgradeCtrl::ReadFields);
  ComponentTypes::Register<CardUICtrl>("CardUICtrl", &CardUICtrl::ReadFields);
  ComponentTypes::Register<CardLevelUpAttCtrl>("CardLevelUpAttCtrl", &CardLevelUpAttCtrl::ReadFields);
  ComponentTypes::Register<CardLevelUpAtt2Ctrl>("CardLevelUpAtt2Ctrl", &CardLevelUpAtt2Ctrl::ReadFields);
  ComponentTypes::Register<CardLevelUpUICtrl>("CardLevelUpUICtrl", &CardLevelUpUICtrl::ReadFields);
  registries.windows.Register<CardLevelUpMediator>("CardLevelUpMediator");
  RegisterArtifactScreens(registries);
  RegisterHeroWindows(registries);
}
