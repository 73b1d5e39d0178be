/*
 * Shows what dismantling one piece pays back and carries it out on confirmation. OnOpen takes the
 * piece and two callbacks from the registered proxy, InitUI draws the refund from that copy, and
 * OnClickDismantle looks the piece up in the save again before granting anything. The stored
 * transfer doubles as the permission to act: it is cleared on confirmation, so a confirm needs a
 * new opening first.
 */
#include "src/screens/hero/EquipDismantleUICtrl.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
void CloseDismantle() { WindowUI::CloseWindow(WindowID::WindowID_EquipDismantle); }
}  // namespace

void EquipDismantleUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { CloseDismantle(); };
  if (Button_Mask) Button_Mask->onClick = [] { CloseDismantle(); };
  if (ButtonDismantle) ButtonDismantle->onClick = [this] { OnClickDismantle(); };
}

void EquipDismantleUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_DISMANTLE"));
  if (Text_Confirm) Text_Confirm->SetText(UiTexts::Get("恢复战斗确定"));
}

void EquipDismantleUICtrl::OnOpen() {
  if (Text_Title) Text_Title->SetText("Dismantle");
  OnLanguageChange();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipDismantleProxy::NAME);
  if (!proxy) return;
  // The pointer form of any_cast gives null for a payload of another type instead of throwing,
  // which leads to the report below.
  const auto* t = std::any_cast<EquipDismantleProxy::Transfer>(&proxy->Data);
  if (t == nullptr) {
    SdkManager::Bugly_Report("EquipDismantleUICtrl", "No transfer data");
    return;
  }
  transfer_ = *t;
  mEquipData = t->one;
  InitUI();
}

void EquipDismantleUICtrl::InitUI() {
  // The cell is created once and reused by later openings; Init then points it at the new piece.
  if (!icon_ && equipparent) {
    icon_ = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(equipparent->transform());
  }
  if (icon_) {
    icon_->Init(&mEquipData);
    icon_->ShowLevel(false);
    icon_->SetCountShow(false);
    icon_->SetButtonEnable(false);
  }
  const EquipUpgradeModel& upgrades = LocalModelManager::Instance().EquipUpgradeModel();
  const int32_t quality = mEquipData.Quality();
  // The same lookup serves both amounts: true asks for the coins, false for the material.
  if (CoinRefund) CoinRefund->SetText(std::to_string(upgrades.GetQuantityRefund(mEquipData.Level, true, quality)));
  if (MaterialRefund) MaterialRefund->SetText(std::to_string(upgrades.GetQuantityRefund(mEquipData.Level, false, quality)));
  if (Material) {
    const LocalSave::EquipOne material = LocalSave::Instance()->GetPropShowByID(mEquipData.NeedMatID());
    // An id without table data falls back to icon 0.
    Material->SetSprite(SpriteManager::GetEquip(material.data() != nullptr ? material.data()->EquipIcon : 0));
  }
}

void EquipDismantleUICtrl::OnClickDismantle() {
  if (!transfer_) return;
  // Copies: closing this window and the information window may reopen either.
  const EquipDismantleProxy::Transfer transfer = *transfer_;
  const LocalSave::EquipOne piece = mEquipData;
  AnalyticsManager::LogEventDismantle(std::to_string(piece.EquipID));
  LocalSave* save = LocalSave::Instance();
  // A piece that has left the bag since the opening gives no refund, but the window still closes
  // and the callbacks still run.
  if (save->GetEquipByUniqueID(piece.UniqueID) != nullptr) {
    const std::vector<DropModel::DropData> refund = piece.DismantleRefund(piece, true);
    WindowUI::ShowRewardSimple(refund, nullptr);
  }
  CloseDismantle();
  // Cleared before the callbacks, so that a transfer stored by a window they reopen is not wiped.
  transfer_.reset();
  if (transfer.onClose) transfer.onClose();
  if (transfer.onDismantleComplete) transfer.onDismantleComplete();
}
