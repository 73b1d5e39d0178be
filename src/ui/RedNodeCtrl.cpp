/*
 * Forwards value, style and text to a badge that mRedCtrl instantiates under "child" on first need
 * and keeps for later calls. Awake must have found that child beforehand; without it the setters
 * do nothing.
 */
#include "src/ui/RedNodeCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/GameTools.h"
#include "src/ui/RedNodeOneCtrl.h"

void RedNodeCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child")) child = t->gameObject();
}

RedNodeOneCtrl* RedNodeCtrl::mRedCtrl() {
  if (!_redctrl && child) {
    if (engine::GameObject* badge = engine::Resources::Instantiate(kBadgePrefab)) {
      GameTools::SetParentNormal(badge->transform(), child->transform());
      _redctrl = badge->GetComponent<RedNodeOneCtrl>();
    }
  }
  return _redctrl.get();
}

void RedNodeCtrl::SetValue(int32_t value) {
  if (value < 1) {
    // Returns before mRedCtrl, so a holder that only ever receives 0 never instantiates the
    // prefab.
    child_show(false);
    return;
  }
  child_show(true);
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetValue(value);
}

void RedNodeCtrl::SetType(RedNodeType type) {
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetType(type);
}

void RedNodeCtrl::SetText(const std::string& text) {
  if (RedNodeOneCtrl* badge = mRedCtrl()) badge->SetText(text);
}

void RedNodeCtrl::child_show(bool show) {
  if (child) child->SetActive(show);
}

bool RedNodeCtrl::childActive() const { return child && child->activeInHierarchy(); }

void RedNodeCtrl::DestroyChild() {
  if (_redctrl) engine::Object::DestroyImmediate(_redctrl->gameObject());
  // Clearing the Ref lets mRedCtrl build a new badge later. That one starts at eInvalid, so
  // SetType must run again before a count can appear.
  _redctrl = nullptr;
}
