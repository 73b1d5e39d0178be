// The single-section shop window (48) that screens open when the player lacks gems: the gem section
// alone, built afresh at every opening, under the currency bar.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowProxies.h"

#define ShopSingleUICtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, window) \
  F(engine::Ref<engine::ScrollRect>, mScrollRect) \
  F(engine::Ref<engine::RectTransform>, content) \
  F(engine::Ref<ButtonCtrl>, Button_Close)

class ShopSingleUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;

  PREFAB_FIELDS(ShopSingleUICtrl, ShopSingleUICtrl_FIELDS)
  std::vector<std::string> shops;
  std::vector<engine::Ref<ShopOneBase>> mSections;
  std::function<void()> mOnClose;
};
