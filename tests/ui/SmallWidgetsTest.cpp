// The small widgets' rules: the currency amount's measured layout and red rules, the badge styles,
// the countdown's formats and arrow, the counter that counts upward only, and the bar's clamps.
#include <cmath>

#include "UiWidgetTestEnv.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/PowerUpdateCtrl.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/TextCounter.h"
#include "src/ui/UiLinks.h"
#include "src/core/FormatArg.h"

namespace {

// The fixtures build the child objects a widget expects, add the widget after them, and keep
// pointers to the parts whose text, colour, size or place the tests read. Widgets that change over
// time are driven by Frames, where the count times the step is the time that passes, so the frame
// counts are chosen to fall inside or past a known phase. State outside the widgets steers them
// too: the player's gold in LocalSave and the text lookups in UiLinks.
class GoldTextTest : public UiWidgetTest {
 protected:
  // Icon and text have their pivot at the left edge and their anchor at the root's centre, so
  // their x is where they begin, counted from the middle. "text" points into the object made last.
  GoldTextCtrl* Make(bool iconFront, float interval) {
    engine::RectTransform* root = MakeRect("Gold", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    MakeRect("Image", root, {0.5f, 0.5f}, {0.0f, 0.5f}, {40, 30})->gameObject()->AddComponent<engine::Image>();
    text = MakeRect("Text", root, {0.5f, 0.5f}, {0.0f, 0.5f}, {100, 40})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    auto* gold = root->gameObject()->AddComponent<GoldTextCtrl>();
    gold->SetIconFront(iconFront);
    gold->SetInterval(interval);
    return gold;
  }
  // Neither the lookup nor the cast is checked, so the path must name an existing UI object.
  static float X(const char* path) {
    return dynamic_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform())->anchoredPosition().x;
  }
  void SetPlayerGold(int64_t gold) {
    LocalSave* save = LocalSave::Instance();
    if (!inited) save->InitData();
    inited = true;
    // Modify_Gold takes a difference, not an amount: going from 499 to 500 passes 1. InitData runs
    // once per test, because each test gets a new fixture with "inited" false.
    save->Modify_Gold(gold - save->GetGold(), true, "Test");
  }
  engine::Text* text = nullptr;
  bool inited = false;
};

TEST_F(GoldTextTest, LaysOutIconAndAmountCentredByMeasure) {
  struct Case {
    bool iconFront;
    float interval;
  };
  for (const Case& c : {Case{true, 4.0f}, Case{false, 4.0f}, Case{true, 0.0f}}) {
    GoldTextCtrl* gold = Make(c.iconFront, c.interval);
    gold->SetCurrencyType(CurrencyType::Gold);
    gold->SetValue(1500);
    EXPECT_EQ(text->text(), "x1500");
    // The text's width depends on the font, so the expected places are worked out from the
    // measured one. With a text 60 wide and an interval of 4, w is 104: an icon in front starts at
    // -52 and the text at -52 + 40 + 4 = -8; with the text in front, the text starts at -52 and
    // the icon at 12.
    const float tw = text->preferredWidth();
    const float w = 40.0f + tw + c.interval;
    EXPECT_FLOAT_EQ(gold->GetWidth(), w);
    const float iconX = c.iconFront ? -w / 2 : -w / 2 + tw + c.interval;
    const float textX = c.iconFront ? -w / 2 + 40.0f + c.interval : -w / 2;
    EXPECT_FLOAT_EQ(X("Canvas/Gold/Image"), iconX);
    EXPECT_FLOAT_EQ(X("Canvas/Gold/Text"), textX);
    // The root takes the icon's height, 30, though the text's rectangle is 40 high.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(gold->transform())->sizeDelta().y, 30.0f);
    // Destroyed at once, because the next round builds another "Gold" under the same path and the
    // lookup by path must not meet this one.
    engine::Object::DestroyImmediate(gold->gameObject());
  }
}

TEST_F(GoldTextTest, AmountTurnsRedOnlyForGoldThePlayerLacks) {
  SetPlayerGold(499);
  GoldTextCtrl* gold = Make(true, 4.0f);
  const engine::Color plain(0.1f, 0.2f, 0.3f, 1.0f);
  gold->SetCurrencyType(CurrencyType::Gold);
  gold->SetValue(500);
  EXPECT_EQ(text->color(), plain);  // not asked to turn red yet
  gold->UseTextRed();
  EXPECT_EQ(text->color(), GoldTextCtrl::redColor);
  // Holding exactly the price is enough, so only a smaller amount is red. UpdateTextRed has the
  // widget compare again after the save has changed.
  SetPlayerGold(500);
  gold->UpdateTextRed();
  EXPECT_EQ(text->color(), plain);
  SetPlayerGold(10);
  // A disabled button shows the plain colour even though 10 is less than 500. Enabling it brings
  // the red back without a new value being set.
  gold->SetButtonEnable(false);
  EXPECT_EQ(text->color(), plain);
  gold->SetButtonEnable(true);
  EXPECT_EQ(text->color(), GoldTextCtrl::redColor);
  // A gem price is never red through the red test.
  gold->SetCurrencyType(CurrencyType::Diamond);
  gold->SetValue(500);
  EXPECT_EQ(text->color(), plain);
}

TEST_F(GoldTextTest, AnUnsupportedCurrencyIsReportedAndShowsNoIcon) {
  engine::LogCapture log;
  GoldTextCtrl* gold = Make(true, 0.0f);
  gold->SetCurrencyType(CurrencyType::TowerTicket);
  // The report gives the currency by its number, so renumbering CurrencyType would break this
  // check.
  EXPECT_TRUE(log.Contains("CurrencyType[5] is dont achieve!!!"));
  EXPECT_EQ(engine::GameObject::Find("Canvas/Gold/Image")->GetComponent<engine::Image>()->sprite(), nullptr);
}

class BadgeTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    engine::RectTransform* holder = MakeRect("Holder", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    // Just the place for the badge, at the holder's upper right corner. The badge itself is made
    // by RedNodeCtrl when it is first needed.
    MakeRect("child", holder, {1, 1}, {0.5f, 0.5f}, {36, 36});
    node = holder->gameObject()->AddComponent<RedNodeCtrl>();
  }
  RedNodeCtrl* node = nullptr;
};

TEST_F(BadgeTest, EachStyleShowsItsImagesTextAndMotion) {
  struct Case {
    RedNodeType type;
    const char* main;  // nullptr: hidden
    const char* icon;
    bool count;
    bool animated;
  };
  // One node goes through the styles in this order, so each case also checks that a style undoes
  // the one before: the Wear icon has to be hidden again for eRedNew. The green up style takes its
  // icon from the red set.
  const Case cases[] = {
      {RedNodeType::eRedCount, "UICommon_RedNode", nullptr, true, true},
      {RedNodeType::eRedEmpty, "UICommon_RedNode", nullptr, false, true},
      {RedNodeType::eRedWear, "UICommon_RedNode", "UICommon_RedNode_Wear", false, true},
      {RedNodeType::eRedNew, "UICommon_RedNode", nullptr, true, true},
      {RedNodeType::eRedUp, "UICommon_RedNode", "UICommon_RedNode_Up", false, true},
      {RedNodeType::eGreenCount, "UICommon_GreenNode", nullptr, true, false},
      {RedNodeType::eGreenEmpty, "UICommon_GreenNode", nullptr, false, false},
      {RedNodeType::eGreenUp, "UICommon_GreenNode", "UICommon_RedNode_Up", false, false},
      {RedNodeType::eWarning, "UICommon_RedNode", "UICommon_RedNode_Combine", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    node->SetType(c.type);
    RedNodeOneCtrl* badge = node->existingBadge();
    // An ASSERT, because the lines below use the badge's parts and a null badge would crash the
    // run instead of failing the test.
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->image->gameObject()->activeSelf(), c.main != nullptr);
    if (c.main) { EXPECT_EQ(badge->image->sprite()->name(), c.main); }
    EXPECT_EQ(badge->image_icon->gameObject()->activeSelf(), c.icon != nullptr);
    if (c.icon) { EXPECT_EQ(badge->image_icon->sprite()->name(), c.icon); }
    EXPECT_EQ(badge->text_count->gameObject()->activeSelf(), c.count);
    EXPECT_EQ(badge->ani->enabled(), c.animated);
  }
  EXPECT_EQ(node->existingBadge()->text_count->text(), "red_new");  // from eRedNew; later styles kept it
}

TEST_F(BadgeTest, ValueRulesAndTheGemThatStays) {
  node->SetValue(0);
  EXPECT_FALSE(node->childActive());
  EXPECT_EQ(node->existingBadge(), nullptr);  // hiding makes no badge
  // This style shows the badge for a value above 0 but keeps the number itself hidden.
  node->SetType(RedNodeType::eRedEmpty);
  node->SetValue(3);
  EXPECT_TRUE(node->childActive());
  EXPECT_FALSE(node->existingBadge()->text_count->gameObject()->activeSelf());
  node->SetType(RedNodeType::eRedCount);
  node->SetValue(7);
  EXPECT_EQ(node->existingBadge()->text_count->text(), "7");
  node->SetType(RedNodeType::eGem);
  EXPECT_TRUE(node->existingBadge()->gem->activeSelf());
  EXPECT_FALSE(node->existingBadge()->image->gameObject()->activeSelf());
  // Leaving the gem style does not switch the gem off, so on this badge it stays on beside the
  // count.
  node->SetType(RedNodeType::eRedCount);
  EXPECT_TRUE(node->existingBadge()->gem->activeSelf());
  // existingBadge() just looks and gives null once the badge is destroyed, while mRedCtrl() makes
  // a new one when there is none. The null check therefore has to come first.
  node->DestroyChild();
  EXPECT_EQ(node->existingBadge(), nullptr);
  EXPECT_NE(node->mRedCtrl(), nullptr);
}

TEST_F(UiWidgetTest, CountDownPicksItsFormatBySizeAndTurnsTheArrow) {
  struct Case {
    int64_t seconds;
    const char* tid;
    std::vector<int32_t> args;
  };
  // The two largest units are kept and the rest is dropped: 90061 is 1 day, 1 hour, 1 minute and 1
  // second and gives {1, 1}. Exactly 3600 already counts in hours, 3599 is still 59 minutes and 59
  // seconds, and below 60 there are seconds alone.
  const Case cases[] = {{90061, "倒计时_dh", {1, 1}},
                        {3600, "倒计时_hm", {1, 0}},
                        {3599, "倒计时_ms", {59, 59}},
                        {59, "倒计时_s", {59}},
                        {0, "倒计时_s", {0}}};
  for (const Case& c : cases) {
    const CountDownCtrl::TimeText t = CountDownCtrl::TimeTextOf(c.seconds);
    EXPECT_EQ(t.tid, c.tid) << c.seconds;
    EXPECT_EQ(t.args, c.args) << c.seconds;
  }
  engine::RectTransform* root = MakeRect("Dial", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* arrow = MakeRect("Arrow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 50})->gameObject()->AddComponent<engine::Image>();
  auto* dial = root->gameObject()->AddComponent<CountDownCtrl>();
  // Text_Time is left unset, so Refresh has to manage with the arrow alone.
  dial->Image_Arrow = arrow;
  // The angles fit 90 - 360 * progress: a quarter gives 0 and the start gives 90. The fmod lets an
  // angle of 360 pass for 0.
  dial->Refresh(90061, 0.25f);
  EXPECT_NEAR(std::fmod(arrow->transform()->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f);
  dial->Refresh(59, 0.0f);
  EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(dial->GetTimeString(), "倒计时_s");  // no language manager here: the id
}

TEST_F(UiWidgetTest, CountDownMakesItsTextAgainOnlyWhenItsSecondOrTheLanguageChanges) {
  // A language of its own: the words carry the language's name, and every lookup is counted.
  std::string language = "en";
  int lookups = 0;
  UiLinks& links = UiLinks::Get();
  // The widget learns of a new language from this stamp. It must differ between languages and stay
  // the same within one, or an old text would be kept or the same text made over and over.
  links.TextsStamp = [&language] { return static_cast<uint64_t>(language == "en" ? 1 : 2); };
  // Joins the language, the id and the numbers, as in "en:倒计时_s 59", so the shown text tells what
  // it was made from. These lambdas refer to locals of this test and are valid only while it runs.
  links.GetLanguageByTIDArgs = [&](const std::string& tid, const FormatArg* args, size_t count) {
    ++lookups;
    std::string out = language + ":" + tid;
    for (size_t i = 0; i < count; ++i) out += " " + args[i].ToString();
    return out;
  };
  engine::RectTransform* root = MakeRect("Dial", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto* time = MakeRect("Time", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40})->gameObject()->AddComponent<engine::Text>();
  auto* dial = root->gameObject()->AddComponent<CountDownCtrl>();
  dial->Text_Time = time;
  struct Step {
    const char* name;
    int64_t seconds;
    const char* around;
    const char* switchTo;     // the language before the step, nullptr: unchanged
    const char* overwritten;  // another text written over the time before the step, nullptr: none
    const char* shown;
    const char* timeString;
    int lookups;  // made by this step
  };
  // The steps build on each other, each starting from the text and language the one before left.
  // Making the time costs one lookup and putting it inside another text costs a second; with the
  // same second, language and surrounding text there is none. A text written over the label by
  // other code is noticed and costs one lookup to replace.
  const Step steps[] = {
      {"first", 59, nullptr, nullptr, nullptr, "en:倒计时_s 59", "en:倒计时_s 59", 1},
      {"same second", 59, nullptr, nullptr, nullptr, "en:倒计时_s 59", "en:倒计时_s 59", 0},
      {"next second", 58, nullptr, nullptr, nullptr, "en:倒计时_s 58", "en:倒计时_s 58", 1},
      {"language change", 58, nullptr, "ru", nullptr, "ru:倒计时_s 58", "ru:倒计时_s 58", 1},
      {"written over", 58, nullptr, nullptr, "x", "ru:倒计时_s 58", "ru:倒计时_s 58", 1},
      {"inside another text", 58, "free", nullptr, nullptr, "ru:free ru:倒计时_s 58", "ru:倒计时_s 58", 2},
      {"inside, same second", 58, "free", nullptr, nullptr, "ru:free ru:倒计时_s 58", "ru:倒计时_s 58", 0},
      {"inside, language back", 58, "free", "en", nullptr, "en:free en:倒计时_s 58", "en:倒计时_s 58", 2},
      {"bare again", 58, nullptr, nullptr, nullptr, "en:倒计时_s 58", "en:倒计时_s 58", 1},
  };
  for (const Step& step : steps) {
    if (step.switchTo) language = step.switchTo;
    if (step.overwritten) time->SetText(step.overwritten);
    // The counter runs on through all the steps, so a step is judged by the difference.
    const int before = lookups;
    dial->Refresh(step.seconds, 0.5f, step.around);
    EXPECT_EQ(time->text(), step.shown) << step.name;
    EXPECT_EQ(dial->GetTimeString(), step.timeString) << step.name;
    EXPECT_EQ(lookups - before, step.lookups) << step.name;
  }
}

TEST_F(UiWidgetTest, CounterStepsPointByPointOrInterpolatesAndNeverCountsDown) {
  auto* text = MakeRect("Count", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40})->gameObject()->AddComponent<engine::Text>();
  auto* counter = text->gameObject()->AddComponent<TextCounter>();
  counter->Init(0, "");
  // A duration of 0 counts point by point at the widget's own pace: after 0.1 s it is on its way,
  // after 0.3 s it has reached 10.
  counter->RunCountTo(10, 0.0f, "");
  Frames(5, 0.02f);
  EXPECT_GT(counter->CurValue(), 0);
  EXPECT_LT(counter->CurValue(), 10);
  Frames(10, 0.02f);
  EXPECT_EQ(text->text(), "10");
  // Half a second at 60 frames a second is 30 frames, just enough to arrive. D3 fills the number
  // up to three digits, so 20 shows as 020.
  counter->RunCountTo(20, 0.5f, "{0:D3}");
  Frames(30, 1.0f / 60.0f);
  EXPECT_EQ(text->text(), "020");
  EXPECT_EQ(counter->CurValue(), 20);
  counter->RunCountTo(5, 0.5f, "");  // a lower target shows the old number and takes the target at the end
  // About 0.17 s, well inside the half second, so the label must still show the old number.
  Frames(10, 1.0f / 60.0f);
  EXPECT_EQ(text->text(), "20");
  Frames(30, 1.0f / 60.0f);
  EXPECT_EQ(counter->CurValue(), 5);
  // A new count first completes the old target.
  counter->RunCountTo(30, 1.0f, "");
  Frames(2);
  counter->RunCountTo(40, 1.0f, "");
  // The count to 40 has not had a frame yet, so the 30 comes from the call itself, which finishes
  // the count it replaces.
  EXPECT_EQ(counter->CurValue(), 30);
}

class BarTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    engine::RectTransform* root = MakeRect("Bar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20});
    engine::RectTransform* slider = MakeRect("Slider", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20});
    fill = MakeRect("Fill", slider, {0, 0.5f}, {0, 0.5f}, {200, 20});
    text = MakeRect("Text", slider, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20})->gameObject()->AddComponent<engine::Text>();
    bar = root->gameObject()->AddComponent<ProgressTextCtrl>();
    // Set before a test sets the current value, since both the fill and the label are made from
    // the pair.
    bar->SetMax(5);
  }
  ProgressTextCtrl* bar = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(BarTest, FillClampsWhileTheTextShowsTheRawCount) {
  struct Case {
    int32_t current;
    float width;
    const char* label;
  };
  // The share is held between 0 and 1 and taken of the full width of 200: 2 / 5 gives 80, -3 gives
  // 0 and 7 gives 200. The label is made from the count as it was set.
  for (const Case& c : {Case{-3, 0.0f, "-3/5"}, Case{7, 200.0f, "7/5"}, Case{2, 80.0f, "2/5"}}) {
    bar->SetCurrent(c.current);
    EXPECT_FLOAT_EQ(fill->sizeDelta().x, c.width) << c.current;
    EXPECT_EQ(text->text(), c.label);
  }
  // A maximum of 0 would leave nothing to divide by, so it is ignored and the 5 stays.
  bar->SetMax(0);
  EXPECT_EQ(bar->max(), 5);
}

TEST_F(BarTest, PlayCountStepsEveryPointAndPopsTheLabel) {
  bar->SetMax(10);
  bar->SetCurrent(0);
  int changes = 0;
  // Set after the maximum and the start value, so that just the changes of the count are counted.
  bar->OnValueChanged = [&changes](int32_t, int32_t) { ++changes; };
  bar->PlayCount(10, 3.0f);  // interval 0.15: 1.5 s of counting
  // 0.2 s in, one interval has passed and the count is still under way.
  Frames(10, 0.02f);
  EXPECT_GT(bar->current(), 0);
  EXPECT_LT(bar->current(), 10);
  Frames(50, 0.02f);  // 1.2 s: the label still popped
  EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.4f);
  // 1.8 s in all, past the 1.5 s the count takes.
  Frames(30, 0.02f);
  EXPECT_EQ(bar->current(), 10);
  EXPECT_EQ(text->text(), "10/10");
  // A single jump to 10 would make one change; nine or more show that the count goes through the
  // points between.
  EXPECT_GE(changes, 9);
  Frames(20, 0.02f);
  EXPECT_NEAR(text->transform()->localScale().x, 1.0f, 1e-3f);
  // No change to count: the label pops and comes back, the value stays.
  bar->PlayCount(10, 3.0f);
  Frames(30, 0.02f);
  EXPECT_EQ(bar->current(), 10);
}

TEST_F(UiWidgetTest, PowerBannerShowsThePlusOrMinusInItsColour) {
  engine::RectTransform* root = MakeRect("Power", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60});
  auto* banner = root->gameObject()->AddComponent<PowerUpdateCtrl>();
  // The banner works through these three fields, so they are filled before Init uses them.
  banner->child = MakeRect("child", root, {0.5f, 0.5f}, {0, 0.5f}, {10, 60});
  banner->Text_Value = MakeRect("Value", banner->child.get(), {0.5f, 0.5f}, {0, 0.5f}, {200, 60})->gameObject()->AddComponent<engine::Text>();
  banner->Text_Change = MakeRect("Change", banner->child.get(), {0.5f, 0.5f}, {0, 0.5f}, {100, 60})->gameObject()->AddComponent<engine::Text>();
  // No change counts as a gain: it shows a plus sign and the colour for adding.
  banner->Init(100, 100);
  EXPECT_EQ(banner->Text_Change->text(), "+0");
  EXPECT_EQ(banner->Text_Change->color(), PowerUpdateCtrl::color_add);
  // The old value comes first, so the change is 90 - 120 = -30. A negative number brings its own
  // sign, while the plus has to be put in front.
  banner->Init(120, 90);
  EXPECT_EQ(banner->Text_Change->text(), "-30");
  EXPECT_EQ(banner->Text_Change->color(), PowerUpdateCtrl::color_reduce);
  // A Ref tests as false once its object is destroyed, so the end can be checked without touching
  // the banner through its raw pointer.
  engine::Ref<engine::GameObject> alive(root->gameObject());
  Frames(100, 0.02f);  // about 1.45 s, then it destroys itself
  EXPECT_FALSE(alive);
}

}  // namespace
