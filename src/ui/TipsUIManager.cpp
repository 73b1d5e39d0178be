/*
 * Turns strings, tip types, server codes and potion ids into text and shows it on tip objects.
 * These requests end in ShowInternal, which looks the text up in mList and restarts the tip it
 * finds or makes one. The one-second tips are kept apart in mOneSecond, where a hidden one may
 * carry a new text. When a tip or the window is done, Cache only deactivates it, so the kept
 * references stay usable for the next request.
 */
#include "src/ui/TipsUIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsWindowUICtrl.h"
#include "src/ui/UiTexts.h"

namespace {

constexpr const char* kPotionText = "药水效果描述";

// A tip object from the pool under the tips layer, at the layer's centre.
engine::GameObject* MakeTip(const char* prefab) {
  engine::GameObject* o = UiTexts::EffectGet(prefab);
  if (o == nullptr) return nullptr;
  GameTools::SetParentNormal(o->transform(), GameNode::m_TipsUI());
  o->transform()->SetLocalScale(engine::Vector3::one());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) rt->SetAnchoredPosition(engine::Vector2::zero());
  // Activated last, so an object that arrives inactive is already in place when it appears.
  o->SetActive(true);
  return o;
}

TipsUICtrl* CtrlOf(engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  TipsUICtrl* ctrl = o->GetComponent<TipsUICtrl>();
  return ctrl != nullptr ? ctrl : o->AddComponent<TipsUICtrl>();
}

}  // namespace

void TipsUIManager::Show(const std::string& text) { ShowInternal(text, engine::Color::white()); }

void TipsUIManager::Show(ETips type, const std::vector<FormatArg>& args) {
  if (type == ETips::Tips_NetError) return;
  Show(type, engine::Color::white(), args);
}

void TipsUIManager::Show(ETips type, engine::Color color, const std::vector<FormatArg>& args) {
  const char* name = ETipsName(type);
  const std::string tid = name != nullptr ? name : std::to_string(static_cast<int32_t>(type));
  ShowInternal(UiTexts::Get(tid, args), color);
}

void TipsUIManager::ShowCode(int16_t code, int16_t type) {
  // Codes 1, 8 and 10 have meanings of their own and are caught before the default case reads a
  // code as an ETips value. Code 8 with type 2 shows the diamond tip; with type 4 it shows
  // nothing. In the default case a value without a name is dropped, not shown as digits.
  switch (code) {
    case 1:
      if (type == 1) Show(ETips::Tips_MailAlreadyGot, {});
      return;
    case 10:
      Show(ETips::Tips_EquipMaterialNotEnough, {});
      return;
    case 8:
      if (type == 1) Show(ETips::Tips_GoldNotEnough, {});
      else if (type == 2) Show(ETips::Tips_DiamondNotEnough, {});
      else if (type == 3) Show(ETips::Tips_KeyNotEnough, {});
      return;
    default: {
      const auto tip = static_cast<ETips>(code);
      if (ETipsName(tip) == nullptr || tip == ETips::Tips_NetError) return;
      Show(tip, {});
    }
  }
}

void TipsUIManager::ShowPotion(int32_t id, int32_t quality) {
  engine::Color color = engine::Color::white();
  auto it = LocalSave::QualityColors.find(quality);
  if (it != LocalSave::QualityColors.end()) {
    color = it->second;
  } else {
    SdkManager::Bugly_Report("TipsUIManager", "ShowPotion quality " + std::to_string(quality) + " is not 0..9");
  }
  // The id is added as digits, so potions 3 and 4 get separate entries in mList.
  ShowInternal(UiTexts::Get(kPotionText) + std::to_string(id), color);
}

TipsUICtrl* TipsUIManager::ShowInternal(const std::string& text, engine::Color color) {
  auto it = mList.find(text);
  // An entry whose object was destroyed tests false; a new tip is then made and replaces it in the
  // map.
  if (it != mList.end() && it->second) {
    it->second->gameObject()->SetActive(true);
    it->second->Init();
    return it->second.get();
  }
  TipsUICtrl* ctrl = CtrlOf(MakeTip(kTipsPrefab));
  if (ctrl == nullptr) return nullptr;
  mList[text] = ctrl;
  ctrl->Init(text, color);
  return ctrl;
}

void TipsUIManager::Show(const std::string& text, float y) {
  // A hidden one-second tip is taken again: the back key's hint would otherwise keep one more object
  // per press.
  TipsUICtrl* ctrl = nullptr;
  // Two calls within a second make two objects, as the first is still active; a third call after
  // both have hidden takes the first again.
  for (auto& tip : mOneSecond) {
    if (tip && !tip->gameObject()->activeSelf()) {
      ctrl = tip.get();
      break;
    }
  }
  if (ctrl != nullptr) {
    GameTools::SetParentNormal(ctrl->transform(), GameNode::m_TipsUI());
    ctrl->gameObject()->SetActive(true);
  } else {
    ctrl = CtrlOf(MakeTip(kTipsPrefab));
    if (ctrl == nullptr) return;
    mOneSecond.emplace_back(ctrl);
  }
  ctrl->InitNotAni(text);
  // This is a world position, so it is set after the parent; it replaces the centre that MakeTip
  // gave.
  ctrl->transform()->SetPosition(engine::Vector3(GameLogic::Width * 0.5f, y, 0.0f));
}

void TipsUIManager::ShowQuitHint() { Show(UiTexts::Get(kQuitHint), GameLogic::Height * kQuitHintHeight); }

void TipsUIManager::ShowWindow(const std::string& tittle, const std::string& message,
                               const std::shared_ptr<const engine::Sprite>& sprite) {
  // Also true when the box was destroyed, so it is then made again.
  if (!tipsWindowUIOne) {
    engine::GameObject* o = UiTexts::EffectGet(kWindowPrefab);
    if (o == nullptr) return;
    GameTools::SetParentNormal(o->transform(), GameNode::m_TipsUI());
    o->transform()->SetLocalScale(engine::Vector3::one());
    o->transform()->SetLocalPosition(engine::Vector3::zero());
    TipsWindowUICtrl* window = o->GetComponent<TipsWindowUICtrl>();
    if (window == nullptr) window = o->AddComponent<TipsWindowUICtrl>();
    tipsWindowUIOne = window;
  }
  tipsWindowUIOne->gameObject()->SetActive(true);
  tipsWindowUIOne->Init(tittle, message, sprite);
}

// Nothing goes back to the pool here: the lists still hold the object, and a pooled one could be
// handed out for another use.
void TipsUIManager::Cache(engine::GameObject* o) {
  if (o != nullptr) o->SetActive(false);
}

TipsUICtrl* TipsUIManager::Find(const std::string& text) const {
  auto it = mList.find(text);
  return it != mList.end() ? it->second.get() : nullptr;
}

TipsWindowUICtrl* TipsUIManager::Window() const { return tipsWindowUIOne.get(); }

// Drops the references only; the objects themselves are not destroyed here.
void TipsUIManager::ResetForTest() {
  mList.clear();
  mOneSecond.clear();
  tipsWindowUIOne = nullptr;
}
