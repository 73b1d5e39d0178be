// The social page of the settings views: the game's social-network page, its players' chat server and
// its social group. The last two pay a one-time gem reward on their first press, whether or not the
// page could be opened; their badges show while that reward waits.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"

#define SocialPageCtrl_FIELDS(F)                \
  F(engine::Ref<engine::Text>, Contact)         \
  F(engine::Ref<ButtonCtrl>, btnFacebook)       \
  F(engine::Ref<ButtonCtrl>, btnDiscord)        \
  F(engine::Ref<ButtonCtrl>, btnGroup)          \
  F(engine::Ref<RedNodeCtrl>, redNodeFB)        \
  F(engine::Ref<RedNodeCtrl>, redNodeDiscord)   \
  F(engine::Ref<RedNodeCtrl>, redNodeGroup)

class SocialPageCtrl : public engine::Behaviour {
 public:
  // The social-link reward keys of the two paying buttons.
  static constexpr int kChatServerKey = 2;
  static constexpr int kGroupKey = 3;

  PREFAB_FIELDS(SocialPageCtrl, SocialPageCtrl_FIELDS)
  void Init();
  void CheckNotiLinkReward();
  void UpdateLanguage();
};
