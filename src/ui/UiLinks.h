// The UI's calls into the libraries above it (the holder's sounds and texts, the battle's pools and its
// style), each holding its neutral answer until the hub's InstallHubLinks fills it; and InstallUiLinks,
// which hands the window system's and the widgets' answers to the links of the libraries below.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"

class FormatArg;
struct Language;
namespace engine {
class GameObject;
}

struct UiLinks {
  // SoundManager.PlaySoundByID of the holder's sound service. Neutral: silence.
  std::function<void(int32_t soundId)> PlaySound = [](int32_t) {};
  // LanguageManager.GetLanguageByTIDArgs. Neutral: the id itself (a bare scene has no language yet).
  std::function<std::string(const std::string& tid, const FormatArg* args, size_t count)> GetLanguageByTIDArgs =
      [](const std::string& tid, const FormatArg*, size_t) { return tid; };
  // LanguageManager.TextsStamp: changes whenever a text id may give other words. Neutral: 0 (the ids stay).
  std::function<uint64_t()> TextsStamp = [] { return uint64_t{0}; };
  // LanguageManager.GetString: a text row as the current language writes it. Neutral: empty (no language).
  std::function<std::string(const Language& row)> TextOfRow = [](const Language&) { return std::string(); };
  // LanguageManager.GetSkillName / GetSkillContent. Neutral: the id as the name, no content.
  std::function<std::string(int32_t skillId)> GetSkillName = [](int32_t skillId) { return std::to_string(skillId); };
  std::function<std::string(int32_t skillId)> GetSkillContent = [](int32_t) { return std::string(); };
  // GameLogic.EffectGet from the battle's effect pool. Neutral: none (the caller makes a fresh copy).
  std::function<engine::GameObject*(const std::string& key)> EffectGet = [](const std::string&) {
    return static_cast<engine::GameObject*>(nullptr);
  };
  // GameLogic.EffectCache back to the battle's pools. Neutral: the object is destroyed.
  std::function<void(engine::GameObject* o)> EffectCache = NoEffectPool;
  // The map-style prefix of the running battle's room (chapter, tower or daily style). Neutral: "0101".
  std::function<std::string()> BattleStylePrefix = [] { return std::string("0101"); };

  // The running battle's game-manager state (0 out of battle, 1 in battle). Neutral: 0.
  std::function<int32_t()> GetGameState = [] { return 0; };
  // GameManager.SetGameState, which itself closes the windows of the other state. Neutral: nothing.
  std::function<void(int32_t state)> SetGameState = [](int32_t) {};
  // KeyBuyUICtrl.mSource: who opens the key purchase next (1 the currency bar). Neutral: nothing kept.
  std::function<void(int32_t source)> SetKeyBuySource = [](int32_t) {};
  // BoxOpenGetCtrl.Init of the chest screens' all-rewards panel: plays the list in the panel, then done.
  // Neutral: done at once.
  std::function<void(engine::GameObject* panel, const std::vector<DropModel::DropData>& list,
                     std::function<void()> done)>
      BoxOpenGetInit = [](engine::GameObject*, const std::vector<DropModel::DropData>&, std::function<void()> done) {
        if (done) done();
      };
  // The tutorial's first-battle guide is running (the back key then does nothing). Neutral: false.
  std::function<bool()> BattleNeedGuide = [] { return false; };

  static UiLinks& Get();
  static void Reset();  // out of line: assigning every link is much code, built once
  std::vector<std::string> NeutralLinks() const;

 private:
  static void NoEffectPool(engine::GameObject* o);
};

// The window system's and widgets' answers to the kit's and the save's links.
void InstallUiLinks();
