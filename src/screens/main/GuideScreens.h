// The tutorial's window (10), its view components (the overlay, the floor arrow, the no-mask marker)
// and its answers to the links of the libraries below: the save's guide triggers and free-chest overlay,
// the battle run's room step and tutorial analytics, and the back key's first-battle test.
#pragma once
#include <functional>

class GuideManager;

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

// Called by RegisterScreensMain.
void RegisterGuideScreens(engine::ClassRegistry<WindowMediator>& windows);
// guide: the app's tutorial (HoldManager.Guide); none while no holder exists.
void InstallGuideLinks(std::function<GuideManager*()> guide);
