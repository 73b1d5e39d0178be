// A sub-page of a window: built under a parent transform, it builds its view when first shown and
// forwards the window's open, close, notification, language and query calls to its own hooks. The home
// screen's page wrappers are made on it.
#pragma once
#include <any>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Notification;

class UIBase {
 public:
  explicit UIBase(engine::Transform* parent) : mParent(parent) {}
  virtual ~UIBase() = default;

  void InitBefore() { OnInitBefore(); }
  void Init() { OnInit(); }
  void Open() { OnOpen(); }
  void Close() { OnClose(); }
  void DeInit() { OnDeInit(); }
  void HandleNotification(const Notification& notification) { OnHandleNotification(notification); }
  virtual void OnLanguageChange() {}
  virtual std::any OnGetEvent(const std::string& eventName) { return {}; }

  engine::GameObject* View() const { return mView.get(); }

 protected:
  virtual void OnInitBefore() {}
  virtual void OnInit() = 0;
  virtual void OnDeInit() {}
  virtual void OnOpen() = 0;
  virtual void OnClose() = 0;
  virtual void OnHandleNotification(const Notification& notification) {}

  engine::Ref<engine::Transform> mParent;
  engine::Ref<engine::GameObject> mView;
};
