// What the player-account client's files share: its backend calls, the reading of their answers and what
// a flow shows when it ends. For PlayFabManager's .cpp files only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "src/online/BackendClient.h"

namespace playfab_calls {

// The windows the account flows close (WindowID_SwitchAccount, WindowID_LinkAccount).
constexpr int32_t kWindowSwitchAccount = 87;
constexpr int32_t kWindowLinkAccount = 105;

// The string field of an object; "" when it is missing or no string.
std::string Text(const engine::Json& object, const char* name);
// The launcher goes on into the game.
void Start(const std::string& reason);
void Tip(const char* textId);
void Close(int32_t windowId);
void Post(const std::string& route, const engine::Json& body, BackendClient::OnResult onResult,
          BackendClient::OnError onError);
void LogError(const std::string& what, const BackendClient::Error& error);
// This install's identity, the body of its log-in and its link.
engine::Json InstallBody();

}  // namespace playfab_calls
