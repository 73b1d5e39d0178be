/*
 * Shows the item list and the chosen rewards as rows cloned from two template objects, and passes
 * clicks to ToolItemHelper. Start fills the helper's lists, connects the widgets and draws both
 * lists. Adding, removing and resetting end in the helper's own Refresh, while the amount changes
 * don't, so their handlers here update the view themselves. The handlers find a reward by its type
 * and id and hold Refs that they test before use.
 */
#include "src/tools/rewardtool/RewardToolView.h"

#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/culture/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tools/ToolDropdown.h"
#include "src/tools/rewardtool/MailToolPanel.h"
#include "src/ui/SpriteManager.h"

namespace {

// The types are those InitListData gives out: 1 for currencies, 3 for equipment rows, 7 for
// heroes, which take the default branch. Equipment needs a table lookup because its picture goes
// by EquipIcon and not by the item's id; an id without a row yields no picture.
engine::SpritePtr IconOf(const ToolItemInfo& item) {
  switch (item.Type) {
    case 1: return SpriteManager::GetUICommonCurrency(item.ID);
    case 3: {
      const EquipStat* row = LocalModelManager::Instance().EquipStatModel().GetBeanById(item.ID);
      return row != nullptr ? SpriteManager::GetEquip(row->EquipIcon) : nullptr;
    }
    default: return SpriteManager::GetHeroIcon(item.ID);
  }
}

// A child or label that the template lacks is skipped without a report, so a misspelt path shows
// up only as missing text.
void SetText(engine::GameObject* row, const char* path, const std::string& text) {
  if (engine::Transform* at = row->transform()->Find(path)) {
    if (auto* label = at->gameObject()->GetComponent<engine::Text>()) label->SetText(text);
  }
}

void SetIcon(engine::GameObject* row, const ToolItemInfo& item) {
  if (engine::Transform* at = row->transform()->Find("Icon")) {
    // An item without a picture shows its id alone.
    engine::SpritePtr icon = IconOf(item);
    at->gameObject()->SetActive(icon != nullptr);
    if (auto* image = at->gameObject()->GetComponent<engine::Image>()) image->SetSprite(std::move(icon));
  }
}

// The button at the path below the row ("" for the row's own).
template <typename F>
void OnClick(engine::GameObject* row, const char* path, F f) {
  if (*path == '\0') {
    if (auto* button = row->GetComponent<engine::Button>()) button->onClick.Add(std::move(f));
    return;
  }
  if (engine::Transform* at = row->transform()->Find(path)) {
    if (auto* button = at->gameObject()->GetComponent<engine::Button>()) button->onClick.Add(std::move(f));
  }
}

}  // namespace

// InitListData has to run before OnSwitchOption(0), which draws from the lists it fills.
void MainToolViewCtrl::Start() {
  helper.InitListData();
  const engine::Ref<MainToolViewCtrl> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, auto op) {
    if (button) button->onClick.Add([self, op] {
      if (self) op(*self);
    });
  };
  if (mDropdown) {
    mDropdown->SetOptions({"Currencies", "Equipment", "Heroes"});
    mDropdown->onValueChanged = [self](int32_t option) {
      if (self) self->OnSwitchOption(option);
    };
  }
  bind(ResetBtn, [](MainToolViewCtrl& c) { c.helper.ResetRewardData(); });
  bind(GenerateBtn, [](MainToolViewCtrl& c) { c.OnClickGenerateBtn(); });
  bind(CopyBtn, [](MainToolViewCtrl& c) { c.OnClickBtnCopy(); });
  // Gives the helper a way to redraw the chosen rewards without knowing this view. The Ref turns
  // the call into nothing once the view is gone.
  helper.refreshRewardUI = [self] {
    if (self) self->RefreshRewards();
  };
  // The templates are hidden here, so each clone made from them has to be switched on after
  // Instantiate.
  if (ItemOnePrefab) ItemOnePrefab->SetActive(false);
  if (RewardOne) RewardOne->SetActive(false);
  OnSwitchOption(0);
  RefreshRewards();
}

void MainToolViewCtrl::Clear(engine::Transform* content) {
  // Counts down because each destroyed child leaves the list at once; going up would shift the
  // remaining children and skip some.
  for (int32_t i = content->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(content->GetChild(i)->gameObject());
}

void MainToolViewCtrl::OnSwitchOption(int32_t option) {
  const std::vector<ToolItemInfo>* list = option == 0 ? &helper.listCurrency
                                          : option == 1 ? &helper.listEquip
                                          : option == 2 ? &helper.listHero
                                                        : nullptr;
  // An unknown option returns before Clear, so the rows already shown stay.
  if (list == nullptr) {
    engine::Log::Error("Option not Available");
    return;
  }
  if (!mListItem || !ItemOnePrefab) return;
  Clear(mListItem.get());
  const engine::Ref<MainToolViewCtrl> self(this);
  for (const ToolItemInfo& item : *list) {
    engine::GameObject* row = engine::Object::Instantiate(ItemOnePrefab.get(), mListItem.get());
    row->SetActive(true);
    SetIcon(row, item);
    SetText(row, "Text", std::to_string(item.ID));
    // The item is captured by value, so the click doesn't depend on the helper's list staying in
    // place. Clicking an item that is already chosen adds nothing, since AddRewardData ignores a
    // known type and id.
    OnClick(row, "", [self, item] {
      if (self) self->helper.AddRewardData(item);
    });
  }
}

// Rebuilds every row, which also replaces the input fields. This suits the plus and minus buttons
// but not the end of an edit, so that handler updates its own row instead.
void MainToolViewCtrl::RefreshRewards() {
  if (!mListReward || !RewardOne) return;
  Clear(mListReward.get());
  const engine::Ref<MainToolViewCtrl> self(this);
  for (const ToolRewardInfo& reward : helper.DictReward()) {
    // The handlers keep this key and not a position, because adding and removing rewards shifts
    // positions.
    const ToolItemHelper::Key key{reward.ItemInfo.Type, reward.ItemInfo.ID};
    engine::GameObject* row = engine::Object::Instantiate(RewardOne.get(), mListReward.get());
    row->SetActive(true);
    SetIcon(row, reward.ItemInfo);
    SetText(row, "Name", std::to_string(reward.ItemInfo.Type) + "," + std::to_string(reward.ItemInfo.ID));
    SetText(row, "TextAmount", "x" + std::to_string(reward.Amount));
    // No redraw is asked for here: RemoveRewardData ends in the helper's Refresh.
    OnClick(row, "btnRemove", [self, key] {
      if (self) self->helper.RemoveRewardData(key);
    });
    OnClick(row, "btnPlus", [self, key] {
      if (!self) return;
      // The helper changes the amount without calling Refresh, so the redraw below is needed for
      // the new number to show.
      self->helper.IncreaseAmountValue(key);
      self->RefreshRewards();
    });
    OnClick(row, "btnMinus", [self, key] {
      if (!self) return;
      self->helper.DecreaseAmountValue(key);
      self->RefreshRewards();
    });
    if (engine::Transform* at = row->transform()->Find("inputBox")) {
      if (auto* field = at->gameObject()->GetComponent<engine::InputField>()) {
        field->SetText(std::to_string(reward.Amount));
        // The row may have been destroyed by a rebuild before its edit ends, so it is held by a
        // Ref and tested before its texts are set.
        const engine::Ref<engine::GameObject> shown(row);
        field->onEndEdit.Add([self, key, shown](const std::string& text) {
          if (!self) return;
          self->OnEndEditAmount(key, text);
          // Only this entry's texts change: the field being edited stays in place.
          if (!shown) return;
          // The amount is read back from the helper, not taken from the typed text, so a refused
          // entry returns to the stored number. With 5 stored, typing 0 shows the message and puts
          // 5 back in the field.
          const std::string amount = std::to_string(self->helper.GetRewardAmount(key));
          SetText(shown.get(), "TextAmount", "x" + amount);
          if (engine::Transform* box = shown->transform()->Find("inputBox")) {
            if (auto* input = box->gameObject()->GetComponent<engine::InputField>()) input->SetText(amount);
          }
        });
      }
    }
  }
}

void MainToolViewCtrl::OnEndEditAmount(const ToolItemHelper::Key& key, const std::string& text) {
  if (const std::optional<int32_t> amount = engine::Culture::ParseInt32(text)) {
    helper.ChangeAmountValue(key, *amount);
    // After an accepted amount the helper's message is empty, so this also removes an earlier
    // refusal from the screen.
    if (messageText) messageText->SetText(helper.message);
  }
}

void MainToolViewCtrl::OnClickGenerateBtn() {
  // With no reward chosen the output keeps its text.
  if (const std::optional<std::string> text = helper.Generate(); text && outputField) outputField->SetText(*text);
}

void MainToolViewCtrl::OnClickBtnCopy() {
  // The clipboard call stands before the messageText test, so copying works without a message
  // label. The message changes only when the copy fails.
  if (outputField && !engine::Clipboard::SetText(outputField->text()) && messageText) messageText->SetText("No clipboard here");
}

// The two panels also pass their ReadFields function, while the drop-down is registered by name
// alone.
void RegisterRewardToolComponents() {
  engine::ComponentTypes::Register<ToolDropdown>("ToolDropdown");
  engine::ComponentTypes::Register<MainToolViewCtrl>("MainToolViewCtrl", &MainToolViewCtrl::ReadFields);
  engine::ComponentTypes::Register<MailToolPanel>("MailToolPanel", &MailToolPanel::ReadFields);
}
