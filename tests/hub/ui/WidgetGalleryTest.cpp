// The widget gallery: every widget of the fixture screen put in its states as screens use them, drawn
// to a PNG (WidgetGallery.png beside the test program) and checked where the look matters.
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/hub/GameLinks.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ButtonGoldCtrl.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/TextColorCtrl.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

// Finds a widget by its path below the gallery. It gives nullptr when the object or the component
// is missing, and most callers use the result unchecked, so the fixture prefab must contain every
// name asked for.
template <typename T>
T* At(const std::string& path) {
  engine::GameObject* o = engine::GameObject::Find("Canvas/Gallery/" + path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}

TEST_F(UiWidgetTest, GalleryShowsEveryWidgetInItsStates) {
  // Removed at once, because the prefab brings its own Canvas and the lookups by
  // "Canvas/Gallery/..." must not meet the fixture's canvas first; no frame runs before the prefab
  // is instantiated.
  engine::Object::DestroyImmediate(canvas->gameObject());
  // The atlases are fetched while the content directory is still the usual one. It points at the
  // fixtures only while the prefab is loaded and is switched back right after, since the texts and
  // the toast come from the shipped content.
  ASSERT_TRUE(engine::SpriteAtlases::Get("uicommon"));
  ASSERT_TRUE(engine::SpriteAtlases::Get("charui"));
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  const engine::GameObject* prefab = engine::Resources::LoadPrefab("ui/WidgetGallery");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  ASSERT_NE(prefab, nullptr);
  // A holder gives the widgets the language manager through the hub's links: texts in English.
  InstallHubLinks();
  static ConfigLanguage languages;
  static const bool loaded = [] {
    auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/Configs/ConfigLanguage.txt");
    if (text) languages.LoadFromTextAsset("ConfigLanguage", *text);
    LocalModelManager::Instance().LanguageModel().Init(languages);
    return text.has_value();
  }();
  ASSERT_TRUE(loaded);
  HoldManager* hold = engine::GameObject::Create("Hold")->AddComponent<HoldManager>();
  // The language is chosen before the gallery is instantiated, so that texts filled in as the
  // widgets start are already in English.
  hold->Language()->ChangeLanguage("EN");
  // Capturing starts before the widgets exist, so errors logged while they start up count in the
  // check at the end.
  engine::LogCapture log;
  ASSERT_NE(engine::Object::Instantiate(prefab), nullptr);
  engine::Canvas::UpdateLayouts();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  // Adding the difference brings the gold to exactly 1000 whatever the save held: with 250 the
  // change is 750. The price of 2500 set below is then more than the player has, and its text must
  // turn red.
  save->Modify_Gold(1000 - save->GetGold(), true, "Gallery");

  // Buttons: pressed, disabled, price the player cannot pay.
  At<ButtonCtrl>("ButtonPressed")->PlayDown();
  At<ButtonCtrl>("ButtonDisabled")->SetEnable(false);
  auto* price = At<ButtonGoldCtrl>("ButtonPrice");
  price->SetCurrency(CurrencyType::Gold);
  price->SetGold(2500);
  // Amounts.
  At<GoldTextCtrl>("Gold1500")->SetCurrencyType(CurrencyType::Gold);
  At<GoldTextCtrl>("Gold1500")->SetValue(1500);
  At<GoldTextCtrl>("Gems300")->SetCurrencyType(CurrencyType::Diamond);
  At<GoldTextCtrl>("Gems300")->SetValue(300);
  At<GoldTextCtrl>("Key5")->SetCurrencyType(CurrencyType::Key);
  At<GoldTextCtrl>("Key5")->SetValue(5);
  At<GoldTextCtrl>("GoldRed")->SetCurrencyType(CurrencyType::Gold);
  At<GoldTextCtrl>("GoldRed")->SetValue(5000);
  // Red is asked for explicitly here, unlike on the price button, which turns red by itself when
  // the gold does not suffice.
  At<GoldTextCtrl>("GoldRed")->UseTextRed();
  // Badges.
  const RedNodeType styles[] = {RedNodeType::eRedCount, RedNodeType::eRedEmpty, RedNodeType::eRedWear, RedNodeType::eRedUp,
                                RedNodeType::eGreenCount, RedNodeType::eGreenUp, RedNodeType::eWarning, RedNodeType::eGem};
  for (int i = 0; i < 8; ++i) {
    auto* badge = At<RedNodeCtrl>("Badge" + std::to_string(i));
    badge->SetType(styles[i]);
    // The two count styles, at 0 and 4, get different numbers, 3 and 5, to tell them apart in the
    // picture; the others get 1.
    badge->SetValue(i == 0 ? 3 : (i == 4 ? 5 : 1));
  }
  // Bars and the dial.
  const int32_t values[] = {2, 7, -3};
  for (int i = 0; i < 3; ++i) {
    auto* bar = At<ProgressTextCtrl>("Bar" + std::to_string(i + 1));
    bar->SetMax(5);
    bar->SetCurrent(values[i]);
  }
  At<CountDownCtrl>("Dial")->Refresh(90061, 0.25f);
  // Reward icons.
  At<PropOneEquip>("Prop0")->InitCurrency(1, 1500);
  At<PropOneEquip>("Prop1")->InitCurrency(4, 1);
  At<PropOneEquip>("Prop2")->InitCurrency(2, 80);
  At<PropOneEquip>("Prop3")->InitCurrency(3, 5);
  At<TextColorCtrl>("Title3")->SetText("Title");
  At<TextColorCtrl>("Title3")->SetFontSize(40);
  // The long list, and a toast and a tip over everything.
  auto* list = At<Qor::UI::InfinityScrollGroup>("List/Content");
  // Registered before Init, so that the first cells laid out already get their text. The text is
  // set from the index each time, as cells may be reused for other items while scrolling.
  list->RegUpdateCallback([](int32_t index, engine::GameObject* cell) {
    cell->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->SetText("Item " + std::to_string(index));
  });
  list->Init(12, 100, nullptr);
  list->ScrollToItem(37);
  engine::GameObject* toast = engine::Resources::Instantiate("Game/UI/TipsOne", engine::GameObject::Find("Canvas/Gallery/ToastSlot")->transform());
  ASSERT_NE(toast, nullptr);
  toast->GetComponent<TipsCtrl>()->Init("Skill learned", "Arrows split in two");
  TipsUIManager::Instance().Show("Not enough gold");
  // Gives the toast, the tip and the scrolled list time to settle before the checks and the
  // picture.
  Frames(20);

  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_TRUE(At<engine::Image>("ButtonDisabled")->isGray());
  EXPECT_EQ(engine::GameObject::Find("Canvas/Gallery/ButtonPrice/Gold/Text")->GetComponent<engine::Text>()->color(),
            GoldTextCtrl::redColor);
  EXPECT_EQ(At<engine::Text>("Bar2/Slider/Text")->text(), "7/5");
  // After scrolling to item 37 the first child is item 36, one before the target.
  EXPECT_EQ(list->Children()[0]->gameObject()->name(), "Item_(36)");
  // This checks only that the picture could be written; its look is not compared with anything.
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/WidgetGallery.png"));
}

}  // namespace
