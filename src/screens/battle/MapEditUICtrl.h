// The defence room's build phase (window 102): before the fight the player spends build points on stone
// tiles and water painted onto the room's empty cells, shaping the monsters' paths; the start button's
// confirmation starts the fight. The view controller of "MapEditUIPanel"; the room builder keeps the cells.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class MapCreator;
class TileVO;

#define BrushVO_FIELDS(F)                          \
  F(engine::Ref<engine::GameObject>, button)               \
  F(engine::Ref<engine::GameObject>, selectBG)     \
  F(engine::Ref<engine::Text>, txtName)            \
  F(engine::Ref<engine::Text>, txtCost)

// The buttons are held by their objects: the button's header brings the buttons' sound ids, which clash
// with the battle's in a file that includes both (the build phase's tests do).

// One brush of the panel: its button, highlight, name and cost.
class BrushVO : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BrushVO, BrushVO_FIELDS)
  void Select(bool on) {
    if (selectBG) selectBG->SetActive(on);
  }
};

#define MapEditUICtrl_FIELDS(F)                      \
  F(engine::Ref<engine::GameObject>, btnStart)               \
  F(engine::Ref<engine::Text>, labelStart)           \
  F(engine::Ref<engine::GameObject>, btnReviewMode)          \
  F(engine::Ref<engine::Image>, bgReviewMode)        \
  F(engine::Ref<engine::GameObject>, btnEditMode)            \
  F(engine::Ref<engine::Image>, bgEditMode)          \
  F(engine::Ref<engine::GameObject>, PanelEdit)      \
  F(engine::Ref<engine::Text>, txtEditPoint)         \
  F(engine::Ref<BrushVO>, brushEraser)               \
  F(engine::Ref<BrushVO>, brushTile)                 \
  F(engine::Ref<BrushVO>, brushWater)                \
  F(engine::Ref<engine::GameObject>, btnCancel)              \
  F(engine::Ref<engine::Text>, labelCancel)          \
  F(engine::Ref<engine::GameObject>, PanelConfirm)   \
  F(engine::Ref<engine::Text>, labelTittle)          \
  F(engine::Ref<engine::Text>, labelDesc)            \
  F(engine::Ref<engine::Text>, labelYes)             \
  F(engine::Ref<engine::Text>, labelNo)              \
  F(engine::Ref<engine::GameObject>, btnYes)                 \
  F(engine::Ref<engine::GameObject>, btnNo)                  \
  F(engine::Ref<engine::Text>, txtMode)

class MapEditUICtrl : public MediatorCtrlBase {
 public:
  enum class MapEditMode : int32_t { None = 0, Review = 1, Edit = 2 };
  enum class BrushID : int32_t { None = 0, Eraser = -1, Tile = 1001, Water = 1006 };

  static void ReadSprites(MapEditUICtrl& self, const engine::FieldReader& f);
  PREFAB_FIELDS(MapEditUICtrl, MapEditUICtrl_FIELDS, MediatorCtrlBase::ReadFields, ReadSprites)

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClickReviewMode();
  void OnClickEditMode();
  void OnSelectTile(BrushID id);
  // One paint or erase with the current brush on the tile under the pointer.
  void PaintTile(TileVO* tile);
  // The confirmation's yes: the grids take the built terrain and the fight starts.
  void StartFight();
  void ResetTab();
  void ResetEditBrush();
  // Whether the pointer is over a part of the window (a press there paints nothing).
  static bool IsPointerOverUIElement();
  void Update() override;
  void FixedUpdate() override;

  MapEditMode currentMode = MapEditMode::None;
  BrushID currentBrush = BrushID::None;
  MapCreator* mapCreatorCtrl = nullptr;
  bool isLeftMouseDown = false;
  int32_t editPoint = 0;
  std::map<BrushID, int32_t> brushCosts;
  bool onPress = false;
  engine::SpritePtr sprSelected, sprDefault;

 private:
  void ShowTip(const std::string& tid);
  void ShowPoints();
  void CostTable();
  void PressBrush(BrushVO* brush, BrushID id);
  int32_t CostOfValue(int32_t value) const;
};

class MapEditMediator : public MediatorBase {
 public:
  static constexpr const char* NAME = "MapEditMediator";
  MapEditMediator() : MediatorBase(NAME, "MapEditUIPanel") {}
};

// The build phase's window and view components, for the battle screens' registration.
void RegisterMapEdit(engine::ClassRegistry<WindowMediator>& windows);
