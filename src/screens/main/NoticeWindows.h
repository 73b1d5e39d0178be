// Two pop-ups that tell the player something and ask nothing: the push-reward window lists rewards a
// push message or the welcome-back gift has already granted, under the sender's title and text; the
// server notice says how long a server interruption lasts. Both close by a tap or the back key.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/WindowProxies.h"

class LocalObjctPool;

#define PushNotiRewardUICtrl_FIELDS(F)              \
  F(engine::Ref<engine::RectTransform>, child)      \
  F(engine::Ref<engine::Text>, Text_Title)          \
  F(engine::Ref<engine::Text>, Text_Discription)    \
  F(engine::Ref<engine::RectTransform>, itemparent) \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl)     \
  F(engine::Ref<engine::RectTransform>, itembg)

class PushNotiRewardUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t LineCount = 4;
  static constexpr float TitleHeight = 50.0f;
  static constexpr float OneWidth = 140.0f;
  static constexpr float OneHeight = 140.0f;
  static constexpr float playTime = 0.03f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  PREFAB_FIELDS(PushNotiRewardUICtrl, PushNotiRewardUICtrl_FIELDS)
  std::optional<PushNotiRewardProxy::Transfer> mTransfer;
  SequencePool mSeqPool;
  LocalObjctPool* mPool = nullptr;

 private:
  void InitUI();
  float mFrameHeight = 0.0f;  // the template's frame, for one row
};

#define ServerAssertUICtrl_FIELDS(F)        \
  F(engine::Ref<engine::Text>, Text_Title)  \
  F(engine::Ref<engine::Text>, Text_Content)

class ServerAssertUICtrl : public MediatorCtrlBase {
 public:
  void OnOpen() override;
  void OnLanguageChange() override;
  // The duration text of the time left until endTicks (a local date-time in 100 ns ticks from year 1),
  // counted from nowTicks: whole days, else whole hours, else whole minutes (at least 10).
  static std::string DurationText(int64_t endTicks, int64_t nowTicks);

  PREFAB_FIELDS(ServerAssertUICtrl, ServerAssertUICtrl_FIELDS)
  std::optional<ServerAssertProxy::Transfer> mTransfer;
};
