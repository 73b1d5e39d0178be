#include <gtest/gtest.h>

#include <set>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class RecyclingGridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Input::Reset();
  }
  void TearDown() override { FrameLoop::ResetForTest(); }

  // A 600 x 400 scroll view of cells of 100 x 80, three per row, over 1000 items.
  RecyclingGridView* Make(std::vector<int>* filled) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* itemTemplate = MakeRect("Cell", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 80});
    itemTemplate->gameObject()->AddComponent<Image>();
    RectTransform* label = MakeRect("Text", itemTemplate, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->gameObject()->AddComponent<Text>();
    itemTemplate->gameObject()->SetActive(false);
    RectTransform* view = MakeRect("List", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}));
    auto* grid = view->gameObject()->AddComponent<RecyclingGridView>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = RectOffset{5, 5, 10, 10};
    grid->constraintCount = 3;
    grid->SetTemplate(itemTemplate->gameObject());
    grid->onItem = [filled](int32_t index, GameObject* v) {
      filled->push_back(index);
      v->transform()->Find("Text")->GetComponent<Text>()->SetText(std::to_string(index));
    };
    grid->SetItemCount(1000);
    return grid;
  }
};

TEST_F(RecyclingGridViewTest, MakesViewsOnlyForTheRowsInSightAndReusesThem) {
  std::vector<int> filled;
  RecyclingGridView* grid = Make(&filled);
  FrameLoop::Step(1.0f / 60.0f);
  ScrollRect* scroll = grid->GetComponent<ScrollRect>();
  // 334 rows of 100 px (80 + 20): content 10 + 334 * 100 - 20 + 10 long.
  EXPECT_FLOAT_EQ(scroll->content()->rect().height, 33400.0f);
  // Rows 0..3 are in sight of 400 px (after the 10 px padding), plus one beyond: 5 rows of 3.
  EXPECT_EQ(grid->viewCount(), 15);
  EXPECT_EQ(filled.size(), 15u);
  GameObject* v7 = grid->ViewOf(7);
  ASSERT_NE(v7, nullptr);
  EXPECT_EQ(v7->name(), "Item_(7)");
  Rect r = dynamic_cast<RectTransform*>(v7->transform())->worldRect();
  Rect content = scroll->content()->worldRect();
  EXPECT_NEAR(r.x - content.x, 5 + 1 * 110, 1e-3f);           // column 1
  EXPECT_NEAR(content.yMax() - r.yMax(), 10 + 2 * 100, 1e-3f);  // row 2
  // Jump to the middle: the same views now show items around 500, none is made.
  filled.clear();
  grid->ScrollTo(500);
  FrameLoop::Step(1.0f / 60.0f);
  EXPECT_LE(grid->viewCount(), 21);  // at most 5 rows in sight and one more either side
  std::set<int> shown(filled.begin(), filled.end());
  EXPECT_TRUE(shown.count(500));
  EXPECT_FALSE(shown.count(0));
  EXPECT_EQ(grid->ViewOf(7), nullptr);
  ASSERT_NE(grid->ViewOf(501), nullptr);
  EXPECT_EQ(grid->ViewOf(501)->transform()->Find("Text")->GetComponent<Text>()->text(), "501");
  // Shrinking the list hides the views past its end; Refresh fills every shown view again.
  grid->SetItemCount(4);
  filled.clear();
  grid->ScrollTo(0);
  grid->Refresh();
  EXPECT_EQ(std::set<int>(filled.begin(), filled.end()), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(grid->ViewOf(4), nullptr);
}

}  // namespace
