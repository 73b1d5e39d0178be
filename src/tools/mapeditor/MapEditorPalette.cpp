/*
 * Builds the editor's palettes and connects their buttons to the one MapEditorView of the scene. A
 * click on a goods button or a character entry ends in the view's SelectBrush or SelectMonster,
 * with the value the grid will store. The file panel goes the other way: it reads its height and
 * path widgets when a button is clicked, then drives the view's map and file. Panels look the view
 * up through its static instance and do nothing without one. RegisterMapEditorComponents ties the
 * class names to these types and their field readers.
 */
#include "src/tools/mapeditor/MapEditorPalette.h"

#include <string>
#include <string_view>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tools/mapeditor/MapEditorView.h"

namespace {

// The picture a palette entry shows of a model: the first sprite its renderers draw.
engine::SpritePtr PictureOf(engine::GameObject* model) {
  for (auto* body : model->GetComponentsInChildren<engine::BodyRenderer>(true)) {
    if (body->body.sprite) return body->body.sprite;
  }
  for (auto* sprite : model->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (sprite->sprite()) return sprite->sprite();
  }
  return nullptr;
}

// Visits the whole subtree, so a button may sit at any depth. "Brush_22003" selects the value
// 22003; an object whose suffix is not a number, or that has no button, is passed over, but its
// children are still searched.
void BindBrushButtons(engine::Transform* at, MapEditorView& view) {
  constexpr std::string_view kPrefix = "Brush_";
  const std::string& name = at->gameObject()->name();
  if (name.rfind(kPrefix, 0) == 0) {
    const std::optional<int32_t> key = engine::Culture::ParseInt32(name.substr(kPrefix.size()));
    auto* button = at->gameObject()->GetComponent<engine::Button>();
    if (key && button != nullptr) {
      // The handler holds a Ref and tests it, so a click after the view is gone does nothing.
      const engine::Ref<MapEditorView> target(&view);
      const int32_t value = *key;
      button->onClick.Add([target, value] {
        if (target) target->SelectBrush(value);
      });
    }
  }
  for (int32_t i = 0; i < at->childCount(); ++i) BindBrushButtons(at->GetChild(i), view);
}

}  // namespace

void TabController::Awake() {
  for (TabObject* page : gameObject()->GetComponentsInChildren<TabObject>(true)) page->gameObject()->SetActive(false);
}

void TabController::OnClickTab(int32_t tabValue) {
  for (TabObject* page : gameObject()->GetComponentsInChildren<TabObject>(true)) page->gameObject()->SetActive(false);
  // The pages are already hidden here, so clicking the open tab only has to forget it. With tab 3
  // open, a click on 3 leaves nothing open and a second click on 3 shows it again.
  if (tabValue == static_cast<int32_t>(currentTab)) {
    currentTab = TabName::Null;
    return;
  }
  for (TabObject* page : gameObject()->GetComponentsInChildren<TabObject>(true)) {
    if (page->tab == tabValue) {
      page->gameObject()->SetActive(true);
      break;
    }
  }
  currentTab = static_cast<TabName>(tabValue);
}

bool MonsterItemVO::Init(int32_t key, MapEditorView& view) {
  // Key is the value stored in a cell; CharID is the character it stands for and is used for the
  // table lookup and the label.
  Key = key;
  CharID = MapReader::GetGoodID(key);
  if (txtMonsterId) txtMonsterId->SetText(std::to_string(CharID));
  engine::GameObject* model = view.GetMonsterObject(CharID);
  if (model == nullptr) {
    engine::Object::Destroy(gameObject());
    return false;
  }
  // The panel is drawn over the world, so the entry shows the model's picture, not the model itself.
  if (parentObject) parentObject->SetSprite(PictureOf(model));
  // The model was made only to take its picture, and it must outlive PictureOf, which walks its
  // renderers.
  engine::Object::DestroyImmediate(model);
  const engine::Ref<MapEditorView> target(&view);
  const int32_t value = Key;
  if (btnClick) {
    btnClick->onClick.Add([target, value] {
      if (target) target->SelectMonster(value);
    });
  }
  return true;
}

int32_t CharacterPalette::Fill(MapEditorView& view) {
  if (!content || !entry) return 0;
  int32_t made = 0;
  for (int32_t charId : LocalModelManager::Instance().CharacterStatModel().GetListCharIdByType(type_)) {
    engine::GameObject* copy = engine::Object::Instantiate(entry.get(), content.get());
    // The template may itself be inactive, as it is once a fill has ended, so the copy is switched
    // on explicitly.
    copy->SetActive(true);
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    auto* item = copy->GetComponent<MonsterItemVO>();
    // The key base moves the id into its tileset's range: character 5 becomes 6 for soldiers and
    // towers, and 10006 for bosses.
    if (item != nullptr && item->Init(charId + keyBase_, view)) ++made;
  }
  entry->SetActive(false);
  return made;
}

void CharacterPalette::Start() {
  if (MapEditorView* view = MapEditorView::Instance()) Fill(*view);
}

void MapEditorPanel::Start() {
  MapEditorView* view = MapEditorView::Instance();
  if (view == nullptr) return;
  BindBrushButtons(transform(), *view);
  if (dropDown) dropDown->SetOptions({"11", "15", "21"});
  const engine::Ref<MapEditorPanel> self(this);
  if (btnCreate) btnCreate->onClick.Add([self] {
    if (self) self->OnClickCreate();
  });
  if (btnExport) btnExport->onClick.Add([self] {
    if (self) self->OnClickExport();
  });
  if (tabs) {
    // The tab buttons are named "Tab_{value}".
    for (int32_t value = 0; value <= 5; ++value) {
      engine::Transform* at = tabs->transform()->Find("Tab_" + std::to_string(value));
      auto* button = at != nullptr ? at->gameObject()->GetComponent<engine::Button>() : nullptr;
      if (button == nullptr) continue;
      const engine::Ref<TabController> controller = tabs;
      button->onClick.Add([controller, value] {
        if (controller) controller->OnClickTab(value);
      });
    }
  }
}

void MapEditorPanel::OnClickCreate() {
  MapEditorView* view = MapEditorView::Instance();
  // The options are plain text, so the caption is parsed back to a number; a caption that does not
  // parse creates nothing.
  const std::optional<int32_t> height = dropDown ? engine::Culture::ParseInt32(dropDown->captionText()) : std::nullopt;
  if (view == nullptr || !height) return;
  view->CreateEmptyMap(*height);
  // -1 is TabName::Null, so no tab stays current and the next click on any of them opens it.
  if (tabs) tabs->OnClickTab(-1);
}

void MapEditorPanel::OnClickExport() {
  MapEditorView* view = MapEditorView::Instance();
  if (view == nullptr) return;
  // Copied at each export, so the latest text counts; an empty path makes the file side use its
  // default.
  view->file.pathField = pathInput ? pathInput->text() : "";
  const std::string written = view->file.OnClickExport(view->reader.tileData);
  if (txtStatus) txtStatus->SetText(written.empty() ? "The map could not be written" : "Written: " + written);
}

void RegisterMapEditorComponents() {
  using engine::ComponentTypes;
  ComponentTypes::Register<ToolDropdown>("ToolDropdown");
  ComponentTypes::Register<TabObject>("TabObject", &TabObject::ReadFields);
  ComponentTypes::Register<TabController>("TabController");
  ComponentTypes::Register<MonsterItemVO>("MonsterItemVO", &MonsterItemVO::ReadFields);
  // The second type is the base class that declares the fields, as the derived palettes only add
  // their type and key base.
  ComponentTypes::Register<MonsterView, CharacterPalette>("MonsterView", &CharacterPalette::ReadFields);
  ComponentTypes::Register<TowerView, CharacterPalette>("TowerView", &CharacterPalette::ReadFields);
  ComponentTypes::Register<BossView, CharacterPalette>("BossView", &CharacterPalette::ReadFields);
  ComponentTypes::Register<MapEditorPanel>("MapEditorPanel", &MapEditorPanel::ReadFields);
}
