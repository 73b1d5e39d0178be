#include "engine/scene/GameObject.h"
#include "src/screens/main/GuideScreens.h"
#include "src/hub/GameLinks.h"

#include "engine/base/Files.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/CompositeFormat.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/Links.h"
#include "src/hub/BattleStarts.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/hub/RunHubLinks.h"
#include "src/online/OnlineLinks.h"
#include "src/screens/battle/HPChanger.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/save/SaveSettings.h"
#include "src/save/SaveStartCheck.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/TowerModels.h"
#include "src/tables/TableLoadReport.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"

namespace {

// The holder's language service; none before the holder exists.
LanguageManager* Texts() {
  HoldManager* hold = GameLogic::Hold();
  return hold ? hold->Language() : nullptr;
}

void PlayHolderSound(int32_t soundId) {
  if (HoldManager* hold = GameLogic::Hold()) {
    if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(soundId);
  }
}

// The map style of the running battle's room: the chapter's style of the room, the tower's style
// sequence, the daily run's style text; "0101" outside a battle and for the other modes.
std::string BattleStylePrefix() {
  ReleaseManager* release = GameLogic::Release();
  HoldManager* hold = GameLogic::Hold();
  if (release == nullptr || release->Mode() == nullptr || release->Mode()->RoomGenerate == nullptr ||
      hold == nullptr || hold->BattleData() == nullptr) {
    return "0101";
  }
  const int32_t room = release->Mode()->RoomGenerate->GetCurrentRoomID();
  switch (hold->BattleData()->GetMode()) {
    case GameMode::eChapter:
      return LocalModelManager::Instance().ChapterStatModel().GetStyleString(room);
    case GameMode::eTower: {
      // A floor without its tower row keeps the first style rather than a map that does not exist.
      const Tower* floor = hold->BattleData()->TowerData();
      if (floor == nullptr) return "0101";
      const FormatArg arg(floor->StyleSequence);
      std::string out;
      CompositeFormat::Append(out, "{0:D4}", &arg, 1);
      return out;
    }
    case GameMode::eDaily:
      return hold->BattleData()->GetDailyStyleString();
    default:
      return "0101";
  }
}

}  // namespace

// --- GameLogic: the floating numbers, the holder's pool and sound player, the battle starts ---
void InstallGameLogicLinks() {
  BattleLinks& battle = BattleLinks::Get();
  battle.CreateHPChanger = [](EntityBase* to, const HitStruct& hs) {
    // The pool's key made once: every hit shows a number.
    static const std::string kHPChanger = "Game/UI/HPChanger";
    if (engine::GameObject* o = BattleLogic::EffectGet(kHPChanger)) {
      GameTools::SetParentNormal(o->transform(), GameNode::m_HP());
      HPChanger* changer = o->GetComponent<HPChanger>();
      if (changer == nullptr) changer = o->AddComponent<HPChanger>();
      changer->Init(to, hs);
    }
  };
  battle.HoldGet = [](const std::string& key) -> engine::GameObject* {
    HoldManager* hold = GameLogic::Hold();
    return hold ? hold->Pool()->Get(key) : nullptr;
  };
  battle.HoldCache = [](engine::GameObject* o) {
    if (HoldManager* hold = GameLogic::Hold()) hold->Pool()->Cache(o);
  };
  battle.Sound = []() -> SoundManager* {
    HoldManager* hold = GameLogic::Hold();
    return hold != nullptr ? hold->Sound() : nullptr;
  };
  battle.PlayBattle_Main = &BattleStarts::PlayBattle_Main;
  battle.PlayBattle_Tower = &BattleStarts::PlayBattle_Tower;
  battle.PlayBattle_Daily = &BattleStarts::PlayBattle_Daily;
  battle.PlayBattle_TestHero = &BattleStarts::PlayBattle_TestHero;
}
// --- end GameLogic ---

namespace {

void InstallUiAnswers() {
  UiLinks& ui = UiLinks::Get();
  ui.PlaySound = PlayHolderSound;
  ui.GetLanguageByTIDArgs = [](const std::string& tid, const FormatArg* args, size_t count) {
    LanguageManager* language = Texts();
    return language ? language->GetLanguageByTIDArgs(tid, args, count) : tid;
  };
  ui.TextsStamp = [] {
    LanguageManager* language = Texts();
    return language ? language->TextsStamp() : uint64_t{0};
  };
  ui.TextOfRow = [](const Language& row) {
    LanguageManager* language = Texts();
    return language ? language->GetString(row) : std::string();
  };
  ui.GetSkillName = [](int32_t skillId) {
    LanguageManager* language = Texts();
    return language ? language->GetSkillName(skillId) : std::to_string(skillId);
  };
  ui.GetSkillContent = [](int32_t skillId) {
    LanguageManager* language = Texts();
    return language ? language->GetSkillContent(skillId) : std::string();
  };
  ui.EffectGet = [](const std::string& key) { return BattleLogic::EffectGet(key); };
  ui.EffectCache = [](engine::GameObject* o) { BattleLogic::EffectCache(o); };
  ui.BattleStylePrefix = BattleStylePrefix;
  ui.GetGameState = [] {
    ReleaseManager* release = GameLogic::Release();
    return release ? static_cast<int32_t>(release->Game()->GetGameState()) : 0;
  };
  ui.SetGameState = [](int32_t state) {
    if (ReleaseManager* release = GameLogic::Release()) {
      release->Game()->SetGameState(static_cast<GameManager::GameState>(state));
    }
  };
}

}  // namespace

void InstallHubLinks() {
  CoreLinks::Get().GetLanguageByTIDArgs = [](const std::string& tid, const FormatArg* args, size_t count) {
    LanguageManager* language = Texts();
    return language ? language->GetLanguageByTIDArgs(tid, args, count) : CoreLinks().GetLanguageByTIDArgs(tid, args, count);
  };
  TableLinks::Get().GetLanguageByTID = [](const std::string& tid) {
    LanguageManager* language = Texts();
    return language ? language->GetLanguageByTID(tid) : std::string();
  };
  SaveLinks::Get().PlaySound = PlayHolderSound;
  SaveLinks::Get().ShowLevelUpPopup = [](int32_t exp) { LevelUpPopupProxy::ShowPopup(exp); };
  InstallGameLogicLinks();
  // The sound manager stores itself in the holder
  BattleLinks::Get().StoreSound = [](SoundManager* sound) {
    if (HoldManager* hold = GameLogic::Hold()) hold->SetSound(sound);
  };
  InstallRunHubLinks();
  InstallUiAnswers();
  // The save's, the battle run's and the back key's links to the holder's tutorial
  InstallGuideLinks([] { return GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr; });
}

void InstallGameLinks() {
  InstallEngineLinks();
  InstallOnlineLinks();
  LocalSave::InstallTableLinks();
  InstallUiLinks();
  InstallBattleLinks();
  InstallHubLinks();
  LogNeutralLinks("CoreLinks", CoreLinks::Get().NeutralLinks());
  LogNeutralLinks("TableLinks", TableLinks::Get().NeutralLinks());
  LogNeutralLinks("SaveLinks", SaveLinks::Get().NeutralLinks());
  LogNeutralLinks("UiLinks", UiLinks::Get().NeutralLinks());
  LogNeutralLinks("BattleLinks", BattleLinks::Get().NeutralLinks());
  LogNeutralLinks("OnlineLinks", OnlineLinks::Get().NeutralLinks());
}

std::string StartGameData() {
  InstallGameLinks();
  // Content without tables, a save that cannot be enciphered or a save folder that cannot be used stops the
  // start before anything is read: rather than play a session that would be lost, or set the player's files
  // aside as unreadable.
  if (std::string problem = TableLoadReport::CheckContentHoldsTables(engine::Paths::ContentDir()); !problem.empty()) {
    return problem;
  }
  if (!SaveSettings::CipherUsable()) {
    return "The save cannot be opened: content/settings/save.json is missing or lacks a usable EncryptKey, PrefsKey "
           "or PrefsIV. Reinstall the game; no save file was touched";
  }
  // The tables and the save are loaded by the launcher, once the account flow has settled.
  return SaveStartCheck::CheckFolder();
}
