#include "src/battle/BattleLinks.h"

#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RunInstall.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Links.h"
#include "src/tables/TableLinks.h"

BattleLinks& BattleLinks::Get() {
  static BattleLinks links;
  return links;
}

std::vector<std::string> BattleLinks::NeutralLinks() const {
  const BattleLinks fresh;
  std::vector<std::string> neutral;
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CreateHPChanger);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HoldGet);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HoldCache);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Sound);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Main);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Tower);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Daily);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_TestHero);
  return neutral;
}

void InstallBattleLinks() {
  TableLinks::Get().ExcuteAttributes = [](EntityBase& entity, const std::string& name, int64_t value) {
    if (entity.m_EntityData != nullptr) entity.m_EntityData->ExcuteAttributes(name, value);
  };
  CoreLinks::Get().Entity_AliveTime = [](EntityBase* entity) { return entity->AliveTime; };
  InstallRunLinks();
  CoreLinks::Get().RoomRunning = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->Game()->roomState == RoomState::Runing;
  };
}
