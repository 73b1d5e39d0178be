/*
 * Wires three link buttons and keeps the badges of two of them in step with the rewards in the
 * local save. Init sets the handlers and badge types; CheckNotiLinkReward turns the saved state
 * into a badge value of 1 or 0. A press reaches only the save, so a badge changes when
 * CheckNotiLinkReward is next called.
 */
#include "src/screens/main/SocialPageCtrl.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/online/OnlineSettings.h"
#include "src/save/LocalSave.h"
#include "src/save/SocialLinkReward.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/UiTexts.h"

namespace {

// Without a save the press pays nothing, though the page has been opened by then. Each press calls
// SendReward, so paying only once is left to the save.
void Pay(int key) {
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->mSocialLinkReward()->SendReward(key);
}

bool Waiting(int key) {
  LocalSave* save = LocalSave::InstanceIfExists();
  // A true result is taken as "still waiting" and lights the badge, whatever the name suggests;
  // keep that sense when changing either side.
  return save != nullptr && save->mSocialLinkReward()->checkRewardClaimed(key);
}

}  // namespace

void SocialPageCtrl::Init() {
  if (btnFacebook) btnFacebook->onClick = [] { RateUrlManager::OpenURL(OnlineSettings::Get().socialPageUrl); };
  // The reward is for the press: a page the platform could not open still pays, once.
  if (btnDiscord) {
    btnDiscord->onClick = [] {
      RateUrlManager::OpenURL(OnlineSettings::Get().chatServerUrl);
      Pay(kChatServerKey);
    };
  }
  if (btnGroup) {
    btnGroup->onClick = [] {
      RateUrlManager::OpenURL(OnlineSettings::Get().socialGroupUrl);
      Pay(kGroupKey);
    };
  }
  // This button pays no reward, so its badge is switched off and nothing in this class sets it
  // again.
  if (redNodeFB) redNodeFB->gameObject()->SetActive(false);
  if (redNodeDiscord) redNodeDiscord->SetType(RedNodeType::eGem);
  if (redNodeGroup) redNodeGroup->SetType(RedNodeType::eGem);
}

void SocialPageCtrl::CheckNotiLinkReward() {
  if (redNodeDiscord) redNodeDiscord->SetValue(Waiting(kChatServerKey) ? 1 : 0);
  if (redNodeGroup) redNodeGroup->SetValue(Waiting(kGroupKey) ? 1 : 0);
}

void SocialPageCtrl::UpdateLanguage() {
  if (Contact) Contact->SetText(UiTexts::Get("UI_CONTACT_US"));
  // The buttons' own labels, when the view gives them one.
  const std::pair<ButtonCtrl*, const char*> labels[] = {
      {btnFacebook.get(), "social_page"}, {btnDiscord.get(), "social_chat"}, {btnGroup.get(), "social_group"}};
  for (const auto& [button, tid] : labels) {
    // A missing button or a view without a "Text" child gives null here, and the loop goes on to
    // the next label.
    engine::Transform* label = button ? button->transform()->Find("Text") : nullptr;
    if (auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr) text->SetText(UiTexts::Get(tid));
  }
}
