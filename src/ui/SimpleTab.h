// A simple tab row: buttons subscribe to their group when started; a click selects the button, shows
// its sprite as active and enables the canvas of the page with the button's sibling index; leaving a
// button idles every tab but the selected one.
#pragma once
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

class SimpleTabGroup;

#define SimpleTabButton_FIELDS(F) \
  /* Set in the template (a SimpleTabGroup). */ \
  F(engine::Ref<engine::Behaviour>, simpleTabGroup) \
  F(engine::Ref<engine::Image>, buttonSprite) \
  F(engine::Ref<engine::Image>, iconIMG) \
  F(engine::Vector3, focusScaleSize, 1.2f, 1.2f, 1.0f)

class SimpleTabButton : public engine::Behaviour,
                        public engine::IPointerClickHandler,
                        public engine::IPointerExitHandler {
 public:
  void Select();
  void Deselect();
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  SimpleTabGroup* group() const;

  PREFAB_FIELDS(SimpleTabButton, SimpleTabButton_FIELDS)
  std::function<void()> OnTabSelected;
  std::function<void()> OnTabDeselected;

 protected:
  void Start() override;
};

#define SimpleTabGroup_FIELDS(F) \
  F(std::vector<engine::Ref<engine::GameObject>>, subTab) /* one page per tab, in sibling order */

class SimpleTabGroup : public engine::Behaviour {
 public:
  void Subscribe(SimpleTabButton* button);
  void OnTabSelected(SimpleTabButton* button);
  void OnTabExit(SimpleTabButton* button);
  void ResetTabs();

  std::vector<engine::Ref<SimpleTabButton>> simpleTabButton;
  engine::SpritePtr tabIdle;
  engine::SpritePtr tabActive;
  // tabIdle and tabActive from their atlases.
  static void ReadSprites(SimpleTabGroup& g, const engine::FieldReader& f);
  engine::Ref<SimpleTabButton> selectedTab;
  PREFAB_FIELDS(SimpleTabGroup, SimpleTabGroup_FIELDS, ReadSprites)
};
