// The mediator base of most windows: it forwards its hooks to the view controller found on the view's
// "offset" child, cached per mediator name as long as the view lives.
#pragma once
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowMediator.h"

class MediatorBase : public WindowMediator {
 public:
  using WindowMediator::WindowMediator;

  // The view controller; initialised on first access. None without a view or an "offset" controller
  // (reported once per view).
  MediatorCtrlBase* ctrl();
  static void Remove(const std::string& name) { mCtrlList.erase(name); }
  static void ResetCtrlsForTest() {
    mCtrlList.clear();
    mReported.clear();
  }
  std::any GetEvent(const std::string& eventName) override;

 protected:
  void OnRegisterOnce() override {}
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

 private:
  engine::Ref<MediatorCtrlBase> _ctrl;
  static inline std::map<std::string, engine::Ref<MediatorCtrlBase>> mCtrlList;
  static inline std::map<std::string, engine::Ref<engine::GameObject>> mReported;
};
