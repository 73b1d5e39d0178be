// The energy-key purchase window (30): a full set of keys for gems or a smaller number for a rewarded
// video; both may take the keys above their usual maximum.
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"


// Who opened the key window, for analytics; the opener sets it just before opening.
enum class KeyBuySource : int32_t { EMAIN_BATTLE = 0, ECURRENCY = 1, EDAILY_MISSION = 2 };

#define KeyBuyUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_DiamondCount) \
  F(engine::Ref<engine::Text>, Text_AdCount) \
  F(engine::Ref<engine::Text>, Text_AdLast) \
  F(engine::Ref<engine::Text>, Text_AdGet) \
  F(engine::Ref<engine::Text>, Text_NotFreeCount) \
  F(engine::Ref<engine::Image>, Image_Ad) \
  F(engine::Ref<engine::GameObject>, freeparent) \
  F(engine::Ref<engine::GameObject>, notfreeparent) \
  F(engine::Ref<GoldTextCtrl>, mAdCtrl) \
  F(engine::Ref<GoldTextCtrl>, mDiamondCtrl) \
  F(engine::Ref<GoldTextCtrl>, mNotFreeDiamondCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<ButtonCtrl>, Button_Ad) \
  F(engine::Ref<ButtonCtrl>, Button_BuyNotFree)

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
  // The advert network's rewarded event, listened to while the window is open.
  void OnAdReward(const std::string& placement);
  void OnDestroy() override;

  static inline KeyBuySource mSource = KeyBuySource::EMAIN_BATTLE;
  PREFAB_FIELDS(KeyBuyUICtrl, KeyBuyUICtrl_FIELDS)
  float Text_AdGetX = 0.0f;
  int32_t KeyCount = 0;
  int32_t adCount = 0;
  int64_t needdiamond = 0;
  bool bAdReward = false;

 private:
  bool mOpen = false;
  uint64_t mRewardToken = 0;
};
