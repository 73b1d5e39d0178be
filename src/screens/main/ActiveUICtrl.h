// The activities screen: one card per activity type (the side modes of the Activity table below the
// challenges) in a horizontal picker, the difficulties of the chosen type below it, and a button on
// each difficulty that starts that activity's battle. Window 23 shows it, and the classic battle page
// embeds the same controller as its activities panel.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/tables/models/ActivityModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ScrollIntCtrl.h"

#define ActiveOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Name) \
  F(engine::Ref<engine::Text>, Text_Count)

// One type card: the name of the type's first activity and the plays left.
class ActiveOneCtrl : public engine::Behaviour {
 public:
  void Init(const ActivityModel::ActivityTypeData* type);
  const ActivityModel::ActivityTypeData* activedata() const { return mData; }

  PREFAB_FIELDS(ActiveOneCtrl, ActiveOneCtrl_FIELDS)

 private:
  const ActivityModel::ActivityTypeData* mData = nullptr;
};

class ScrollIntActiveCtrl : public ScrollIntCtrl<ActiveOneCtrl> {};

#define ActiveDiffCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Diff) \
  F(engine::Ref<engine::Text>, Text_Unlock) \
  F(engine::Ref<engine::GameObject>, unlockobj) \
  F(engine::Ref<engine::GameObject>, lockobj) \
  F(engine::Ref<ButtonCtrl>, mButton)

// One difficulty of the chosen type, with its start button.
class ActiveDiffCtrl : public engine::Behaviour {
 public:
  void Init(int32_t index, const Activity* row);
  // Starts the row's battle; a locked row shows its unlock level and starts nothing.
  void OnClickButton();

  PREFAB_FIELDS(ActiveDiffCtrl, ActiveDiffCtrl_FIELDS)
  int32_t mIndex = 0;
  const Activity* mData = nullptr;

 protected:
  void Awake() override;
};

#define ActiveInfoCtrl_FIELDS(F) \
  F(engine::Ref<engine::Transform>, diffparent) \
  F(engine::Ref<engine::GameObject>, copyDiff)

// The row of difficulty cards, pooled and rebuilt for every chosen type.
class ActiveInfoCtrl : public engine::Behaviour {
 public:
  static constexpr float kDiffSpacing = 170.0f;  // design pixels between difficulty cards
  static constexpr float kDiffFirstX = -240.0f;

  void Init(const ActivityModel::ActivityTypeData* type);
  static float DiffX(int32_t index) { return static_cast<float>(index) * kDiffSpacing + kDiffFirstX; }
  const std::vector<engine::Ref<ActiveDiffCtrl>>& Cards() const { return mCards; }

  PREFAB_FIELDS(ActiveInfoCtrl, ActiveInfoCtrl_FIELDS)

 protected:
  void Awake() override;

 private:
  engine::Ref<LocalObjctPool> mObjPool;
  std::vector<engine::Ref<ActiveDiffCtrl>> mCards;
};

#define ActiveUICtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, copyitems) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ScrollIntActiveCtrl>, mScrollInt) \
  F(engine::Ref<engine::Transform>, mScrollChild) \
  F(engine::Ref<ActiveInfoCtrl>, mInfoCtrl) \
  F(engine::Ref<engine::Animation>, mInfoAni)

class ActiveUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void InitUI();
  void UpdateUI() {}
  void UpdateActiveOne(int32_t index, ActiveOneCtrl* card);
  void UpdateActiveSize(int32_t index, ActiveOneCtrl* card) {}
  void OnScrollEnd(int32_t index, ActiveOneCtrl* card);
  void OnBeginDrag();

  PREFAB_FIELDS(ActiveUICtrl, ActiveUICtrl_FIELDS)
  std::vector<ActivityModel::ActivityTypeData*> mDataList;
  int32_t currentChoose = 0;
  engine::Ref<ActiveOneCtrl> mChooseActive;

 private:
  void PlayInfo(const char* clip);
};
