// The nested-scroll arbiter's choice by the first movement's angle, and the picker's cells around
// its middle.
#include "UiWidgetTestEnv.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/ScrollIntCtrl.h"
#include "src/ui/ScrollRectBase.h"

namespace {

// Two nested scroll views with an arbiter, and a picker over numbered cells, are built in code and
// driven without real input. The arbiter alone receives the begin, the steps and the end of a
// gesture, and the views' BeginDrag hooks tell which of them was given it. The picker is moved
// through Init and GotoInt, and the tests read its entries, its current index and the indexes
// reported through OnScrollEnd. Objects stay inactive until the fields their components need are
// set.
TEST_F(UiWidgetTest, TheArbiterGivesAGestureToOneViewByItsFirstMovement) {
  engine::RectTransform* outerRt = MakeRect("Outer", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  auto* outer = outerRt->gameObject()->AddComponent<ScrollRectBase>();
  engine::RectTransform* innerRt = MakeRect("Inner", outerRt, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  innerRt->gameObject()->SetActive(false);
  auto* inner = innerRt->gameObject()->AddComponent<ScrollRectBase>();
  inner->bUseScrollEvent = false;
  auto* arbiter = innerRt->gameObject()->AddComponent<MainUIScrollRectInsideCtrl>();
  arbiter->anotherScrollRect = outer;
  innerRt->gameObject()->SetActive(true);
  std::string began;
  int innerSteps = 0;
  outer->BeginDrag = [&began](engine::PointerEventData&) { began = "outer"; };
  inner->BeginDrag = [&began](engine::PointerEventData&) { began = "inner"; };
  inner->Drag = [&innerSteps](engine::PointerEventData&) { ++innerSteps; };
  struct Case {
    engine::Vector2 first;
    const char* taker;
  };
  // The angle from the vertical decides, up and down alike: up to 45 degrees the inner view takes
  // the gesture, beyond it the outer one. {10, 10} is exactly 45 and goes to the inner view, {10,
  // 9} is about 48 and goes to the outer; no movement at all counts for the inner.
  const Case cases[] = {{{0, 10}, "inner"},  {{0, -10}, "inner"}, {{10, 0}, "outer"}, {{-10, 1}, "outer"},
                        {{10, 10}, "inner"}, {{10, 9}, "outer"},  {{0, 0}, "inner"}};
  for (const Case& c : cases) {
    engine::PointerEventData e;
    began.clear();
    arbiter->OnBeginDrag(e);
    // The outer view is off while the direction is still open. After the end both must be on
    // again, or the next gesture would find one of them switched off.
    EXPECT_FALSE(outer->enabled());
    e.delta = c.first;
    arbiter->OnDrag(e);
    e.delta = {30, 0};  // later steps do not change the choice
    arbiter->OnDrag(e);
    EXPECT_EQ(began, c.taker) << c.first.x << "," << c.first.y;
    arbiter->OnEndDrag(e);
    EXPECT_TRUE(outer->enabled());
    EXPECT_TRUE(inner->enabled());
  }
  EXPECT_FLOAT_EQ(MainUIScrollRectInsideCtrl::AngleFromUp({10, 0}), 90.0f);
  // Shows that the steps of a gesture are passed on too, not just its beginning.
  EXPECT_GT(innerSteps, 0);
}

// The picker is a template over its cells' component type, and this empty one is enough to fill
// that place.
class PickCell : public engine::Behaviour {};

class PickerTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    engine::RectTransform* view = MakeRect("Picker", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {720, 300});
    picker = view->gameObject()->AddComponent<ScrollIntCtrl<PickCell>>();
    picker->vertical = false;
    picker->movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform* content = MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {720, 300});
    picker->SetContent(content);
    picker->mScrollChild = MakeRect("Cells", content, {0, 0.5f}, {0, 0.5f}, {0, 0});
    engine::RectTransform* cell = MakeRect("Cell", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    cell->gameObject()->AddComponent<PickCell>();
    // The model the picker copies its cells from, inactive so that it does not show beside them.
    cell->gameObject()->SetActive(false);
    picker->copyItem = cell->gameObject();
    picker->OnScrollEnd = [this](int32_t index, PickCell*) { settled.push_back(index); };
  }
  ScrollIntCtrl<PickCell>* picker = nullptr;
  std::vector<int32_t> settled;
};

TEST_F(PickerTest, CellsOnlyNearTheMiddleAndTheMiddleOneLargest) {
  picker->Init(10);
  const auto& entries = picker->Entries();
  ASSERT_EQ(entries.size(), 10u);
  // There is an entry for every number, but a cell object only near the middle: with 0 in the
  // middle, entries 0 to 3 have one. Code that walks the entries must expect an empty "one".
  for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<bool>(entries[i].one), i <= 3) << i;
  EXPECT_FLOAT_EQ(entries[0].scalex, 1.5f);
  EXPECT_FLOAT_EQ(entries[1].scalex, 1.0f);
  EXPECT_EQ(picker->CurrentIndex(), 0);
  // Init itself settles on the first entry and reports it once.
  EXPECT_EQ(settled, (std::vector<int32_t>{0}));
  picker->GotoInt(6, false);
  EXPECT_EQ(picker->CurrentIndex(), 6);
  EXPECT_EQ(settled.back(), 6);
  picker->GotoInt(12, false);  // outside: ignored
  EXPECT_EQ(picker->CurrentIndex(), 6);
}

TEST_F(PickerTest, OneEntryShowsAtFullScaleAndSettlesOnIt) {
  // The second value is the scale in the middle, so the only entry shows at 1.75.
  picker->SetScale(1.0f, 1.75f);
  picker->Init(1);
  EXPECT_FLOAT_EQ(picker->Entries()[0].scalex, 1.75f);
  EXPECT_EQ(picker->CurrentIndex(), 0);
  // The entry is in the middle already, so this glide has no way to go and must still end on 0.
  picker->GotoInt(0, true);
  Frames(40);
  EXPECT_EQ(settled.back(), 0);
  picker->DeInit();
}

}  // namespace
