// The tower window (83): the floors around the current one as a recycled list, the next opponent and
// the current floor's rewards, the ticket count with the countdown to the daily refill, and the ways to
// the floor rules (84), the ticket purchase (86) and the floor's battle. Tickets bought elsewhere arrive
// as "TowerUI_UpdateTicket": this window adds them to the save and lets them fly in one by one.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/main/CharUIMobCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/PropOneEquip.h"

struct Tower;

// The next opponent's model on a floor; loads as the character screen's monster showcase does.
class TowerUIMobCtrl : public CharUIMobCtrl {};

// One reward cell of the current floor; a click does nothing.
class TowerRewardVO : public PropOneEquip {};

#define TowerVO_FIELDS(F) \
  F(engine::Ref<TowerUIMobCtrl>, mMob) \
  F(engine::Ref<engine::Text>, txtFloor) \
  F(engine::Ref<engine::GameObject>, objDoor) \
  F(engine::Ref<engine::GameObject>, objRewardsParent) \
  F(engine::Ref<engine::GameObject>, objCleared) \
  F(engine::Ref<engine::GameObject>, objBlur)

// One floor item of the list.
class TowerVO : public engine::Behaviour {
 public:
  void Init();
  void SetData(const Tower* row);
  int32_t RewardCount() const;

  PREFAB_FIELDS(TowerVO, TowerVO_FIELDS)

 private:
  bool mInited = false;
  std::vector<engine::Ref<TowerRewardVO>> mPool;
  std::vector<engine::Tween> mSeqPool;
};

#define TowerUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<ButtonCtrl>, btnInfo) \
  F(engine::Ref<ButtonCtrl>, btnPlay) \
  F(engine::Ref<engine::Text>, txtChallenge) \
  F(engine::Ref<engine::GameObject>, objTicket) \
  F(engine::Ref<engine::Text>, txtTicket) \
  F(engine::Ref<engine::Text>, txtTime) \
  F(engine::Ref<ButtonCtrl>, btnTowerTicket) \
  F(engine::Ref<engine::RectTransform>, rectTransTicket) \
  F(engine::Ref<ProgressTextCtrl>, mProgressCtrl) \
  F(engine::Ref<engine::RecyclingGridView>, LoopListView)

class TowerUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void UpdateTicketCount();
  void OnGetItemByIndex(engine::RecyclingGridView* listView, int32_t index, engine::GameObject* view);
  void PlayUpdateTicket(int32_t count);
  engine::GameObject* GetObject(engine::Vector3 startpos);
  void Play();
  // The first item the list starts on for a number of shown floors.
  static int32_t ScrollIndex(int32_t count) { return count < 5 ? count / 2 - 1 : count / 2; }

  PREFAB_FIELDS(TowerUICtrl, TowerUICtrl_FIELDS)
  std::vector<const Tower*> listData;
  int32_t currentTicketCount = 0;

 protected:
  void Update() override;
};
