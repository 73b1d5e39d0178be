/*
 * Shows the player's keys, level, gold and diamonds, lets icons fly to and from the bar, and
 * registers the bar's window mediators. A mediator lists the notifications it wants;
 * OnHandleNotification then refreshes the numbers, plays the key effects or starts a fly on
 * mFlyCtrl. OnGetEvent gives the icon positions that the static fly asks for. Update drives key
 * recovery through the save and refreshes the bar when the save has changed. The small part
 * controllers each draw one element, skipping pieces their template lacks.
 */
#include "src/ui/CurrencyUICtrl.h"

#include <any>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/GameConfig.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/RegisterUiWindows.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kKeyBuyFromBar = 1;  // KeyBuySource ECURRENCY

std::string TypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold: return "Gold";
    case CurrencyType::Diamond: return "Diamond";
    case CurrencyType::Key: return "Key";
    case CurrencyType::LevelExp: return "LevelExp";
    case CurrencyType::QuestPoint: return "QuestPoint";
    case CurrencyType::RecurringPoint: return "RecurringPoint";
    case CurrencyType::BattleGold: return "BattleGold";
    case CurrencyType::BattleDiamond: return "BattleDiamond";
    default: return std::to_string(static_cast<int32_t>(type));
  }
}

std::string InvalidProgress(int32_t current, int32_t max) {
  return "SetProgress(" + std::to_string(current) + ", " + std::to_string(max) + ") is invalid!";
}
}  // namespace

// --- parts ---

void CurrencyLevelCtrl::UpdateUI() {
  LocalSave* save = LocalSave::Instance();
  const int32_t level = save->GetMainLevel();
  if (Text_Level) Text_Level->SetText(std::to_string(level));
  const int32_t need = save->GetExpByLevel(level);
  // A level with no experience need leaves the bar empty instead of dividing by zero; 30 of 120
  // fills it to 0.25.
  if (mProgressCtrl) mProgressCtrl->SetValue(need > 0 ? static_cast<float>(save->GetExp()) / static_cast<float>(need) : 0.0f);
}

void CurrencyKeyCtrl::Awake() {
  engine::Transform* t = transform();
  // Parts are found by path under this object. A path that is not there leaves its reference
  // empty, and SetProgress skips that part.
  if (engine::Transform* c = t->Find("fg/ProgressBar")) mProgressCtrl = c->gameObject()->GetComponent<ProgressCtrl>();
  if (engine::Transform* c = t->Find("fg/ProgressTextBar")) {
    mProgressTextCtrl = c->gameObject()->GetComponent<ProgressTextCtrl>();
  }
  if (engine::Transform* c = t->Find("fg/Image/Image")) Image_Key = c->gameObject()->GetComponent<engine::Image>();
}

void CurrencyKeyCtrl::SetProgress(int32_t current, int32_t max) {
  if (max < 1) {
    SdkManager::Bugly_Report("CurrencyKeyCtrl", InvalidProgress(current, max));
    return;
  }
  if (mProgressTextCtrl) mProgressTextCtrl->SetMax(max);
  // A current below 1 is a debt: with max 20, -3 shows the text 3 and fills the bar to 0.15, and 0
  // shows 0 with the bar empty. From 1 up the text part gets the count and the bar stays at 0.
  if (current < 1) {
    if (mProgressTextCtrl) {
      mProgressTextCtrl->SetCurrent(0);
      mProgressTextCtrl->SetText(std::to_string(-current));
    }
    if (mProgressCtrl) mProgressCtrl->SetValue(static_cast<float>(-current) / static_cast<float>(max));
  } else {
    if (mProgressTextCtrl) mProgressTextCtrl->SetCurrent(current);
    if (mProgressCtrl) mProgressCtrl->SetValue(0.0f);
  }
  ChangeImage(current);
}

void CurrencyKeyCtrl::ChangeImage(int32_t current) {
  // The product is positive only when the old and new counts have the same sign, and then the
  // sprite is left alone: 3 then 5 gives 15 and returns, 3 then -2 gives -6 and swaps. A zero on
  // either side sets the sprite again. The widening keeps the product from overflowing.
  if (static_cast<int64_t>(current) * mBeforeKey >= 1) return;
  mBeforeKey = current;
  if (Image_Key) Image_Key->SetSprite(SpriteManager::GetUICommon(current < 0 ? "Currency_Key2" : "Currency_Key"));
}

void CurrencyExpCtrl::Awake() {
  if (engine::Transform* c = transform()->Find("fg/ProgressTextBar")) {
    mProgressTextCtrl = c->gameObject()->GetComponent<ProgressTextCtrl>();
  }
}

void CurrencyExpCtrl::SetProgress(int32_t current, int32_t max) {
  if (max < 1) {
    SdkManager::Bugly_Report("CurrencyExpCtrl", InvalidProgress(current, max));
    return;
  }
  if (!mProgressTextCtrl) return;
  mProgressTextCtrl->SetCurrent(current);
  mProgressTextCtrl->SetMax(max);
}

// --- the bar ---

const std::map<CurrencyType, std::string>& CurrencyUICtrl::mCurrencyPathList() {
  // Only the types listed here can fly through the bar's own queue; level experience has an icon
  // position but no template, so its requests are dropped.
  static const std::map<CurrencyType, std::string> list = {{CurrencyType::Gold, "CurrencyFly_Gold"},
                                                           {CurrencyType::Diamond, "CurrencyFly_Diamond"},
                                                           {CurrencyType::Key, "CurrencyFly_Key"}};
  return list;
}

void CurrencyUICtrl::OnInit() {
  SetUseKeyShow(false);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0.0f, static_cast<float>(PlatformHelper::GetFringeHeight())});
  }
  PerKeyTime = GameConfig::GetKeyRecoverTime();
  if (Button_Key) {
    Button_Key->onClick = [] {
      UiLinks::Get().SetKeyBuySource(kKeyBuyFromBar);
      WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
    };
  }
  if (Button_Gold) {
    Button_Gold->onClick = [] {
      // Wrapped because a bare literal would be stored as const char*, which an any_cast to
      // std::string does not match.
      Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold"));
    };
  }
  if (Button_Diamond) {
    Button_Diamond->onClick = [] {
      Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond"));
    };
  }
  if (Button_Setting) Button_Setting->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Setting); };
}

void CurrencyUICtrl::OnOpen() {
  UpdateCurrency();
  if (Button_Setting) Button_Setting->gameObject()->SetActive(!GameLogic::InGame());
}

void CurrencyUICtrl::OnClose() {
  if (mFlyCtrl) mFlyCtrl->DeInit();
}

void CurrencyUICtrl::UpdateCurrency() {
  LocalSave* save = LocalSave::Instance();
  mKeyStartTime = save->GetKeyTime();
  if (mProgressCtrl) {
    mProgressCtrl->SetMax(GameConfig::GetMaxKeyCount());
    mProgressCtrl->SetCurrent(save->GetKey());
  }
  if (mLevelCtrl) mLevelCtrl->UpdateUI();
  const LocalSave::UserInfo* info = save->GetUserInfo();
  // These are the displayed amounts, which the static fly's landings raise share by share; without
  // user info they read 0.
  if (Text_Gold) Text_Gold->SetText(std::to_string(info != nullptr ? info->Show_Gold : 0));
  if (Text_Diamond) Text_Diamond->SetText(std::to_string(info != nullptr ? info->Show_Diamond : 0));
}

void CurrencyUICtrl::Update() {
  if (!Text_Time) return;
  LocalSave* save = LocalSave::Instance();
  if (save->IsKeyMax()) {
    if (!Text_Time->text().empty()) Text_Time->SetText("");
    return;
  }
  // The save turns whole periods into keys on the clock that started the period (guarding a zero
  // period); a frame that added keys only refreshes.
  const int32_t keysBefore = save->GetKey();
  // Both values are read before KeyRecoverUpdate, because that call may change them and the
  // comparison below needs the old ones.
  const int64_t timeBefore = save->GetKeyTime();
  const int64_t left = save->KeyRecoverUpdate();
  if (save->GetKey() != keysBefore || save->GetKeyTime() != timeBefore) {
    UpdateCurrency();
    return;
  }
  if (left < 0) return;
  Text_Time->SetText(Utils::GetSecond2String(static_cast<int32_t>(left)));
}

void CurrencyUICtrl::SetUseKeyShow(bool value) {
  if (mUseKey) mUseKey->gameObject()->SetActive(value);
}

// Despite its name this also gives the end point of a GetCurrency fly. A type with no icon and an
// icon not set in the template fail alike: a report, false, and out left as it was.
bool CurrencyUICtrl::GetUseStartPos(CurrencyType type, engine::Vector3& out) const {
  const engine::Ref<engine::Image>* image = nullptr;
  switch (type) {
    case CurrencyType::Gold: image = &Image_Gold; break;
    case CurrencyType::Diamond: image = &Image_Diamond; break;
    case CurrencyType::Key: image = &Image_Key; break;
    case CurrencyType::LevelExp: image = &Image_LevelExp; break;
    default: break;
  }
  if (image == nullptr || !*image) {
    SdkManager::Bugly_Report("CurrencyUICtrl",
                             "currencyui dont have CurrencyType." + TypeName(type) + " in CurrencyUICtrl");
    return false;
  }
  out = (*image)->transform()->position();
  return true;
}

std::any CurrencyUICtrl::OnGetEvent(const std::string& eventName) {
  // Stays null for an unknown name. Then, and for an unset image, the answer is an empty any, on
  // which PlayGet keeps the top-right corner; unlike in GetUseStartPos, nothing is reported.
  const engine::Ref<engine::Image>* image = nullptr;
  if (eventName == NotifyConst::UI_Currency::GetEvent_GetGoldPosition) image = &Image_Gold;
  if (eventName == NotifyConst::UI_Currency::GetEvent_GetDiamondPosition) image = &Image_Diamond;
  if (eventName == NotifyConst::UI_Currency::GetEvent_GetKeyPosition) image = &Image_Key;
  if (eventName == NotifyConst::UI_Currency::GetEvent_GetLevelExpPosition) image = &Image_LevelExp;
  if (image == nullptr || !*image) return {};
  return (*image)->transform()->position();
}

void CurrencyUICtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == NotifyConst::PUB_UI_UPDATE_CURRENCY) {
    UpdateCurrency();
  } else if (name == NotifyConst::UI_Currency::CurrencyKeyRotate) {
    if (keyrotate) keyrotate->Play("KeyRotate");
  } else if (name == NotifyConst::UI_Currency::UseCurrencyKey) {
    SetUseKeyShow(true);
    // The text for a body of none of the three types. any_cast matches exact types, so at most one
    // of the lines below replaces it.
    std::string label = "-5";
    if (const auto* n = std::any_cast<int32_t>(&notification.Body)) label = std::to_string(*n);
    if (const auto* n = std::any_cast<int64_t>(&notification.Body)) label = std::to_string(*n);
    if (const auto* s = std::any_cast<std::string>(&notification.Body)) label = *s;
    if (Text_UseKey) Text_UseKey->SetText(label);
    if (engine::CanvasGroup* group = mUseKey.get()) {
      // A second use within the one-second effect must first stop the old sequence, or its final
      // callback would hide the label midway through the new one. SetTarget below is what lets
      // Kill find the sequence by the group.
      engine::Tweens::Kill(group);
      // Undoes what the last run left, alpha 0.8 and y -100, so each run starts from the same
      // state.
      group->SetAlpha(1.0f);
      group->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      engine::Ref<engine::CanvasGroup> ref(group);
      engine::Sequence seq = engine::Tweens::NewSequence();
      seq.SetTarget(group);
      seq.Append(engine::UiTweens::Fade(group, 0.8f, 1.0f));
      seq.Join(engine::TransformTweens::LocalMoveY(group->transform(), -100.0f, 1.0f));
      seq.AppendCallback([ref] {
        if (ref) ref->gameObject()->SetActive(false);
      });
    }
  } else if (name == NotifyConst::UI_Currency::UseCurrency) {
    const auto* body = std::any_cast<CurrencyFlyCtrl::CurrencyUseStruct>(&notification.Body);
    if (body == nullptr) return;
    auto path = mCurrencyPathList().find(body->type);
    engine::Vector3 start;
    // The position is asked for first, so a type without an icon is reported before the request is
    // dropped. A dropped request never calls its callback.
    if (!GetUseStartPos(body->type, start) || path == mCurrencyPathList().end()) return;
    // Made on the first fly and shared by both directions, so a use and a gain cannot overlap:
    // UseAction drops the later one.
    if (!mFlyCtrl) mFlyCtrl = std::make_shared<CurrencyFlyCtrl>();
    mFlyCtrl->UseAction(path->second, transform(), start, body->endpos, body->count, body->callback);
  } else if (name == NotifyConst::UI_Currency::GetCurrency) {
    const auto* body = std::any_cast<CurrencyFlyCtrl::CurrencyGetStruct>(&notification.Body);
    if (body == nullptr) return;
    auto path = mCurrencyPathList().find(body->type);
    engine::Vector3 end;
    if (!GetUseStartPos(body->type, end) || path == mCurrencyPathList().end()) return;
    if (!mFlyCtrl) mFlyCtrl = std::make_shared<CurrencyFlyCtrl>();
    mFlyCtrl->UseAction(path->second, transform(), body->startpos, end, body->count, nullptr);
  }
}

// --- the mediators: every bar registers under the one name, so the fly finds the bar shown now ---

namespace {
class CurrencyModuleMediator : public MediatorBase {
 public:
  // Must stay equal to kBarName in CurrencyFlyCtrl.cpp, the name by which PlayGet looks up the
  // bar.
  static constexpr const char* NAME = "CurrencyModuleMediator";
  CurrencyModuleMediator() : MediatorBase(NAME, "CurrencyUIPanel") {}

 protected:
  CurrencyModuleMediator(const char* view) : MediatorBase(NAME, view) {}
  // OnHandleNotification has a branch for each of these; a new branch there needs its name here
  // too, or its notification is not asked for.
  std::vector<std::string> OnListNotificationInterests() override {
    return {NotifyConst::PUB_UI_UPDATE_CURRENCY, NotifyConst::UI_Currency::UseCurrency,
            NotifyConst::UI_Currency::GetCurrency, NotifyConst::UI_Currency::UseCurrencyKey,
            NotifyConst::UI_Currency::CurrencyKeyRotate};
  }
};

class CurrencyEquipMediator : public CurrencyModuleMediator {
 public:
  static constexpr const char* NAME = "CurrencyEquipMediator";
  CurrencyEquipMediator() : CurrencyModuleMediator("CurrencyEquipUIPanel") {}
};

class CurrencyBattleKeyMediator : public CurrencyModuleMediator {
 public:
  CurrencyBattleKeyMediator() : CurrencyModuleMediator("CurrencyBattleKeyUIPanel") {}
};
}  // namespace

void RegisterCurrencyWindows(engine::ClassRegistry<WindowMediator>& registry) {
  registry.Register<CurrencyModuleMediator>("CurrencyModuleMediator");
  registry.Register<CurrencyEquipMediator>("CurrencyEquipMediator");
  registry.Register<CurrencyBattleKeyMediator>("CurrencyBattleKeyMediator");
  // These two are registered under their own class names but constructed with the shared NAME, so
  // WindowUI has to be told which name stands for them.
  WindowUI::ShareMediatorName("CurrencyEquipMediator", CurrencyModuleMediator::NAME);
  WindowUI::ShareMediatorName("CurrencyBattleKeyMediator", CurrencyModuleMediator::NAME);
}
