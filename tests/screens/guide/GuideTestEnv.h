// Set-up of the tutorial tests: the window test scene with the holder's tutorial (the one the save's
// and the battle's links reach), the Guide window and the overlay registered, and small fixture
// controls under the Main layer to point guides at.
#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldComponents.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/GuideScreens.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/GameConfig.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

// One more non-stackable piece in the bag (a copy of the start piece) through the bag's own way in.
inline void AddGuidePiece(LocalSave* save) {
  LocalSave::EquipOne piece = save->GetNewEquipByID(LocalSave::EquipData::equipidd, 1);
  piece.UniqueID = Utils::GenerateUUID();
  save->GetEquips()->AddEquipInternal(piece);
}

class GuideTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterScreensMain});
    LocalPrefsEncrypt::DeleteKey(GuideManager::GuideBattlePref);
    save = LocalSave::Instance();
    guide = GameLogic::Hold()->Guide();
  }

  // A control of the given size, centred at a design point (origin at the screen centre), that takes taps.
  static engine::RectTransform* Control(const std::string& name, float w, float h, float x = 0.0f, float y = 0.0f) {
    engine::GameObject* o = engine::GameObject::Create(name, GameNode::m_UIMain());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    o->AddComponent<engine::Image>();
    return rect;
  }
  void AddPiece() { AddGuidePiece(save); }
  int32_t Pieces() { return static_cast<int32_t>(save->GetHaveEquips(true).size()); }
  static bool GuideOpen() { return WindowUI::IsWindowOpened(WindowID::WindowID_Guide); }
  static bool Shown(GuideManager::GuideUIBase& g) {
    GuideOneCtrl* overlay = g.OverlayIfMade();
    return overlay != nullptr && overlay->gameObject()->activeSelf();
  }

  LocalSave* save = nullptr;
  GuideManager* guide = nullptr;
};
