// Registers the battle page's components (its widgets, both battle pages, the chapter windows' and the
// key window's controllers) and the mediators of the chapter list, chapter-unlocked, next-chapter and
// key windows. Called by RegisterScreensMain.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

void RegisterBattlePage(engine::ClassRegistry<WindowMediator>& windows);
// The currency bar's key button names its source to the key window; start-up installs it with the
// screens' links.
void InstallBattlePageLinks();
