// The recycling grid's rotation and refills, its guards, and the paged scroll view's page choice with
// locks and flicks (the arbiter and the picker are in ScrollTestPickers.cpp).
#include <map>

#include "UiWidgetTestEnv.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/InfinityBase.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/ScrollRectBase.h"

namespace {

using Qor::UI::InfinityScrollGroup;

// Two fixtures build a scroll view in code and drive it by hand: one moves the grid's content and
// calls its Scroll, the other feeds positions and drag events to a paged view. The grid tests
// compare the cells' order and names with the indexes the update callback was given. A grid test
// must call Build first, since the group does not exist before it, while the pages are ready after
// SetUp. Grid rows are 100 units high, so a row number times 100 is the content's offset.
class GridTest : public UiWidgetTest {
 protected:
  void Build(int32_t perRow, int32_t display, int32_t items) {
    engine::RectTransform* view = MakeRect("Scroll", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 500});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    content = MakeRect("Content", view, {0, 1}, {0, 1}, {200, 0});
    scroll->SetContent(content);
    engine::RectTransform* cell = MakeRect("Cell", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    cell->gameObject()->AddComponent<engine::Text>();
    cell->gameObject()->SetActive(false);
    content->gameObject()->SetActive(false);  // fields first, then Awake subscribes to the view
    group = content->gameObject()->AddComponent<InfinityScrollGroup>();
    group->scrollRect = scroll;
    group->constraintCount = perRow;
    content->gameObject()->SetActive(true);
    // Set before Init, so that whatever Init fills reaches "last" too. The calls are cleared after
    // Init, and a test then sees only those its own steps caused.
    group->RegUpdateCallback([this](int32_t index, engine::GameObject* cellObject) {
      calls.push_back(index);
      last[cellObject] = index;
    });
    group->Init(display, items, cell->gameObject());
    calls.clear();
  }
  void ScrollToRow(float row) {
    content->SetAnchoredPosition({0, row * 100.0f});
    // The argument stays zero, because the row follows from the content's position set just
    // before.
    group->Scroll({});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& c : group->Children()) names.push_back(c->gameObject()->name());
    return names;
  }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  InfinityScrollGroup* group = nullptr;
  std::vector<int32_t> calls;
  std::map<engine::GameObject*, int32_t> last;
};

TEST_F(GridTest, OneRowDownMovesTheFirstRowToTheEndWithTheNextItems) {
  Build(2, 10, 100);
  EXPECT_EQ(group->DisplayItemCount(), 10);
  ScrollToRow(1.2f);
  // Two cells a row and ten shown make rows 0 to 4. An offset of 120 passes one whole row, so the
  // two cells of row 0 go to the end and take items 10 and 11; the other eight are not filled
  // again.
  EXPECT_EQ(calls, (std::vector<int32_t>{10, 11}));
  std::vector<std::string> expected;
  for (int i = 2; i <= 11; ++i) expected.push_back("Item_(" + std::to_string(i) + ")");
  EXPECT_EQ(Names(), expected);
  // Item 10 opens row 5, so it lies 5 * 100 below the top; item 11 is second in that row, at x
  // 100.
  EXPECT_FLOAT_EQ(group->Children()[8]->anchoredPosition().y, -500.0f);
  EXPECT_FLOAT_EQ(group->Children()[9]->anchoredPosition().x, 100.0f);
  // Back up: the last row returns to the front with items 0 and 1.
  calls.clear();
  ScrollToRow(0.0f);
  // Going up, the row is filled from its last cell to its first, so 1 comes before 0.
  EXPECT_EQ(calls, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(group->Children()[0]->gameObject()->name(), "Item_(0)");
  EXPECT_EQ(group->ParkedCount(), 0u);
}

TEST_F(GridTest, AJumpOfMoreRowsThanTheDisplayRefillsEveryShownCell) {
  Build(2, 10, 100);
  ScrollToRow(30.0f);
  for (auto& cell : group->Children()) {
    const std::string& name = cell->gameObject()->name();
    // "Item_(" is six characters long, and stoi stops at the closing bracket. The number in the
    // name must be the index this same cell object was last given, or the cell would show another
    // item's content.
    const int32_t index = std::stoi(name.substr(6));
    EXPECT_EQ(last[cell->gameObject()], index) << name;
  }
  // Row 30 of two cells a row begins with item 60.
  EXPECT_EQ(group->Children()[0]->gameObject()->name(), "Item_(60)");
}

TEST_F(GridTest, AShortListKeepsEveryItemShownAndAnEmptyOneHidesAll) {
  Build(2, 10, 3);
  ScrollToRow(0.5f);
  // Three items make 2 rows and the display holds 5; the value agrees with 2 - 5, so code that
  // reads this index must expect a negative one for a short list.
  EXPECT_EQ(group->LastRowIndex(), -3);
  int shown = 0;
  for (auto& c : group->Children()) shown += c->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3);
  group->SetItemCount(0, true);
  for (auto& c : group->Children()) EXPECT_FALSE(c->gameObject()->activeSelf());
  // Its length is the two paddings less one spacing.
  EXPECT_FLOAT_EQ(group->GetPreferredSize(1), 0.0f);
}

TEST_F(GridTest, TypedCallbacksTakeTheExactComponentTypeOnly) {
  Build(2, 4, 10);
  int texts = 0, graphics = 0;
  group->RegUpdateCallback<engine::Text>([&texts](int32_t, engine::Text* t) { texts += t != nullptr; });
  group->RegUpdateCallback<engine::Text>([&texts](int32_t, engine::Text*) { texts += 100; });
  group->RegUpdateCallback<engine::Graphic>([&graphics](int32_t, engine::Graphic*) { ++graphics; });
  group->RefreshAll();
  // Each of the 4 cells adds 1 for the Text it hands over and 100 from the second callback, 404 in
  // all. A second callback of the same type is thus added and does not replace the first.
  EXPECT_EQ(texts, 4 * 101);
  EXPECT_EQ(graphics, 0);
}

TEST_F(GridTest, ARowOfNoCellsIsReportedAndCountsAsOne) {
  engine::LogCapture log;
  Build(0, 4, 10);
  EXPECT_TRUE(log.Contains("constraintCount 0 is below 1"));
  // The 0 counts as 1, so ten items make ten rows and row 2 begins with item 2.
  EXPECT_EQ(group->ItemRows(), 10);
  ScrollToRow(2.0f);
  EXPECT_EQ(group->Children()[0]->gameObject()->name(), "Item_(2)");
  // Rows of no height: reported, and the list does not scroll.
  group->cellSize = {100, 0};
  ScrollToRow(5.0f);
  EXPECT_TRUE(log.Contains("the row pitch is 0"));
  // Still the row from the scroll before: a row height of 0 gives nothing to divide the offset by.
  EXPECT_EQ(group->LastRowIndex(), 2);
}

class PageTest : public UiWidgetTest {
 protected:
  void SetUp() override {
    UiWidgetTest::SetUp();
    engine::RectTransform* view = MakeRect("Pages", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    // Inactive until the direction and the content are set, so that the component starts with both
    // in place.
    view->gameObject()->SetActive(false);
    pages = view->gameObject()->AddComponent<ScrollRectBase>();
    pages->vertical = false;
    pages->SetContent(MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {500, 100}));
    view->gameObject()->SetActive(true);
    // Five pages spread over the range 0 to 1 lie 1 / 4 apart: page 1 at 0.25, page 3 at 0.75.
    pages->SetWhole(100.0f, 5);
  }
  // Plays one whole drag. The step is back to zero at the release, so the view can tell a flick
  // from a slow release only by the step it got in OnDragInternal.
  int32_t Release(float percent, float lastStep) {
    pages->OnValueChanged({percent, 0.0f});
    engine::PointerEventData e;
    pages->OnBeginDragInternal(e);
    e.delta = {lastStep, 0.0f};
    pages->OnDragInternal(e);
    e.delta = {};
    pages->OnEndDragInternal(e);
    return pages->CurrentPage();
  }
  ScrollRectBase* pages = nullptr;
};

TEST_F(PageTest, ASlowReleaseSettlesOnThePageUnderItUnlessLocked) {
  // The page is the whole part of position times page count: 0.19 * 5 = 0.95 gives 0, 0.2 * 5
  // gives 1, 0.99 * 5 = 4.95 gives 4. It then glides to that page's own position, which for page 1
  // is 0.25 and not 0.2.
  EXPECT_EQ(Release(0.19f, 1.0f), 0);
  EXPECT_EQ(Release(0.2f, 1.0f), 1);
  EXPECT_FLOAT_EQ(pages->ScrollEndPos(), 0.25f);
  EXPECT_EQ(Release(0.99f, 0.0f), 4);
  pages->SetPage(0, false, nullptr);
  pages->SetLocks({false, true, false, false, false});
  EXPECT_EQ(Release(0.2f, 1.0f), 0);  // page 1 is locked: the previous page stays
}

TEST_F(PageTest, AFlickTurnsToTheNextUnlockedPageOrStays) {
  struct Case {
    std::vector<bool> locks;
    int32_t from;
    float step;  // the last drag step: negative drags toward the next page
    int32_t page;
  };
  // Locked pages are passed over in the direction of the flick: with page 1 locked, 0 goes to 2,
  // and with all later pages locked it stays at 0. An empty list locks nothing.
  const Case cases[] = {
      {{}, 0, -30.0f, 1},
      {{}, 2, 30.0f, 1},
      {{}, 4, -30.0f, 4},  // clamped at the last page
      {{}, 0, 30.0f, 0},
      {{false, true, false, false, false}, 0, -30.0f, 2},
      {{false, true, true, true, true}, 0, -30.0f, 0},
  };
  for (const Case& c : cases) {
    pages->SetLocks(c.locks);
    pages->SetPage(c.from, false, nullptr);
    // A slow release at 0.5 would give page 2. A flick counts from the page set before instead, so
    // from page 0 it reaches 1.
    EXPECT_EQ(Release(0.5f, c.step), c.page) << c.from << " " << c.step;
  }
}

TEST_F(PageTest, OnePageTargetsTheStartAndTheGlideArrives) {
  // With a single page the spacing 1 / (pages - 1) has no value, yet the target must be a plain 0.
  pages->SetWhole(100.0f, 1);
  EXPECT_EQ(Release(0.7f, 0.0f), 0);
  EXPECT_FLOAT_EQ(pages->ScrollEndPos(), 0.0f);
  pages->SetWhole(100.0f, 5);
  bool arrived = false;
  pages->SetPage(3, true, [&arrived] { arrived = true; });
  // The glide moves only as frames pass, and its callback must have come by the time page 3 is
  // reached.
  Frames(120);
  EXPECT_TRUE(arrived);
  EXPECT_NEAR(pages->horizontalNormalizedPosition(), 0.75f, 1e-4f);
}

}  // namespace
