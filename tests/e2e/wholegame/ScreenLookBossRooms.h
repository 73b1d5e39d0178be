// The base of the bosses' screen-look runs (ScreenLookBossRuns.cpp, ScreenLookBossGallery.cpp): the
// chapters' last rooms, their bosses faced and pictured; and the cleared chapters' run.
#pragma once

#include <set>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/TextMesh.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/ProgressAniManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameNode.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/battle/ChooseSkillUICtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/StageListOneCtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ScreenLook.h"
#include "tests/e2e/wholegame/ScreenLookChecks.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace screen_look {

// The runs are written in the players' words.
using namespace wholegame;
using e2e::Mode;
using e2e::Rooms;

// A run to the bosses of the chapters' last rooms. Every room's monsters are struck down once they have
// dropped in and the hero keeps its health; a boss not yet pictured is left standing while the player
// comes to face it: once it has stood a second, the first frame in the next five seconds where it lies
// in view (a quarter of it may pass a side), below the top bar and clear of the joystick is pictured (else the last, with what is
// wrong). It is bigger than every monster met before it.
class BossRooms {
 public:
  std::vector<std::string> faults_;

 protected:
  BossRooms(Record& r, Player& player);
  virtual ~BossRooms() = default;
  // The picture a boss is kept in.
  virtual std::string BossPicture(const EntityBase* boss) const = 0;

  // The room whose boss is looked at: the chapter's last.
  virtual int32_t BossRoomId() const;
  // The boss of that room (other rooms may hold a boss-sized guard).
  EntityBase* StandingBoss() const;
  static int32_t Chapter();

  // The inner faces of the room's side walls across the screen (design pixels): the outer edges of its
  // first and last columns of floor; (0, 0) outside a room.
  static std::pair<float, float> SideWalls();

  // Before a frame of a battle: the hero's health, the monsters struck down (a pictured boss too when
  // `strikeBoss`).
  void Battle(int64_t frame, bool strikeBoss);

  // After a frame: the boss faced, pictured once.
  void Boss(int64_t frame);

  Record& r_;
  Player& player_;
  int64_t roomAt_ = 0, bossAt_ = 0;
  std::set<std::string> bossShot_;
  float monsterWidth_ = 0.0f;
};

// What a player who cleared chapters 1 and 2 saw on the way: the Login screen of a later start, the
// chapter list, every level-up choice, each chapter's boss in its room, the settlement of the cleared
// chapter. The rooms' monsters are struck down once they have dropped in (the boss once pictured), the
// hero keeps its health, and a room entered below level 10 brings one level, as a longer run would.
class ClearedRun : public BossRooms {
 public:
  ClearedRun(Record& r, Player& player);

  void BeforeFrame(int64_t frame);
  void AfterFrame(int64_t frame);
  bool Finished() const { return settled_ >= 2; }

 private:
  // On the home screen: the chapter list opened from the battle page, pictured, closed; then the battle.
  bool ChapterList(int64_t frame);

  void OnRoom(int64_t frame);

  // Every choice once its reels have stopped: no skill offered twice, the level it names its own.
  void Choice(int64_t frame);

  // The game-over window of a cleared chapter, once it can be closed: pictured, and titled as a clear.
  void Settlement(int64_t frame);

  std::string BossPicture(const EntityBase*) const override { return "boss" + std::to_string(Chapter()) + ".png"; }

  int64_t loginAt_ = 0, listAt_ = 0;
  bool listClosed_ = false, choiceOpen_ = false, lateChoice_ = false, settlementOpen_ = false, pickedShot_ = false;
  int32_t settled_ = 0;
  int64_t lastNamed_ = 0;  // the level the last choice named (a new battle starts again from 1)
};

}  // namespace screen_look
