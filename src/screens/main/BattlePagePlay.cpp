/*
 * Checks whether a battle may start, then delays the start with a tween.
 */
#include "src/screens/main/BattlePagePlay.h"

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"

void BattlePagePlay::Click(const std::string& page, std::function<void()> start) {
  const int32_t cost = GameConfig::GetModeLevelKey();
  engine::Log::Debug(Utils::GetString("@LOG " + page + ".OnClickPlay modeLevelKey:", cost));
  LocalSave* save = LocalSave::Instance();
  // TrustCount_Use both tests and spends, so it stands second: with a connection it is not called
  // at all.
  if (!SaveLinks::Get().IsNetConnect() && !save->TrustCount_Use(cost)) {
    TipsUIManager::Instance().Show(ETips::Tips_NeedNet, {});
    return;
  }
  if (save->GetKey() < GameConfig::GetModeLevelKey()) {
    // The source is set before the key window is shown.
    KeyBuyUICtrl::SetSource(KeyBuySource::EMAIN_BATTLE);
    WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
    return;
  }
  Facade::Instance().SendNotification(NotifyConst::UI_Currency::UseCurrencyKey);
  WindowUI::ShowMask(true);
  // The start is moved into the callback because it runs after Click has returned.
  engine::Tweens::NewSequence().AppendInterval(kStartDelay).AppendCallback([start = std::move(start)] {
    // The mask is lowered even when start is empty.
    WindowUI::ShowMask(false);
    if (start) start();
  });
}
