// The contract of every shop section: a view whose root component the shop page (or the single-section
// window) creates once, initialises each time it shows, refreshes on data changes and de-initialises
// when the page closes. A section has its final height once OnInit returns.
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class ShopOneBase : public engine::Behaviour {
 public:
  virtual void OnAwake() {}
  virtual void OnInit() = 0;
  virtual void OnRefresh() {}
  virtual void OnDeinit() = 0;
  virtual void OnLanguageChange() = 0;
  virtual void UpdateNet() = 0;

  void Init() { OnInit(); }
  void Deinit() { OnDeinit(); }
  void Refresh() { OnRefresh(); }
  engine::RectTransform* mRectTransform() {
    if (!mRect) mRect = GetComponent<engine::RectTransform>();
    return mRect.get();
  }

 protected:
  void Awake() override { OnAwake(); }

 private:
  engine::Ref<engine::RectTransform> mRect;
};
