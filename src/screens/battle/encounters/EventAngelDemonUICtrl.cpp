/*
 * Runs two room windows that draw a skill from a battle pool. The angel gives the skill or a heal
 * for free, then may offer the other one for a video; the demon gives its skill for a price or for
 * a video. OnOpen starts the video listener, holds the pause, draws an id and fills the view. A
 * skill given goes through Learn and Remove, and closing ends the listening, resumes the battle
 * and reports to the room generator. Choice flags and ids are reset on each opening, so the
 * objects can be reused.
 */
#include "src/screens/battle/encounters/EventAngelDemonUICtrl.h"

#include <cstdlib>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

GameFormManager* Form() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Form() : nullptr;
}

int32_t Draw(const char* pool) {
  GameFormManager* form = Form();
  return form ? form->GetRandomID(pool) : 0;
}

// Takes the pool's own id (the formid), not the id of the skill it leads to.
void Remove(const char* pool, int32_t id) {
  if (GameFormManager* form = Form()) form->RemoveID(pool, id);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetIcon(const engine::Ref<engine::Image>& image, int32_t skillId) {
  if (!image) return;
  if (SpriteManager::SpritePtr sprite = SpriteManager::GetSkillIconByID(skillId)) image->SetSprite(sprite);
}

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

void Learn(const char* type, int32_t skillId) {
  AnalyticsManager::LogLearnSkillGame(EncounterFrame::ModeName(), type, std::to_string(skillId));
  // The log and the tip come even without a hero; only AddSkill is skipped.
  if (EntityHero* hero = EncounterFrame::Hero()) hero->AddSkill(skillId);
  TipsManager::Instance().ShowSkill(skillId);
}

}  // namespace

// --- EventAngelUICtrl ---

int32_t EventAngelUICtrl::HealFor(float r, float angelR2Rate) { return r < angelR2Rate ? HealBig : HealSmall; }

void EventAngelUICtrl::OnInit() {
  if (AdsParent) adx = AdsParent->localPosition().x;
  if (buttonok1) buttonok1->onClick = [this] { ChooseSkill(); };
  if (buttonok2) buttonok2->onClick = [this] { ChooseHeal(); };
  if (Button_Cancel) Button_Cancel->onClick = [this] { Close(); };
  if (Button_Ads) Button_Ads->onClick = [this] {
    // isAdsAvailable was sampled in OnOpen; ShowVideo asks the service again, so a video gone
    // since then ends in the same not-ready tip.
    if (isAdsAvailable) {
      EncounterFrame::ShowVideo(Placement, Source);
    } else {
      EncounterFrame::NotReady(Placement);
    }
  };
}

void EventAngelUICtrl::OnOpen() {
  mVideo.Start(Placement, [this] { OnVideo(); });
  isAdsAvailable = EncounterFrame::VideoAvailable(Placement) &&
                   BattleScreensThin::GetBoolConfig("claim_angel_skill_byAds", false);
  if (GameMoveParent) {
    const engine::Vector3 p = GameMoveParent->localPosition();
    // OpenAds may have slid this parent sideways on an earlier visit, so x goes back to 0 before
    // the first choice is shown.
    GameMoveParent->SetLocalPosition({0, p.y, p.z});
  }
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  bChosen = false;
  // -1 means no offer is open, 0 that the skill is left and 1 that the heal is left; OnVideo pays
  // by this value alone.
  skillRemaning = -1;
  mData = {};
  mData.formid = Draw(GameFormManager::AngelSkill);
  const SkillAngel* row = LocalModelManager::Instance().SkillAngelModel().GetBeanById(mData.formid);
  if (row != nullptr) {
    mData.eventID = row->EventID;
    mData.getid = row->GetID;
  } else {
    // Nothing left to give but the heal.
    SdkManager::Bugly_Report("EventAngelUICtrl", "OnOpen angel pool gives " + std::to_string(mData.formid) +
                                                     " without a SkillAngel row: the heal alone is offered");
  }
  // A getid of 0 stands for no skill: a missing row leaves it at 0, and ChooseSkill refuses it.
  const bool haveSkill = mData.getid != 0;
  SetShown(buttonok1.get(), haveSkill);
  // The heal alone stands in the middle; beside the skill it keeps its template place.
  if (buttonok2) {
    // The template x is read once, before the line below can overwrite it with 0.
    if (!healX) healX = buttonok2->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    buttonok2->GetComponent<engine::RectTransform>()->SetAnchoredPositionX(haveSkill ? *healX : 0.0f);
  }
  if (text_content.size() > 0) SetText(text_content[0], haveSkill ? UiLinks::Get().GetSkillName(mData.getid) : "");
  if (image.size() > 0 && haveSkill) SetIcon(image[0], mData.getid);
  if (text_content.size() > 1) SetText(text_content[1], UiLinks::Get().GetSkillName(mRecoverHPId));
  if (image.size() > 1) SetIcon(image[1], mRecoverHPId);
  SetCloseShown(false);
}

void EventAngelUICtrl::SetCloseShown(bool shown) {
  if (!Button_Cancel) return;
  engine::Transform* parent = Button_Cancel->transform()->parent();
  if (parent != nullptr) parent->gameObject()->SetActive(shown);
}

void EventAngelUICtrl::ChooseSkill() {
  // bChosen is shared with ChooseHeal, so quick taps on both buttons still give one free choice.
  if (bChosen || mData.getid == 0) return;
  bChosen = true;
  GiveSkill();
  OpenAds(1);
}

void EventAngelUICtrl::ChooseHeal() {
  if (bChosen) return;
  bChosen = true;
  GiveHeal();
  // 0 offers the skill next; with no skill drawn, -1 makes OpenAds close the window at once.
  OpenAds(mData.getid != 0 ? 0 : -1);
}

void EventAngelUICtrl::GiveSkill() {
  Learn("Angel", mData.getid);
  Remove(GameFormManager::AngelSkill, mData.formid);
}

void EventAngelUICtrl::GiveHeal() {
  EntityHero* hero = EncounterFrame::Hero();
  if (hero == nullptr || hero->m_EntityData == nullptr) return;
  const float rate = hero->m_EntityData->attribute.AngelR2Rate.Value;
  // With a rate of 0.3 a roll of 0.25 gives HealBig and a roll of 0.6 gives HealSmall.
  const int32_t heal = HealFor(GameLogic::Random(0.0f, 1.0f), rate);
  hero->m_EntityData->ExcuteAttributes("HPRecoverFixed% + " + std::to_string(heal));
  TipsManager::Instance().ShowSkill(mRecoverHPId);
}

void EventAngelUICtrl::OpenAds(int32_t remaining) {
  // Without a video offer, or with nothing left to offer, the one choice ends the visit.
  if (!isAdsAvailable || remaining < 0) {
    Close();
    return;
  }
  skillRemaning = remaining;
  const int32_t shownId = remaining == 1 ? mRecoverHPId : mData.getid;
  SetText(text_SkillAds, UiLinks::Get().GetSkillName(shownId));
  SetIcon(icon_SkillAds, shownId);
  engine::Ref<EventAngelUICtrl> self = this;
  engine::Sequence seq = mSeqPool.Get();
  // This window holds the battle paused, so the sequence must keep running through the pause or
  // the offer would never slide in.
  seq.SetUpdate(true);
  seq.AppendInterval(0.2f);
  // The parent moves to minus the advert panel's x, say -720 for a panel at 720. With the 0.2 s
  // and 0.5 s waits around the slide, the cancel button appears after 1.2 s.
  if (GameMoveParent)
    seq.Append(engine::TransformTweens::LocalMoveX(GameMoveParent->transform(), -adx, 0.5f).SetEase(engine::Ease::OutBack));
  seq.AppendInterval(0.5f);
  seq.AppendCallback([self] {
    if (self) self->SetCloseShown(true);
  });
}

void EventAngelUICtrl::OnVideo() {
  if (skillRemaning == 1) GiveHeal();
  else if (skillRemaning == 0) GiveSkill();
  else return;  // no choice yet: the video buys nothing
  // Cleared before closing so that a second reward finds nothing left to give.
  skillRemaning = -1;
  Close();
}

void EventAngelUICtrl::Close() { WindowUI::CloseWindow(WindowID::WindowID_EventAngel); }

void EventAngelUICtrl::OnClose() {
  // Listening stops first, so a late reward can't reach a closed window. The sequence pool is
  // cleared at the end for a slide still running, whose callback would show the cancel button.
  mVideo.Stop();
  mPause.Resume();
  EncounterFrame::ReportClose(WindowID::WindowID_EventAngel);
  if (EntityHero* hero = EncounterFrame::Hero(); hero != nullptr && hero->OnMissAngel.Count() > 0)
    hero->OnMissAngel.Invoke();
  mSeqPool.Clear();
}

void EventAngelUICtrl::OnLanguageChange() {
  SetText(texttitle, UiTexts::Get("天使房标题"));
  SetText(text_Adstitle, UiTexts::Get("天使房标题"));
  SetText(texttitle2, UiTexts::Get("天使房标题2"));
  SetText(text_AngelOffer, UiTexts::Get("angel_offer_ad"));
  SetText(text_WatchAds, UiTexts::Get("UI_WatchAds"));
}

// --- EventDemonUICtrl ---

int64_t EventDemonUICtrl::PriceAmount(const std::string& attribute, int64_t maxHP, int64_t attack) {
  const MapGoods::GoodData data = MapGoods::GetGoodData(attribute);
  // A plain value is the amount itself, so -50 reads as 50.
  if (!data.percent) return std::llabs(data.value);
  const int64_t base = data.goodType.rfind("Attack", 0) == 0 ? attack : maxHP;
  // Percent values count in ten-thousandths: -2000 on 1500 max HP is -300, shown as 300. A
  // goodType starting with Attack takes the attack value as its base, everything else max HP;
  // fractions are cut toward zero.
  const double amount = static_cast<double>(base) * static_cast<double>(data.value) / 10000.0;
  return std::llabs(static_cast<int64_t>(amount));
}

void EventDemonUICtrl::OnInit() {
  if (buttonok) buttonok->onClick = [this] { Accept(true); };
  if (buttoncancel) buttoncancel->onClick = [this] { Close(); };
  if (buttonAds) buttonAds->onClick = [] { EncounterFrame::ShowVideo(Placement, Source); };
}

void EventDemonUICtrl::OnOpen() {
  mVideo.Start(Placement, [this] { Accept(false); });
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  mGetid = 0;
  mLoseid = 0;
  mFormid = Draw(GameFormManager::DemonSkill);
  LocalModelManager& tables = LocalModelManager::Instance();
  const SkillDemon* row = tables.SkillDemonModel().GetBeanById(mFormid);
  if (row == nullptr) {
    // Nothing to offer: the demon leaves as if refused.
    SdkManager::Bugly_Report("EventDemonUICtrl", "OnOpen demon pool gives " + std::to_string(mFormid) +
                                                     " without a SkillDemon row: closed as refused");
    // The close waits for a delayed call because OnOpen is still running; mGetid stays 0 until
    // then, so Accept does nothing.
    engine::Tweens::DelayedCall(0.0f, [] { WindowUI::CloseWindow(WindowID::WindowID_EventDemon); }, true);
    return;
  }
  mGetid = row->GetID;
  SetText(text_content2, UiTexts::Get("获得技能") + " : " + UiLinks::Get().GetSkillName(mGetid));
  SetIcon(image_2, mGetid);
  const SkillDemonCost* cost = nullptr;
  if (!row->Loses.empty()) {
    // The pick indexes Loses directly, so the size has to act as an exclusive bound: three entries
    // allow 0 to 2.
    const int32_t pick = GameLogic::Random(0, static_cast<int32_t>(row->Loses.size()));
    cost = tables.SkillDemonCostModel().GetBeanById(row->Loses[static_cast<size_t>(pick)]);
  }
  int64_t amount = 0;
  if (cost != nullptr) {
    mLoseid = cost->LoseID;
    const MapDrop* drop = tables.MapDropModel().GetBeanById(mLoseid);
    EntityHero* hero = EncounterFrame::Hero();
    if (drop != nullptr && !drop->Values.empty() && hero != nullptr && hero->m_EntityData != nullptr) {
      const EntityAttributeBase& a = hero->m_EntityData->attribute;
      // Only the text uses this amount; Accept charges through GetGoods with mLoseid.
      amount = PriceAmount(drop->Values.front(), a.HPValue.ValueLong(), a.AttackValue.ValueLong());
    }
  } else {
    SdkManager::Bugly_Report("EventDemonUICtrl", "OnOpen demon row " + std::to_string(mFormid) + " has no price row");
  }
  SetText(text_content1, UiTexts::Get("失去") + " " + std::to_string(amount) + " " +
                             (cost != nullptr ? UiTexts::Get(cost->Content1) : std::string()));
  if (buttonAds) {
    // The group follows the config flag alone; whether a video is ready is asked when the button
    // is tapped.
    if (engine::Transform* group = buttonAds->transform()->parent())
      group->gameObject()->SetActive(BattleScreensThin::GetBoolConfig("claim_demon_skill_byAds", false));
  }
}

// The accept button comes here with pay set and the video reward without it. mGetid is the guard
// for both: it is zeroed before Close, so one visit teaches one skill.
void EventDemonUICtrl::Accept(bool pay) {
  if (mGetid == 0) return;
  Learn("Demon", mGetid);
  Remove(GameFormManager::DemonSkill, mFormid);
  if (pay && mLoseid != 0) {
    if (EntityHero* hero = EncounterFrame::Hero()) hero->GetGoods(mLoseid);
  }
  mGetid = 0;
  Close();
}

void EventDemonUICtrl::Close() { WindowUI::CloseWindow(WindowID::WindowID_EventDemon); }

void EventDemonUICtrl::OnClose() {
  // This window's pause is handed back before the room generator and the OnMissDemon listeners are
  // told of the close.
  mVideo.Stop();
  mPause.Resume();
  EncounterFrame::ReportClose(WindowID::WindowID_EventDemon);
  if (EntityHero* hero = EncounterFrame::Hero(); hero != nullptr && hero->OnMissDemon.Count() > 0)
    hero->OnMissDemon.Invoke();
}

void EventDemonUICtrl::OnLanguageChange() {
  SetText(texttitle, UiTexts::Get("恶魔房标题"));
  SetText(texttitle2, UiTexts::Get("恶魔房标题2"));
  SetText(textok, UiTexts::Get("签订"));
  SetText(textcancel, UiTexts::Get("拒绝"));
  SetText(textFree, UiTexts::Get("BoxChoose_Free"));
  SetText(textClaimSkillWithAds, UiTexts::Get("devil_offer_ad"));
}
