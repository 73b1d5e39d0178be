/*
 * Plays a chest opening from the first animation to the reward list, with the smaller panels and
 * the reel that belong to it. BoxOpenUICtrl copies the rewards out of its proxy, runs the chest's
 * timeline and then hands one reward at a time to BoxOpenOneUICtrl through a second proxy. When
 * that window closes, the reward's own OnClose callback moves currentIndex on, and once the list
 * is used up the grid shows everything together and the buttons appear. The reel is a separate
 * state machine driven by Update, which reports its end through OnScrollEnd. InstallBoxRevealLinks
 * must run before other code can reach the grid or register rewards through the link tables.
 */
#include "src/screens/shop/BoxRevealUICtrls.h"

#include <algorithm>
#include <any>

#include "engine/assets/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Camera.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/screens/shop/ViewSet.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

using viewset::SetActive;
using viewset::SetShown;
using viewset::SetText;

using engine::TransformTweens;
using engine::UiTweens;

template <class C>
void ScaleTo0(const engine::Ref<C>& c) {
  if (c) c->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}
// Dereferences c without a test, unlike ScaleTo0, so callers check the reference first and skip
// the step when the prefab lacks the part.
template <class C>
engine::Tween ScaleUp(const engine::Ref<C>& c, float duration, engine::Ease ease = engine::Ease::OutQuad) {
  engine::Tween t = TransformTweens::Scale(c->transform(), 1.0f, duration);
  t.SetEase(ease);
  return t;
}

std::string CountText(int32_t count) { return "x" + std::to_string(count); }

// A currency reward's look: revives (id 4) as a text and no icon, any other id as its icon.
void ShowCurrency(const DropModel::DropData& data, const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& content) {
  // Both parts are cleared first because panels and pooled cells are reused: a cell that showed
  // revives last time must not keep that text beside a new icon.
  if (content) content->SetText("");
  SetShown(icon, false);
  if (data.id == static_cast<int32_t>(CurrencyType::Reborn)) {
    if (content) content->SetText(UiTexts::Get("currency_reborn"));
  } else if (icon) {
    icon->gameObject()->SetActive(true);
    icon->SetSprite(SpriteManager::GetUICommonCurrency(data.id));
  }
}

const EquipStat* EquipRow(int32_t id) { return LocalModelManager::Instance().EquipStatModel().GetBeanById(id); }

// The data may be held as a shared pointer or as a plain value. A shared pointer is returned as it
// is, so the window works on the same object as whoever registered it; a plain value is copied
// into a new one. OpenOne registers the plain form, InstallBoxRevealLinks the shared form. Each
// failure, including a null shared pointer, is reported under the caller's tag and gives null,
// which callers must test.
template <class T>
std::shared_ptr<T> Fetch(const char* name, const char* tag, const char* missing, const char* noData, const char* wrong) {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(name);
  if (!proxy) {
    SdkManager::Bugly_Report(tag, missing);
    return nullptr;
  }
  if (!proxy->Data.has_value()) {
    SdkManager::Bugly_Report(tag, noData);
    return nullptr;
  }
  if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&proxy->Data); shared != nullptr && *shared) return *shared;
  if (const auto* plain = std::any_cast<T>(&proxy->Data)) return std::make_shared<T>(*plain);
  SdkManager::Bugly_Report(tag, wrong);
  return nullptr;
}

}  // namespace

// --- the repeat's prices ---

int32_t BoxOpenProxy::Transfer::GetCurrentDiamond() const {
  // This early return also keeps the clamp below valid, since an empty list would give it an upper
  // bound of -1.
  if (diamonds.empty()) {
    SdkManager::Bugly_Report("BoxOpenProxy", "diamonds is null");
    return 0;
  }
  // The last price repeats once the list runs out: with three prices, counts 0, 1 and 2 pick them
  // in turn and a count of 5 still picks the third.
  return diamonds[static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(diamonds.size()) - 1))];
}

int32_t BoxOpenProxy::Transfer::GetStartDiamond() const { return diamonds.empty() ? 0 : diamonds.front(); }

// --- the single-reward panels ---

engine::Sequence BoxOpenOneEquipCtrl::Init(const LocalSave::EquipOne& equip, int32_t count) {
  // Resets the panel to its hidden start and returns the timeline, which the caller appends to its
  // own. With all parts present the title grows from 0 to 0.3 s, the name from 0.6, the info from
  // 0.9 and the item from 1.2 to 1.5; the white cover fades from 1.8 to 2.1, and a pause ends the
  // sequence at 2.4 s.
  equipdata = equip;
  SetActive(fx_open, false);
  if (Text_Count) Text_Count->SetText(CountText(count));
  SetActive(mAddParent, false);
  ScaleTo0(equipparent);
  const int32_t grade = Grade(count);
  const auto colour = LocalSave::QualityColors.find(grade);
  // A grade without a colour entry leaves the texts in the colour they already had.
  if (colour != LocalSave::QualityColors.end()) {
    if (Text_Title) Text_Title->SetColor(colour->second);
    if (Text_Count) Text_Count->SetColor(colour->second);
  }
  if (Text_Title) Text_Title->SetText(UiTexts::Get("BoxOpenOne_EquipTitle" + std::to_string(grade)) + "!");
  if (Text_Name) Text_Name->SetText(equip.NameString());
  if (Text_Info) Text_Info->SetText(equip.InfoString());
  ScaleTo0(Text_Title);
  ScaleTo0(Text_Name);
  ScaleTo0(Text_Info);
  if (Image_BG) Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(equip.Quality())));
  if (Image_Icon) Image_Icon->SetSprite(RewardIconOf(PropType::eEquip, equip.EquipID));
  // The icon starts under a white layer at 70% opacity, which the last fade of the sequence takes
  // away.
  if (Image_White) Image_White->SetColor({1.0f, 1.0f, 1.0f, 0.7f});
  seq = engine::Tweens::NewSequence();
  if (Text_Title) seq.Append(ScaleUp(Text_Title, 0.3f, engine::Ease::OutBack));
  seq.AppendInterval(0.3f);
  if (Text_Name) seq.Append(ScaleUp(Text_Name, 0.3f, engine::Ease::OutBack));
  if (Text_Info) seq.Append(ScaleUp(Text_Info, 0.3f, engine::Ease::OutBack));
  // The callback captures this copy of the reference instead of the panel, so it needs no access
  // to the panel when it runs.
  const engine::Ref<engine::GameObject> fx = fx_open;
  seq.AppendCallback([fx] { SetActive(fx, true); });
  if (equipparent) seq.Append(ScaleUp(equipparent, 0.3f));
  seq.AppendInterval(0.3f);
  if (Image_White) seq.Append(UiTweens::Fade(Image_White.get(), 0.0f, 0.3f));
  seq.AppendInterval(0.3f);
  return seq;
}

// Puts the panel back in its hidden state. The window calls this on both panels at every close,
// whichever of them was shown, so it must not depend on Init having run.
void BoxOpenOneEquipCtrl::DeInit() {
  SetActive(fx_open, false);
  ScaleTo0(equipparent);
}

engine::Sequence BoxOpenOneCurrencyCtrl::Init(const DropModel::DropData& data) {
  SetActive(fx_open, false);
  ScaleTo0(child);
  SetActive(gift, false);
  if (Text_Gift) Text_Gift->SetText(UiTexts::Get("Box_Gift"));
  if (Text_Count) Text_Count->SetText(CountText(data.count));
  ShowCurrency(data, Image_Icon, Text_Content);
  // Switched on at once, ahead of the 0.3 s growth, whereas the equipment panel holds its effect
  // back until the texts are in.
  SetActive(fx_open, true);
  engine::Sequence seq = engine::Tweens::NewSequence();
  if (child) seq.Append(ScaleUp(child, 0.3f));
  return seq;
}

void BoxOpenOneCurrencyCtrl::DeInit() {
  SetActive(fx_open, false);
  ScaleTo0(child);
}

// --- window 43 ---

void BoxOpenOneUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [this] { OnClickClose(); };
}

void BoxOpenOneUICtrl::OnOpen() {
  state = 0;
  mTransfer = Fetch<DropModel::DropData>("BoxOpenOneProxy", "BoxOpenOneCtrl", "BoxOpenOneProxy is null.",
                                         "BoxOpenOneProxy.Data is null.", "BoxOpenOneProxy is not Drop_DropModel.DropData.");
  // Without data there is nothing to show, so the window closes itself; mTransfer is null at that
  // point and OnClose then has no callback to run.
  if (!mTransfer) {
    WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
    return;
  }
  SetShown(mEquipCtrl, false);
  SetShown(mCurrencyCtrl, false);
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  seq.SetUpdate(true);
  if (mTransfer->type == PropType::eEquip && mEquipCtrl) {
    mEquipCtrl->gameObject()->SetActive(true);
    // A stand-alone item built only for display, at level 1. The real amount goes to the panel as
    // a separate argument, where it sets the count text and the grade.
    LocalSave::EquipOne shown;
    shown.EquipID = mTransfer->id;
    shown.Level = 1;
    shown.Count = 1;
    seq.Append(mEquipCtrl->Init(shown, mTransfer->count));
  } else if (mTransfer->type == PropType::eCurrency && mCurrencyCtrl) {
    mCurrencyCtrl->gameObject()->SetActive(true);
    seq.Append(mCurrencyCtrl->Init(*mTransfer));
  } else {
    // An unsupported type is only reported. The closing callback is still appended below, so the
    // window closes after the usual delay and the chest goes on to its next reward.
    SdkManager::Bugly_Report("BoxOpenOneUICtrl", "InitUI " + mTransfer->ToString());
  }
  // The callback holds a checked reference because the tween may outlive the window object.
  engine::Ref<BoxOpenOneUICtrl> self(this);
  seq.AppendCallback([self] {
    if (self) self->ScheduleClose();
  });
}

void BoxOpenOneUICtrl::ScheduleClose() {
  // Killing the earlier timer leaves at most one pending close, so an old one cannot shut a window
  // that has been opened again.
  seq_close.Kill();
  seq_close = engine::Tweens::NewSequence();
  seq_close.SetUpdate(true).AppendInterval(kCloseDelay).AppendCallback([] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne); });
}

// The first click never closes the window: it jumps a running presentation to its end. A later
// click closes at once, without waiting for kCloseDelay.
void BoxOpenOneUICtrl::OnClickClose() {
  if (state == 0) {
    state = 1;
    if (seq.IsActive()) {
      engine::Sequence running = seq;
      // The member is emptied before Complete, so code reached from the sequence's callbacks finds
      // no running sequence in seq to kill or complete a second time.
      seq = {};
      running.Complete();
    }
    return;
  }
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
}

void BoxOpenOneUICtrl::OnClose() {
  seq.Kill();
  seq_close.Kill();
  if (mEquipCtrl) mEquipCtrl->DeInit();
  if (mCurrencyCtrl) mCurrencyCtrl->DeInit();
  // The data is moved out before its callback runs. The callback starts the next reward, which
  // uses this same window, so the member must already be free and the callback can run only once
  // for each opening.
  std::shared_ptr<DropModel::DropData> shown = std::move(mTransfer);
  if (shown && shown->OnClose) shown->OnClose();
}

// --- the reward grid ---

void BoxOpenGetOne::Init(const DropModel::DropData& data) {
  mData = data;
  // All parts go off first because cells come from a pool and may last have shown the other kind
  // of reward.
  SetActive(currencyparent, false);
  SetActive(equipparent, false);
  SetActive(Currency_Gift, false);
  if (Text_Gift) Text_Gift->SetText(UiTexts::Get("Box_Gift"));
  if (data.type == PropType::eEquip) {
    SetActive(equipparent, true);
    const EquipStat* row = EquipRow(data.id);
    // An id without a table row still gets a picture: the id itself serves as the icon number, and
    // the background falls back to quality 1.
    if (Equip_ImageIcon) Equip_ImageIcon->SetSprite(SpriteManager::GetEquip(row != nullptr ? row->EquipIcon : data.id));
    if (Equip_ImageBG) Equip_ImageBG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(row != nullptr ? row->Quality : 1)));
    if (Text_Count) Text_Count->SetText(CountText(data.count));
  } else if (data.type == PropType::eCurrency) {
    SetActive(currencyparent, true);
    ShowCurrency(data, Currency_ImageIcon, Text_Content);
    if (Currency_TextCount) Currency_TextCount->SetText(CountText(data.count));
  }
}

// Up to four cells form one centred row: three cells stand at x -150, 0 and 150. More than four
// are laid out in rows of four that start at -225, so cell 5 is the second of the second row, at
// (-75, -150). A short last row stays aligned to the left.
engine::Vector2 BoxOpenGetCtrl::CellPosition(int32_t i, int32_t n) {
  if (n <= 4) return {150.0f * static_cast<float>(i) - 75.0f * static_cast<float>(n - 1), 0.0f};
  return {150.0f * static_cast<float>(i % 4) - 225.0f, -150.0f * static_cast<float>(i / 4)};
}

// The template cell is made on first use and kept inactive; the pool takes its copies from it. The
// result is null when there is no parent or the prefab could not be made.
engine::GameObject* BoxOpenGetCtrl::copyitem() {
  if (!_copyitem && getparent) {
    engine::GameObject* made = engine::Resources::Instantiate(CellPath, getparent->transform());
    if (made != nullptr) {
      made->SetActive(false);
      _copyitem = made;
    }
  }
  return _copyitem.get();
}

engine::Sequence BoxOpenGetCtrl::Init(const std::vector<DropModel::DropData>& list) {
  if (mPool == nullptr) {
    mPool = LocalObjctPool::Create(transform());
    if (engine::GameObject* cell = copyitem()) mPool->CreateCache<BoxOpenGetOne>(cell);
  }
  if (Text_Title) {
    Text_Title->SetText(UiTexts::Get("BoxOpen_GetTitle"));
    Text_Title->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
  }
  // Cells of the previous list go back to the pool before new ones are taken, or they would stay
  // on screen among the new ones.
  mPool->Collect<BoxOpenGetOne>();
  engine::Sequence seq = engine::Tweens::NewSequence();
  if (Text_Title) seq.Append(TransformTweens::Scale(Text_Title->transform(), 1.0f, 0.3f));
  const int32_t n = static_cast<int32_t>(list.size());
  engine::Ref<BoxOpenGetCtrl> self(this);
  for (int32_t i = 0; i < n; ++i) {
    // Copied by value because the callback runs later, when the caller's list may be gone.
    const DropModel::DropData data = list[static_cast<size_t>(i)];
    seq.AppendCallback([self, i, n, data] {
      if (!self || self->mPool == nullptr) return;
      BoxOpenGetOne* cell = self->mPool->DeQueue<BoxOpenGetOne>();
      if (cell == nullptr) return;
      if (self->getparent) GameTools::SetParentNormal(cell->gameObject(), self->getparent->transform());
      if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(CellPosition(i, n));
      cell->Init(data);
      cell->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
      if (cell->mCanvasGroup) {
        cell->mCanvasGroup->SetAlpha(0.0f);
        // The fade and the growth run as tweens of their own, since the sequence is already
        // playing when this callback runs and cannot take new steps.
        UiTweens::Fade(cell->mCanvasGroup.get(), 1.0f, 0.3f).SetUpdate(true);
      }
      TransformTweens::Scale(cell->transform(), 1.0f, 0.3f).SetUpdate(true);
    });
    // One cell appears every 0.5 s, 0.3 s of it for the growth and 0.2 s of rest. With the title's
    // 0.3 s, four rewards take 2.3 s before the caller's next step.
    seq.AppendInterval(0.3f + 0.2f);
  }
  return seq;
}

void BoxOpenGetCtrl::Show(bool value) { SetActive(child, value); }

// --- the reel ---

void BoxOpenOneCtrl::Init(int32_t id) {
  equipid = id;
  const EquipStat* row = EquipRow(id);
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetEquip(row != nullptr ? row->EquipIcon : id));
  if (Text_Value) Text_Value->SetText(std::to_string(id));
}

// Has to run before Init, which relies on the pool and on the cell width measured here from the
// template.
void BoxOpenScrollCtrl::Awake() {
  mPool = LocalObjctPool::Create(transform());
  if (itemone) {
    mPool->CreateCache<BoxOpenOneCtrl>(itemone->gameObject());
    itemone->gameObject()->SetActive(false);
    if (auto* rt = itemone->gameObject()->GetComponent<engine::RectTransform>()) perwidth = rt->sizeDelta().x;
  }
}

void BoxOpenScrollCtrl::Init() {
  mEquips.clear();
  for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans()) mEquips.push_back(row.Id);
  GameTools::RandomSort(mEquips);
  framealldis = 0.0f;
  mList.clear();
  if (mPool != nullptr) mPool->Collect<BoxOpenOneCtrl>();
  for (int32_t i = 0; i < count && mPool != nullptr && !mEquips.empty(); ++i) {
    BoxOpenOneCtrl* cell = mPool->DeQueueWithName<BoxOpenOneCtrl>(std::to_string(i));
    if (cell == nullptr) continue;
    // The remainder lets a short table fill a longer reel by repeating its items.
    cell->Init(mEquips[static_cast<size_t>(i) % mEquips.size()]);
    if (scrollparent) GameTools::SetParentNormal(cell->gameObject(), scrollparent->transform());
    if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({perwidth * static_cast<float>(i), 0.0f});
    mList.emplace_back(cell);
  }
  // The length of the whole strip, which Step adds to a cell's position to send it from the left
  // end to the right.
  endposx = perwidth * static_cast<float>(count);
  engine::Ref<BoxOpenScrollCtrl> self(this);
  engine::Tweens::DelayedCall(0.0f, [self] {
    if (self) self->StartScroll();
  });
}

// Starts the free run, state 1. State 2 runs the distance left once the result is known, and state
// 3 is the final slide, which Update leaves to the tweens. From here on currentindex is the place
// in mEquips of the next item to be dealt to a cell.
void BoxOpenScrollCtrl::StartScroll() {
  gocount = 0;
  GameTools::RandomSort(mEquips);
  currentindex = 0;
  framealldis = 0.0f;
  state = 1;
  for (size_t i = 0; i < mList.size(); ++i) {
    BoxOpenOneCtrl* cell = mList[i].get();
    if (cell == nullptr || mEquips.empty()) continue;
    if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({perwidth * static_cast<float>(i), 0.0f});
    cell->Init(mEquips[static_cast<size_t>(currentindex)]);
    currentindex = (currentindex + 1) % static_cast<int32_t>(mEquips.size());
  }
}

void BoxOpenScrollCtrl::Step(float step) {
  framedis = step;
  framealldis += step;
  for (size_t k = mList.size(); k-- > 0;) {
    BoxOpenOneCtrl* cell = mList[k].get();
    auto* rt = cell != nullptr ? cell->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rt == nullptr) continue;
    engine::Vector2 p = rt->anchoredPosition();
    p.x -= step;
    // A cell two widths past the left edge goes back to the right end with the next item. With a
    // width of 100 and ten cells, a cell at -195 moved by 10 reaches -205 and reappears at 795.
    if (p.x <= -2.0f * perwidth && !mEquips.empty()) {
      p.x += endposx;
      cell->Init(mEquips[static_cast<size_t>(currentindex)]);
      currentindex = (currentindex + 1) % static_cast<int32_t>(mEquips.size());
      // Counted only in the free run, because ReceiveData works out the stopping distance from the
      // number of cells that had passed by then.
      if (state == 1) ++gocount;
    }
    rt->SetAnchoredPosition(p);
  }
}

void BoxOpenScrollCtrl::Update() {
  if (state == 1) {
    Step(Updater::delta() * maxspeed);
  } else if (state == 2) {
    // The last step is cut to the distance left, so that a long frame cannot carry the reel beyond
    // its stopping point.
    const float step = std::min(Updater::delta() * maxspeed, maxlength - framealldis);
    Step(std::max(0.0f, step));
    if (framealldis >= maxlength) Land();
  }
}

void BoxOpenScrollCtrl::Land() {
  state = 3;
  const float slide = 15.0f * perwidth;
  engine::Ref<BoxOpenScrollCtrl> self(this);
  for (size_t k = 0; k < mList.size(); ++k) {
    auto* rt = mList[k] ? mList[k]->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rt == nullptr) continue;
    engine::Tween t = UiTweens::AnchorPosX(rt, rt->anchoredPosition().x - slide, 4.0f);
    t.SetEase(engine::Ease::OutCubic);
    // Only the last cell carries the completion callback; otherwise OnScrollEnd would fire once
    // for every cell.
    if (k + 1 == mList.size()) t.OnComplete([self] {
      if (self && self->OnScrollEnd) self->OnScrollEnd();
    });
  }
}

void BoxOpenScrollCtrl::ReceiveData(const DropModel::DropData& result) {
  resultequipid = result.id;
  resultcount = result.count;
  const int32_t length = static_cast<int32_t>(mEquips.size());
  auto find = [this](int32_t id) {
    auto it = std::find(mEquips.begin(), mEquips.end(), id);
    return it == mEquips.end() ? -1 : static_cast<int32_t>(it - mEquips.begin());
  };
  int32_t r = find(result.id);
  if (r < 0) SdkManager::Bugly_Report("BoxOpenScrollCtrl", "GetResultIndex[" + std::to_string(result.id) + "] is error.");
  if (length > 0 && currentindex < r && r < currentindex + 20) {
    // Too close to come round in time: moved 20 cells further on.
    mEquips.erase(mEquips.begin() + r);
    const int32_t at = std::min((currentindex + 20) % length, static_cast<int32_t>(mEquips.size()));
    mEquips.insert(mEquips.begin() + at, result.id);
    r = at;
  }
  // Dealing resumes 15 places ahead of the result, wrapping round the list. With the result at
  // place 4 of 50, -11 becomes 39, and 15 items (39 to 49, then 0 to 3) pass before it is dealt.
  currentindex = r - 15;
  if (currentindex < 0) currentindex += length;
  if (length > 0) currentindex = ((currentindex % length) + length) % length;
  resultindex = find(result.id);
  // Measured from StartScroll, as framealldis is: after 40 recycled cells the total becomes 63
  // widths. Land adds its own slide on top of this.
  maxlength = perwidth * static_cast<float>(gocount + 23);
  state = 2;
}

// --- the chest and its reel ---

void BoxOpenBoxCtrl::Init() {
  if (mBoxCtrl) mBoxCtrl->Init();
  if (mScrollCtrl) mScrollCtrl->Init();
}

// With false the reel is just hidden and the returned sequence is empty; with true it grows in
// over 0.3 s.
engine::Sequence BoxOpenBoxCtrl::PlayScrollShow(bool value) {
  if (!mScrollCtrl) return {};
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  mScrollCtrl->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (value) seq.Append(TransformTweens::Scale(mScrollCtrl->transform(), 1.0f, 0.3f));
  return seq;
}

// --- window 40 ---

void BoxOpenUICtrl::OnInit() {
  SetActive(copyitems, false);
  if (mBoxCtrl && mBoxCtrl->mScrollCtrl) mBoxCtrl->mScrollCtrl->OnScrollEnd = [this] { OnScrollEnd(); };
  // The empty handler makes a tap on the shadow do nothing, so it cannot close the window during
  // the presentation.
  if (Button_Shadow) Button_Shadow->onClick = [] {};
  if (mButtonClose) mButtonClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpen); };
  if (mButtonRetry) mButtonRetry->onClick = [this] { Retry(); };
}

void BoxOpenUICtrl::OnOpen() {
  // Cleared first so that a failed fetch leaves no earlier transfer behind for Retry to act on.
  mTransfer.reset();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(BoxOpenProxy::NAME);
  auto transfer = Fetch<BoxOpenProxy::Transfer>(BoxOpenProxy::NAME, "BoxOpenUICtrl", "proxy is null", "proxy.Data is null",
                                                "proxy is not a BoxOpenProxy.Transfer.");
  if (!transfer) return;
  mTransfer = transfer;
  mEquipTransfer.clear();
  for (const DropModel::DropData& reward : mTransfer->list) {
    if (reward.type == PropType::eEquip) {
      // Equipment is rebuilt from its type, id and count alone and logged once per opening; other
      // rewards are copied whole.
      mEquipTransfer.emplace_back(reward.type, reward.id, reward.count);
      AnalyticsManager::LogEventEquipment("GET", reward.id, reward.count, 1, EquipSourceName(mTransfer->source), 0);
    } else {
      mEquipTransfer.push_back(reward);
    }
  }
  Present();
}

void BoxOpenUICtrl::ShowButtons(bool value) {
  // The button's parent is switched, so whatever shares that parent with the button appears and
  // disappears with it.
  if (mButtonRetry) mButtonRetry->transform()->parent()->gameObject()->SetActive(value);
  if (mButtonClose) mButtonClose->transform()->parent()->gameObject()->SetActive(value);
}

void BoxOpenUICtrl::Present() {
  ShowButtons(false);
  if (mTapCloseCtrl) mTapCloseCtrl->Show(false);
  mState = EState::eDoing;
  if (mGetCtrl) mGetCtrl->Show(false);
  BoxOpenBoxAniCtrl* box = mBoxCtrl ? mBoxCtrl->mBoxCtrl.get() : nullptr;
  if (box != nullptr) {
    box->ShowOpenEffect(false);
    box->gameObject()->SetActive(true);
  }
  if (mBoxCtrl) mBoxCtrl->PlayScrollShow(false);
  if (box != nullptr) {
    box->ShowBoxOpeningEffect(false);
    box->ShowBoxOneEffect(false);
  }
  currentIndex = 0;
  engine::Ref<BoxOpenUICtrl> self(this);
  // The callbacks must be attached before OpenOne copies a reward into the proxy. Each one is the
  // link from the closing of one reward window to the opening of the next.
  for (DropModel::DropData& reward : mEquipTransfer) {
    reward.OnClose = [self] {
      if (!self) return;
      ++self->currentIndex;
      self->ShowCurrent();
    };
  }
  UiLinks::Get().PlaySound(kShowSound);
  if (box != nullptr) box->Play("BoxOpenShow");
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  mSeq.SetUpdate(true);
  // These callbacks are placed at absolute times, so the constants decide their order, not the
  // order of the calls.
  mSeq.InsertCallback(kOpenAt, [self] {
    if (self && self->mBoxCtrl && self->mBoxCtrl->mBoxCtrl) self->mBoxCtrl->mBoxCtrl->Play("BoxOpenOpen");
  });
  mSeq.InsertCallback(kRevealAt, [self] {
    if (!self) return;
    UiLinks::Get().PlaySound(kOpenSound);
    if (self->mBoxCtrl && self->mBoxCtrl->mBoxCtrl) self->mBoxCtrl->mBoxCtrl->ShowBoxOneEffect(true);
    self->ShowCurrent();
  });
  mSeq.InsertCallback(kShowingAt, [self] {
    if (self && self->mBoxCtrl && self->mBoxCtrl->mBoxCtrl) self->mBoxCtrl->mBoxCtrl->ShowBoxOpeningEffect(true);
  });
}

void BoxOpenUICtrl::ShowCurrent() {
  // An empty reward list takes this path at once and goes straight to the grid.
  if (currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) {
    ShowGrid();
    return;
  }
  engine::Ref<BoxOpenUICtrl> self(this);
  // This method is reached from the reward window's own OnClose. The zero-delay call lets that
  // close finish before the same window is shown again.
  engine::Tweens::DelayedCall(0.0f, [self] {
    if (!self) return;
    UiLinks::Get().PlaySound(kRewardSound);
    self->OpenOne();
  }, true);
}

void BoxOpenUICtrl::OpenOne() {
  if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(mEquipTransfer.size())) return;
  // The proxy must be registered before the window is shown, because the window reads it in
  // OnOpen.
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>("BoxOpenOneProxy", mEquipTransfer[static_cast<size_t>(currentIndex)]));
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpenOne);
}

void BoxOpenUICtrl::ShowGrid() {
  if (mBoxCtrl && mBoxCtrl->mBoxCtrl) mBoxCtrl->mBoxCtrl->gameObject()->SetActive(false);
  if (!mGetCtrl) return;
  mGetCtrl->Show(true);
  engine::Ref<BoxOpenUICtrl> self(this);
  // The chest's timeline ends here and the member is reused for the grid, so the buttons and the
  // next price come only after the last cell.
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  mSeq.SetUpdate(true);
  mSeq.Append(mGetCtrl->Init(mEquipTransfer));
  mSeq.AppendCallback([self] {
    if (!self) return;
    self->ChangeState(EState::eDone);
    if (self->mGoldCtrl && self->mTransfer) {
      self->mGoldCtrl->SetCurrencyType(CurrencyType::Diamond);
      self->mGoldCtrl->SetValue(self->mTransfer->GetCurrentDiamond());
    }
  });
}

// After the reel stops, the opening effect follows at 0.15 s; at 0.35 s the reel is hidden and the
// current reward opens.
void BoxOpenUICtrl::OnScrollEnd() {
  BoxOpenBoxAniCtrl* box = mBoxCtrl ? mBoxCtrl->mBoxCtrl.get() : nullptr;
  if (box != nullptr) box->Play("BoxOpenOpen");
  engine::Ref<BoxOpenUICtrl> self(this);
  engine::Sequence s = engine::Tweens::NewSequence();
  s.SetUpdate(true).AppendInterval(0.15f).AppendCallback([self] {
    if (self && self->mBoxCtrl && self->mBoxCtrl->mBoxCtrl) self->mBoxCtrl->mBoxCtrl->ShowOpenEffect(true);
  }).AppendInterval(0.2f).AppendCallback([self] {
    if (!self) return;
    if (self->mBoxCtrl && self->mBoxCtrl->mScrollCtrl) self->mBoxCtrl->mScrollCtrl->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    self->OpenOne();
  });
}

void BoxOpenUICtrl::Retry() {
  if (!mTransfer || !mTransfer->retry_callback) return;
  // Holding exactly the price is enough. With 80 diamonds and a price of 100 the diamond shop
  // opens and the callback is not run. Nothing is deducted here; the balance is only compared.
  if (LocalSave::Instance()->GetDiamond() < mTransfer->GetCurrentDiamond()) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  mTransfer->retry_callback();
}

void BoxOpenUICtrl::ChangeState(EState value) {
  mState = value;
  if (value == EState::eDone) ShowButtons(true);
}

void BoxOpenUICtrl::OnLanguageChange() {
  if (Text_Retry) Text_Retry->SetText(UiTexts::Get("BoxOpen_Retry"));
  if (mButtonClose)
    if (auto* label = mButtonClose->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(UiTexts::Get("恢复战斗确定"));
}

// --- the main menu's chest button and the chest camera ---

void BoxRedAniCtrl::Awake() {
  if (engine::Transform* red = transform()->Find("Button_Box/fg/Image_RedNode")) Obj_RedNode = red->gameObject();
  BoxAni = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (engine::Transform* b = transform()->Find("Button_Box")) Button_Box = b->gameObject()->GetComponent<ButtonCtrl>();
  if (Button_Box) Button_Box->onClick = [this] {
    BoxAniPlay(false);
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  };
}

void BoxRedAniCtrl::BoxAniPlay(bool play) {
  if (!BoxAni) return;
  // A disabled animator leaves the object in whatever pose it had reached, so rotation and scale
  // are set back to rest below.
  BoxAni->SetEnabled(play);
  if (!play) {
    BoxAni->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    BoxAni->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
}

void BoxCameraCtrl::Awake() {
  if (!mCamera) mCamera = gameObject()->GetComponent<engine::Camera>();
  // Multiplies the size the camera already has, so a second run on the same camera would scale it
  // again.
  if (mCamera) mCamera->SetOrthographicSize(mCamera->orthographicSize() * GameLogic::WidthScale);
}

// --- the links ---

void InstallBoxRevealLinks() {
  UiLinks::Get().BoxOpenGetInit = [](engine::GameObject* panel, const std::vector<DropModel::DropData>& list, std::function<void()> done) {
    BoxOpenGetCtrl* grid = panel != nullptr ? panel->GetComponentInChildren<BoxOpenGetCtrl>(true) : nullptr;
    if (grid == nullptr) {
      SdkManager::Bugly_Report("BoxOpenGetCtrl", "the reward panel has no grid");
      // The caller's continuation runs even when no grid is found, so a flow that waits for it
      // does not stall.
      if (done) done();
      return;
    }
    grid->Show(true);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.SetUpdate(true).Append(grid->Init(list)).AppendCallback([done] {
      if (done) done();
    });
  };
  // Only the reward list is filled in here. It is stored as a shared pointer, the form Fetch hands
  // on without copying.
  SaveLinks::Get().RegisterBoxOpenProxy = [](const std::vector<DropModel::DropData>& rewards) {
    auto transfer = std::make_shared<BoxOpenProxy::Transfer>();
    transfer->list = rewards;
    Facade::Instance().RegisterProxy(std::make_shared<Proxy>(BoxOpenProxy::NAME, transfer));
  };
}
