// The reward reveal pieces: the single-reward window (43) that shows one reward and closes itself shortly
// after, the reward grid that fades a batch in row by row, and the chest window (40) that opens a chest,
// walks its rewards through window 43, then shows the grid and a repeat button. The chest window also
// holds a reel of equipment icons that can spin and land on a result.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/shop/BoxOpenProxies.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"

class LocalObjctPool;

// The chest window's arguments.
class BoxOpenProxy {
 public:
  static constexpr const char* NAME = "BoxOpenProxy";
  struct Transfer {
    EquipSource source = EquipSource::EDiamond_box_normal;
    std::vector<DropModel::DropData> list;
    std::vector<int32_t> diamonds;  // the repeat's price ladder
    int32_t count = 1;
    std::function<void()> retry_callback;

    int32_t GetCurrentDiamond() const;
    int32_t GetStartDiamond() const;
    void AddCount() { ++count; }
  };
};

#define BoxOpenOneEquipCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, infoparent) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Name) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::RectTransform>, equipparent) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::GameObject>, mAddParent) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<engine::Image>, Image_White) \
  F(engine::Ref<engine::GameObject>, fx_open)

class BoxOpenOneEquipCtrl : public engine::Behaviour {
 public:
  // The graded title of a count: 1 below 6, 2 from 6 to 10, 3 above 10.
  static int32_t Grade(int32_t count) { return count < 6 ? 1 : (count <= 10 ? 2 : 3); }
  engine::Sequence Init(const LocalSave::EquipOne& equip, int32_t count);
  void DeInit();
  PREFAB_FIELDS(BoxOpenOneEquipCtrl, BoxOpenOneEquipCtrl_FIELDS)
  engine::Sequence seq;
  LocalSave::EquipOne equipdata;
};

#define BoxOpenOneCurrencyCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::RectTransform>, child) \
  F(engine::Ref<engine::GameObject>, fx_open) \
  F(engine::Ref<engine::GameObject>, gift) \
  F(engine::Ref<engine::Text>, Text_Gift)

class BoxOpenOneCurrencyCtrl : public engine::Behaviour {
 public:
  engine::Sequence Init(const DropModel::DropData& data);
  void DeInit();
  PREFAB_FIELDS(BoxOpenOneCurrencyCtrl, BoxOpenOneCurrencyCtrl_FIELDS)
};

#define BoxOpenOneUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<BoxOpenOneCurrencyCtrl>, mCurrencyCtrl) \
  F(engine::Ref<BoxOpenOneEquipCtrl>, mEquipCtrl)

class BoxOpenOneUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kCloseDelay = 1.0f;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override {}
  std::any OnGetEvent(const std::string&) override { return {}; }
  // A tap: the first jumps to the end of the presentation, the second closes.
  void OnClickClose();

  PREFAB_FIELDS(BoxOpenOneUICtrl, BoxOpenOneUICtrl_FIELDS)
  int32_t state = 0;  // 0 presenting, 1 finished
  std::shared_ptr<DropModel::DropData> mTransfer;
  engine::Sequence seq;
  engine::Sequence seq_close;

 private:
  void ScheduleClose();
};

#define BoxOpenGetOne_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, currencyparent) \
  F(engine::Ref<engine::GameObject>, equipparent) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup) \
  F(engine::Ref<engine::Image>, Currency_ImageIcon) \
  F(engine::Ref<engine::Image>, Currency_ImageBG) \
  F(engine::Ref<engine::Text>, Currency_TextCount) \
  F(engine::Ref<engine::GameObject>, Currency_Gift) \
  F(engine::Ref<engine::Text>, Text_Gift) \
  F(engine::Ref<engine::Image>, Equip_ImageIcon) \
  F(engine::Ref<engine::Image>, Equip_ImageBG) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<engine::Text>, Text_Content)

class BoxOpenGetOne : public engine::Behaviour {
 public:
  void Init(const DropModel::DropData& data);
  PREFAB_FIELDS(BoxOpenGetOne, BoxOpenGetOne_FIELDS)
  DropModel::DropData mData;
};

#define BoxOpenGetCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::RectTransform>, getparent)

class BoxOpenGetCtrl : public engine::Behaviour {
 public:
  static constexpr const char* CellPath = "UIPanel/BoxGetUI/BoxGetResult";
  // Where cell i of n stands: one centred row up to four, rows of four from five on.
  static engine::Vector2 CellPosition(int32_t i, int32_t n);
  // Lays the batch out; the returned sequence fades the cells in one by one (the caller plays it).
  engine::Sequence Init(const std::vector<DropModel::DropData>& list);
  void Show(bool value);
  engine::GameObject* copyitem();

  PREFAB_FIELDS(BoxOpenGetCtrl, BoxOpenGetCtrl_FIELDS)
  float ItemWidth = 150.0f, ItemHeight = 150.0f;
  int32_t LineCount = 4;
  engine::Ref<engine::GameObject> _copyitem;
  LocalObjctPool* mPool = nullptr;
};

#define BoxOpenOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, mRectTransform) \
  F(engine::Ref<engine::RectTransform>, child) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Value)

// One cell of the reel.
class BoxOpenOneCtrl : public engine::Behaviour {
 public:
  void Init(int32_t equipid);
  PREFAB_FIELDS(BoxOpenOneCtrl, BoxOpenOneCtrl_FIELDS)
  int32_t equipid = 0;
};

#define BoxOpenScrollCtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, scrollparent) \
  F(engine::Ref<BoxOpenOneCtrl>, itemone)

// The reel of equipment icons: spins left, then lands with the result 15 cells past the window's edge
// and slides it in.
class BoxOpenScrollCtrl : public engine::Behaviour {
 public:
  void Init();
  void StartScroll();
  void ReceiveData(const DropModel::DropData& result);
  PREFAB_FIELDS(BoxOpenScrollCtrl, BoxOpenScrollCtrl_FIELDS)
  std::function<void()> OnScrollEnd;
  int32_t count = 25;
  float perwidth = 100.0f;
  float endposx = 0.0f;
  std::vector<engine::Ref<BoxOpenOneCtrl>> mList;
  LocalObjctPool* mPool = nullptr;
  int32_t state = 0;  // 0 idle, 1 spinning, 2 landing, 3 stopped
  float maxrotatetime = 2.0f;
  float maxlength = 0.0f;
  float maxspeed = 1500.0f;
  float framedis = 0.0f, framealldis = 0.0f;
  std::vector<int32_t> mEquips;
  int32_t currentindex = 0, gocount = 0;
  int32_t resultequipid = 0, resultindex = 0, resultcount = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Step(float step);
  void Land();
};

#define BoxOpenBoxCtrl_FIELDS(F) \
  F(engine::Ref<BoxOpenBoxAniCtrl>, mBoxCtrl) \
  F(engine::Ref<BoxOpenScrollCtrl>, mScrollCtrl)

class BoxOpenBoxCtrl : public engine::Behaviour {
 public:
  void Init();
  // The reel's show (true) or hide; none without a reel.
  engine::Sequence PlayScrollShow(bool value);
  PREFAB_FIELDS(BoxOpenBoxCtrl, BoxOpenBoxCtrl_FIELDS)
  engine::Sequence seq;
};

#define BoxOpenUICtrl_FIELDS(F) \
  F(engine::Ref<BoxOpenBoxCtrl>, mBoxCtrl) \
  F(engine::Ref<BoxOpenGetCtrl>, mGetCtrl) \
  F(engine::Ref<ButtonCtrl>, mButtonRetry) \
  F(engine::Ref<engine::Text>, Text_Retry) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<ButtonCtrl>, mButtonClose) \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<engine::GameObject>, copyitems)

class BoxOpenUICtrl : public MediatorCtrlBase {
 public:
  enum class EState : int32_t { eDoing = 0, eDone = 1 };
  static constexpr int32_t kShowSound = 1000009, kRewardSound = 1000011, kOpenSound = 1000012;
  static constexpr float kOpenAt = 0.9f, kRevealAt = 1.65f, kShowingAt = 1.85f;

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void ChangeState(EState value);
  void Retry();

  PREFAB_FIELDS(BoxOpenUICtrl, BoxOpenUICtrl_FIELDS)
  std::shared_ptr<BoxOpenProxy::Transfer> mTransfer;
  std::vector<DropModel::DropData> mEquipTransfer;
  int32_t currentIndex = 0;
  EState mState = EState::eDone;

 private:
  void Present();
  void ShowCurrent();
  void OpenOne();
  void ShowGrid();
  void OnScrollEnd();
  void ShowButtons(bool value);
  engine::Sequence mSeq;
};

// The main menu's chest button: stops its idle swing and opens the chest window.
class BoxRedAniCtrl : public engine::Behaviour {
 public:
  void BoxAniPlay(bool play);
  void UpdateCanOpen(int32_t) {}
  void UpdateBox() {}
  engine::Ref<engine::GameObject> Obj_RedNode;
  engine::Ref<engine::Animator> BoxAni;
  engine::Ref<ButtonCtrl> Button_Box;

 protected:
  void Awake() override;
  void OnEnable() override { BoxAniPlay(true); }
  void OnDisable() override { BoxAniPlay(false); }
};

// Fits the chest scene's camera to the screen's width.
class BoxCameraCtrl : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> mCamera;

 protected:
  void Awake() override;
};

// Window 34's grid through the neutral link, and the chest's roll into the chest window's arguments.
void InstallBoxRevealLinks();
