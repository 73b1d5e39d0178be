// The map editor's panels: tabs that open one page and close on a second click or a new map, character
// palettes of every soldier, tower and boss with a model (keys of their tilesets), brushes picked from
// the palettes and the goods buttons, the height drop-down of a new map, and objects moved by hand.
#include <gtest/gtest.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/assets/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tools/mapeditor/MapEditorPalette.h"
#include "src/tools/mapeditor/MapEditorView.h"
#include "src/ui/RegisterUi.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

class MapEditorPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables_test::LoadShippedTables();
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    Registries::Game().Fill({RegisterEntity, RegisterGoods, RegisterUi});
    RegisterMapEditorComponents();
    engine::FrameLoop::ResetForTest();
    view = engine::GameObject::Create("MapEditor")->AddComponent<MapEditorView>();
    view->CreateEmptyMap(11);
    panels = engine::Resources::Instantiate("Scene/MapEditorUI");
    ASSERT_NE(panels, nullptr);
    engine::FrameLoop::Step(0.02f);  // the panels start
    tabs = panels->GetComponentInChildren<TabController>(true);
    ASSERT_NE(tabs, nullptr);
  }
  void TearDown() override { engine::Scene::Clear(); }

  engine::GameObject* Page(const char* name) const { return panels->transform()->Find(std::string("Tabs/") + name)->gameObject(); }
  int32_t Entries(const char* page) const {
    return static_cast<int32_t>(Page(page)->GetComponentsInChildren<MonsterItemVO>(true).size()) - 1;  // the template
  }

  MapEditorView* view = nullptr;
  engine::GameObject* panels = nullptr;
  TabController* tabs = nullptr;
};

TEST_F(MapEditorPaletteTest, TabsOpenOnePageAndCloseOnASecondClickOrANewMap) {
  const char* pages[] = {"PageFile", "PageObstacle", "PageTrap", "PageMonster", "PageTower", "PageBoss"};
  auto open = [&] {
    std::string shown;
    for (const char* p : pages) shown += Page(p)->activeSelf() ? p : "";
    return shown;
  };
  EXPECT_EQ(open(), "");
  ASSERT_TRUE(engine::EventSystem::ClickPath("MapEditorUI/Tabs/Tab_3"));
  EXPECT_EQ(open(), "PageMonster");
  EXPECT_EQ(tabs->currentTab, TabController::TabName::Monster);
  tabs->OnClickTab(5);
  EXPECT_EQ(open(), "PageBoss");
  tabs->OnClickTab(5);
  EXPECT_EQ(open(), "");
  EXPECT_EQ(tabs->currentTab, TabController::TabName::Null);
  tabs->OnClickTab(9);  // no page of that tab: none shown
  EXPECT_EQ(open(), "");

  // New map: the drop-down's chosen height, every tab closed.
  tabs->OnClickTab(0);
  auto* dropDown = Page("PageFile")->GetComponentInChildren<ToolDropdown>(true);
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(dropDown->options(), (std::vector<std::string>{"11", "15", "21"}));
  ASSERT_TRUE(engine::EventSystem::ClickPath("MapEditorUI/Tabs/PageFile/dropDown"));
  EXPECT_TRUE(dropDown->isOpen());
  ASSERT_TRUE(engine::EventSystem::ClickPath("MapEditorUI/Tabs/PageFile/dropDown/List/Item 2"));
  EXPECT_FALSE(dropDown->isOpen());
  EXPECT_EQ(dropDown->captionText(), "21");
  ASSERT_TRUE(engine::EventSystem::ClickPath("MapEditorUI/Tabs/PageFile/btnCreate"));
  EXPECT_EQ(view->reader.height, 21);
  EXPECT_EQ(open(), "");
}

TEST_F(MapEditorPaletteTest, PalettesListEveryCharacterWithAModelUnderItsKey) {
  const CharacterStatModel& stats = LocalModelManager::Instance().CharacterStatModel();
  struct Case {
    const char* page;
    int32_t type, keyBase;
  } cases[] = {{"PageMonster", 11, 1}, {"PageTower", 33, 1}, {"PageBoss", 21, 10001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::vector<int32_t> expected;
    for (int32_t id : stats.GetListCharIdByType(c.type)) {
      if (engine::GameObject* model = view->GetMonsterObject(id)) {
        expected.push_back(id + c.keyBase);
        engine::Object::DestroyImmediate(model);
      }
    }
    ASSERT_FALSE(expected.empty());
    tabs->OnClickTab(static_cast<int32_t>(&c - cases) + 3);  // a palette fills when its page first shows
    engine::FrameLoop::Step(0.02f);
    engine::FrameLoop::Step(0.02f);  // entries without a model are gone
    std::vector<int32_t> keys;
    for (MonsterItemVO* item : Page(c.page)->GetComponentsInChildren<MonsterItemVO>(true)) {
      if (item->gameObject()->activeSelf()) keys.push_back(item->Key);
    }
    EXPECT_EQ(keys, expected);
  }
  // A click on an entry makes its character the brush: the model follows the pointer.
  auto entries = Page("PageBoss")->GetComponentsInChildren<MonsterItemVO>(true);
  MonsterItemVO* boss = nullptr;
  for (MonsterItemVO* item : entries) {
    if (item->gameObject()->activeSelf()) boss = item;
  }
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(engine::EventSystem::Click(boss->gameObject()));
  EXPECT_EQ(view->brushKey, boss->Key);
  ASSERT_NE(view->brushObject(), nullptr);
  EXPECT_EQ(view->brushObject()->name(), std::to_string(boss->Key));
}

TEST_F(MapEditorPaletteTest, BrushesComeFromGoodsButtonsAndModels) {
  tabs->OnClickTab(2);
  ASSERT_TRUE(engine::EventSystem::ClickPath("MapEditorUI/Tabs/PageTrap/Brush_22002"));
  EXPECT_EQ(view->brushKey, 22002);
  ASSERT_NE(view->brushObject(), nullptr);
  EXPECT_EQ(view->brushObject()->name(), "2001");
  engine::Ref<engine::GameObject> previous(view->brushObject());
  view->SelectBrush(21002);  // another brush: the old object goes
  EXPECT_FALSE(previous);
  view->SelectBrush(29999);  // goods without a template: a brush without an object
  EXPECT_EQ(view->brushKey, 29999);
  EXPECT_EQ(view->brushObject(), nullptr);
  view->SelectMonster(7002);  // no such character: no brush at all
  EXPECT_EQ(view->brushKey, 0);
  EXPECT_EQ(view->brushObject(), nullptr);
  view->SelectMonster(3002);
  EXPECT_EQ(view->brushKey, 3002);
  view->DropBrush();
  EXPECT_EQ(view->brushKey, 0);
  EXPECT_EQ(view->brushObject(), nullptr);
}

}  // namespace

namespace {

// Without a brush the left button moves what stands on a tile to another one; the grid, and so the
// export, keeps the cell where it was. Dropped outside the grid, the object is gone.
TEST_F(MapEditorPaletteTest, ObjectsMovedByHandLeaveTheGridAsItIs) {
  view->reader.SetValue(3, 4, 21002);  // a stone (goods 1001)
  view->Reload();
  engine::Camera* eye = engine::Camera::main();
  ASSERT_NE(eye, nullptr);
  auto at = [&](int32_t c, int32_t r) { return eye->WorldToDesignPoint(view->reader.GetWorldPositionUnscale(c, r)); };
  auto frame = [] {
    engine::Input::BeginFrame();
    engine::FrameLoop::Step(0.02f);
  };
  auto tile = [](int32_t c, int32_t r) {
    return engine::GameObject::Find("TileParent/" + std::to_string(c) + "," + std::to_string(r))->transform();
  };
  ASSERT_EQ(tile(3, 4)->childCount(), 1);
  engine::Input::MouseButtonDown(0, at(3, 4));
  frame();
  ASSERT_NE(view->draggedObject(), nullptr);
  engine::Input::MouseMove(at(6, 2));
  frame();
  engine::Input::MouseButtonUp(0, at(6, 2));
  frame();
  EXPECT_EQ(view->draggedObject(), nullptr);
  EXPECT_EQ(tile(3, 4)->childCount(), 0);
  ASSERT_EQ(tile(6, 2)->childCount(), 1);
  EXPECT_EQ(tile(6, 2)->GetChild(0)->gameObject()->name(), "1001");
  EXPECT_EQ(view->reader.Value(3, 4), 21002);
  EXPECT_EQ(view->reader.Value(6, 2), 0);

  engine::Input::MouseButtonDown(0, at(6, 2));
  frame();
  engine::Input::MouseMove(at(5, -3));
  frame();
  engine::Input::MouseButtonUp(0, at(5, -3));  // above the grid
  frame();
  EXPECT_EQ(tile(6, 2)->childCount(), 0);
}

}  // namespace
