#include "src/screens/battle/MapEditUICtrl.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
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
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kBuiltBase = 20001;  // map_good's first id: a built value is the goods id + this
const engine::GameObject* Template(int32_t goodsid) { return engine::Resources::LoadPrefab("Game/Goods/" + std::to_string(goodsid)); }
}  // namespace

void MapEditUICtrl::OnInit() {
  brushCosts = {{BrushID::None, 0},
                {BrushID::Eraser, 0},
                {BrushID::Tile, GameConfig::GetDefenseTileCost()},
                {BrushID::Water, GameConfig::GetDefenseWaterCost()}};
}

void MapEditUICtrl::OnOpen() {
  if (brushCosts.empty()) OnInit();
  ReleaseManager* release = GameLogic::Release();
  mapCreatorCtrl = release != nullptr && release->HasMapCreator() ? release->MapCreatorCtrl() : nullptr;
  if (PanelConfirm) PanelConfirm->SetActive(false);
  editPoint = GameConfig::GetDefenseMaxPoint();
  ShowPoints();
  if (CameraControlM* camera = CameraControlM::Instance()) camera->SetCameraMode(CameraControlM::CameraMode::MapEdit);
  OnClickReviewMode();
}

void MapEditUICtrl::OnClickReviewMode() {
  if (currentMode == MapEditMode::Review) return;
  if (txtMode) txtMode->SetText(UiTexts::Get("ui_review_mode"));
  currentMode = MapEditMode::Review;
  currentBrush = BrushID::None;
}

void MapEditUICtrl::OnClickEditMode() {
  if (currentMode == MapEditMode::Edit) return;
  currentMode = MapEditMode::Edit;
  if (currentBrush == BrushID::None) OnSelectTile(BrushID::Tile);
  if (PanelEdit) PanelEdit->SetActive(true);
}

void MapEditUICtrl::OnSelectTile(BrushID id) {
  if (id == currentBrush) {
    OnClickReviewMode();
    return;
  }
  if (txtMode) txtMode->SetText(UiTexts::Get("ui_build_mode"));
  currentMode = MapEditMode::Edit;
  currentBrush = id;
}

int32_t MapEditUICtrl::CostOfValue(int32_t value) const {
  const auto it = brushCosts.find(static_cast<BrushID>(value - kBuiltBase));
  return it != brushCosts.end() ? it->second : 0;
}

void MapEditUICtrl::PaintTile(TileVO* tile) {
  if (tile == nullptr || currentBrush == BrushID::None) return;
  if (tile->IsLock) {
    ShowTip("ui_build_error");
    return;
  }
  if (currentBrush == BrushID::Eraser) {
    if (tile->Value == 0) return;
    editPoint += CostOfValue(tile->Value);
    ShowPoints();
    tile->ResetTile();
    if (mapCreatorCtrl) mapCreatorCtrl->SetTileData(tile);
    onPress = true;
    return;
  }
  const int32_t value = static_cast<int32_t>(currentBrush) + kBuiltBase;
  if (tile->Value == value) return;
  const int32_t cost = brushCosts[currentBrush];
  // The points before the refund decide: a built tile's own cost does not help pay for its replacement.
  if (editPoint < cost) {
    ShowTip("ui_build_out_of_point");
    return;
  }
  if (tile->Value != 0) editPoint += CostOfValue(tile->Value);
  tile->SetTileData(value, Template(static_cast<int32_t>(currentBrush)));
  editPoint -= cost;
  ShowPoints();
  if (mapCreatorCtrl) mapCreatorCtrl->SetTileData(tile);
  onPress = true;
}

void MapEditUICtrl::StartFight() {
  currentMode = MapEditMode::None;
  currentBrush = BrushID::None;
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
  if (engine::Input::GetMouseButtonDown(0)) isLeftMouseDown = true;
  if (engine::Input::GetMouseButtonUp(0)) isLeftMouseDown = false;
}

void MapEditUICtrl::FixedUpdate() {
  if (!isLeftMouseDown || mapCreatorCtrl == nullptr) return;
  CameraControlM* camera = CameraControlM::Instance();
  engine::Camera* view = camera != nullptr ? camera->M_Camera() : nullptr;
  if (view == nullptr) return;
  // The battle camera looks straight down: the pointer's ground point names the cell under it.
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 ground = view->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, 0.0f));
  const GridCell cell = mapCreatorCtrl->GetRoomXY(ground);
  PaintTile(mapCreatorCtrl->GetTileVO(cell.x, cell.y));
}

void MapEditUICtrl::ShowTip(const std::string& tid) { TipsUIManager::Instance().Show(UiTexts::Get(tid)); }

void MapEditUICtrl::ShowPoints() {
  if (txtEditPoint) txtEditPoint->SetText(std::to_string(editPoint));
}
