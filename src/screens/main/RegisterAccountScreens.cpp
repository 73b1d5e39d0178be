/*
 * Makes the account and notice windows known by name, in two registries. RegisterComponents enters
 * the controller classes with the functions that read their fields, and RegisterAccountScreens
 * then enters one mediator class for each window. The mediators differ only in two strings, so a
 * single template serves for all of them.
 */
#include "src/screens/main/RegisterAccountScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "src/screens/main/AccountWindows.h"
#include "src/screens/main/NoticeWindows.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

// A pop-up mediator that only names its view.
template <const char* Name, const char* ViewName>
class PlainMediator : public MediatorBase {
 public:
  // Both strings are template arguments, so each name and view pair is a class of its own that
  // needs no constructor arguments.
  PlainMediator() : MediatorBase(Name, ViewName) {}
};

// These are named arrays because a string literal cannot be a template argument. A new window
// needs a name and a view here, a line in RegisterAccountScreens and, if its controller is new,
// one in RegisterComponents.
constexpr char kChangeAccount[] = "ChangeAccountMediator";
constexpr char kChangeAccountView[] = "ChangeAccountUIPanel";
constexpr char kSwitchAccount[] = "SwitchAccountMediator";
constexpr char kSwitchAccountView[] = "accountui/SwitchAccountUIPanel";
constexpr char kAccountConfirm[] = "AccountConfirmMediator";
constexpr char kAccountConfirmView[] = "AccountConfirmUIPanel";
constexpr char kLogoutConfirm[] = "LogoutConfirmMediator";
constexpr char kLogoutConfirmView[] = "LogoutConfirmUIPanel";
constexpr char kLinkAccount[] = "LinkAccountMediator";
constexpr char kLinkAccountView[] = "accountui/LinkAccountUIPanel";
constexpr char kServerAssert[] = "ServerAssertMediator";
constexpr char kServerAssertView[] = "ServerAssertUIPanel";
constexpr char kPushNotiReward[] = "PushNotiRewardMediator";
constexpr char kPushNotiRewardView[] = "PushNotiRewardUIPanel";

// Each entry ties a type name to its class and to that class's own ReadFields. The name is a
// separate string which the compiler does not check against the class, so a renamed class needs a
// look here too.
void RegisterComponents() {
  ComponentTypes::Register<LinkAccountUIPanelCtrl>("LinkAccountUIPanelCtrl", &LinkAccountUIPanelCtrl::ReadFields);
  ComponentTypes::Register<SwitchAccountUIPanelCtrl>("SwitchAccountUIPanelCtrl", &SwitchAccountUIPanelCtrl::ReadFields);
  ComponentTypes::Register<ChangeAccountUICtrl>("ChangeAccountUICtrl", &ChangeAccountUICtrl::ReadFields);
  ComponentTypes::Register<AccountConfirmUIPanelCtrl>("AccountConfirmUIPanelCtrl",
                                                      &AccountConfirmUIPanelCtrl::ReadFields);
  ComponentTypes::Register<LogoutConfirmUIPanelCtrl>("LogoutConfirmUIPanelCtrl", &LogoutConfirmUIPanelCtrl::ReadFields);
  ComponentTypes::Register<ServerAssertUICtrl>("ServerAssertUICtrl", &ServerAssertUICtrl::ReadFields);
  ComponentTypes::Register<PushNotiRewardUICtrl>("PushNotiRewardUICtrl", &PushNotiRewardUICtrl::ReadFields);
}

}  // namespace

// The components go in together with the mediators, so one call covers both halves of these
// windows. The array that keys a mediator is also its Name argument, which keeps the registry key
// and the mediator's own name the same.
void RegisterAccountScreens(engine::ClassRegistry<WindowMediator>& registry) {
  RegisterComponents();
  registry.Register<PlainMediator<kChangeAccount, kChangeAccountView>>(kChangeAccount);
  registry.Register<PlainMediator<kSwitchAccount, kSwitchAccountView>>(kSwitchAccount);
  registry.Register<PlainMediator<kAccountConfirm, kAccountConfirmView>>(kAccountConfirm);
  registry.Register<PlainMediator<kLogoutConfirm, kLogoutConfirmView>>(kLogoutConfirm);
  registry.Register<PlainMediator<kLinkAccount, kLinkAccountView>>(kLinkAccount);
  registry.Register<PlainMediator<kServerAssert, kServerAssertView>>(kServerAssert);
  registry.Register<PlainMediator<kPushNotiReward, kPushNotiRewardView>>(kPushNotiReward);
}
