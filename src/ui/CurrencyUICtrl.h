// The currency bar: keys (count over maximum, the time to the next key), gold, gems, the account level
// with its experience, and the buy and settings buttons. While its view is active it is where energy
// keys regenerate. It answers the fly animations' questions for its icons' positions and runs the
// bar-driven fly. CurrencyLevelCtrl, CurrencyKeyCtrl and CurrencyExpCtrl are its parts.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/ProgressTextCtrl.h"

#define CurrencyLevelCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<ProgressCtrl>, mProgressCtrl)

class CurrencyLevelCtrl : public engine::Behaviour {
 public:
  void UpdateUI();

  PREFAB_FIELDS(CurrencyLevelCtrl, CurrencyLevelCtrl_FIELDS)
};

class CurrencyKeyCtrl : public engine::Behaviour {
 public:
  void SetProgress(int32_t current, int32_t max);
  void SetProgress(const std::string&) {}
  void ChangeImage(int32_t current);

  engine::Ref<ProgressCtrl> mProgressCtrl;
  engine::Ref<ProgressTextCtrl> mProgressTextCtrl;
  int32_t mBeforeKey = 1;
  engine::Ref<engine::Image> Image_Key;

 protected:
  void Awake() override;
};

class CurrencyExpCtrl : public engine::Behaviour {
 public:
  void SetProgress(int32_t current, int32_t max);

  engine::Ref<ProgressTextCtrl> mProgressTextCtrl;

 protected:
  void Awake() override;
};

#define CurrencyUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Key) \
  F(engine::Ref<ButtonCtrl>, Button_Gold) \
  F(engine::Ref<ButtonCtrl>, Button_Diamond) \
  F(engine::Ref<ButtonCtrl>, Button_Setting) \
  F(engine::Ref<CurrencyLevelCtrl>, mLevelCtrl) \
  F(engine::Ref<engine::Text>, Text_UseKey) \
  F(engine::Ref<engine::CanvasGroup>, mUseKey) \
  F(engine::Ref<engine::Transform>, Tran_Key) \
  F(engine::Ref<engine::Image>, Image_LevelExp) \
  F(engine::Ref<engine::Image>, Image_Key) \
  F(engine::Ref<engine::Image>, Image_Gold) \
  F(engine::Ref<engine::Image>, Image_Diamond) \
  F(engine::Ref<engine::Text>, Text_Gold) \
  F(engine::Ref<engine::Text>, Text_Diamond) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Animation>, keyrotate) \
  F(engine::Ref<ProgressTextCtrl>, mProgressCtrl)

class CurrencyUICtrl : public MediatorCtrlBase {
 public:
  static const std::map<CurrencyType, std::string>& mCurrencyPathList();

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override {}
  std::any OnGetEvent(const std::string& eventName) override;

  void UpdateCurrency();
  void SetUseKeyShow(bool value);
  // The world position of the bar's icon of the type; false (with a report) for a type it has none of.
  bool GetUseStartPos(CurrencyType type, engine::Vector3& out) const;

  PREFAB_FIELDS(CurrencyUICtrl, CurrencyUICtrl_FIELDS)
  int64_t mKeyStartTime = 0;
  int32_t PerKeyTime = 0;
  std::shared_ptr<CurrencyFlyCtrl> mFlyCtrl;  // made on the first bar-driven fly

 protected:
  void Update() override;
};
