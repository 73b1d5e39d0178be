/*
 * Runs the talent page: opening it sorts the owned records by id and deals the cells onto the grid
 * one at a time through the sequence s. An upgrade tap checks gold, draws a card, pays and stores
 * it at once, and only then plays the roll in s_random, which ends in FinishRandom. The flags
 * bInitOver and bRolling keep a second upgrade from starting during the deal or the roll. The
 * input mask raised for an upgrade has to come down on each way out: a failed draw, FinishRandom,
 * or OnClose during a roll.
 */
#include "src/screens/hero/CardUICtrl.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/screens/hero/CardLevelUpUICtrl.h"
#include "src/screens/hero/CardOneCtrl.h"
#include "src/screens/hero/CardUIWidgets.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kHopSound = 1000005;
constexpr float kCellInterval = 0.02f;
// The first 12 hops wait 0.07 s each, 0.84 s together, before the curve starts to slow the roll.
constexpr float kFastWait = 0.07f;
constexpr int32_t kFastHops = 12;
constexpr float kBlinkInterval = 0.2f;
// Each blink toggles the highlight. It starts visible, so an even count leaves it visible for the
// settle wait that follows.
constexpr int32_t kBlinks = 6;
constexpr float kSettleWait = 0.5f;

// Gives null when there is no guide; callers test the result.
GuideManager::GuideCard* CardGuide() {
  GuideManager* guide = MainScreenLinks::Get().Guide();
  return guide != nullptr ? &guide->mCard : nullptr;
}
}  // namespace

// Three columns at x -210, 0 and 210, with rows going down from y 315. Cell 4 is column 1, row 1:
// x = 210 - 210 = 0, y = 315 - 210 = 105.
engine::Vector2 CardUICtrl::CellPosition(int32_t i) {
  return {static_cast<float>((i % LineCount) * CardWidth - CardWidth),
          static_cast<float>(315 - (i / LineCount) * CardHeight)};
}

float CardUICtrl::HopWait(int32_t c) const {
  if (c < kFastHops) return kFastWait;
  // Hops 12 to 19 sample the curve from 0 to 0.875. A curve value of 1 gives 0.2 + 0.07 = 0.27 s;
  // the max below keeps a negative value from making a hop faster than 0.07 s.
  const float x = 0.125f * static_cast<float>(c - kFastHops);
  const float wait = (curve != nullptr ? curve->Evaluate(x) : 0.0f) * 0.2f + kFastWait;
  return std::max(wait, kFastWait);
}

void CardUICtrl::OnInit() {
  curve = LocalModelManager::Instance().CurveModel().GetCurve(kCurveId);
  mPool = LocalObjctPool::Create(transform());
  if (engine::GameObject* copy = engine::Resources::Instantiate(CardOneCtrl::kTemplate, transform())) {
    copy->SetActive(false);
    // The inactive copy becomes the pattern for the pool, from which CreateCard takes its cells.
    mPool->CreateCache<CardOneCtrl>(copy);
  } else {
    SdkManager::Bugly_Report("CardUICtrl", std::string("cell template ") + CardOneCtrl::kTemplate + " is missing");
  }
  if (Button_Upgrade) Button_Upgrade->onClick = [this] { OnClickUpgrade(); };
  if (Button_BG) Button_BG->onClick = [this] {
    if (mInfoCtrl) mInfoCtrl->Show(false);
  };
  // The template's height is read once here, so that repeated opens place the grid from the same
  // base instead of adding offsets up.
  if (cardparent) cardparenty = cardparent->localPosition().y;
  if (window) window->SetActive(false);
}

void CardUICtrl::OnOpen() {
  bOpened = true;
  if (window) window->SetActive(true);
  const float f = 0.0f;  // no notch on this platform
  if (cardstitle) cardstitle->SetLocalPosition({0.0f, f, 0.0f});
  if (cardparent) cardparent->SetLocalPosition({0.0f, f + cardparenty, 0.0f});
  InitCards();
  OnLanguageChange();
}

// The list is emptied together with the collect, because its pointers would otherwise name cells
// that are back in the pool.
void CardUICtrl::KillCells() {
  if (mPool != nullptr) mPool->Collect<CardOneCtrl>();
  mCardList.clear();
}

void CardUICtrl::InitCards() {
  if (mInfoCtrl) mInfoCtrl->Show(false);
  // Stays false until the last cell is dealt. The roll picks its stops from mCardList, so
  // OnClickUpgrade waits for the full grid.
  bInitOver = false;
  lastrandomindex = -1;
  currentcount = 0;
  randomcard = nullptr;
  currentrandomid = -1;
  if (randomobj) randomobj->gameObject()->SetActive(false);
  mCardList.clear();
  UpdateButton();
  if (GuideManager::GuideCard* guide = CardGuide(); guide != nullptr && Button_Upgrade) {
    guide->GoNext(1, Button_Upgrade->gameObject()->GetComponent<engine::RectTransform>());
  }
  KillCells();
  cards = LocalSave::Instance()->GetCardsList();
  // The order matters beyond looks: cells are dealt in this order, so an index into cards is also
  // the index into mCardList that GetCardIndex's callers rely on.
  std::sort(cards.begin(), cards.end(),
            [](const LocalSave::CardOne* a, const LocalSave::CardOne* b) { return a->CardID < b->CardID; });
  // With 20 records only the first 16 get a cell.
  const int32_t n = std::clamp(static_cast<int32_t>(cards.size()), 0, kMaxCells);
  // Callbacks left over from an earlier deal would push extra cells into the new grid.
  s.Kill();
  s = engine::Tweens::NewSequence();
  s.SetTarget(this);
  for (int32_t i = 0; i < n; ++i) {
    s.AppendCallback([this, i] { CreateCard(i); });
    s.AppendInterval(kCellInterval);
  }
  s.AppendCallback([this] { bInitOver = true; });
}

void CardUICtrl::CreateCard(int32_t index) {
  if (mPool == nullptr || index >= static_cast<int32_t>(cards.size())) return;
  CardOneCtrl* one = mPool->DeQueue<CardOneCtrl>();
  if (one == nullptr) return;
  GameTools::SetParentNormal(one->gameObject(), cardparent ? cardparent->transform() : transform());
  one->InitCard(cards[static_cast<size_t>(index)]);
  one->SetButtonEnable(true);
  one->Event_Click = [this](CardOneCtrl* cell) { OnClickCard(cell); };
  if (auto* rect = one->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(CellPosition(index));
  mCardList.push_back(one);
}

// Keeps the price that OnClickUpgrade later compares with the purse and pays, so it has to run
// whenever the price may have changed.
void CardUICtrl::UpdateButton() {
  if (mUpgradeCtrl) mUpgradeCtrl->UpdateUpgrade();
  gold = LocalSave::Instance()->Card_GetRandomGold();
}

void CardUICtrl::OnClickCard(CardOneCtrl* one) {
  if (mInfoCtrl) mInfoCtrl->Init(one);
}

void CardUICtrl::OnClickUpgrade() {
  if (mInfoCtrl) mInfoCtrl->Show(false);
  if (!bInitOver || bRolling) return;
  LocalSave* save = LocalSave::Instance();
  if (save->GetGold() < gold) {
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::ETALENT);
    // Asks for the missing part only: a price of 500 with 300 in hand requests 200. The callback
    // starts the upgrade over, passing through the same checks, unless the page was closed
    // meanwhile.
    WindowUI::ShowGoldBuy(CoinExchangeSource::ETALENT, gold - save->GetGold(), [this](int32_t) {
      if (bOpened) OnClickUpgrade();
    });
    return;
  }
  if (GuideManager::GuideCard* guide = CardGuide()) guide->CurrentOver(1);
  WindowUI::ShowMask(true);
  // The draw comes before the payment, so that an empty draw can return without a refund.
  const DropModel::DropData drawn = save->Card_GetRandomOnly();
  if (drawn.id == 0) {
    // Nothing could be drawn: the player keeps the gold and nothing is counted.
    SdkManager::Bugly_Report("CardUICtrl", "the talent draw gave no card; nothing was paid");
    WindowUI::ShowMask(false);
    return;
  }
  currentrandomid = drawn.id;
  save->Modify_Gold(-gold, true, "Talent");
  save->Card_ReceiveCard(drawn);
  // Looked up after Card_ReceiveCard, so the lookup sees the save with the drawn card in it.
  randomcard = save->GetCardByID(currentrandomid);
  StartRandom();
  save->GetCardSucceed();
  const LocalSave::FakeCardCost* cost = save->mFakeCardCost();
  AnalyticsManager::LogEventTalent("UPGRADE", currentrandomid, cost != nullptr ? cost->count : 0, gold);
}

void CardUICtrl::ResetRandom() {
  lastrandomindex = -1;
  currentcount = 0;
}

// Builds the whole roll in advance: 20 timed hops, the landing on the drawn card, six blinks, a
// pause, then FinishRandom. The result is already fixed in currentrandomid; the hops are for show.
void CardUICtrl::StartRandom() {
  bRolling = true;
  if (randomobj) {
    randomobj->gameObject()->SetActive(true);
    randomobj->SetAsLastSibling();
  }
  s_random.Kill();
  s_random = engine::Tweens::NewSequence();
  s_random.SetTarget(this);
  currentcount = 0;
  // The first stop is placed at once and the callbacks place 19 more, which makes 20 stops.
  PlaceRandom();
  for (int32_t c = 0; c < SpeedDownCount; ++c) {
    s_random.AppendInterval(HopWait(c));
    s_random.AppendCallback([this] {
      ++currentcount;
      // The twentieth callback places nothing, because the next callback moves the highlight to
      // the drawn card at the same moment.
      if (currentcount < SpeedDownCount) PlaceRandom();
    });
  }
  s_random.AppendCallback([this] {
    currentcount = 0;
    lastrandomindex = -1;
    const int32_t index = GetCardIndex(currentrandomid);
    // The index comes from cards, which can hold more records than the grid has cells, so it is
    // checked against mCardList.
    if (randomobj && index >= 0 && index < static_cast<int32_t>(mCardList.size())) {
      auto* rect = mCardList[static_cast<size_t>(index)]->gameObject()->GetComponent<engine::RectTransform>();
      if (rect != nullptr) randomobj->SetAnchoredPosition(rect->anchoredPosition());
    }
  });
  for (int32_t i = 0; i < kBlinks; ++i) {
    s_random.AppendInterval(kBlinkInterval);
    s_random.AppendCallback([this] {
      if (randomobj) randomobj->gameObject()->SetActive(!randomobj->gameObject()->activeSelf());
    });
  }
  s_random.AppendInterval(kSettleWait);
  s_random.AppendCallback([this] { FinishRandom(); });
}

void CardUICtrl::PlaceRandom() {
  const int32_t count = static_cast<int32_t>(mCardList.size());
  if (count == 0) return;
  int32_t index = 0;
  // Draws again until the stop differs from the last one. With a single cell that loop could not
  // end, so index 0 is taken directly.
  if (count >= 2) {
    do {
      index = GameLogic::Random(0, count);
    } while (index == lastrandomindex);
  }
  lastrandomindex = index;
  if (randomobj) {
    auto* rect = mCardList[static_cast<size_t>(index)]->gameObject()->GetComponent<engine::RectTransform>();
    if (rect != nullptr) randomobj->SetAnchoredPosition(rect->anchoredPosition());
  }
  UiLinks::Get().PlaySound(kHopSound);
}

// An unknown id is reported and gives 0, the first cell, so callers cannot tell a miss from the
// result.
int32_t CardUICtrl::GetCardIndex(int32_t cardId) const {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]->CardID == cardId) return static_cast<int32_t>(i);
  }
  SdkManager::Bugly_Report("CardUICtrl", "GetCardIndex[" + std::to_string(cardId) + "] is not found.");
  return 0;
}

void CardUICtrl::FinishRandom() {
  // OnClose clears the flag when it ends a roll itself, so the level-up window opens once for a
  // draw.
  if (!bRolling) return;
  bRolling = false;
  if (randomobj) randomobj->gameObject()->SetActive(false);
  const int32_t index = GetCardIndex(currentrandomid);
  if (index >= 0 && index < static_cast<int32_t>(mCardList.size())) {
    CardOneCtrl* cell = mCardList[static_cast<size_t>(index)];
    if (randomcard != nullptr) cell->InitCard(randomcard);
    else cell->UpdateUI();
  }
  // The proxy carries the card to the window and is registered before ShowWindow. Its callback
  // refreshes the price and count, unless the page has closed by then.
  Facade::Instance().RegisterProxy(std::make_shared<CardLevelUpProxy>(randomcard, [this] {
    if (bOpened) UpdateButton();
  }));
  WindowUI::ShowWindow(WindowID::WindowID_CardLevelUp);
  WindowUI::ShowMask(false);
}

void CardUICtrl::OnClose() {
  KillCells();
  if (mInfoCtrl) mInfoCtrl->Show(false);
  s.Kill();
  s_random.Kill();
  s_random = {};
  bOpened = false;
  if (bRolling) {
    // The draw is saved already: the window still shows it, and the mask raised for it comes down.
    bRolling = false;
    if (randomobj) randomobj->gameObject()->SetActive(false);
    // The callback is empty because the page is closed and has no button to refresh.
    Facade::Instance().RegisterProxy(std::make_shared<CardLevelUpProxy>(randomcard, std::function<void()>()));
    WindowUI::ShowWindow(WindowID::WindowID_CardLevelUp);
    WindowUI::ShowMask(false);
  }
}

void CardUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::PUB_UI_UPDATE_CURRENCY) UpdateButton();
}

void CardUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("CardUI_Title"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("CardUI_Content"));
  if (mUpgradeCtrl) mUpgradeCtrl->UpdateUpgrade();
  // Cells not dealt yet are absent from the list; they get the current language through InitCard.
  for (CardOneCtrl* one : mCardList) one->OnLanguageChange();
}

void CardUICtrl::OnDestroy() {
  // The sequences call back into this page; they must not outlive it.
  s.Kill();
  s_random.Kill();
}
