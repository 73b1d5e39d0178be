// What the encounter windows ask of screens and services not built yet, each at the real name it stands
// for: the equipment information window in its buying form (27, a confirmation that calls buy_callback),
// the gem shop (48) and the gold purchase (29) as windows that only say they cannot sell yet and close,
// the purchase coordinator's open source and the analytics events the windows send. Every call is one
// log line with the neutral answer; the shop and equipment screens replace these. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"

class BlackItemOnectrl;

class EquipInfoModuleProxy : public Proxy {
 public:
  enum class InfoType : int32_t { eInfo = 0, eBuy = 1 };
  struct Transfer {
    LocalSave::EquipOne one;
    InfoType type = InfoType::eInfo;
    BlackItemOnectrl* buy_itemone = nullptr;
    std::function<void(BlackItemOnectrl*)> buy_callback;
    // The character page's refreshes after a level-up, a wear or take-off, and a dismantle.
    std::function<void()> updatecallback;
    std::function<void()> wearcallback;
    std::function<void()> dismantlecallback;
  };
  static constexpr const char* NAME = "EquipInfoModuleProxy";
  explicit EquipInfoModuleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

#define EncounterThinUICtrl_FIELDS(F)          \
  F(WindowID, windowID, WindowID::WindowID_Invaild) /* the window the view stands for */ \
  F(engine::Ref<engine::Text>, Text_Title)     \
  F(engine::Ref<engine::Text>, Text_Content)   \
  F(engine::Ref<engine::Image>, Image_Icon)    \
  F(engine::Ref<ButtonCtrl>, Button_Ok)        \
  F(engine::Ref<engine::Text>, Text_Ok)        \
  F(engine::Ref<ButtonCtrl>, Button_Close)

// The view of the thin equipment-buying window: a title, a line, an icon, a confirm and a close button.
class EncounterThinUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(EncounterThinUICtrl, EncounterThinUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

 private:
  void Confirm();
  void Close();
  std::shared_ptr<Proxy> mProxy;
};

class EquipInfoModuleMediator : public MediatorBase {
 public:
  EquipInfoModuleMediator() : MediatorBase("EquipInfoModuleMediator", "EncounterThin/EquipBuyThinUIPanel") {}
};

namespace EncountersThin {
// PurchaseManager.Instance.opensource (ShopOpenSource): logged.
void SetPurchaseOpenSource(int32_t source);
// AnalyticsManager.LogEventMysteries: logged as "analytics black_shop ...".
void LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1, int32_t equipment2,
                       int32_t equipment3, int64_t gold, int64_t diamond, const std::string& result,
                       const std::string& reason);
}  // namespace EncountersThin
