// The mail list (45) and the mail detail (46) over the mail box record: a row opens the detail, the
// detail's claim button claims the mail. Titles and texts are the senders' own and show verbatim.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/save/LocalMail.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/SelectionUICtrls.h"

// Carries one mail from the list to the detail window and declares the classes of both. MailUICtrl
// owns the list and feeds MailOneCtrl rows; a pressed row wraps its mail in a Transfer, and
// MailInfoUICtrl takes it out again when it opens. Mails are held by value at each step, so a
// window keeps showing its own copy until it is given a new one.
class MailInfoProxy : public Proxy {
 public:
  enum class EMailPopType : int32_t { eNormal = 0, eMain = 1 };
  struct Transfer {
    CMailInfo data;
    EMailPopType poptype = EMailPopType::eNormal;
  };
  static constexpr const char* NAME = "MailInfoProxy";
  // Accepts any payload, so the compiler does not catch a wrong one: the detail window expects
  // exactly a Transfer, and a bare CMailInfo makes it report a fault and close.
  explicit MailInfoProxy(std::any data) : Proxy(NAME, std::move(data)) {}
};

#define MailOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Name) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::Text>, Text_New) \
  F(engine::Ref<RedNodeCtrl>, mRedCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Open)

// One row of the list. It is reused for different mails as the list scrolls, so anything shown per
// mail has to be written again in SetMailData.
class MailOneCtrl : public engine::Behaviour {
 public:
  // Called before SetMailData on each bind; it sets the red dot's type and the button handler on
  // the first call only.
  void Init();
  void SetMailData(const CMailInfo& mail);
  // The row's button handler, not a window's opening step: it shows the detail of the mail in
  // mData.
  void OnOpen();

  PREFAB_FIELDS(MailOneCtrl, MailOneCtrl_FIELDS)
  CMailInfo mData;
  // Set by the first Init and never cleared, so the set-up is not repeated for the life of the
  // row.
  bool initialised = false;
};

#define MailUICtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, window) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Empty) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::RecyclingGridView>, mLoopList)

class MailUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  // Acts on MailUpdate alone and ignores every other notification.
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(MailUICtrl, MailUICtrl_FIELDS)
  std::vector<CMailInfo> mList;

 private:
  // Binds a row view to the mail at this index of mList; valid indexes run from 0 to the list's
  // size minus one.
  void OnItem(int32_t index, engine::GameObject* view);
  // Has to follow every change of mList, as the empty text is shown only while the list has no
  // mails.
  void UpdateEmpty();
};

#define MailInfoUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_TitleTitle) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_RewardContent) \
  F(engine::Ref<engine::ScrollRect>, mScrollRect) \
  F(engine::Ref<engine::RectTransform>, rewardParent) \
  F(engine::Ref<ItemOneShowInfo>, baseReward) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Get) \
  F(engine::Ref<engine::Text>, Text_Get)

// The detail window. OnOpen must have taken a mail from the proxy before OnClaim has an id to
// claim.
class MailInfoUICtrl : public MediatorCtrlBase {
 public:
  // Handed to the reward row's Prepare as the spacing of its cells.
  static constexpr float kCellSpacing = 20.0f;
  // The mail's own rewards, then a refund's pack.
  static std::vector<DropModel::DropData> RewardsOf(const CMailInfo& mail);

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClaim();

  PREFAB_FIELDS(MailInfoUICtrl, MailInfoUICtrl_FIELDS)
  CMailInfo mTransfer;
  // Reads straight through to the reward row, so the value is the row's current one and no second
  // copy has to be kept in step.
  float width() const { return row_.width; }
  const std::vector<engine::Ref<ItemOneShowInfo>>& listRewards() const { return row_.listRewards; }

 private:
  // Owns the reward cells; OnInit prepares it before OnOpen shows anything in it.
  EventRewardRow<ItemOneShowInfo> row_;
};
