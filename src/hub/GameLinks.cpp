#include "src/hub/GameLinks.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/entity/SoundManager.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Links.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/online/OnlineLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/ui/UiLinks.h"

namespace {

// The holder's language service; none before the holder exists.
LanguageManager* Texts() {
  HoldManager* hold = GameLogic::Hold();
  return hold ? hold->Language() : nullptr;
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
  SaveLinks::Get().PlaySound = [](int32_t soundId) {
    if (HoldManager* hold = GameLogic::Hold()) {
      if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(soundId);
    }
  };
}

void InstallGameLinks() {
  InstallOnlineLinks();
  LocalSave::InstallTableLinks();
  InstallUiLinks();
  InstallBattleLinks();
  InstallHubLinks();
  LogNeutralLinks("CoreLinks", CoreLinks::Get().NeutralLinks());
  LogNeutralLinks("TableLinks", TableLinks::Get().NeutralLinks());
  LogNeutralLinks("SaveLinks", SaveLinks::Get().NeutralLinks());
}

void StartGameData() {
  InstallGameLinks();
  LocalModelManager::Instance().Init();
  LocalSave::Instance();
}
