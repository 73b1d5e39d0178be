/*
 * Checks how rectangles get their place and size from anchors, pivot, position and parent, and how
 * layout groups and content fitters override those values. Each test builds a small tree under a
 * canvas with the shared helpers, changes something, and compares rectangles in canvas units with
 * hand-worked numbers. Tests involving layout groups or a screen resize call Canvas::UpdateLayouts
 * before they read results. The last two tests look at when layout runs, using a fitter that
 * counts its own passes. The fixture resets the frame loop around every test, so objects built by
 * one do not reach the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// The reset runs on both sides: before, so a test does not depend on what ran earlier in the
// process, and after, so its canvas is not left to later suites.
class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameLoop::ResetForTest(); }
  void TearDown() override { FrameLoop::ResetForTest(); }
};

// Compares within 0.001 because world positions come from float arithmetic. The expectations do
// not stop the test, so one call can report several wrong edges, each tagged with the label in
// what.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 1e-3f) << what;
  EXPECT_NEAR(r.y, y, 1e-3f) << what;
  EXPECT_NEAR(r.width, w, 1e-3f) << what;
  EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInTheParent) {
  RectTransform* canvas = MakeCanvas();
  // The cases are written relative to the design size, so they hold whatever that size is.
  Vector2 size = Canvas::DesignSize();
  ExpectRect(canvas->worldRect(), 0, 0, size.x, size.y, "canvas");
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // In the first case the pivot is the top left corner, placed 20 below the parent's top; the 50
    // high box hangs from it, so its bottom is at size.y - 20 - 50 = size.y - 70. For the
    // stretched bar the anchors span the full width, and sizeDelta.x = -20 is added to that span,
    // leaving 10 free at either side.
    Rect world;  // y up from the canvas bottom
  } cases[] = {
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, Rect(10, size.y - 70, 100, 50)},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, Rect(size.x / 2 - 100, size.y / 2 - 50, 200, 100)},
      {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, Rect(size.x - 45, 5, 40, 40)},
      {"stretched top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-20, 80}, Rect(10, size.y - 80, size.x - 20, 80)},
      {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, Rect(20, 20, size.x - 40, size.y - 40)},
  };
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    ExpectRect(rt->worldRect(), c.world.x, c.world.y, c.world.width, c.world.height, c.name);
    // The position must read back as it was given, whichever anchors and pivot were used to place
    // the rectangle.
    EXPECT_EQ(rt->anchoredPosition(), c.position) << c.name;
  }
}

TEST_F(RectTransformTest, CanvasKeepsTheDesignWidthOnATallerScreen) {
  // The width stays 720, so one canvas unit is 1080 / 720 = 1.5 pixels and the height becomes 2340
  // / 1.5 = 1560. At 1920 pixels the same scale gives 1280.
  Screen::SetSize(1080, 2340);  // 19.5:9
  RectTransform* canvas = MakeCanvas();
  RectTransform* top = MakeRect("Top", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
  Canvas::UpdateLayouts();
  EXPECT_EQ(canvas->rect().size(), Vector2(720, 1560));
  EXPECT_NEAR(top->worldRect().yMax(), 1560.0f, 1e-3f);
  EXPECT_NEAR(top->worldRect().width, 720.0f, 1e-3f);
  Screen::SetSize(1080, 1920);
  // The canvas takes up the new screen size in this call, and the bar anchored to its top edge
  // must move down with it from 1560 to 1280.
  Canvas::UpdateLayouts();
  EXPECT_EQ(canvas->rect().size(), Vector2(720, 1280));
  EXPECT_NEAR(top->worldRect().yMax(), 1280.0f, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsAndChildrenFollowTheParentsResize) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* fill = MakeRect("Fill", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // With stretched anchors the offsets are insets from the panel's corners: the width is 400 - 10
  // - 30 = 360 and the height 200 - 20 - 40 = 140. After the panel grows to 600 x 300 the same
  // insets give 560 x 240.
  fill->SetOffsetMin({10, 20});
  fill->SetOffsetMax({-30, -40});
  EXPECT_EQ(fill->rect().size(), Vector2(360, 140));
  RectTransform* corner = MakeRect("Corner", panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  panel->SetSizeDelta({600, 300});
  EXPECT_EQ(fill->rect().size(), Vector2(560, 240));
  EXPECT_EQ(fill->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));
  // Taken after the resize, so this shows the corner box moved with the panel's top right corner
  // while its anchored position stayed zero.
  Rect cw = corner->worldRect();
  Rect pw = panel->worldRect();
  EXPECT_NEAR(cw.xMax(), pw.xMax(), 1e-3f);
  EXPECT_NEAR(cw.yMax(), pw.yMax(), 1e-3f);
  // A move through the Transform interface is read back as anchored position.
  corner->SetLocalPosition(corner->localPosition() + Vector3(-7, 3, 0));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-7, 3));
  Vector3 wc[4];
  corner->GetWorldCorners(wc);
  // Element 2 lies on the right edge. The panel itself has not moved since pw was read, so that
  // edge is now 7 left of the panel's.
  EXPECT_NEAR(wc[2].x, pw.xMax() - 7, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingWithoutWorldPositionKeepsAnchoredValues) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* a = MakeRect("A", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 300});
  RectTransform* b = MakeRect("B", canvas, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 200});
  RectTransform* item = MakeRect("Item", a, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 20});
  // False keeps the anchored values, so the item jumps to the same place relative to its new
  // parent's top left corner: 5 right and 5 down.
  item->SetParent(b, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(5, -5));
  Rect bw = b->worldRect();
  EXPECT_NEAR(item->worldRect().x, bw.x + 5, 1e-3f);
  EXPECT_NEAR(item->worldRect().yMax(), bw.yMax() - 5, 1e-3f);
  Rect before = item->worldRect();
  // True keeps the world rectangle instead, so the anchored values have to change to make up for
  // the different parent.
  item->SetParent(a, true);
  ExpectRect(item->worldRect(), before.x, before.y, before.width, before.height, "world kept");
}

TEST_F(RectTransformTest, LayoutGroupsAndFitterPlaceChildren) {
  RectTransform* canvas = MakeCanvas();
  // The height of 10 is only a starting value; the fitter has to replace it with the preferred
  // height of the content.
  RectTransform* column = MakeRect("Column", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 10});
  auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->padding = RectOffset{10, 10, 5, 5};
  v->spacing = 4;
  v->childForceExpandHeight = false;
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) {
    // Rows start centred and 50 x 50, so the positions and sizes checked below can only come from
    // the layout group.
    RectTransform* row = MakeRect("Row" + std::to_string(i), column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto* e = row->gameObject()->AddComponent<LayoutElement>();
    e->preferredHeight = 30.0f + 10.0f * i;
  }
  RectTransform* grid = MakeRect("Grid", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {230, 300});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  g->padding = RectOffset{5, 5, 5, 5};
  for (int i = 0; i < 5; ++i) MakeRect("Cell" + std::to_string(i), grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
  Canvas::UpdateLayouts();
  // Column: 5 + 30 + 4 + 40 + 4 + 50 + 5 tall, rows full width minus padding.
  EXPECT_FLOAT_EQ(column->rect().height, 138.0f);
  float top = column->worldRect().yMax();
  // Walks down from the top padding: each row's top is the previous top minus that row's height
  // and the spacing of 4, so the steps are 34, then 44.
  float y = top - 5;
  for (int i = 0; i < 3; ++i) {
    auto* row = dynamic_cast<RectTransform*>(column->GetChild(i));
    Rect r = row->worldRect();
    EXPECT_NEAR(r.yMax(), y, 1e-3f) << i;
    EXPECT_NEAR(r.height, 30.0f + 10.0f * i, 1e-3f) << i;
    EXPECT_NEAR(r.width, 180.0f, 1e-3f) << i;
    EXPECT_NEAR(r.x, column->worldRect().x + 10, 1e-3f) << i;
    y -= r.height + 4;
  }
  // Grid: two columns fit in 230 (5 + 100 + 10 + 100 + 5), filled left to right, top down.
  Rect gw = grid->worldRect();
  Rect c0 = dynamic_cast<RectTransform*>(grid->GetChild(0))->worldRect();
  Rect c1 = dynamic_cast<RectTransform*>(grid->GetChild(1))->worldRect();
  // Index 4 is the first cell of the third row. Its top is 5 + 2 * (50 + 10) = 125 below the
  // grid's top, and its bottom 175 below.
  Rect c4 = dynamic_cast<RectTransform*>(grid->GetChild(4))->worldRect();
  ExpectRect(c0, gw.x + 5, gw.yMax() - 55, 100, 50, "cell 0");
  ExpectRect(c1, gw.x + 115, gw.yMax() - 55, 100, 50, "cell 1");
  ExpectRect(c4, gw.x + 5, gw.yMax() - 175, 100, 50, "cell 4");
}

// A fitter that counts how often the layout placed it.
class CountingFitter : public ContentSizeFitter {
 public:
  int runs = 0;
  void SetLayout(int axis) override {
    // Counts one axis only, so a pass that sets both axes adds one to runs rather than two.
    if (axis == 1) ++runs;
    ContentSizeFitter::SetLayout(axis);
  }
};

// The layout runs again only after something it reads changed, and then follows every kind of change.
TEST_F(RectTransformTest, LayoutRunsAgainOnlyAfterAChangeAndFollowsEveryKind) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* column = MakeRect("Column", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 10});
  auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->childForceExpandHeight = false;
  auto* fitter = column->gameObject()->AddComponent<CountingFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<LayoutElement*> rows;
  for (int i = 0; i < 2; ++i) {
    RectTransform* row = MakeRect("Row" + std::to_string(i), column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    rows.push_back(row->gameObject()->AddComponent<LayoutElement>());
    rows.back()->preferredHeight = 40.0f;
  }
  RectTransform* label = MakeRect("Label", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  Canvas::UpdateLayouts();
  // The baseline is read after the first update, which has to lay out the newly built tree; the
  // two updates after it must add nothing.
  int runs = fitter->runs;
  Canvas::UpdateLayouts();
  Canvas::UpdateLayouts();
  EXPECT_EQ(fitter->runs, runs) << "nothing changed: no layout";

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  float lastHeight = column->rect().height;
  // The steps build on one another and must stay in this order. Switching the row on needs the
  // earlier switch off, and GetChild(3) is the Extra child, which follows the two rows and the
  // label. The last step disables the fitter before setting the height, so that nothing overwrites
  // it.
  const Step steps[] = {
      {"a plain field of a layout element", [&] { rows[0]->preferredHeight = 60.0f; }},
      {"a plain field of the group", [&] { v->spacing = 10.0f; }},
      {"a text", [&] { text->SetText("Gold\nKeys"); }},
      {"a text's size", [&] { text->SetFontSize(40); }},
      {"a child switched off", [&] { rows[1]->gameObject()->SetActive(false); }},
      {"a child switched on", [&] { rows[1]->gameObject()->SetActive(true); }},
      {"a child added", [&] { MakeRect("Extra", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}); }},
      {"a layout element added",
       [&] { column->GetChild(3)->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 25.0f; }},
      {"a child removed", [&] { Object::DestroyImmediate(column->GetChild(3)->gameObject()); }},
      {"the fitter switched off", [&] { fitter->SetEnabled(false); column->SetSizeDelta({200, 10}); }},
  };
  for (const Step& step : steps) {
    step.change();
    Canvas::UpdateLayouts();
    // Compares with the height after the previous step, not the first one, so a step that undoes
    // the one before it still counts as a change.
    EXPECT_NE(column->rect().height, lastHeight) << step.what;
    lastHeight = column->rect().height;
  }
  // With the fitter off, the height set by hand survives an update even though the group is still
  // active.
  EXPECT_FLOAT_EQ(column->rect().height, 10.0f);
}

// A change is laid out from the highest layout group that reads it: a clock ticking in a card of a
// laid-out column moves nothing the column places, so the column is not laid out again for it; a
// text in a row group inside the card re-lays out that row only; the card's own size is the column's.
TEST_F(RectTransformTest, LayoutRunsFromTheHighestGroupThatReadsTheChange) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* column = MakeRect("Column", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 10});
  column->gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
  auto* outer = column->gameObject()->AddComponent<CountingFitter>();
  outer->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform* card = MakeRect("Card", column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
  // The card is the column's only child and states its own height, so the column is 80 high
  // whatever the clock and row inside the card do.
  card->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 80.0f;
  auto* clock = MakeRect("Clock", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20})
                    ->gameObject()->AddComponent<Text>();
  RectTransform* row = MakeRect("Row", card, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 30});
  row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  auto* inner = row->gameObject()->AddComponent<CountingFitter>();
  inner->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* label = MakeRect("Label", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                    ->gameObject()->AddComponent<Text>();
  label->SetFontSize(20);
  Canvas::UpdateLayouts();
  EXPECT_FLOAT_EQ(column->rect().height, 80.0f);

  struct Step {
    const char* what;
    std::function<void()> change;
    // Whether each fitter is expected to run in this step: outer sits on the column, inner on the
    // row within the card.
    bool outerRuns, innerRuns;
  };
  const Step steps[] = {
      {"the clock's text", [&] { clock->SetText("00:59"); }, false, false},
      {"the clock's text again", [&] { clock->SetText("00:58"); }, false, false},
      {"the row's label", [&] { label->SetText("Gold and keys"); }, false, true},
      {"the card's own wish", [&] { card->gameObject()->GetComponent<LayoutElement>()->preferredHeight = 90.0f; },
       true, true},
  };
  for (const Step& step : steps) {
    // Counts are taken afresh for each step and compared only for a difference, so the test does
    // not fix how many passes a change may take.
    const int outerBefore = outer->runs, innerBefore = inner->runs;
    step.change();
    Canvas::UpdateLayouts();
    EXPECT_EQ(outer->runs != outerBefore, step.outerRuns) << step.what;
    EXPECT_EQ(inner->runs != innerBefore, step.innerRuns) << step.what;
  }
  // Only the final step altered what the column reads, so its height goes from 80 to the card's
  // new 90.
  EXPECT_FLOAT_EQ(column->rect().height, 90.0f);
}

}  // namespace
