// The energy-key purchase window (30): a full set of keys for gems or a smaller number for a rewarded
// video; both may take the keys above their usual maximum.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"


// Who opened the key window, for analytics; the opener sets it just before opening.
enum class KeyBuySource : int32_t { EMAIN_BATTLE = 0, ECURRENCY = 1, EDAILY_MISSION = 2 };

class KeyBuyUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* AdPlacement = "Energy";

  static void SetSource(KeyBuySource source) { mSource = source; }
  static KeyBuySource GetSource() { return mSource; }

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void BuyWithGems();
  void RequestVideo();
  // The advert network's rewarded event, taken while the window is open.
  void OnAdReward(const std::string& placement);

  static inline KeyBuySource mSource = KeyBuySource::EMAIN_BATTLE;
  engine::Ref<engine::Text> Text_Title;
  engine::Ref<engine::Text> Text_Content;
  engine::Ref<engine::Text> Text_DiamondCount;
  engine::Ref<engine::Text> Text_AdCount;
  engine::Ref<engine::Text> Text_AdLast;
  engine::Ref<engine::Text> Text_AdGet;
  engine::Ref<engine::Text> Text_NotFreeCount;
  engine::Ref<engine::Image> Image_Ad;
  engine::Ref<engine::GameObject> freeparent;
  engine::Ref<engine::GameObject> notfreeparent;
  engine::Ref<GoldTextCtrl> mAdCtrl;
  engine::Ref<GoldTextCtrl> mDiamondCtrl;
  engine::Ref<GoldTextCtrl> mNotFreeDiamondCtrl;
  engine::Ref<ButtonCtrl> Button_Buy;
  engine::Ref<ButtonCtrl> Button_Close;
  engine::Ref<ButtonCtrl> Button_Shadow;
  engine::Ref<ButtonCtrl> Button_Ad;
  engine::Ref<ButtonCtrl> Button_BuyNotFree;
  float Text_AdGetX = 0.0f;
  int32_t KeyCount = 0;
  int32_t adCount = 0;
  int64_t needdiamond = 0;
  bool bAdReward = false;

 private:
  bool mOpen = false;
};
