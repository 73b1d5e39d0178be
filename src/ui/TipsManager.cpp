#include "src/ui/TipsManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/ui/UiLinks.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/UiTexts.h"

void TipsManager::Show(const std::string& value1, const std::string& value2) {
  if (tipsCount != 0) mCacheList.push_back({value1, value2});
  else ShowMust(value1, value2);
  tipsCount += 1;
}

void TipsManager::ShowMust(const std::string& value1, const std::string& value2) {
  if (TipsCtrl* tips = GetTipsOne()) tips->Init(value1, value2);
}

void TipsManager::ShowSkill(int32_t skillId) {
  Show(UiLinks::Get().GetSkillName(skillId), UiLinks::Get().GetSkillContent(skillId));
}

void TipsManager::ShowFullRecharge() {
  if (TipsCtrl* tips = GetTipsTwo()) tips->Init(UiTexts::Get("UI_FULL_RECHARGE"), UiTexts::Get("UI_DOUBLE_TAP_USE_SKILL"));
}

void TipsManager::CanShowNext() {
  if (tipsCount < 1) return;
  tipsCount -= 1;
  if (mCacheList.empty()) return;
  TipsData next = mCacheList.front();
  mCacheList.pop_front();
  ShowMust(next.value1, next.value2);
}

void TipsManager::Clear() {
  if (engine::Transform* tips = GameNode::m_Tips()) GameTools::DestroyChildren(tips);
  tipsCount = 0;
  mCacheList.clear();
}

TipsCtrl* TipsManager::GetTips(const char* prefab, float y) {
  engine::GameObject* o = UiTexts::EffectGet(prefab);
  if (o == nullptr) return nullptr;
  GameTools::SetParentNormal(o->transform(), GameNode::m_Tips());
  o->transform()->SetLocalScale(engine::Vector3::one());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) rt->SetAnchoredPosition({0.0f, y});
  o->SetActive(true);
  TipsCtrl* ctrl = o->GetComponent<TipsCtrl>();
  return ctrl != nullptr ? ctrl : o->AddComponent<TipsCtrl>();
}

TipsCtrl* TipsManager::GetTipsOne() { return GetTips(kTipsOne, -400.0f); }
TipsCtrl* TipsManager::GetTipsTwo() { return GetTips(kTipsTwo, -200.0f); }

void TipsManager::Cache(engine::GameObject* o) { UiTexts::EffectCache(o); }
