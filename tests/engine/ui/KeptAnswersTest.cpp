// Rectangles and layout groups keep answers between the frames that ask for them: a rectangle its
// rect(), a group's watch the children it lays out. Every change such an answer depends on must make it
// be worked out again, however far above (or beside) the asking object it happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class KeptAnswersTest : public uitest::FreshUiTest {};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// rect() worked out from the fields up the whole chain, keeping nothing.
Rect PlainRect(const RectTransform* rt) {
  const auto* parent = dynamic_cast<const RectTransform*>(rt->parent());
  const Rect pr = parent != nullptr ? PlainRect(parent) : Rect();
  const Vector2 size = Mul(pr.size(), rt->anchorMax() - rt->anchorMin()) + rt->sizeDelta();
  return Rect(-rt->pivot().x * size.x, -rt->pivot().y * size.y, size.x, size.y);
}

// Where the anchored position puts the pivot in the parent, from the plain rectangles.
Vector2 PlainLocal(const RectTransform* rt) {
  const auto* parent = dynamic_cast<const RectTransform*>(rt->parent());
  const Rect pr = parent != nullptr ? PlainRect(parent) : Rect();
  const Vector2 a = rt->anchorMin() + Mul(rt->anchorMax() - rt->anchorMin(), rt->pivot());
  return pr.position() + Mul(pr.size(), a) + rt->anchoredPosition();
}

// Bit for bit, each rectangle of the chain from the leaf up to the canvas; then, once every level has
// taken over what changed above it (reading the anchored positions from the top, as drawing does),
// each local position.
void ExpectPlain(const RectTransform* leaf, const std::string& what) {
  std::vector<const RectTransform*> chain;
  for (const auto* rt = leaf; rt != nullptr; rt = dynamic_cast<const RectTransform*>(rt->parent())) chain.push_back(rt);
  for (size_t level = 0; level < chain.size(); ++level) {
    const Rect kept = chain[level]->rect(), plain = PlainRect(chain[level]);
    EXPECT_EQ(kept.x, plain.x) << what << ", level " << level;
    EXPECT_EQ(kept.y, plain.y) << what << ", level " << level;
    EXPECT_EQ(kept.width, plain.width) << what << ", level " << level;
    EXPECT_EQ(kept.height, plain.height) << what << ", level " << level;
  }
  for (auto rt = chain.rbegin(); rt != chain.rend(); ++rt) (*rt)->anchoredPosition();
  for (size_t level = 0; level < chain.size(); ++level) {
    const Vector2 local = PlainLocal(chain[level]);
    EXPECT_EQ(chain[level]->localPosition().x, local.x) << what << ", level " << level;
    EXPECT_EQ(chain[level]->localPosition().y, local.y) << what << ", level " << level;
  }
}

// A canvas, a chain of stretching rectangles down to a leaf, and another rectangle of another size
// beside the chain to move things under. The object `depth` levels above the leaf is the one changed;
// with `plainAt` it is made with a plain transform.
struct Chain {
  RectTransform* canvas = nullptr;
  RectTransform* other = nullptr;
  Transform* changed = nullptr;
  RectTransform* leaf = nullptr;

  Chain(int depth, bool plainAt) {
    canvas = MakeCanvas();
    other = MakeRect("Other", canvas, {0.2f, 0.1f}, {0.6f, 0.9f}, {0.5f, 0.5f}, {7, -3}, {-30, 12});
    Transform* parent = canvas;
    for (int level = 3; level >= 0; --level) {
      const std::string name = "Level" + std::to_string(level);
      Transform* made = nullptr;
      if (level == depth && plainAt) {
        made = GameObject::Create(name, parent)->transform();
      } else {
        made = MakeRect(name, parent, {0.1f * level, 0.2f}, {0.9f, 0.7f + 0.05f * level}, {0.3f, 0.6f},
                        {3.0f * level, -2.0f}, {-4.0f, 6.0f + level});
      }
      if (level == depth) changed = made;
      parent = made;
    }
    leaf = dynamic_cast<RectTransform*>(parent);
  }
  RectTransform* changedRect() const { return dynamic_cast<RectTransform*>(changed); }
  // Asks every kept answer once, so that the change meets them kept.
  void Ask() const {
    for (Transform* t = leaf; t != nullptr; t = t->parent()) {
      if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->rect();
    }
    other->rect();
  }
};

TEST_F(KeptAnswersTest, RectanglesFollowEveryChangeAboveThemAtAnyDepth) {
  struct Change {
    const char* what;
    bool plainAt;
    // Returns the leaf to look at afterwards (the chain's own, or a copy's).
    std::function<RectTransform*(Chain&)> apply;
  };
  const Change changes[] = {
      {"a size", false, [](Chain& c) { c.changedRect()->SetSizeDelta({-10.0f, 40.0f}); return c.leaf; }},
      {"anchors", false, [](Chain& c) { c.changedRect()->SetAnchors({0.0f, 0.3f}, {0.5f, 1.0f}); return c.leaf; }},
      {"one anchor", false, [](Chain& c) { c.changedRect()->SetAnchorMax({0.75f, 0.8f}); return c.leaf; }},
      {"a pivot", false, [](Chain& c) { c.changedRect()->SetPivot({1.0f, 0.0f}); return c.leaf; }},
      {"an offset", false, [](Chain& c) { c.changedRect()->SetOffsetMax({25.0f, -5.0f}); return c.leaf; }},
      {"a size along one axis", false,
       [](Chain& c) {
         c.changedRect()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 77.0f);
         return c.leaf;
       }},
      {"an inset from an edge", false,
       [](Chain& c) {
         c.changedRect()->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 9.0f, 55.0f);
         return c.leaf;
       }},
      {"moved under another rectangle", false,
       [](Chain& c) {
         c.changed->SetParent(c.other, false);
         return c.leaf;
       }},
      {"moved keeping its world place", false,
       [](Chain& c) {
         c.changed->SetParent(c.other, true);
         return c.leaf;
       }},
      {"a copy placed under another rectangle", false,
       [](Chain& c) {
         GameObject* copy = Object::Instantiate(c.changed->gameObject(), c.other);
         Transform* t = copy->transform();
         while (t->childCount() > 0) t = t->GetChild(0);
         return dynamic_cast<RectTransform*>(t);
       }},
      {"a plain transform taken over by a rectangle", true,
       [](Chain& c) {
         auto* rt = c.changed->gameObject()->AddComponent<RectTransform>();
         rt->SetSizeDelta({33.0f, 44.0f});
         return c.leaf;
       }},
      {"a plain transform taken over, its size left", true,
       [](Chain& c) {
         c.changed->gameObject()->AddComponent<RectTransform>();
         return c.leaf;
       }},
      {"the canvas resized", false, [](Chain& c) { c.canvas->SetSizeDelta({500.0f, 900.0f}); return c.leaf; }},
  };
  for (const Change& change : changes) {
    for (int depth = 1; depth <= 3; ++depth) {
      SCOPED_TRACE(std::string(change.what) + " at depth " + std::to_string(depth));
      FrameLoop::ResetForTest();
      Chain chain(depth, change.plainAt);
      chain.Ask();
      ExpectPlain(chain.leaf, "before");
      RectTransform* leaf = change.apply(chain);
      ASSERT_NE(leaf, nullptr);
      ExpectPlain(leaf, "after");
      Canvas::UpdateLayouts();
      ExpectPlain(leaf, "after a layout pass");
      ExpectPlain(chain.leaf, "the chain's own leaf");
    }
  }
}

// A vertical group's children as its watch sees them. Each change is followed by one layout pass; the
// children must then stand where a layout forced from scratch puts them (the plain way).
struct Column {
  RectTransform* canvas = nullptr;
  RectTransform* group = nullptr;
  std::vector<RectTransform*> rows;

  explicit Column(int depth) {
    canvas = MakeCanvas();
    Transform* parent = canvas;
    for (int level = depth; level > 1; --level) {
      parent = MakeRect("Holder" + std::to_string(level), parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    group = MakeRect("Column", parent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 400});
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    v->spacing = 4.0f;
    for (int i = 0; i < 4; ++i) AddRow("Row" + std::to_string(i), 20.0f + 10.0f * i);
    Canvas::UpdateLayouts();
  }
  RectTransform* AddRow(const std::string& name, float height) {
    RectTransform* row = MakeRect(name, group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = height;
    rows.push_back(row);
    return row;
  }
  LayoutElement* ElementOf(int i) const { return rows[static_cast<size_t>(i)]->gameObject()->GetComponent<LayoutElement>(); }
  std::vector<float> Places() const {
    std::vector<float> out;
    for (Transform* t : group->children()) {
      auto* rt = dynamic_cast<RectTransform*>(t);
      if (rt == nullptr) continue;
      out.push_back(rt->anchoredPosition().y);
      out.push_back(rt->sizeDelta().y);
    }
    return out;
  }
};

TEST_F(KeptAnswersTest, LayoutGroupsSeeEveryChangeOfTheirChildren) {
  struct Change {
    const char* what;
    std::function<void(Column&)> apply;
  };
  const Change changes[] = {
      {"a child made", [](Column& c) { c.AddRow("Extra", 15.0f); }},
      {"a child destroyed", [](Column& c) { Object::DestroyImmediate(c.rows[1]->gameObject()); }},
      {"a child switched off", [](Column& c) { c.rows[0]->gameObject()->SetActive(false); }},
      {"a child moved to the front", [](Column& c) { c.rows[3]->SetAsFirstSibling(); }},
      {"a child moved out", [](Column& c) { c.rows[2]->SetParent(c.canvas, false); }},
      {"a child starts ignoring the layout", [](Column& c) { c.ElementOf(1)->ignoreLayout = true; }},
      {"an ignoring element switched off",
       [](Column& c) {
         c.ElementOf(1)->ignoreLayout = true;
         Canvas::UpdateLayouts();
         c.ElementOf(1)->SetEnabled(false);
       }},
      {"an ignoring element destroyed",
       [](Column& c) {
         c.ElementOf(2)->ignoreLayout = true;
         Canvas::UpdateLayouts();
         Object::DestroyImmediate(c.ElementOf(2));
       }},
      {"a switched-off first element destroyed, an ignoring second one left",
       [](Column& c) {
         GameObject* row = c.rows[1]->gameObject();
         row->AddComponent<LayoutElement>()->ignoreLayout = true;
         c.ElementOf(1)->SetEnabled(false);
         Canvas::UpdateLayouts();
         Object::DestroyImmediate(c.ElementOf(1));
       }},
      {"an ignoring element added", [](Column& c) {
         GameObject* row = GameObject::Create("Bare", c.group);
         row->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
         row->transform()->SetAsFirstSibling();
         Canvas::UpdateLayouts();
         row->AddComponent<LayoutElement>()->ignoreLayout = true;
       }},
      {"a plain child taken over by a rectangle", [](Column& c) {
         GameObject* row = GameObject::Create("Plain", c.group);
         row->transform()->SetAsFirstSibling();
         Canvas::UpdateLayouts();
         row->AddComponent<RectTransform>();
       }},
  };
  for (const Change& change : changes) {
    for (int depth = 1; depth <= 3; ++depth) {
      SCOPED_TRACE(std::string(change.what) + " at depth " + std::to_string(depth));
      FrameLoop::ResetForTest();
      Column column(depth);
      Canvas::UpdateLayouts();
      const std::vector<float> before = column.Places();
      change.apply(column);
      Canvas::UpdateLayouts();
      const std::vector<float> watched = column.Places();
      LayoutRebuilder::ForceRebuildLayoutImmediate(column.group);
      EXPECT_EQ(watched, column.Places());
      EXPECT_NE(watched, before) << "the change moves the children";
    }
  }
}

// A copied group keeps nothing of its original's children: changes in the copy are its own.
TEST_F(KeptAnswersTest, ACopiedGroupWatchesItsOwnChildren) {
  Column column(1);
  GameObject* copy = Object::Instantiate(column.group->gameObject(), column.canvas);
  Canvas::UpdateLayouts();
  auto* copyGroup = dynamic_cast<RectTransform*>(copy->transform());
  dynamic_cast<RectTransform*>(copyGroup->GetChild(0))->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
  Canvas::UpdateLayouts();
  std::vector<float> watched;
  for (Transform* t : copyGroup->children()) watched.push_back(dynamic_cast<RectTransform*>(t)->anchoredPosition().y);
  LayoutRebuilder::ForceRebuildLayoutImmediate(copyGroup);
  std::vector<float> plain;
  for (Transform* t : copyGroup->children()) plain.push_back(dynamic_cast<RectTransform*>(t)->anchoredPosition().y);
  EXPECT_EQ(watched, plain);
}

}  // namespace
