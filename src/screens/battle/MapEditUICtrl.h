// The defence room's build phase (window 102): before the fight the player spends build points on stone
// tiles and water painted onto the room's empty cells, shaping the monsters' paths; the start button's
// confirmation starts the fight. The view controller of "MapEditUIPanel"; the room builder keeps the cells.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorCtrlBase.h"

class MapCreator;
class TileVO;

class MapEditUICtrl : public MediatorCtrlBase {
 public:
  enum class MapEditMode : int32_t { None = 0, Review = 1, Edit = 2 };
  enum class BrushID : int32_t { None = 0, Eraser = -1, Tile = 1001, Water = 1006 };

  void OnInit() override;
  void OnOpen() override;
  void OnClickReviewMode();
  void OnClickEditMode();
  void OnSelectTile(BrushID id);
  // One paint or erase with the current brush on the tile under the pointer.
  void PaintTile(TileVO* tile);
  // The confirmation's yes: the grids take the built terrain and the fight starts.
  void StartFight();
  void Update() override;
  void FixedUpdate() override;

  MapEditMode currentMode = MapEditMode::None;
  BrushID currentBrush = BrushID::None;
  MapCreator* mapCreatorCtrl = nullptr;
  bool isLeftMouseDown = false;
  int32_t editPoint = 0;
  std::map<BrushID, int32_t> brushCosts;
  bool onPress = false;
  engine::Ref<engine::Text> txtEditPoint, txtMode;
  engine::Ref<engine::GameObject> PanelEdit, PanelConfirm;

 private:
  void ShowTip(const std::string& tid);
  void ShowPoints();
  int32_t CostOfValue(int32_t value) const;
};
