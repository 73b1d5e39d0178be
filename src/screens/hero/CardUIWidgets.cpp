/*
 * Fills the three parts of the talent page from the save and the tapped cell. CardInfoCtrl places
 * its panel on the cell, writes the card's name and effect, and then shifts the background
 * sideways if it would leave the screen. CardUpgradeCtrl decides between the price button and the
 * level line, and hands the needed level to CardUILevelLimitCtrl, which lays out its own row. Text
 * has to be set before layout there, since the positions come from the measured widths.
 */
#include "src/screens/hero/CardUIWidgets.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "src/core/FormatArg.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/screens/hero/CardOneCtrl.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/UiTexts.h"

void CardInfoCtrl::Show(bool value) {
  if (child) child->SetActive(value);
}

bool CardInfoCtrl::IsShown() const { return child && child->activeSelf(); }

void CardInfoCtrl::Init(CardOneCtrl* one) {
  if (one == nullptr) return;
  Show(true);
  if (ani) ani->Play("Card_InfoShow");
  auto* cellRect = one->gameObject()->GetComponent<engine::RectTransform>();
  const engine::Vector2 cell = cellRect != nullptr ? cellRect->anchoredPosition() : engine::Vector2{};
  // The panel takes the cell's anchored position unchanged, so both must be laid out against the
  // same origin.
  if (auto* rect = child ? child->GetComponent<engine::RectTransform>() : nullptr) rect->SetAnchoredPosition(cell);

  LocalSave::CardOne* card = one->carddata;
  if (card != nullptr && card->level > 0) {
    const std::string id = std::to_string(card->CardID);
    if (Text_Name) Text_Name->SetText(UiTexts::Get("宝物名称" + id));
    const TalentStat* row = card->data();
    bool harvest = false;
    const size_t count = row != nullptr ? row->BaseAttributes.size() : 0;
    // The texts stay alive here: an argument only views its text.
    std::vector<std::string> texts;
    texts.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      texts.push_back(card->GetNextAttribute(static_cast<int32_t>(i)));
      // A card with this attribute gets its description without values; for other cards the
      // next-level attribute texts are filled in, in table order.
      if (row->BaseAttributes[i].find("Global_HarvestLevel") != std::string::npos) harvest = true;
    }
    const std::vector<FormatArg> values(texts.begin(), texts.end());
    if (Text_Info) Text_Info->SetText(harvest ? UiTexts::Get("宝物描述" + id) : UiTexts::Get("宝物描述" + id, values));
  } else {
    if (Text_Name) Text_Name->SetText("?");
    if (Text_Info) Text_Info->SetText(UiTexts::Get("CardUI_Lock"));
  }

  // The panel's edges in screen x, with the panel centred on the cell (the grid's origin is the
  // screen's centre line).
  const float half = static_cast<float>(GameLogic::DesignWidth) / 2.0f;
  const float leftX = cell.x + (left ? left->anchoredPosition().x : 0.0f) + half;
  const float rightX = cell.x + (right ? right->anchoredPosition().x : 0.0f) + half;
  float shift = 0.0f;
  // One edge is corrected, the left one first. If DesignWidth were 720, a cell at -210 with its
  // left marker at -200 gives leftX = -50 and a shift of 50.
  if (leftX < 0.0f) {
    shift = -leftX;
  } else if (rightX > static_cast<float>(GameLogic::DesignWidth)) {
    shift = static_cast<float>(GameLogic::DesignWidth) - rightX;
  }
  // Only the background moves; the panel's root stays on the cell.
  if (bgparent) bgparent->SetAnchoredPosition({shift, bgparent->anchoredPosition().y});
}

void CardUILevelLimitCtrl::Show(bool value) {
  if (child) child->SetActive(value);
}

void CardUILevelLimitCtrl::Init(int32_t level) {
  Show(true);
  if (Text_Level) Text_Level->SetText(std::to_string(level));
  if (Text_Info1) Text_Info1->SetText(UiTexts::Get("CardUI_UpgradeLevel1"));
  if (Text_Info2) Text_Info2->SetText(UiTexts::Get("CardUI_UpgradeLevel2"));
  // Measured after the texts are set, because the preferred width follows the text. A missing part
  // counts as width 0.
  const float w1 = Text_Info1 ? Text_Info1->preferredWidth() : 0.0f;
  const float w2 = Text_Info2 ? Text_Info2->preferredWidth() : 0.0f;
  const float wl = levelrect ? levelrect->sizeDelta().x : 0.0f;
  const float g = interval;
  // Positions are the centres of the parts. For widths 100, 40 and 60 with gap 10 the row is 220
  // wide, from -110 to 110: x1 = 50 - 110 = -60, xl = -60 + 50 + 10 + 20 = 20, x2 = 20 + 20 + 10 +
  // 30 = 80.
  const float x1 = w1 / 2.0f - (w1 + wl + w2 + 2.0f * g) / 2.0f;
  const float xl = x1 + w1 / 2.0f + g + wl / 2.0f;
  const float x2 = xl + wl / 2.0f + g + w2 / 2.0f;
  auto place = [](engine::Component* c, float x) {
    if (auto* rect = c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
      rect->SetAnchoredPosition({x, 0.0f});
    }
  };
  place(Text_Info1.get(), x1);
  place(levelrect.get(), xl);
  place(Text_Info2.get(), x2);
}

void CardUpgradeCtrl::UpdateUpgrade() {
  LocalSave* save = LocalSave::Instance();
  if (Text_UpgradeContent) Text_UpgradeContent->SetText(UiTexts::Get("CardUI_Upgrade"));
  if (Text_UpgradeCount) {
    Text_UpgradeCount->SetText(UiTexts::Get("CardUI_UpgradeCount", {FormatArg(save->Card_GetRandomCount())}));
  }
  auto showButton = [this](bool value) {
    if (Button_Upgrade) Button_Upgrade->gameObject()->SetActive(value);
  };
  // Tested first: once the cards are all at their limit, neither a level nor a price is asked for.
  if (save->Card_GetAllMax()) {
    if (mLevelLimitCtrl) mLevelLimitCtrl->Show(false);
    showButton(false);
    return;
  }
  const int32_t need = save->Card_GetNeedLevel();
  // Reaching the needed level exactly is enough. Gold is not looked at here; the button stays
  // enabled and the page's OnClickUpgrade handles a shortage.
  if (save->GetMainLevel() >= need) {
    if (mLevelLimitCtrl) mLevelLimitCtrl->Show(false);
    showButton(true);
    if (Button_Upgrade) {
      Button_Upgrade->SetEnable(true);
      Button_Upgrade->SetGold(save->Card_GetRandomGold());
    }
  } else {
    if (mLevelLimitCtrl) mLevelLimitCtrl->Init(need);
    showButton(false);
  }
}
