/*
 * Fills and runs three reward displays: a pooled list of rewards, a one-by-one reveal, and a
 * preview bubble that fades by itself. The list and the reveal read their input on opening from a
 * proxy and keep it in mTransfer; when it is not there, neither starts its show. The list drops
 * its icons in through a tween sequence and pays out on closing. The reveal is a chain: each
 * entry's OnClose moves currentIndex on until the entries run out, then the summary plays and the
 * close button appears. The end of the code defines the mediators that tie window names to panels
 * and registers them.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/RegisterUiWindows.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
// The reveal plays the start sound at once, the "first" sound 0.2 seconds later, and the "one"
// sound before each entry's window.
constexpr int32_t kSoundRevealStart = 1000009;
constexpr int32_t kSoundRevealOne = 1000011;
constexpr int32_t kSoundRevealFirst = 1000012;

// Accepts null and passes it on; the result is also null when the object carries no RectTransform,
// so callers test the result.
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

// Picks the sprite source by type; whatever is neither equipment nor hero is looked up as a
// currency.
engine::SpritePtr RewardIconOf(PropType type, int32_t id) {
  if (type == PropType::eEquip) {
    // A temporary piece with only its EquipID set is enough to reach the table row. Without a row,
    // the id itself serves as the icon number.
    LocalSave::EquipOne one;
    one.EquipID = id;
    return SpriteManager::GetEquip(one.data() != nullptr ? one.data()->EquipIcon : id);
  }
  if (type == PropType::eHero) return SpriteManager::GetHeroIcon(id);
  return SpriteManager::GetUICommonCurrency(id);
}

// Adds one callback and one pause per entry, so icons appear one after another while the sequence
// plays. Nothing is created during this call. The grid is centred on x = 0 and grows downwards
// from top; columns may be 0 only for an empty list, because the callbacks divide by it.
void AppendRewardIcons(engine::Sequence& seq, LocalObjctPool* pool, engine::RectTransform* parent,
                       const std::vector<DropModel::DropData>& list, int32_t columns, float top, float cell,
                       float interval) {
  engine::Ref<engine::RectTransform> under(parent);
  const int32_t n = static_cast<int32_t>(list.size());
  for (int32_t i = 0; i < n; ++i) {
    // Copied into the callback, which runs later, when the caller's list may have changed or gone.
    const DropModel::DropData entry = list[i];
    seq.AppendCallback([pool, under, i, columns, entry, top, cell] {
      if (pool == nullptr || !under) return;
      PropOneEquip* icon = pool->DeQueue<PropOneEquip>();
      if (icon == nullptr) return;
      // Parent first: the position and scale set below are local to that parent.
      GameTools::SetParentNormal(icon->gameObject(), under->transform());
      icon->InitProp(entry);
      // With 3 columns and a cell of 100, entries 0, 1 and 2 land at x = -100, 0 and 100; entry 3
      // returns to -100, one cell lower.
      const float x = static_cast<float>(i % columns) * cell - static_cast<float>(columns - 1) * cell * 0.5f;
      const float y = top - static_cast<float>(i / columns) * cell;
      icon->transform()->SetLocalPosition({x, y, 0.0f});
      // Starts small and grows to full size in 0.2 seconds. A pooled icon may still have the scale
      // of its last use, so the start value is set each time.
      icon->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
      engine::TransformTweens::Scale(icon->transform(), 1.0f, 0.2f).SetUpdate(true);
    });
    // Outside the callback, so the pause is kept even when an entry yields no icon.
    seq.AppendInterval(interval);
  }
}

// --- the reward list ---

void RewardSimpleUICtrl::OnInit() {
  // This icon is only the pattern for the pool's copies; it is hidden once the pool has it.
  PropOneEquip* icon = UIResourceCreator::Instance().GetPropOneEquip(transform());
  mPool = LocalObjctPool::Create(transform());
  if (icon != nullptr) {
    mPool->CreateCache<PropOneEquip>(icon->gameObject());
    icon->gameObject()->SetActive(false);
  }
  if (mTapCloseCtrl) mTapCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_RewardSimple); };
  OnLanguageChange();
}

void RewardSimpleUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("rewardsimple_title"));
}

void RewardSimpleUICtrl::OnOpen() {
  // Cleared before reading, so a missing or wrong record cannot bring back the rewards of the
  // previous opening.
  mTransfer.reset();
  auto proxy = Facade::Instance().RetrieveProxy(RewardSimpleProxy::NAME);
  if (proxy) {
    // The pointer form of any_cast gives null on another type instead of throwing; the window then
    // stays unfilled, and OnClose has nothing to pay.
    if (const auto* record = std::any_cast<RewardSimpleProxy::Transfer>(&proxy->Data)) mTransfer = *record;
  }
  if (mTransfer) InitUI();
}

// Needs mTransfer to be set; OnOpen checks that. Icons from an earlier filling go back to the pool
// first, and tapping to close stays off until the last icon is in.
void RewardSimpleUICtrl::InitUI() {
  if (mPool != nullptr) mPool->Collect<PropOneEquip>();
  if (mTapCloseCtrl) mTapCloseCtrl->Show(false);
  const std::vector<DropModel::DropData>& list = mTransfer->list;
  const int32_t n = static_cast<int32_t>(list.size());
  // Rounds up: with 5 columns, 5 rewards make 1 row and 6 make 2. An empty list makes 0 rows,
  // which the clamp below raises to 1 for the background.
  const int32_t rows = (n + ColumCount - 1) / ColumCount;
  const int32_t shown = std::clamp(rows, 1, MaxLineCount);
  // Shifts by half a row for each visible row after the first: 3 visible rows move it by one
  // OneHeight.
  if (child) child->SetAnchoredPosition({0.0f, static_cast<float>(shown - 1) * OneHeight * 0.5f});
  float bgWidth = 0.0f;
  if (itembg) {
    bgWidth = itembg->sizeDelta().x;
    itembg->SetSizeDelta({bgWidth, static_cast<float>(shown) * OneHeight + OneHeight});
  }
  if (itemparent) {
    // Sized by all rows, while the background is sized by the visible ones only, so a long list is
    // taller than its frame.
    itemparent->SetSizeDelta({bgWidth, static_cast<float>(rows) * OneHeight + OneHeight});
    itemparent->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  // Up to three rewards use their own number as the column count, which centres a short row. This
  // is 0 only for an empty list, where no icon callback is made.
  const int32_t columns = n <= 3 ? n : ColumCount;
  engine::Sequence seq = mSeqPool.Get();
  engine::Ref<RewardSimpleUICtrl> self(this);
  seq.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
  AppendRewardIcons(seq, mPool, itemparent.get(), list, columns, -70.0f, OneWidth, playTime);
  // Comes last in the sequence, so closing by tap becomes possible only after the final icon and
  // its pause.
  seq.AppendCallback([this] {
    if (mTapCloseCtrl) mTapCloseCtrl->Show(true);
  });
}

void RewardSimpleUICtrl::OnClose() {
  if (mTransfer) {
    // Taken first: the callback may open the list again with new rewards.
    RewardSimpleProxy::Transfer transfer = std::move(*mTransfer);
    // Must happen before the callback: a reset after it would wipe the record of a list opened
    // from there.
    mTransfer.reset();
    PlayRewards(transfer.list);
    if (transfer.callBack) transfer.callBack();
  }
  mSeqPool.Clear();
}

void RewardSimpleUICtrl::PlayRewards(const std::vector<DropModel::DropData>& list) {
  for (const DropModel::DropData& entry : list) {
    // Entries that cannot fly are skipped here; this loop only plays the effect, starting from the
    // window's position.
    if (!entry.can_fly()) continue;
    CurrencyFlyCtrl::PlayGet(static_cast<CurrencyType>(entry.id), entry.count, GetPosition(), nullptr, nullptr, true);
  }
}

// --- the reward reveal ---

void RewardShowUICtrl::OnInit() {
  if (copyitems) copyitems->SetActive(false);
  // An empty handler: a click on the shadow does nothing, so only mButtonClose is wired to close
  // this window.
  if (Button_Shadow) Button_Shadow->onClick = [] {};
  if (mButtonClose) mButtonClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_RewardShow); };
}

void RewardShowUICtrl::OnOpen() {
  mTransfer.reset();
  auto proxy = Facade::Instance().RetrieveProxy(RewardShowProxy::NAME);
  // Each failed step sets its own text for the report, and returning early keeps ExcuteEquips from
  // reading an empty mTransfer.
  const char* fault = nullptr;
  if (!proxy) {
    fault = "proxy is null";
  } else if (!proxy->Data.has_value()) {
    fault = "proxy.Data is null";
  } else if (const auto* record = std::any_cast<RewardShowProxy::Transfer>(&proxy->Data)) {
    mTransfer = *record;
  } else {
    fault = "proxy is not a RewardShowProxy.Transfer.";
  }
  if (fault != nullptr) {
    SdkManager::Bugly_Report("RewardShowUICtrl", fault);
    return;
  }
  ExcuteEquips();
  InitUI();
}

// Builds the working copy that the reveal runs on. InitUI later sets OnClose on these copies, so
// the entries in mTransfer stay as received.
void RewardShowUICtrl::ExcuteEquips() {
  mEquipTransfer.clear();
  for (const DropModel::DropData& entry : mTransfer->list) {
    // An equipment entry is shown as a fresh piece of that kind (the unique id stays with the bag).
    if (entry.type == PropType::eEquip) {
      mEquipTransfer.emplace_back(entry.type, entry.id, entry.count);
    } else {
      mEquipTransfer.push_back(entry);
    }
  }
}

// Switches the button's parent, so whatever else sits under that parent appears and disappears
// with it.
void RewardShowUICtrl::show_close(bool value) {
  if (mButtonClose && mButtonClose->transform()->parent() != nullptr) {
    mButtonClose->transform()->parent()->gameObject()->SetActive(value);
  }
}

void RewardShowUICtrl::InitUI() {
  show_close(false);
  if (mTapCloseCtrl) mTapCloseCtrl->Show(false);
  if (mGetCtrl) mGetCtrl->SetActive(false);
  mState = EState::eDoing;
  currentIndex = 0;
  engine::Ref<RewardShowUICtrl> self(this);
  for (DropModel::DropData& entry : mEquipTransfer) {
    // Set before the first PlayCurrent, because that hands the entry to the single-item window
    // through a proxy, and this handler is what continues the chain. It holds a checked reference,
    // so a late call after the window is gone does nothing.
    entry.OnClose = [self] {
      if (self) self->OnOneUIClose();
    };
  }
  UiLinks::Get().PlaySound(kSoundRevealStart);
  engine::Tweens::DelayedCall(0.2f, [self] {
    if (!self) return;
    UiLinks::Get().PlaySound(kSoundRevealFirst);
    self->PlayCurrent();
  }, true);
}

// One link of the chain. With two entries: index 0 is shown, its close makes the index 1, the next
// close makes it 2, which equals the size, and PlayGet follows. An empty list goes straight to
// PlayGet.
void RewardShowUICtrl::PlayCurrent() {
  if (currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) {
    PlayGet();
    return;
  }
  engine::Ref<RewardShowUICtrl> self(this);
  const int32_t index = currentIndex;
  // At the next tween update: the chest window that closed is out of the way.
  engine::Tweens::DelayedCall(0.0f, [self, index] {
    // Checked again because the list may have been refilled between scheduling and running.
    if (!self || index >= static_cast<int32_t>(self->mEquipTransfer.size())) return;
    UiLinks::Get().PlaySound(kSoundRevealOne);
    // The proxy has to be registered before the window is shown, since it carries the entry to
    // display.
    Facade::Instance().RegisterProxy(std::make_shared<Proxy>("BoxOpenOneProxy", self->mEquipTransfer[index]));
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
  }, true);
}

// Reached through the OnClose handler on each entry; the index moves first, so PlayCurrent sees
// the next one.
void RewardShowUICtrl::OnOneUIClose() {
  ++currentIndex;
  PlayCurrent();
}

void RewardShowUICtrl::PlayGet() {
  if (mGetCtrl) mGetCtrl->SetActive(true);
  engine::Ref<RewardShowUICtrl> self(this);
  // The close button stays hidden until this callback reports the end of the summary.
  UiLinks::Get().BoxOpenGetInit(mGetCtrl.get(), mEquipTransfer, [self] {
    if (!self) return;
    self->mState = EState::eDone;
    self->show_close(true);
  });
}

// --- the preview bubble ---

void ProgressRewardReviewVO::Init(int32_t rewardId, int32_t count, PropType propType) {
  id = rewardId;
  if (txtCount) txtCount->SetText("x" + std::to_string(count));
  if (imgIcon) imgIcon->SetSprite(RewardIconOf(propType, rewardId));
}

void ProgressRewardReviewUICtrl::Awake() {
  rootRect = gameObject()->GetComponent<engine::RectTransform>();
  if (baseReward) {
    // Measured from the pattern cell; SetData bases its whole layout on this width, so Awake has
    // to run first.
    if (engine::RectTransform* r = RectOf(baseReward.get())) width = r->rect().width;
    // The pattern is also cell 0 of the list, so copies are needed only from the second reward on.
    listRewards.emplace_back(baseReward.get());
    baseReward->gameObject()->SetActive(false);
  }
  if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void ProgressRewardReviewUICtrl::SetData(int32_t boxID, engine::Vector3 position) {
  SetData(LocalModelManager::Instance().BoxChapterModel().GetDrops(boxID), position);
}

// Can be called again while the bubble is still visible: the fade restarts, cells are reused, and
// new ones are made only when the list is longer than before.
void ProgressRewardReviewUICtrl::SetData(const std::vector<DropModel::DropData>& list, engine::Vector3 position) {
  if (engine::CanvasGroup* group = canvasGroup.get()) {
    group->SetAlpha(1.0f);
    // Stops the fade of an earlier call before the new one is added; in the reverse order the new
    // fade would be stopped too.
    engine::Tweens::Kill(group);
    engine::UiTweens::Fade(group, 0.0f, 1.0f).SetDelay(2.0f).SetUpdate(true);
  }
  // Hides all cells first, so a shorter list leaves none from the previous call on show.
  for (auto& cell : listRewards) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  if (!panelRewards || !baseReward) return;
  const float spacing = defaultSpacing;
  const float n = static_cast<float>(list.size());
  // One gap before the first cell and one after each: width 100, spacing 10 and 2 rewards give 10
  // + 110 * 2 = 230.
  const float strip = spacing + (spacing + width) * n;
  panelRewards->SetSizeDelta({strip, panelRewards->sizeDelta().y});
  for (size_t i = 0; i < list.size(); ++i) {
    if (i >= listRewards.size()) {
      engine::GameObject* copy = engine::Object::Instantiate(baseReward->gameObject(), panelRewards.get());
      // A copy without the component still takes its slot as an empty reference, which keeps slot
      // i matched to reward i.
      listRewards.emplace_back(copy != nullptr ? copy->GetComponent<ProgressRewardReviewVO>() : nullptr);
    }
    ProgressRewardReviewVO* cell = listRewards[i].get();
    if (cell == nullptr) continue;
    cell->gameObject()->SetActive(true);
    cell->Init(list[i].id, list[i].count, list[i].type);
    // Measured from the strip's centre: in the 230 example the cells sit at 50 + 10 - 115 = -55
    // and at 55.
    const float x = width / 2.0f + spacing + (width + spacing) * static_cast<float>(i) - strip / 2.0f;
    cell->transform()->SetLocalPosition({x, -spacing, 0.0f});
  }
  if (objArrow) {
    engine::Vector3 p = objArrow->transform()->position();
    // Only x follows the target. The arrow keeps pointing at it even when the strip is pushed
    // sideways below.
    objArrow->transform()->SetPosition({position.x, p.y, p.z});
  }
  // The limits are taken on the first call that gets here and kept; later calls do not measure
  // again.
  if (!mEndsSet && rootRect != nullptr) {
    mEndsSet = true;
    const float half = rootRect->rect().width / 2.0f;
    leftEnd = transform()->position().x - half;
    rightEnd = transform()->position().x + half;
  }
  float x = position.x;
  // Pushes the strip back inside the limits. With a left end of 0 and a strip of 230, x = 50
  // reaches -65 and becomes 115. The left side is tested first, so it wins when the strip is wider
  // than the space.
  if (x - strip / 2.0f < leftEnd) {
    x += leftEnd - (x - strip / 2.0f);
  } else if (x + strip / 2.0f > rightEnd) {
    x -= (x + strip / 2.0f) - rightEnd;
  }
  const engine::Vector3 p = panelRewards->position();
  panelRewards->SetPosition({x, p.y, p.z});
}

// --- mediators ---

namespace {
// These mediators add no behaviour; each only gives the base class its own name and the name of
// its panel.
class RewardSimpleMediator : public MediatorBase {
 public:
  RewardSimpleMediator() : MediatorBase("RewardSimpleMediator", "RewardSimpleUIPanel") {}
};
class RewardShowMediator : public MediatorBase {
 public:
  RewardShowMediator() : MediatorBase("RewardShowMediator", "RewardShowUIPanel") {}
};
class ItemSelectionMediator : public MediatorBase {
 public:
  ItemSelectionMediator() : MediatorBase("ItemSelectionMediator", "ItemSelectionUIPanel") {}
};
class RewardSelectionMediator : public MediatorBase {
 public:
  RewardSelectionMediator() : MediatorBase("RewardSelectionMediator", "RewardSelectionUIPanel") {}
};
}  // namespace

// Each key equals the name that the mediator passes to MediatorBase; keep the two in step when
// renaming.
void RegisterRewardWindows(engine::ClassRegistry<WindowMediator>& registry) {
  registry.Register<RewardSimpleMediator>("RewardSimpleMediator");
  registry.Register<RewardShowMediator>("RewardShowMediator");
  registry.Register<ItemSelectionMediator>("ItemSelectionMediator");
  registry.Register<RewardSelectionMediator>("RewardSelectionMediator");
}
