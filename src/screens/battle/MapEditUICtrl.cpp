/*
 * Lets the player switch between dragging the camera and painting cells, and keeps the balance of
 * points that painting spends. The button handlers set currentMode and currentBrush; Update drags
 * the camera in review and otherwise tracks the mouse button. While it is held, FixedUpdate turns
 * the pointer into a cell and gives its tile to PaintTile, which settles the points and passes the
 * changed tile to the map creator. OnOpen restores the full balance and looks up the map creator,
 * without which FixedUpdate paints nothing. StartFight drops the brush and hands over to the
 * battle.
 */
#include "src/screens/battle/MapEditUICtrl.h"

#include <functional>
#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/TileVO.h"
#include "src/core/GameLogic.h"
#include "src/tables/GameConfig.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/SpriteField.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kBuiltBase = 20001;  // map_good's first id: a built value is the goods id + this
const engine::GameObject* Template(int32_t goodsid) { return engine::Resources::LoadPrefab("Game/Goods/" + std::to_string(goodsid)); }
}  // namespace

void MapEditUICtrl::ReadSprites(MapEditUICtrl& self, const engine::FieldReader& f) {
  self.sprSelected = ReadSpriteField(f, "sprSelected");
  self.sprDefault = ReadSpriteField(f, "sprDefault");
}

// None and Eraser are listed at zero cost, so every BrushID has an entry; the two terrain prices
// come from the game config.
void MapEditUICtrl::CostTable() {
  brushCosts = {{BrushID::None, 0},
                {BrushID::Eraser, 0},
                {BrushID::Tile, GameConfig::GetDefenseTileCost()},
                {BrushID::Water, GameConfig::GetDefenseWaterCost()}};
}

namespace {
// Replaces the button's handler. A missing object, or one without a ButtonCtrl, is skipped, so an
// incomplete panel still initialises.
void OnClick(engine::GameObject* button, std::function<void()> action) {
  if (ButtonCtrl* b = button != nullptr ? button->GetComponent<ButtonCtrl>() : nullptr) b->onClick = std::move(action);
}
void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
}  // namespace

void MapEditUICtrl::OnInit() {
  // The costs must be filled before the labels at the end of this method read them.
  CostTable();
  OnClick(btnStart.get(), [this] { SetActive(PanelConfirm.get(), true); });
  OnClick(btnYes.get(), [this] { StartFight(); });
  OnClick(btnNo.get(), [this] { SetActive(PanelConfirm.get(), false); });
  OnClick(btnReviewMode.get(), [this] { OnClickReviewMode(); });
  OnClick(btnCancel.get(), [this] { OnClickReviewMode(); });
  OnClick(btnEditMode.get(), [this] { OnClickEditMode(); });
  const std::pair<BrushVO*, BrushID> brushes[] = {
      {brushEraser.get(), BrushID::Eraser}, {brushTile.get(), BrushID::Tile}, {brushWater.get(), BrushID::Water}};
  for (const auto& [brush, id] : brushes) {
    if (brush == nullptr) continue;
    // The handler outlives the loop and its local array, so it captures plain copies of the brush
    // pointer and the id by value.
    BrushVO* pressed = brush;
    const BrushID which = id;
    OnClick(brush->button.get(), [this, pressed, which] { PressBrush(pressed, which); });
  }
  if (brushTile && brushTile->txtCost) brushTile->txtCost->SetText(std::to_string(brushCosts[BrushID::Tile]));
  if (brushWater && brushWater->txtCost) brushWater->txtCost->SetText(std::to_string(brushCosts[BrushID::Water]));
}

// The highlight is set before OnSelectTile because that call may undo it: pressing the brush
// already in hand returns to review, which clears all highlights. Pressing Tile twice thus selects
// it and then drops it.
void MapEditUICtrl::PressBrush(BrushVO* brush, BrushID id) {
  ResetEditBrush();
  if (brush != nullptr) brush->Select(true);
  OnSelectTile(id);
}

void MapEditUICtrl::OnLanguageChange() {
  const std::pair<engine::Text*, const char*> texts[] = {
      {labelStart.get(), "UI_TOWER_CHOOSE_SKILL_TIP3"}, {labelTittle.get(), "恢复战斗确定"},
      {labelDesc.get(), "defense_confirm_desc"},       {labelNo.get(), "ui_no"},
      {labelYes.get(), "ui_yes"},                      {labelCancel.get(), "popwindow_cancel"},
      {brushEraser ? brushEraser->txtName.get() : nullptr, "ui_eraser"},
      {brushTile ? brushTile->txtName.get() : nullptr, "ui_tile"},
      {brushWater ? brushWater->txtName.get() : nullptr, "ui_water"}};
  for (const auto& [text, tid] : texts)
    if (text != nullptr) text->SetText(UiTexts::Get(tid));
  // The tabs are named after the modes they choose.
  const std::pair<engine::GameObject*, const char*> tabs[] = {{btnReviewMode.get(), "ui_review_mode"}, {btnEditMode.get(), "ui_build_mode"}};
  for (const auto& [tab, tid] : tabs) {
    engine::Transform* label = tab != nullptr ? tab->transform()->Find("Text") : nullptr;
    if (auto* text = label != nullptr ? label->gameObject()->GetComponent<engine::Text>() : nullptr) text->SetText(UiTexts::Get(tid));
  }
  if (txtMode) txtMode->SetText(UiTexts::Get(currentMode == MapEditMode::Edit ? "ui_build_mode" : "ui_review_mode"));
}

void MapEditUICtrl::OnOpen() {
  // Covers an opening where the table has not been filled yet.
  if (brushCosts.empty()) CostTable();
  ReleaseManager* release = GameLogic::Release();
  // Looked up again on each opening; it stays null when there is no release manager or no map
  // creator.
  mapCreatorCtrl = release != nullptr && release->HasMapCreator() ? release->MapCreatorCtrl() : nullptr;
  if (PanelConfirm) PanelConfirm->SetActive(false);
  editPoint = GameConfig::GetDefenseMaxPoint();
  ShowPoints();
  if (CameraControlM* camera = CameraControlM::Instance()) camera->SetCameraMode(CameraControlM::CameraMode::MapEdit);
  // OnClickReviewMode returns early if the mode is already Review, so the mode is cleared to make
  // it run in full.
  currentMode = MapEditMode::None;  // a new opening begins in review
  OnClickReviewMode();
}

void MapEditUICtrl::ResetTab() {
  for (engine::Image* tab : {bgReviewMode.get(), bgEditMode.get()})
    if (tab != nullptr && sprDefault) tab->SetSprite(sprDefault);
}

// Clears only the highlights; currentBrush keeps its value, which OnSelectTile needs to recognise
// a second press.
void MapEditUICtrl::ResetEditBrush() {
  for (BrushVO* brush : {brushEraser.get(), brushTile.get(), brushWater.get()})
    if (brush != nullptr) brush->Select(false);
}

// Without an event system the pointer counts as off the window, so painting is allowed.
bool MapEditUICtrl::IsPointerOverUIElement() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr && events->IsPointerOverGameObject();
}

void MapEditUICtrl::OnClickReviewMode() {
  if (currentMode == MapEditMode::Review) return;
  if (txtMode) txtMode->SetText(UiTexts::Get("ui_review_mode"));
  currentMode = MapEditMode::Review;
  // With the brush emptied, the next switch to edit mode starts with the tile brush.
  currentBrush = BrushID::None;
  ResetTab();
  if (bgReviewMode && sprSelected) bgReviewMode->SetSprite(sprSelected);
  SetActive(btnCancel.get(), false);
  ResetEditBrush();
}

void MapEditUICtrl::OnClickEditMode() {
  if (currentMode == MapEditMode::Edit) return;
  currentMode = MapEditMode::Edit;
  ResetTab();
  if (bgEditMode && sprSelected) bgEditMode->SetSprite(sprSelected);
  // OnSelectTile also writes the mode title and shows the cancel button. As the brush is None
  // here, its branch for a repeated press cannot be taken.
  if (currentBrush == BrushID::None) {
    ResetEditBrush();
    if (brushTile) brushTile->Select(true);
    OnSelectTile(BrushID::Tile);
  }
  if (PanelEdit) PanelEdit->SetActive(true);
}

void MapEditUICtrl::OnSelectTile(BrushID id) {
  // Choosing the brush already in hand puts it down and goes back to review.
  if (id == currentBrush) {
    OnClickReviewMode();
    return;
  }
  if (txtMode) txtMode->SetText(UiTexts::Get("ui_build_mode"));
  currentMode = MapEditMode::Edit;
  currentBrush = id;
  SetActive(btnCancel.get(), true);
}

// Turns a built value back into its brush id: 21007 - 20001 = 1006, the water brush. A value that
// matches no brush, such as 0 for an empty tile, costs 0; find is used so that the lookup adds no
// entry.
int32_t MapEditUICtrl::CostOfValue(int32_t value) const {
  const auto it = brushCosts.find(static_cast<BrushID>(value - kBuiltBase));
  return it != brushCosts.end() ? it->second : 0;
}

// Runs on every fixed step while the button is held, so a tile that already has the wanted state
// must be left alone. A locked tile is refused before any points move.
void MapEditUICtrl::PaintTile(TileVO* tile) {
  if (tile == nullptr || currentBrush == BrushID::None) return;
  if (tile->IsLock) {
    ShowTip("ui_build_error");
    return;
  }
  if (currentBrush == BrushID::Eraser) {
    if (tile->Value == 0) return;
    // The refund is worked out from tile->Value, so it has to come before ResetTile.
    editPoint += CostOfValue(tile->Value);
    ShowPoints();
    tile->ResetTile();
    if (mapCreatorCtrl) mapCreatorCtrl->SetTileData(tile);
    onPress = true;
    return;
  }
  // The tile brush gives 1001 + 20001 = 21002, the value that CostOfValue later reverses.
  const int32_t value = static_cast<int32_t>(currentBrush) + kBuiltBase;
  // Without this return, a tile bought with the last points would raise the out-of-points tip on
  // the next step: with 5 points and a cost of 5 the balance is 0, and 0 < 5.
  if (tile->Value == value) return;
  const int32_t cost = brushCosts[currentBrush];
  // The points before the refund decide: a built tile's own cost does not help pay for its replacement.
  if (editPoint < cost) {
    ShowTip("ui_build_out_of_point");
    return;
  }
  // The old terrain is refunded while its value is still on the tile. If water cost 3 and a tile
  // 5, replacing water with 10 points in hand would leave 10 + 3 - 5 = 8.
  if (tile->Value != 0) editPoint += CostOfValue(tile->Value);
  tile->SetTileData(value, Template(static_cast<int32_t>(currentBrush)));
  editPoint -= cost;
  ShowPoints();
  // Passed on only after the tile has its new value, so the map creator receives the finished
  // state.
  if (mapCreatorCtrl) mapCreatorCtrl->SetTileData(tile);
  onPress = true;
}

void MapEditUICtrl::StartFight() {
  currentMode = MapEditMode::None;
  // With no brush, PaintTile returns at once, so a button still held down cannot change the
  // terrain any more.
  currentBrush = BrushID::None;
  // The built terrain is handed over before the game is set running.
  if (mapCreatorCtrl) mapCreatorCtrl->UpdateStartGameWithDefenceMode();
  if (ReleaseManager* release = GameLogic::Release()) {
    release->Game()->JoyEnable(true);
    release->Game()->SetRunning();
  }
  if (CameraControlM* camera = CameraControlM::Instance()) {
    camera->ResetCameraSpeed();
    camera->SetCameraMode(CameraControlM::CameraMode::Follow_Verticle);
  }
  BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_Defence));
  WindowUI::CloseWindow(WindowID::WindowID_MapEdit);
}

void MapEditUICtrl::Update() {
  if (currentMode == MapEditMode::Review) {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->DragCamera();
    return;
  }
  // The press and release are kept as a held state here, because FixedUpdate reads the button
  // through isLeftMouseDown alone.
  if (engine::Input::GetMouseButtonDown(0)) isLeftMouseDown = true;
  if (engine::Input::GetMouseButtonUp(0)) isLeftMouseDown = false;
}

void MapEditUICtrl::FixedUpdate() {
  if (!isLeftMouseDown || mapCreatorCtrl == nullptr || IsPointerOverUIElement()) return;
  CameraControlM* camera = CameraControlM::Instance();
  engine::Camera* view = camera != nullptr ? camera->M_Camera() : nullptr;
  if (view == nullptr) return;
  // The battle camera looks straight down: the pointer's ground point names the cell under it.
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 ground = view->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, 0.0f));
  const GridCell cell = mapCreatorCtrl->GetRoomXY(ground);
  // PaintTile ignores null, so a cell for which no tile is found needs no check here.
  PaintTile(mapCreatorCtrl->GetTileVO(cell.x, cell.y));
}

void MapEditUICtrl::ShowTip(const std::string& tid) { TipsUIManager::Instance().Show(UiTexts::Get(tid)); }

void MapEditUICtrl::ShowPoints() {
  if (txtEditPoint) txtEditPoint->SetText(std::to_string(editPoint));
}

// Registers the window's mediator under its NAME, and both view components with the functions that
// read their prefab fields.
void RegisterMapEdit(engine::ClassRegistry<WindowMediator>& windows) {
  windows.Register<MapEditMediator>(MapEditMediator::NAME);
  engine::ComponentTypes::Register<MapEditUICtrl>("MapEditUICtrl", &MapEditUICtrl::ReadFields);
  engine::ComponentTypes::Register<BrushVO>("BrushVO", &BrushVO::ReadFields);
}
