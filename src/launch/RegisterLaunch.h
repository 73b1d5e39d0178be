// The scene's start-up components for the prefab loader (the application events, the local notifications,
// the launcher and the online services' start) and the start screens' windows, and the online services'
// links to the launcher. Called once at start-up, after the UI's own registrations.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine
struct Registries;

void RegisterLaunch(Registries& registries);
// OnlineLinks' launcher members (LauncherGame, BannedGame, SetUIDShow, StopTimeout, bInit).
void InstallLauncherLinks();
// The persistent holder and the per-battle registry on the scene's "HoldManager" and "ReleaseManager".
void AddHolders(engine::GameObject* scene);
