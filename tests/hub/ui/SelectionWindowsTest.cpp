// The choose-one windows played by path: the item selection written back into its icon (nothing chosen
// gives 0 and the template icon), the reward selection claimed with the cover lifted only by a tap, and
// the reward texts and small icons.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "src/core/GameNode.h"
#include "src/ui/Facade.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

// Ends at the panel's bg child, where the texts and buttons are; the ItemSelectionUIPanel
// component sits on its parent, offset.
const std::string kItem = "UIRoot/FrontEvent/ItemSelectionMediator/ItemSelectionUIPanel/offset/bg";
const std::string kReward = "UIRoot/FrontEvent/RewardSelectionMediator/RewardSelectionUIPanel/offset";

class SelectionWindowsTest : public UiWindowTest {
 protected:
  // A choose-one icon on the screen, as a reward screen would hold it.
  PropOneItemSelection* Icon(int32_t id, int32_t count) {
    engine::GameObject* o = engine::Resources::Instantiate("UIPanel/CharUI/EquipPropOne", GameNode::m_Front());
    // The same template with the selection class in place of the plain icon.
    auto* plain = o->GetComponent<PropOneEquip>();
    // Switched off while the components are exchanged, so that the new one becomes active only
    // with its references filled in.
    o->SetActive(false);
    auto* icon = o->AddComponent<PropOneItemSelection>();
    // The references are taken over from the plain icon, so these lines must run before it is
    // destroyed.
    icon->mButton = plain->mButton;
    icon->Image_BG = plain->Image_BG;
    icon->Image_Icon = plain->Image_Icon;
    icon->Text_Value = plain->Text_Value;
    icon->Text_Content = plain->Text_Content;
    icon->Image_Type = plain->Image_Type;
    icon->Image_QualityGold = plain->Image_QualityGold;
    // Destroyed at once rather than at the end of the frame, so that the plain component is
    // already gone when the object is switched on again.
    engine::Object::DestroyImmediate(plain);
    o->SetActive(true);
    icon->InitItemSelection(id, count);
    return icon;
  }
};

TEST_F(SelectionWindowsTest, TheItemSelectionWritesTheChoiceBackIntoItsIcon) {
  PropOneItemSelection* icon = Icon(1, 2);
  // Kept from before any choice, to prove later that confirming without one leaves the picture
  // alone.
  const engine::SpritePtr templateIcon = icon->defaultIcon;
  EXPECT_EQ(icon->Text_Value->text(), "x2");
  icon->OnClickBase();
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemSelection));
  EXPECT_EQ(UiTestDriver::ReadText(kItem + "/TxtTittle"), "Choose the item you want");
  // The panel is reached from bg through its parent. The pointer is used again after the window
  // has been closed and reopened, so the test also relies on the panel object being kept between
  // openings.
  auto* panel = UiTestDriver::Find(kItem)->transform()->parent()->gameObject()->GetComponent<ItemSelectionUIPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->listDropDataToChose.size(), 4u);
  Shot("ItemSelection");
  // Confirming without a choice tells 0 and leaves the template icon.
  EXPECT_TRUE(UiTestDriver::Click(kItem + "/BtnConfirm"));
  EXPECT_EQ(icon->GetCurrentSelectionID(), 0);
  EXPECT_EQ(icon->Image_Icon->sprite(), templateIcon);
  {
    // The capture lives only in this block, so the message it finds can come only from asking for
    // the reward string without a choice.
    engine::LogCapture log;
    EXPECT_EQ(icon->GetRewardString(), "");
    EXPECT_TRUE(log.Contains("no item chosen"));
  }
  // Chosen by path: the second choice, then confirmed.
  icon->OnClickBase();
  UiTestDriver::Frames(30);
  // ViewOf counts from 0, so 1 is the second choice. The cell is checked before its path is built,
  // as PathOf gives an empty path for nullptr.
  engine::GameObject* cell = panel->listView->ViewOf(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(UiTestDriver::Click(PathOf(cell)));
  EXPECT_NE(UiTestDriver::Find(kItem + "/Stick"), nullptr);
  EXPECT_TRUE(UiTestDriver::Click(kItem + "/BtnConfirm"));
  EXPECT_EQ(icon->GetCurrentSelectionID(), 1020103);
  // The text joins kind, chosen id and count. The 2 at the end is the count given to Icon(1, 2),
  // which the choice itself does not change.
  EXPECT_EQ(icon->GetRewardString(), "3,1020103,2");

  // A selection without slots: no current slot and an empty grid.
  Facade::Instance().RegisterProxy(std::make_shared<ItemSelectionProxy>(ItemSelectionProxy::Transfer{}));
  WindowUI::ShowWindow(WindowID::WindowID_ItemSelection);
  UiTestDriver::Frames(5);
  // The earlier confirmed choice must not linger: opening with an empty Transfer has to clear both
  // the current slot and the grid.
  EXPECT_FALSE(panel->currentReward);
  EXPECT_EQ(panel->listView->itemCount(), 0);
}

TEST_F(SelectionWindowsTest, TheRewardSelectionIsClaimedOnlyAfterATap) {
  std::vector<std::string> claimed;
  RewardSelectionProxy::Transfer transfer;
  // With CanClose false both ways out, the background button and the close button, must be absent,
  // which leaves claiming as the way to finish.
  transfer.CanClose = false;
  transfer.ListSelection = {"1,1,100", "1,2,20", "3,1010103,1"};
  // Collects every claimed text, so the checks can tell a claim made twice or by mistake from the
  // single one expected.
  transfer.CallBack = [&](const std::string& text) { claimed.push_back(text); };
  Facade::Instance().RegisterProxy(std::make_shared<RewardSelectionProxy>(transfer));
  WindowUI::ShowWindow(WindowID::WindowID_RewardSelection);
  UiTestDriver::Frames(30);
  auto* ctrl = UiTestDriver::Find(kReward)->GetComponent<RewardSelectionUICtrl>();
  EXPECT_EQ(UiTestDriver::Find(kReward + "/BtnBG"), nullptr);
  EXPECT_EQ(UiTestDriver::Find(kReward + "/bg/BtnClose"), nullptr);
  EXPECT_NE(UiTestDriver::Find(kReward + "/bg/ObjCover"), nullptr);
  Shot("RewardSelection");
  // Index 2 is the third entry of ListSelection, "3,1010103,1". The tap goes to the icon inside
  // the cell, not to the cell itself, and is what lifts the cover.
  EXPECT_TRUE(UiTestDriver::Click(PathOf(ctrl->listView->ViewOf(2)) + "/EquipPropOne"));
  EXPECT_EQ(UiTestDriver::Find(kReward + "/bg/ObjCover"), nullptr);
  EXPECT_TRUE(UiTestDriver::Click(kReward + "/bg/BtnClaim"));
  EXPECT_EQ(claimed, std::vector<std::string>{"3,1010103,1"});
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection));
  // Opened again: the cover is back while the earlier choice is still kept.
  transfer.CanClose = true;
  // A new proxy carries the changed CanClose. It is registered before the window is shown, because
  // the window takes its arguments from the proxy when it opens.
  Facade::Instance().RegisterProxy(std::make_shared<RewardSelectionProxy>(transfer));
  WindowUI::ShowWindow(WindowID::WindowID_RewardSelection);
  UiTestDriver::Frames(30);
  EXPECT_NE(UiTestDriver::Find(kReward + "/bg/ObjCover"), nullptr);
  // Read through the control found at the first opening, so this also relies on the same view
  // being used again.
  EXPECT_EQ(ctrl->rewardString, "3,1010103,1");
  EXPECT_TRUE(UiTestDriver::Click(kReward + "/bg/BtnClose"));
  // Leaving by the close button must not claim the kept choice: the count stays at the one claim
  // made before.
  EXPECT_EQ(claimed.size(), 1u);
}

TEST_F(SelectionWindowsTest, RewardTextsAndSmallIcons) {
  PropOneItemSelection* icon = Icon(1, 1);
  struct Case { std::function<void()> fill; const char* text; };
  // The first number tells the kind of reward and differs with the call that filled the icon: 1
  // for a currency, 3 for an equip, 9 for a reward selection. The id and the count follow as they
  // were passed in.
  const Case cases[] = {{[&] { icon->InitCurrency(1, 1500); }, "1,1,1500"},
                        {[&] { icon->InitEquip(1010101, 1); }, "3,1010101,1"},
                        {[&] { icon->InitRewardSelection(2, 4); }, "9,2,4"}};
  // One icon is refilled for all the cases, so each Init call must replace what the one before it
  // left behind.
  for (const Case& c : cases) {
    c.fill();
    EXPECT_EQ(icon->GetRewardString(), c.text);
  }
  struct Pick { std::any obj; int32_t id; };
  // A list of ids counts by its first entry, so {1010103, 7} gives 1010103, and a plain int32_t
  // counts as itself. Any other type and an empty value give 0; they come last, so that the 0 must
  // replace an id set before.
  for (const Pick& p : {Pick{std::vector<int32_t>{1010103, 7}, 1010103}, Pick{int32_t{1020103}, 1020103},
                        Pick{std::string("x"), 0}, Pick{std::any(), 0}}) {
    icon->SelectCallBack(p.obj);
    EXPECT_EQ(icon->GetCurrentSelectionID(), p.id);
  }
  engine::GameObject* o = engine::GameObject::Create("Info", GameNode::m_Front());
  o->AddComponent<engine::RectTransform>();
  auto* info = o->AddComponent<ItemOneShowInfo>();
  engine::GameObject* image = engine::GameObject::Create("Icon", o->transform());
  image->AddComponent<engine::RectTransform>();
  info->imgIcon = image->AddComponent<engine::Image>();
  // The same object is filled twice: currency 105 is shown at full size, currency 3 at 0.8 in x
  // and y with z left at 1.
  info->Init(105, 1, PropType::eCurrency);
  EXPECT_EQ(image->transform()->localScale(), engine::Vector3(1, 1, 1));
  info->Init(3, 5, PropType::eCurrency);
  EXPECT_EQ(image->transform()->localScale(), engine::Vector3(0.8f, 0.8f, 1));
}

}  // namespace
