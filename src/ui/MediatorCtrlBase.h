// The view controller of a window made on MediatorBase: a component on the view's "offset" child that
// receives the window's open, close, notification, language and query calls. Owned by the view.
#pragma once
#include <any>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "src/ui/WindowID.h"

class Notification;

#define MediatorCtrlBase_FIELDS(F) \
  F(bool, bInitSize, true)

class MediatorCtrlBase : public engine::Behaviour {
 public:
  void Init();
  void SetArgs(std::any o) { OnSetArgs(std::move(o)); }
  void Open() { OnOpen(); }
  void Close() { OnClose(); }

  virtual void OnInitBefore() {}
  virtual void OnInit() {}
  virtual void OnSetArgs(std::any o) {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnHandleNotification(const Notification& notification) {}
  virtual void OnLanguageChange() {}
  virtual std::any OnGetEvent(const std::string& eventName) { return {}; }

  PREFAB_FIELDS(MediatorCtrlBase, MediatorCtrlBase_FIELDS)
  WindowID mWindowID = WindowID::WindowID_Invaild;
};
