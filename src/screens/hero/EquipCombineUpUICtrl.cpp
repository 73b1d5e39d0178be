/*
 * Plays the fuse result from the data the opener left in the proxy. OnOpen copies that data into
 * mTransfer, and InitUI puts pooled rows and icons back, rebuilds the piece before the fusion in
 * mOld, fills the comparison rows and then calls Animate. Animate lays the whole show out on one
 * sequence at fixed offsets, whose last callback runs End. The row and icon lists must be complete
 * before Animate runs, because its tweens and the end time are taken from them.
 */
#include "src/screens/hero/EquipCombineUpUICtrl.h"

#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

constexpr const char* kTag = "EquipCombineUpUICtrl";
// Pool keys: the same two strings register, take and collect the objects, so they must match in
// all three places.
constexpr const char* kIconCache = "icon";
constexpr const char* kRowCache = "row";
constexpr int32_t kIconSortingOrder = 233;  // above the effects

// True only for a non-empty run of digits: "12" passes, while "", "-5" and "1.5" do not.
bool WholeNumber(const std::string& text) {
  if (text.empty()) return false;
  // The cast matters because isdigit is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes.
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Tolerates a null reference, so callers can toggle optional prefab fields without testing them
// first.
void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}
template <typename T>
void SetActiveOf(const engine::Ref<T>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}

}  // namespace

// ---- EquipCombineAttCtrl ----

void EquipCombineAttCtrl::UpdateMaxLevel(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after) {
  SetActive(baseatt, true);
  SetActive(skills, false);
  // Rows are pooled and may have shown an ability last time; GetHeight reads type, so it is set
  // again here.
  type = 0;
  if (Text_Name) Text_Name->SetText(UiTexts::Get("EquipUI_MaxLevel"));
  if (Text_Before) Text_Before->SetText(std::to_string(before.data() ? before.data()->MaxLevel : 0));
  if (Text_After) Text_After->SetText(std::to_string(after.data() ? after.data()->MaxLevel : 0));
}

void EquipCombineAttCtrl::UpdateUI(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after, int32_t index) {
  SetActive(baseatt, false);
  SetActive(skills, false);
  const EquipStat* oldRow = before.data();
  const EquipStat* newRow = after.data();
  if (oldRow == nullptr || newRow == nullptr) return;
  // The index picks the kind of row: with two old attributes, 0 and 1 compare values and 2 goes on
  // to the ability part.
  if (index < static_cast<int32_t>(oldRow->Attributes.size())) {
    type = 0;
    SetActive(baseatt, true);
    if (Text_Name) Text_Name->SetText(after.GetAttName(index));  // already in the current language
    if (Text_Before) Text_Before->SetText(before.GetCurrentAttributeString(index));
    if (Text_After) Text_After->SetText(after.GetCurrentAttributeString(index));
    return;
  }
  if (oldRow->AdditionSkills.size() >= newRow->AdditionSkills.size()) return;
  type = 1;
  SetActive(skills, true);
  if (Text_Before) Text_Before->SetText("");
  if (Text_After) Text_After->SetText("");
  if (Text_Name) Text_Name->SetText(UiTexts::Get("equip_combine_unlock_newatt"));
  // back() is valid here: the new list is longer than the old one, so it holds at least one entry.
  // Only the last entry is shown.
  const std::string& last = newRow->AdditionSkills.back();
  if (Text_Down) {
    // A digits-only entry is looked up as a text key built from the number; other entries are
    // parsed as goods data and shown in that form.
    Text_Down->SetText(WholeNumber(last) ? UiTexts::Get(Utils::FormatString("技能描述{0}", last))
                                         : MapGoods::GetGoodShowData(last).ToString());
  }
}

// ---- EquipCombineUpUICtrl ----

void EquipCombineUpUICtrl::OnInit() {
  CurveModel& curves = LocalModelManager::Instance().CurveModel();
  curve_move = curves.GetCurve(kMoveCurve);
  curve_sin = curves.GetSin();
  mPool = LocalObjctPool::Create(transform());
  if (copyatt) mPool->CreateCache(kRowCache, copyatt->gameObject());
  if (copyitems) {
    // This one icon becomes the pool's template, so its disabled button is set before the cache is
    // created.
    if (auto* icon = UIResourceCreator::Instance().GetEquip(copyitems->transform())) {
      icon->SetButtonEnable(false);
      icon->gameObject()->SetActive(false);
      mIconTemplate = icon->gameObject();
      mPool->CreateCache(kIconCache, icon->gameObject());
    }
    copyitems->SetActive(false);
  }
  if (mCloseCtrl) mCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp); };
  if (beforeparent) mEquipBefore = UIResourceCreator::Instance().GetEquip(beforeparent.get());
  if (afterparent) mEquipAfter = UIResourceCreator::Instance().GetEquip(afterparent.get());
  if (iconparent) mEquipFused = UIResourceCreator::Instance().GetEquip(iconparent.get());
  for (const auto& icon : {mEquipBefore, mEquipAfter, mEquipFused}) {
    if (icon) icon->SetButtonEnable(false);
  }
}

void EquipCombineUpUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipCombineUpProxy::NAME);
  // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
  // another type, so a bad payload takes the same path as a missing proxy.
  const auto* transfer = proxy ? std::any_cast<EquipCombineUpProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report(kTag, "Proxy is null.");
    // Clears data of an earlier opening, so that OnClose finds no old callback to run.
    mTransfer = {};
    if (mCloseCtrl && mCloseCtrl->OnClose) mCloseCtrl->OnClose();
    else WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp);
    return;
  }
  mTransfer = *transfer;
  InitUI();
}

void EquipCombineUpUICtrl::OnClose() {
  // The fusion is already saved; what is left of the show stops here.
  mSeqPool.Clear();
  // The callback is moved to a local and the member emptied before the call, so closing again from
  // inside it cannot run it twice.
  if (mTransfer.onClose) {
    auto onClose = mTransfer.onClose;
    mTransfer.onClose = nullptr;
    onClose();
  }
  // The merge callback hangs this effect under the fused icon; it goes back to its own parent
  // here.
  if (effect_rotate && iconparent) effect_rotate->SetParent(iconparent.get(), false);
}

void EquipCombineUpUICtrl::OnLanguageChange() {
  if (Text_Success) Text_Success->SetText(UiTexts::Get("equip_combine_success"));
}

// Takes a pooled icon, undoes the position and rotation the last show left on it, and makes it
// show the old piece. Returns null when the pool or parent is absent or the pool yields no icon.
EquipOneCtrl* EquipCombineUpUICtrl::TakeIcon(float x) {
  if (!mPool || !iconparent) return nullptr;
  engine::GameObject* o = mPool->DeQueueObject(kIconCache, "");
  auto* icon = o ? o->GetComponent<EquipOneCtrl>() : nullptr;
  if (icon == nullptr) return nullptr;
  icon->transform()->SetParent(iconparent.get(), false);
  icon->transform()->SetLocalPosition({x, 0, 0});
  icon->transform()->SetLocalEulerAngles({0, 0, 0});
  icon->transform()->SetLocalScale({1, 1, 1});
  icon->Init(&mOld);
  icon->ShowLevel(false);
  if (icon->mRedCtrl) icon->mRedCtrl->SetValue(0);
  auto* canvas = icon->GetComponent<engine::Canvas>();
  // A reused icon may already carry the canvas from an earlier showing, so one is added only when
  // none is found.
  if (canvas == nullptr) canvas = icon->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kIconSortingOrder);
  mIcons.emplace_back(icon);
  return icon;
}

void EquipCombineUpUICtrl::InitUI() {
  // Stops a show still running before the objects its tweens move are collected and reused.
  mSeqPool.Clear();
  bEnded = false;
  if (mCloseCtrl) mCloseCtrl->Show(false);
  SetActiveOf(effect_bomb, false);
  SetActiveOf(effect_rotate, false);
  if (effect_rotate && iconparent) effect_rotate->SetParent(iconparent.get(), false);
  if (effect_thunder) {
    effect_thunder->gameObject()->SetActive(true);
    // The merge shrinks this effect's x scale to 0, so a second showing needs it restored.
    effect_thunder->SetLocalScale({1, 1, 1});
  }
  mAttList.clear();
  mIcons.clear();
  if (mPool) {
    mPool->Collect(kRowCache);
    mPool->Collect(kIconCache);
  }

  const LocalSave::EquipOne& fused = mTransfer.equip;
  const engine::Color color = Utils::GetColorByRarity(static_cast<RarityType>(fused.Quality()));
  if (Text_Name) {
    Text_Name->SetText(fused.NameOnlyString());
    Text_Name->SetColor(color);
    // The name and quality are filled in now but stay hidden until the success callback enables
    // them.
    Text_Name->SetEnabled(false);
  }
  if (Text_Quality) {
    Text_Quality->SetText(fused.QualityString());
    Text_Quality->SetColor(color);
    Text_Quality->SetEnabled(false);
  }
  engine::Log::Info("@LOG combine up success " + std::to_string(fused.EquipID) + " quality " +
                    std::to_string(fused.Quality()));

  mOld = LocalSave::EquipOne();
  mOld.UniqueID = fused.UniqueID;
  // Relies on the next quality having the next id: a fused piece with id 105 was 104 before. The
  // level is carried over unchanged.
  mOld.EquipID = fused.EquipID - 1;
  mOld.Level = fused.Level;
  mOld.Count = 1;
  mOld.bNew = false;
  SetActive(successparent, false);
  SetActive(attributeparent, false);
  for (auto [icon, piece] : {std::pair{mEquipBefore, &mOld}, std::pair{mEquipAfter, &mTransfer.equip}}) {
    if (!icon) continue;
    icon->Init(piece);
    if (icon->mRedCtrl) icon->mRedCtrl->SetValue(0);
  }

  // The rows: the level cap, one per old attribute, and a new ability when the new row adds one.
  auto row = [this](float y) -> EquipCombineAttCtrl* {
    engine::GameObject* o = mPool ? mPool->DeQueueObject(kRowCache, "") : nullptr;
    auto* att = o ? o->GetComponent<EquipCombineAttCtrl>() : nullptr;
    if (att == nullptr) return nullptr;
    if (attparent) att->transform()->SetParent(attparent.get(), false);
    if (auto* rt = dynamic_cast<engine::RectTransform*>(att->transform())) rt->SetAnchoredPosition({0, y});
    att->gameObject()->SetActive(false);
    mAttList.emplace_back(att);
    return att;
  };
  // Rows stack downwards by their own height: with two attributes the cap sits at 0, the values at
  // -100 and -200, and the ability at -300. GetHeight is read after the row is filled, since
  // filling sets its type.
  float y = 0;
  if (EquipCombineAttCtrl* cap = row(y)) {
    cap->UpdateMaxLevel(mOld, fused);
    y -= cap->GetHeight();
  }
  const EquipStat* oldRow = mOld.data();
  const EquipStat* newRow = fused.data();
  const int32_t attributes = oldRow ? static_cast<int32_t>(oldRow->Attributes.size()) : 0;
  for (int32_t i = 0; i < attributes; ++i) {
    if (EquipCombineAttCtrl* value = row(y)) {
      value->UpdateUI(mOld, fused, i);
      y -= value->GetHeight();
    }
  }
  if (oldRow && newRow && newRow->AdditionSkills.size() > oldRow->AdditionSkills.size()) {
    // Passing the attribute count gives the first index past the values, which selects the ability
    // part of UpdateUI.
    if (EquipCombineAttCtrl* ability = row(y)) ability->UpdateUI(mOld, fused, attributes);
  }

  if (iconparent) iconparent->SetAnchoredPosition({0, -380});
  if (mEquipFused) mEquipFused->gameObject()->SetActive(false);
  TakeIcon(-kIconX);
  TakeIcon(kIconX);
  // The third icon is added last and already at the centre, so the merge, which moves only the
  // first two, leaves it in place.
  if (oldRow && oldRow->BreakNeed == 3) TakeIcon(0);
  Animate();
}

void EquipCombineUpUICtrl::Animate() {
  // Callbacks hold this reference and test it before use, since they run later than this method.
  engine::Ref<EquipCombineUpUICtrl> self(this);
  engine::Sequence seq = mSeqPool.Get();
  // The shake: the left icon towards +5 degrees, the others towards -5.
  for (size_t i = 0; i < mIcons.size(); ++i) {
    if (!mIcons[i]) continue;
    const float degrees = i == 0 ? kShakeDegrees : -kShakeDegrees;
    engine::Tween shake = engine::TransformTweens::LocalRotate(mIcons[i]->transform(), {0, 0, degrees}, kShakeStep);
    if (curve_sin) shake.SetEase(*curve_sin);
    // Ten loops of 0.1 s last 1.0 s, so the shake ends just as the merge starts.
    shake.SetLoops(kShakeLoops);
    seq.Insert(0, shake);
  }
  // The merge.
  if (effect_thunder) {
    engine::Tween thunder = engine::TransformTweens::ScaleX(effect_thunder.get(), 0, kMergeSeconds);
    if (curve_move) thunder.SetEase(*curve_move);
    seq.Insert(kMergeAt, thunder);
  }
  for (size_t i = 0; i < mIcons.size() && i < 2; ++i) {
    if (!mIcons[i]) continue;
    engine::Tween move = engine::TransformTweens::LocalMoveX(mIcons[i]->transform(), 0, kMergeSeconds);
    if (curve_move) move.SetEase(*curve_move);
    seq.Insert(kMergeAt, move);
  }
  // Runs at 1.7 s, when the outer icons have reached the centre, and swaps all the copies for the
  // single fused icon.
  seq.InsertCallback(kMergeAt + kMergeSeconds, [self] {
    if (!self) return;
    for (auto& icon : self->mIcons) SetActiveOf(icon, false);
    if (EquipOneCtrl* fused = self->mEquipFused.get()) {
      fused->gameObject()->SetActive(true);
      fused->transform()->SetAsFirstSibling();
      fused->transform()->SetLocalPosition({0, 0, 0});
      fused->Init(&self->mTransfer.equip);
      if (fused->mRedCtrl) fused->mRedCtrl->SetValue(0);
      if (self->effect_rotate) {
        self->effect_rotate->SetParent(fused->transform(), false);
        self->effect_rotate->SetAsFirstSibling();
      }
    }
    SetActiveOf(self->effect_rotate, true);
    SetActiveOf(self->effect_bomb, true);
  });
  if (iconparent) {
    seq.Insert(kRiseAt, engine::TransformTweens::LocalMoveY(iconparent.get(), -120, kRiseSeconds).SetEase(engine::Ease::Linear));
  }
  // The rise starts at 2.4 s and takes 0.6 s, so the success caption appears as it ends at 3.0 s.
  seq.InsertCallback(kSuccessAt, [self] {
    if (!self) return;
    SetActive(self->successparent, true);
    if (self->Text_Name) self->Text_Name->SetEnabled(true);
    if (self->Text_Quality) self->Text_Quality->SetEnabled(true);
  });
  seq.InsertCallback(kRowsAt, [self] {
    if (self) SetActive(self->attributeparent, true);
  });
  // Rows appear one after another: the third starts at 3.3 + 2 * 0.3 = 3.9 s and reaches full size
  // as a fourth would begin.
  for (size_t i = 0; i < mAttList.size(); ++i) {
    engine::Ref<EquipCombineAttCtrl> att = mAttList[i];
    if (!att) continue;
    seq.InsertCallback(kRowsAt + kRowStep * static_cast<float>(i), [att] {
      if (!att) return;
      att->gameObject()->SetActive(true);
      att->transform()->SetLocalScale({0.3f, 0.3f, 1});
    });
    seq.Insert(kRowsAt + kRowStep * static_cast<float>(i),
               engine::TransformTweens::Scale(att->transform(), 1.0f, kRowStep));
  }
  // With four rows this fires at 3.3 + 4 * 0.3 = 4.5 s, after the last row has grown.
  seq.InsertCallback(EndTime(), [self] {
    if (self) self->End();
  });
}

void EquipCombineUpUICtrl::End() {
  // Keeps the reward window from opening twice in one showing; InitUI resets the flag.
  if (bEnded) return;
  bEnded = true;
  // The refunds were granted with the fusion; here they are only shown.
  WindowUI::ShowRewardSimple(mTransfer.refunds, nullptr);
  // InitUI hid the close control, so tapping to close becomes possible only once the show has
  // finished.
  if (mCloseCtrl) mCloseCtrl->Show(true);
}
