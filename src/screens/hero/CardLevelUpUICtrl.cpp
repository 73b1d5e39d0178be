/*
 * Plays the reveal of a drawn card. OnOpen takes the card and a close callback from the registered
 * proxy, prepares the card view and the attribute rows in their hidden start state, then builds
 * one sequence that reveals them in turn and ends with the close hint. A level 1 card uses
 * single-value rows and other levels use before-and-after rows; both kinds stay in lists for
 * reuse. Closing by the hint runs the callback first, and the sequence is killed on close and on
 * destruction.
 */
#include "src/screens/hero/CardLevelUpUICtrl.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/hero/CardOneCtrl.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kRise = 100.0f;
constexpr float kRiseTime = 0.3f;
constexpr float kRowStep = 150.0f;
constexpr float kRowPop = 1.3f;
constexpr float kRowPopTime = 0.2f;
constexpr float kRowSettleTime = 0.1f;

// Only the first base attribute is searched, and a missing card, table row or attribute list gives
// false.
bool IsHarvestCard(const LocalSave::CardOne* card) {
  const TalentStat* row = card != nullptr ? card->data() : nullptr;
  return row != nullptr && !row->BaseAttributes.empty() &&
         row->BaseAttributes[0].find("Global_HarvestLevel") != std::string::npos;
}

// From the zero scale set in OnOpen, a row grows to 1.3 in 0.2 and settles at 1.0 in 0.1, so each
// row takes 0.3.
engine::Tween PopTween(engine::Transform* t) {
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::TransformTweens::Scale(t, kRowPop, kRowPopTime));
  seq.Append(engine::TransformTweens::Scale(t, 1.0f, kRowSettleTime));
  return seq;
}
}  // namespace

// Harvest cards show the name alone. The values are blanked and the arrow is switched on or off
// explicitly because a reused row still holds its last content.
void CardLevelUpAttCtrl::Init(LocalSave::CardOne* card, int32_t index) {
  if (Text_Name) Text_Name->SetText(card->GetTypeName(index));
  const bool values = !IsHarvestCard(card);
  if (Text_Before) Text_Before->SetText(values ? "+" + card->GetCurrentAttribute(index) : std::string());
  if (Text_After) Text_After->SetText(values ? "+" + card->GetNextAttribute(index) : std::string());
  if (Image_Arrow) Image_Arrow->gameObject()->SetActive(values);
}

engine::Tween CardLevelUpAttCtrl::GetTweener() { return PopTween(transform()); }

// Needs a table row and an index within BaseAttributes; the loop in OnOpen guarantees both.
void CardLevelUpAtt2Ctrl::Init(LocalSave::CardOne* card, int32_t index) {
  if (!Text_Value) return;
  if (IsHarvestCard(card)) {
    Text_Value->SetText(card->GetTypeName(index));
    return;
  }
  const TalentStat* row = card->data();
  const MapGoods::GoodData base = MapGoods::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  // A base value below one unit (a percentage counts in hundredths) reads as a loss.
  const int64_t unit = base.percent ? 100 : 1;
  // With percent set, 100 gets a plus and 99 a minus; without it, 1 gets a plus and 0 a minus.
  const std::string sign = base.value < unit ? "-" : "+";
  Text_Value->SetText(card->GetTypeName(index) + " " + sign + " " + card->GetCurrentAttribute(index));
}

engine::Tween CardLevelUpAtt2Ctrl::GetTweener() { return PopTween(transform()); }

void CardLevelUpUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(CardLevelUpProxy::NAME);
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
  // proxy, a wrong payload and a null card all end in the report below.
  auto* const* card = proxy ? std::any_cast<LocalSave::CardOne*>(&proxy->Data) : nullptr;
  if (card == nullptr || *card == nullptr) {
    SdkManager::Bugly_Report("CardLevelUpUICtrl", "opened without a drawn card");
    return;
  }
  onEventClose = proxy->Event_Para0;
  mData = *card;
  if (Text_CardName) {
    Text_CardName->SetText(UiTexts::Get("宝物名称" + std::to_string(mData->CardID)));
    // An earlier opening leaves the name at kRise, so it must return to zero for the move to be
    // visible again.
    Text_CardName->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  if (mCloseCtrl) mCloseCtrl->OnClose = [this] { OnClickClose(); };

  LocalSave* save = LocalSave::Instance();
  // The level test keeps later upgrades of the same card from setting the start times again.
  if (mData->CardID == LocalSave::Card_GetHarvestID() && mData->level == 1) {
    save->mHarvest()->Unlock();
    save->mHarvestFast()->Unlock();
    // Built for the record and not sent: the unlock grants nothing by itself.
    NetManager::GetItemPacket(nullptr, false)->m_nPacketType = static_cast<uint16_t>(eItemType::EGameHarvestType);
    save->mHarvest()->InitLastTime(Utils::GetTimeStamp());
    save->mHarvestFast()->InitLastTime();
  }

  // The card view is created once and reused by later openings. If creation fails it stays null
  // and the reveal runs without it.
  if (_cardctrl == nullptr && CardParent) {
    if (engine::GameObject* o = engine::Resources::Instantiate(CardOneCtrl::kTemplate, CardParent.get())) {
      GameTools::SetParentNormal(o, CardParent.get());
      _cardctrl = o->GetComponent<CardOneCtrl>();
    }
  }
  if (_cardctrl != nullptr) {
    _cardctrl->InitCard(mData);
    _cardctrl->SetNameShow(false);
    _cardctrl->SetButtonEnable(false);
    _cardctrl->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _cardctrl->SetAlpha(0.0f);
  }

  if (mCloseCtrl) mCloseCtrl->Show(false);
  // Both lists are hidden, since the previous opening may have used the other kind of row or more
  // rows.
  for (CardLevelUpAttCtrl* row : mAttList) row->gameObject()->SetActive(false);
  for (CardLevelUpAtt2Ctrl* row : mAtt2List) row->gameObject()->SetActive(false);

  const TalentStat* table = mData->data();
  const int32_t count = table != nullptr ? static_cast<int32_t>(table->BaseAttributes.size()) : 0;
  const bool unlock = mData->level == 1;
  std::vector<engine::Transform*> rows;
  for (int32_t i = 0; i < count && AttributeParent; ++i) {
    engine::Transform* t = nullptr;
    if (unlock) {
      // Grows the list until index i exists. The break leaves only this inner loop, so the size
      // check after it ends the outer loop and keeps the rows already built.
      while (static_cast<int32_t>(mAtt2List.size()) <= i) {
        engine::GameObject* o = engine::Resources::Instantiate(CardLevelUpAtt2Ctrl::kTemplate, AttributeParent.get());
        auto* ctrl = o != nullptr ? o->GetComponent<CardLevelUpAtt2Ctrl>() : nullptr;
        if (ctrl == nullptr) break;
        GameTools::SetParentNormal(o, AttributeParent.get());
        mAtt2List.push_back(ctrl);
      }
      if (static_cast<int32_t>(mAtt2List.size()) <= i) break;
      mAtt2List[static_cast<size_t>(i)]->Init(mData, i);
      t = mAtt2List[static_cast<size_t>(i)]->transform();
    } else {
      while (static_cast<int32_t>(mAttList.size()) <= i) {
        engine::GameObject* o = engine::Resources::Instantiate(CardLevelUpAttCtrl::kTemplate, AttributeParent.get());
        auto* ctrl = o != nullptr ? o->GetComponent<CardLevelUpAttCtrl>() : nullptr;
        if (ctrl == nullptr) break;
        GameTools::SetParentNormal(o, AttributeParent.get());
        mAttList.push_back(ctrl);
      }
      if (static_cast<int32_t>(mAttList.size()) <= i) break;
      mAttList[static_cast<size_t>(i)]->Init(mData, i);
      t = mAttList[static_cast<size_t>(i)]->transform();
    }
    t->gameObject()->SetActive(true);
    // Rows stack downwards: row 0 at 0, row 1 at -150, row 2 at -300.
    t->SetLocalPosition({0.0f, -kRowStep * static_cast<float>(i), 0.0f});
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    rows.push_back(t);
  }

  // An unfinished reveal would otherwise go on moving the same objects alongside the new one.
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  mSeq.SetTarget(this);
  if (Text_CardName) mSeq.Append(engine::TransformTweens::LocalMoveY(Text_CardName->transform(), kRise, kRiseTime));
  if (_cardctrl != nullptr) {
    engine::Ref<CardOneCtrl> cell = _cardctrl;
    // The fade starts from a callback so that it runs alongside the move appended next, both
    // lasting kRiseTime. The captured Ref is tested in case the card view is gone by then.
    mSeq.AppendCallback([cell] {
      if (cell) cell->PlayCanvas(0.0f, 1.0f, kRiseTime);
    });
    mSeq.Append(engine::TransformTweens::LocalMoveY(_cardctrl->transform(), kRise, kRiseTime));
  }
  // Rows pop one after another. With a name, a card view and two rows, the hint appears after 0.3
  // + 0.3 + 0.6 = 1.2.
  for (engine::Transform* t : rows) mSeq.Append(PopTween(t));
  mSeq.AppendCallback([this] {
    if (mCloseCtrl) {
      mCloseCtrl->Show(true);
      mCloseCtrl->Play();
    }
  });
}

void CardLevelUpUICtrl::OnClose() { mSeq.Kill(); }

void CardLevelUpUICtrl::OnClickClose() {
  // The callback is moved out of the member before it runs, so a second click cannot run it again
  // and a new one stored meanwhile is not wiped.
  std::function<void()> done = onEventClose;
  onEventClose = nullptr;
  if (done) done();
  WindowUI::CloseWindow(WindowID::WindowID_CardLevelUp);
}
