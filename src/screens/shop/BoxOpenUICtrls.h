// The chest-opening windows: one chest (71) opens and reveals its piece, then offers a repeat at the
// card's next price; ten epic chests (90) open and their tiles fly out one after another. Both restart
// their presentation at every opening and call back into the card for a repeat.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/screens/shop/BoxOpenProxies.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"

#define BoxOpenBoxAniCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Down) \
  F(engine::Ref<engine::Animator>, Ani_Box) \
  F(engine::Ref<engine::GameObject>, effect_light) \
  F(engine::Ref<engine::GameObject>, effect_open) \
  F(engine::Ref<engine::GameObject>, boxshowing) \
  F(engine::Ref<engine::GameObject>, boxshowone) \
  F(engine::Ref<engine::RectTransform>, child_box) \
  F(engine::Ref<engine::RectTransform>, child_box2d)

// The animated chest: its clips are named "{state}_{eNormal|eLarge}".
class BoxOpenBoxAniCtrl : public engine::Behaviour {
 public:
  enum class BoxState : int32_t { BoxOpenOpen = 101, BoxOpenStand = 102, BoxOpenShow = 103 };
  static constexpr float kFlash = 0.2f;
  static const char* StateName(BoxState state);
  // "eLarge", "eNormal" or empty for a type of no chest.
  static const char* Suffix(LocalSave::TimeBoxType type);

  void Init();
  void Play(BoxState state, LocalSave::TimeBoxType type);
  void Play(const std::string& name);
  void ShowOpenEffect(bool value);
  void ShowBoxOpeningEffect(bool value);
  void ShowBoxOneEffect(bool value);
  void ResetBox();
  LocalSave::TimeBoxType type() const { return _type; }

  PREFAB_FIELDS(BoxOpenBoxAniCtrl, BoxOpenBoxAniCtrl_FIELDS)
  engine::Vector2 boxstartpos, child_boxpos, child_box2dpos;
  engine::Ref<engine::RectTransform> mRectTransform;
  LocalSave::TimeBoxType _type = LocalSave::TimeBoxType::BoxChoose_DiamondNormal;

 protected:
  void Awake() override;
};

#define BoxOpenSingleRetryCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Text>, Text_RetryFree) \
  F(engine::Ref<engine::Text>, Text_RetryExtra) \
  F(engine::Ref<engine::Text>, Text_RetryNotFree) \
  F(engine::Ref<engine::Image>, Image_Extra) \
  F(engine::Ref<ButtonCtrl>, Button_Retry) \
  F(engine::Ref<GoldTextCtrl>, mGoldNow) \
  F(engine::Ref<GoldTextCtrl>, mGoldOld) \
  F(engine::Ref<RedNodeCtrl>, mRedNodeCtrl) \
  F(engine::Ref<engine::GameObject>, notfreeparent) \
  F(engine::Ref<engine::GameObject>, freeparent) \
  F(engine::Ref<engine::GameObject>, extraparent) \
  F(engine::Ref<engine::Text>, Text_Extra)

// The repeat button under the opened chest: free (timed chest), extra chest, or the price.
class BoxOpenSingleRetryCtrl : public engine::Behaviour {
 public:
  static constexpr float kRaisedTextY = 20.0f;
  void Init(LocalSave::TimeBoxType type, int32_t now, int32_t old);
  void Show(bool value);
  void OnLanguageChange();

  PREFAB_FIELDS(BoxOpenSingleRetryCtrl, BoxOpenSingleRetryCtrl_FIELDS)
  std::function<void()> onRetry;
  float retry_y = 0.0f, now_y = 0.0f, old_y = 0.0f;
  engine::Ref<engine::RectTransform> rect_now, rect_old;

 protected:
  void Awake() override;
};

#define BoxOpenSingleUICtrl_FIELDS(F) \
  F(engine::Ref<BoxOpenBoxAniCtrl>, mBoxCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<engine::GameObject>, effect_light) \
  F(engine::Ref<engine::GameObject>, titleparent) \
  F(engine::Ref<engine::CanvasGroup>, equipparent) \
  F(engine::Ref<engine::CanvasGroup>, nameparent) \
  F(engine::Ref<engine::Text>, Text_Quality) \
  F(engine::Ref<engine::Text>, Text_Name) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<BoxOpenSingleRetryCtrl>, mRetryCtrl)

class BoxOpenSingleUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kShowSound = 1000009;
  static constexpr int32_t kOpenSound = 1000012;
  static constexpr float kOpenAt = 0.9f, kBurstAt = 1.65f, kRevealAt = 1.75f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override {}
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
  // The repeat: the card's next opening, or the gem shop when nothing free is left and gems lack.
  void Retry();

  PREFAB_FIELDS(BoxOpenSingleUICtrl, BoxOpenSingleUICtrl_FIELDS)
  std::shared_ptr<LocalSave::EquipOne> equipdata;  // built for display
  SequencePool mSeqPool;
  std::shared_ptr<BoxOpenSingleProxy::Transfer> mTransfer;

 private:
  void Present();
  void End();
  engine::GameObject* CloseParent() const;
};

#define BoxOpen10ItemOne_FIELDS(F) \
  F(engine::Ref<engine::Image>, EquipIcon) \
  F(engine::Ref<engine::Text>, EquipName) \
  F(engine::Ref<engine::CanvasGroup>, canvasGroup) \
  F(engine::Ref<engine::Animator>, fxCard)

class BoxOpen10ItemOne : public engine::Behaviour {
 public:
  void Init();
  void PlayCardEffect();
  PREFAB_FIELDS(BoxOpen10ItemOne, BoxOpen10ItemOne_FIELDS)
};

#define BoxOpen10UICtrl_FIELDS(F) \
  F(engine::Ref<BoxOpenBoxAniCtrl>, mBoxCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Retry) \
  F(engine::Ref<engine::GameObject>, titleparent) \
  F(engine::Ref<engine::CanvasGroup>, nameparent) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Gems) \
  F(engine::Ref<engine::Text>, Text_retry) \
  F(std::vector<engine::Ref<BoxOpen10ItemOne>>, listItem) \
  F(engine::Ref<engine::GameObject>, GemParent) \
  F(engine::Ref<engine::GameObject>, KeyParent) \
  F(engine::Ref<engine::Text>, Text_KeyCount)

class BoxOpen10UICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kOpenAt = 0.3f, kNamesAt = 1.1f, kFirstTileAt = 1.2f, kTileStep = 0.4f;

  // When the presentation of n shown tiles ends (5.2 s for ten).
  static float EndTime(size_t n) { return kFirstTileAt + kTileStep * static_cast<float>(n); }

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override {}
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
  void Retry();
  void UpdateKeys();

  PREFAB_FIELDS(BoxOpen10UICtrl, BoxOpen10UICtrl_FIELDS)
  SequencePool mSeqPool;
  std::shared_ptr<BoxOpen10Proxy::Transfer> mTransfer;
  // Tiles the presentation shows: one per roll, at most one per tile.
  size_t shownTiles = 0;

 private:
  void Present();
  engine::GameObject* CloseParent() const;
};

#define BoxChooseUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

// The chest-choice window (4): nothing in the game opens it; it only closes.
class BoxChooseUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
  PREFAB_FIELDS(BoxChooseUICtrl, BoxChooseUICtrl_FIELDS)
};

// A timed button of the chest-choice window: the price, and the time until the chest is free.
class BoxChooseButtonCtrl : public engine::Behaviour {
 public:
  void Init(LocalSave::TimeBoxType type);
  void UpdateTime();

  engine::Ref<engine::Text> Text_Get, Text_FreeGet, Text_FreeTime;
  engine::Ref<GoldTextCtrl> mGoldCtrl;
  engine::Ref<ButtonCtrl> mButton;
  LocalSave::TimeBoxType chooseType = LocalSave::TimeBoxType::BoxChoose_DiamondNormal;
  int64_t localtime = 0;
  int64_t needtime = 0;
  int32_t needgold = 0;
  bool textgetshow = true, freetimeshow = true, goldshow = true;

 protected:
  void Awake() override;
  void Update() override { UpdateTime(); }

 private:
  static void Show(engine::Component* c, bool& shown, bool value);
  bool bInit = false;
};
