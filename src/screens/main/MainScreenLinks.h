// The home screen's ways to the services above the screens: the tutorial held by the service holder, the
// app's only-Main moment, the menu music, the account-level bar of the battle-page widgets and the
// language manager. Each holds
// its neutral answer until start-up hands the real one in through RegisterMainScreens.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"

class GuideManager;
namespace engine {
class GameObject;
class Sequence;
}  // namespace engine

struct MainScreenLinks {
  // HoldManager.Guide. Neutral: none (every guide counts as idle).
  std::function<GuideManager*()> Guide = [] { return static_cast<GuideManager*>(nullptr); };
  // ApplicationEvent.OnOnlyMain. Neutral: none (the moment never comes).
  engine::Event<>* OnOnlyMain = nullptr;
  // SoundManager.PlayBackgroundMusic of the menu track. Neutral: silence.
  std::function<void()> PlayMenuMusic = [] {};
  // The account-level bar (MainUIBattleLevelCtrl) on a widget object: UpdateLevel, and AddExpAnimation
  // appending to a sequence and answering its length. Neutral: reported, no animation, nothing written.
  std::function<void(engine::GameObject* bar)> LevelBarUpdateLevel = [](engine::GameObject*) {};
  std::function<float(engine::GameObject* bar, int32_t addexp, engine::Sequence* parent)> LevelBarAddExpAnimation =
      NoLevelBar;
  // LanguageManager.languagedic: the language codes with their own names, in the language window's
  // order. Neutral: English alone.
  std::function<const std::vector<std::pair<std::string, std::string>>&()> LanguageList = EnglishOnly;
  // LanguageManager.GetLanguageString: the current language's code. Neutral: "EN".
  std::function<std::string()> CurrentLanguage = [] { return std::string("EN"); };
  // LanguageManager.ChangeLanguage(code): stores the choice and sends "PUB_LANGUAGE_UPDATE". Neutral: nothing.
  std::function<void(const std::string& code)> ChangeLanguage = [](const std::string&) {};

  static MainScreenLinks& Get();
  static void Reset();  // out of line: assigning every link is much code, built once

 private:
  static float NoLevelBar(engine::GameObject* bar, int32_t addexp, engine::Sequence* parent);
  static const std::vector<std::pair<std::string, std::string>>& EnglishOnly();
};

// Start-up hands in the home screen's links once the game's links are installed.
void InstallMainScreenLinks(MainScreenLinks links);
