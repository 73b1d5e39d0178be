/*
 * Runs a prize wheel whose outcome is settled before it turns. InitGood shuffles the contents onto
 * the slots; HandleTurnEvent draws a slot, copies its content to resultData and starts the
 * animation; Update watches the animator and hands over to CheckResult near the end. CheckResult
 * applies the reward, marks the slot as won, calls TurnEnd and may schedule another spin.
 * bSpinning blocks a second spin while one is running.
 */
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsManager.h"
#include "src/ui/UiTexts.h"

using K = TurnTableType;

namespace {

// Turns the id of a SkillWheel row into the skill it grants; 0 means there is no such row, and the
// reward code then adds no skill.
int32_t EventSkillId(int64_t eventId) {
  const SkillWheel* row = LocalModelManager::Instance().SkillWheelModel().GetBeanById(static_cast<int32_t>(eventId));
  return row ? row->GetID : 0;
}

void Tip(const std::string& title, const std::string& content) {
  if (!title.empty()) TipsManager::Instance().Show(title, content);
}

void SkillTip(int32_t skillId) { TipsManager::Instance().ShowSkill(skillId); }

}  // namespace

// --- GameTurnTableOneCtrl ---

void GameTurnTableOneCtrl::Init(const TurnTableData& data) {
  // A slot can be refilled while its pop still runs. Left alive, the pop would put the tick over
  // the new icon, and a half-done scale would stay on child, hence the resets below.
  pop.Kill();
  if (Image_Icon) Image_Icon->transform()->SetLocalScale({1, 1, 1});
  if (child) child->SetLocalScale({1, 1, 1});
  mData = data;
  if (Text_Value) {
    Text_Value->SetText("");
    if (auto it = LocalSave::QualityColors.find(data.quality); it != LocalSave::QualityColors.end())
      Text_Value->SetColor(it->second);
  }
  auto icon = [this](SpriteManager::SpritePtr sprite, bool currency) {
    if (!Image_Icon) return;
    Image_Icon->SetSprite(sprite);
    Image_Icon->transform()->SetLocalScale(currency ? currencyIconSize : engine::Vector3(1, 1, 1));
  };
  const TurnTableType t = data.type;
  if (t == K::ExpBig || t == K::ExpSmall) {
    icon(SpriteManager::GetBattle("Currency_Exp"), true);
  } else if (t == K::PlayerSkill) {
    icon(SpriteManager::GetSkillIconByID(static_cast<int32_t>(data.value)), false);
  } else if (t == K::EventSkill) {
    // An event slot carries a SkillWheel id and needs the lookup; PlayerSkill and HPAdd carry the
    // skill id itself.
    icon(SpriteManager::GetSkillIconByID(EventSkillId(data.value)), false);
  } else if (t == K::HPAdd) {
    icon(SpriteManager::GetSkillIconByID(static_cast<int32_t>(data.value)), false);
  } else if (t == K::Empty) {
    icon(SpriteManager::GetBattle("GameTurn_Empty"), false);
  } else if (t == K::Gold || t == K::Diamond) {
    icon(SpriteManager::GetUICommon(t == K::Gold ? "Currency_Gold" : "Currency_Diamond"), true);
    if (Text_Value) Text_Value->SetText("x" + std::to_string(data.value));
  } else if (t == K::Get) {
    // A won slot keeps its old sprite while child grows to 1.3 and shrinks back, 0.36 s in all;
    // the tick comes only after that.
    engine::Ref<GameTurnTableOneCtrl> self = this;
    pop = engine::Tweens::NewSequence().SetUpdate(true);
    if (child) {
      pop.Append(engine::TransformTweens::Scale(child.get(), 1.3f, 0.18f));
      pop.Append(engine::TransformTweens::Scale(child.get(), 1.0f, 0.18f));
    }
    pop.AppendCallback([self] {
      if (self && self->Image_Icon) {
        self->Image_Icon->SetSprite(SpriteManager::GetBattle("GameTurn_Tick"));
        self->Image_Icon->transform()->SetLocalScale({1, 1, 1});
      }
    });
  } else if (TurnTableKinds::IsReward(t)) {
    // Indexed by the distance from Reward_Gold2, so the names must stand in the order of the enum,
    // and a kind added inside the range needs its name at the same place.
    static const char* names[] = {"Reward_Gold2", "Reward_Gold3", "Reward_Item2", "Reward_Item3", "Reward_All2",
                                  "Reward_All3"};
    icon(SpriteManager::GetBattle(names[static_cast<int32_t>(t) - static_cast<int32_t>(K::Reward_Gold2)]), false);
  }
}

// --- GameTurnTableCtrl ---

engine::Animator* GameTurnTableCtrl::Animator() {
  if (!animator) {
    animator = gameObject()->GetComponent<engine::Animator>();
    // On scaled time the spin would stand still while the battle is paused.
    if (animator) animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
  }
  return animator.get();
}

// The shortest way to 0 after adding or taking off one full turn: 350 gives min(350, 710, 10) =
// 10. With a single turn of correction this holds from -540 to 540.
float GameTurnTableCtrl::GetMinAngle(float angle) {
  return std::min({std::fabs(angle), std::fabs(angle + 360.0f), std::fabs(angle - 360.0f)});
}

void GameTurnTableCtrl::InitGood(std::vector<TurnTableData> contents) {
  if (EncounterFrame::Hero() == nullptr) return;
  if (engine::Animator* a = Animator()) a->Play(IdleState, 0, 0.0f);
  // An extra spin still waiting from the last fill would otherwise run on the new contents.
  extra.Kill();
  bSpinning = false;
  playCount = 0;
  while (static_cast<int32_t>(contents.size()) < TableCount) contents.push_back({0, K::Empty, 0, 0});
  GameTools::RandomSort(contents);
  list = contents;
  // A list longer than six is shuffled whole, so a random six of it reach the slots.
  for (int32_t k = 0; k < TableCount && k < static_cast<int32_t>(mList.size()); ++k)
    if (mList[static_cast<size_t>(k)]) mList[static_cast<size_t>(k)]->Init(list[static_cast<size_t>(k)]);
}

void GameTurnTableCtrl::HandleTurnEvent() {
  if (bSpinning || mList.size() < static_cast<size_t>(TableCount)) return;
  indexData = GameLogic::Random(0, TableCount);
  GameTurnTableOneCtrl* slot = mList[static_cast<size_t>(indexData)].get();
  resultData = slot ? slot->mData : TurnTableData{};
  if (resultSlot) resultSlot->Init(resultData);
  bSpinning = true;
  bSawStart = false;
  engine::Animator* a = Animator();
  if (a == nullptr || !a->Play(SummonState, 0, 0.0f)) {
    // Without the spin animation the result stands at once.
    bSpinning = false;
    CheckResult();
  }
}

void GameTurnTableCtrl::Update() {
  if (!bSpinning) return;
  engine::Animator* a = Animator();
  if (a == nullptr) return;
  const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // Progress counts only once the animator reports the spin state; the time of another state could
  // otherwise end the spin early.
  if (!info.IsName(SummonState)) return;
  const float t = info.normalizedTime;
  // The spin ends at 99 % of its state; a state that has already run past its end counts too.
  if (t - std::floor(t) < 0.99f && t < 1.0f) return;
  bSpinning = false;
  CheckResult();
}

void GameTurnTableCtrl::CheckResult() {
  ApplyTurnTableResult(resultData);
  playCount += 1;
  if (indexData >= 0 && indexData < static_cast<int32_t>(mList.size()) && mList[static_cast<size_t>(indexData)]) {
    // Overwriting the slot's mData is what makes a second win there worthless. resultData is a
    // separate copy and still holds the prize for TurnEnd.
    TurnTableData got;
    got.type = K::Get;
    mList[static_cast<size_t>(indexData)]->Init(got);
  }
  // TurnEnd may start a spin, which rewrites resultData, or destroy the wheel; the local copy and
  // the self check cover these two cases.
  const TurnTableData result = resultData;
  engine::Ref<GameTurnTableCtrl> self = this;
  if (TurnEnd) TurnEnd(result);
  if (!self) return;
  EntityHero* hero = EncounterFrame::Hero();
  // playCount already includes this spin: with TurnTableCount 1 the first spin gives 1 >= 1 and
  // turns again, the second 1 >= 2 and stops.
  if (hero != nullptr && hero->m_EntityData != nullptr && hero->m_EntityData->TurnTableCount >= playCount) {
    extra = engine::Tweens::DelayedCall(ExtraSpinDelay, [self] {
      if (self) self->HandleTurnEvent();
    }, true);
  }
}

void GameTurnTableCtrl::OnDisable() {
  // A spin cut off here pays nothing, since the reward is applied only in CheckResult.
  extra.Kill();
  bSpinning = false;
}

void ApplyTurnTableResult(const TurnTableData& data) {
  EntityHero* hero = EncounterFrame::Hero();
  const TurnTableType t = data.type;
  const int32_t v = static_cast<int32_t>(data.value);
  if (t == K::ExpBig || t == K::ExpSmall) {
    ReleaseManager* release = GameLogic::Release();
    if (hero != nullptr && release != nullptr) release->Mode()->CreateGoods(hero->position(), BattleLogic::GetExpList(v), 2);
  } else if (t == K::PlayerSkill) {
    if (hero != nullptr) hero->LearnExtraSkill(v);
    SkillTip(v);
  } else if (t == K::EventSkill) {
    const int32_t skill = EventSkillId(data.value);
    if (hero != nullptr && skill != 0) hero->AddSkill(skill);
    SkillTip(skill);
  } else if (t == K::HPAdd) {
    if (hero != nullptr) hero->AddSkillAttribute(v);
    SkillTip(v);
  } else if (t == K::Empty) {
    Tip(UiTexts::Get("GameTurn_EmptyTitle"), UiTexts::Get("GameTurn_EmptyContent"));
  } else if (t == K::Gold) {
    Tip(UiTexts::Get("GameTurn_GoldTitle"), UiTexts::Get("GameTurn_GoldContent", {data.value}));
    // The gold joins the run's gold at once (no coins fly to the counter).
    BattleModuleData* run = BattleLinks::Get().BattleData();
    if (data.value >= 1 && run != nullptr) run->AddGold(static_cast<float>(data.value));
  } else if (t == K::Diamond) {
    Tip(UiTexts::Get("GameTurn_DiamondTitle"), UiTexts::Get("GameTurn_DiamondContent", {data.value}));
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->Modify_Diamond(data.value, true, "Lucky Wheel");
  } else if (TurnTableKinds::IsReward(t)) {
    // This only records the kind on the run; nothing is paid out here.
    if (BattleModuleData* run = BattleLinks::Get().BattleData()) run->SetRewardType(t);
  }
}
