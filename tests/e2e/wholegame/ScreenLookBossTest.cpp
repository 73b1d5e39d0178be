// The bosses on the phones and the tablet the game is made for, at 720 x 1280, 1080 x 2400 and
// 1536 x 2048, each screen pictured at the device's own pixel size: chapters 1 and 2 cleared from a second
// start (Login, the chapter list, the toast of a picked skill, the level-up choice at level 10, each
// chapter's boss, the settlement), and every shipped boss in its room. A boss stands between its room's
// walls and faces the player in view; no text reaches past the screen's edge, loses lines or breaks a word.
// The pictures are kept with DORVELIN_KEEP_SHOTS set.
#include <gtest/gtest.h>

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
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/ScreenLookChecks.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;
using e2e::Mode;
using e2e::Rooms;
using namespace screen_look;

// A run to the bosses of the chapters' last rooms. Every room's monsters are struck down once they have
// dropped in and the hero keeps its health; a boss not yet pictured is left standing while the player
// comes to face it: once it has stood a second, the first frame in the next five seconds where it lies
// in view (a quarter of it may pass a side), below the top bar and clear of the joystick is pictured (else the last, with what is
// wrong). It is bigger than every monster met before it.
class BossRooms {
 public:
  std::vector<std::string> faults_;

 protected:
  BossRooms(Record& r, Player& player) : r_(r), player_(player) {
    // Facing a boss not yet pictured: up to it, as a player goes to see what the room holds.
    player_.onFight = [this](int64_t frame) {
      EntityBase* boss = StandingBoss();
      EntityHero* hero = BattleLogic::Self();
      if (boss == nullptr || hero == nullptr || bossShot_.count(BossPicture(boss)) != 0 || bossAt_ == 0 ||
          frame < bossAt_ + 60)
        return false;
      const engine::Vector3 d = boss->transform()->position() - hero->transform()->position();
      if (std::hypot(d.x, d.z) < 3.0f) player_.LetGo();
      else player_.Steer(d.x, d.z);
      return true;
    };
  }
  virtual ~BossRooms() = default;
  // The picture a boss is kept in.
  virtual std::string BossPicture(const EntityBase* boss) const = 0;

  // The room whose boss is looked at: the chapter's last.
  virtual int32_t BossRoomId() const {
    return LocalModelManager::Instance().ChapterStatModel().GetTotalStageOfChapter(Chapter());
  }
  // The boss of that room (other rooms may hold a boss-sized guard).
  EntityBase* StandingBoss() const {
    if (Rooms() == nullptr || Chapter() <= 0 || Rooms()->GetCurrentRoomID() != BossRoomId()) return nullptr;
    for (EntityBase* e : e2e::StandingEnemies())
      if (e->Type() == EntityType::Boss) return e;
    return nullptr;
  }
  static int32_t Chapter() {
    BattleModuleData* data = BattleLinks::Get().BattleData();
    return data != nullptr ? data->Level_CurrentChapter() : 0;
  }

  // The inner faces of the room's side walls across the screen (design pixels): the outer edges of its
  // first and last columns of floor; (0, 0) outside a room.
  static std::pair<float, float> SideWalls() {
    MapCreator* map = MapCreator::Current();
    engine::Camera* camera = engine::Camera::main();
    if (map == nullptr || camera == nullptr || !map->HasGrid() || map->GetGrids().width() < 2) return {0.0f, 0.0f};
    const int32_t cols = map->GetGrids().width();
    const engine::Vector3 first = map->GetWorldPosition(0, 0), last = map->GetWorldPosition(cols - 1, 0);
    const float half = std::fabs(last.x - first.x) / static_cast<float>(cols - 1) * 0.5f;
    const float left = camera->WorldToDesignPoint(engine::Vector3(std::min(first.x, last.x) - half, 0.0f, first.z)).x;
    const float right = camera->WorldToDesignPoint(engine::Vector3(std::max(first.x, last.x) + half, 0.0f, first.z)).x;
    return {left, right};
  }

  // Before a frame of a battle: the hero's health, the monsters struck down (a pictured boss too when
  // `strikeBoss`).
  void Battle(int64_t frame, bool strikeBoss) {
    if (Rooms() == nullptr || roomAt_ == 0) return;
    if (EntityHero* hero = BattleLogic::Self(); hero != nullptr && hero->m_EntityData != nullptr && !hero->GetIsDead())
      hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
    if (frame < roomAt_ + 60) return;
    if (EntityBase* boss = StandingBoss(); boss != nullptr && (!strikeBoss || bossShot_.count(BossPicture(boss)) == 0))
      return;
    for (EntityBase* e : e2e::StandingEnemies()) {
      if (e->Type() == EntityType::Boss) continue;
      monsterWidth_ = std::max(monsterWidth_, BodyRect(e).width);
    }
    e2e::StrikeDownEnemies();
  }

  // After a frame: the boss faced, pictured once.
  void Boss(int64_t frame) {
    EntityBase* boss = StandingBoss();
    if (boss == nullptr || bossShot_.count(BossPicture(boss)) != 0) return;
    if (bossAt_ == 0) bossAt_ = frame;
    if (frame < bossAt_ + 60) return;
    const std::string name = BossPicture(boss);
    const engine::Rect box = BodyRect(boss);
    const engine::Rect body = FigureRect(boss);
    std::vector<std::string> faults;
    const float h = static_cast<float>(engine::Screen::designHeight());
    if (body.width <= 0.0f) faults.push_back(name + ": the boss draws no body");
    // A boss may be big, but it stands in its room: its figure lies between the side walls (a phone
    // shows the room's width and a little of them), and passes neither the screen's top nor its bottom.
    if (body.yMin() < 0.0f || body.yMax() > h)
      faults.push_back(name + ": the boss " + RectText(body) + " is not wholly in view");
    const auto [wallLeft, wallRight] = SideWalls();
    if (wallRight > wallLeft && (body.xMin() < wallLeft - 2.0f || body.xMax() > wallRight + 2.0f))
      faults.push_back(name + ": the boss " + RectText(body) + " reaches into the side walls at " + std::to_string(wallLeft) +
                       " and " + std::to_string(wallRight));
    const engine::Rect bar = TopBar();
    if (bar.width > 0.0f && body.yMax() > bar.yMin())
      faults.push_back(name + ": the boss " + RectText(body) + " reaches under the top bar " + RectText(bar));
    engine::GameObject* joy = Mode() != nullptr ? Mode()->GetMoveJoy() : nullptr;
    const engine::Rect stick = ShownRect(joy);
    if (stick.width > 0.0f && stick.Overlaps(body))
      faults.push_back(name + ": the boss " + RectText(body) + " lies under the joystick " + RectText(stick));
    if (!faults.empty() && frame < bossAt_ + 360) return;
    bossAt_ = 0;
    player_.LetGo();
    bossShot_.insert(name);
    player_.Shot(frame, name);
    r_.Add(name + ": boss " + std::to_string(boss->ClassID) + " at " + RectText(body) + ", monsters up to " +
           std::to_string(static_cast<int>(monsterWidth_)) + " wide");
    if (box.width < monsterWidth_ * 1.25f)
      faults.push_back(name + ": the boss is " + std::to_string(static_cast<int>(box.width)) + " wide, a monster " +
                       std::to_string(static_cast<int>(monsterWidth_)));
    faults_.insert(faults_.end(), faults.begin(), faults.end());
  }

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
  ClearedRun(Record& r, Player& player) : BossRooms(r, player) {
    player_.recklessAfterChoice = false;
    player_.playAgain = true;
    player_.startFromHome = [this](int64_t frame) { return ChapterList(frame); };
    player_.onRoom = [this](int64_t frame) { OnRoom(frame); };
  }

  void BeforeFrame(int64_t frame) {
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    // The home screen's guides would take the taps meant for the chapter list and the battle button.
    if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
      save->mGuideData()->remove();
    if (!loginAt_ && !Panel("LoginUIPanel").empty()) {
      loginAt_ = frame;
      player_.Shot(frame + 3, "login.png");
    }
    Battle(frame, true);
  }
  void AfterFrame(int64_t frame) {
    Choice(frame);
    Boss(frame);
    Settlement(frame);
    const size_t seen = r_.trace.size();
    player_.AfterFrame(frame);
    RereadNewPictures(r_, seen, player_);
  }
  bool Finished() const { return settled_ >= 2; }

 private:
  // On the home screen: the chapter list opened from the battle page, pictured, closed; then the battle.
  bool ChapterList(int64_t frame) {
    const std::string list = Panel("StageListUIPanel");
    // A guide's overlay over the home screen takes every tap: the control it points at first.
    if (list.empty() && frame % 40 == 20)
      for (GuideOneCtrl* overlay : engine::Object::FindObjectsOfType<GuideOneCtrl>())
        if (engine::RectTransform* target = overlay->target.get(); target != nullptr && target->gameObject()->activeInHierarchy()) {
          r_.Add("follows the home screen's guide");
          player_.Tap(e2e::LookPath(target));
          return false;
        }
    // A guide ends on another page of the home screen: back to the battle page by its tab.
    MainModuleMediator* home = MainModuleMediator::Current();
    const auto& battleTab = MainModuleMediator::mPageDatas[MainModuleMediator::kStartPage];
    if (list.empty() && home != nullptr && home->currentPage != MainModuleMediator::kStartPage && battleTab &&
        battleTab->buttonrect) {
      if (frame % 40 == 0) player_.Tap(e2e::LookPath(battleTab->buttonrect.get()));
      return false;
    }
    if (!listClosed_) {
      if (list.empty()) {
        if (listAt_ > 0) listClosed_ = true;
        else if (frame % 40 == 0)
          for (MainUIPageBattlePlusCtrl* page : engine::Object::FindObjectsOfType<MainUIPageBattlePlusCtrl>())
            if (page->btnChooseMap && page->btnChooseMap->gameObject()->activeInHierarchy())
              player_.Tap(e2e::LookPath(page->btnChooseMap->transform()));
        return false;
      }
      if (listAt_ == 0) {
        listAt_ = frame;
        player_.Shot(frame + 60, "chapters.png");
        r_.Add("chapter list opened");
      }
      if (frame >= listAt_ + 90 && frame % 20 == 0) player_.Tap(FindActive(list, "Button_Close"));
      return false;
    }
    const std::string play = FindActive(kUiRoot + std::string("/Main/MainUIPanel"), "btnStart");
    if (play.empty() || !player_.Tap(play)) return false;
    r_.Add("pressed the battle button");
    return true;
  }

  void OnRoom(int64_t frame) {
    roomAt_ = frame;
    if (Rooms() != nullptr && Rooms()->GetCurrentRoomID() <= 1) lastNamed_ = 0;
    EntityHero* hero = BattleLogic::Self();
    if (hero == nullptr || hero->m_EntityData == nullptr || hero->m_EntityData->GetLevel() >= 10) return;
    const ProgressAniManager* exp = hero->m_EntityData->exp_data.get();
    const float need = exp != nullptr ? (exp->getcurrentmax() - exp->currentvalue) / 100.0f : 0.0f;
    if (need > 0.0f) hero->m_EntityData->AddExp(need + 1.0f);
  }

  // Every choice once its reels have stopped: no skill offered twice, the level it names its own.
  void Choice(int64_t frame) {
    const std::string panel = Panel("ChooseSkillUIPanel");
    if (panel.empty()) {
      // The first skill picked: its toast pictured once it has faded in, over the room played on.
      if (choiceOpen_ && !pickedShot_) {
        pickedShot_ = true;
        player_.Shot(frame + 30, "picked.png");
      }
      choiceOpen_ = false;
      return;
    }
    if (Active(panel + "/offset/cantclick")) {
      choiceOpen_ = false;
      return;
    }
    if (choiceOpen_) return;
    choiceOpen_ = true;
    ChooseSkillUICtrl* ctrl = nullptr;
    for (ChooseSkillUICtrl* c : engine::Object::FindObjectsOfType<ChooseSkillUICtrl>())
      if (c->gameObject()->activeInHierarchy()) ctrl = c;
    if (ctrl == nullptr) return;
    EntityHero* hero = BattleLogic::Self();
    const int32_t level = hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->GetLevel() : 0;
    std::string ids;
    for (int32_t id : ctrl->finalSkillSet) ids += std::to_string(id) + " ";
    const std::string said = ctrl->Text_Level ? ctrl->Text_Level->text() : "";
    r_.Add("choice at level " + std::to_string(level) + ": " + ids + "\"" + said + "\"");
    const std::set<int32_t> distinct(ctrl->finalSkillSet.begin(), ctrl->finalSkillSet.end());
    if (distinct.size() != ctrl->finalSkillSet.size()) faults_.push_back("repeated skills at level " + std::to_string(level) + ": " + ids);
    // A gain of several levels opens one choice per level, each naming the level it was earned at: never
    // the same level twice, never beyond the hero's.
    const int64_t named = NumberIn(said);
    if (named >= 0 && (named <= lastNamed_ || named > level))
      faults_.push_back("the choice says \"" + said + "\" after level " + std::to_string(lastNamed_) + ", at level " +
                        std::to_string(level));
    if (named >= 0) lastNamed_ = named;
    if (level >= 10 && !lateChoice_) {
      lateChoice_ = true;
      r_.Set("choice10.offered", static_cast<int64_t>(ctrl->finalSkillSet.size()));
      player_.Shot(frame, "choice10.png");
    }
  }

  // The game-over window of a cleared chapter, once it can be closed: pictured, and titled as a clear.
  void Settlement(int64_t frame) {
    const std::string panel = Panel("GameOverUI");
    if (panel.empty() || FindActive(panel, "Button_Close").empty()) {
      settlementOpen_ = false;
      return;
    }
    if (settlementOpen_) return;
    settlementOpen_ = true;
    ++settled_;
    const std::string title = Text(FindActive(panel, "Image_Title") + "/Text");
    r_.Set("settlement" + std::to_string(settled_) + ".title", title);
    r_.Set("settlement" + std::to_string(settled_) + ".layer", r_.Get("run.layer"));
    player_.Shot(frame + 20, "settlement" + std::to_string(settled_) + ".png");
  }

  std::string BossPicture(const EntityBase*) const override { return "boss" + std::to_string(Chapter()) + ".png"; }

  int64_t loginAt_ = 0, listAt_ = 0;
  bool listClosed_ = false, choiceOpen_ = false, lateChoice_ = false, settlementOpen_ = false, pickedShot_ = false;
  int32_t settled_ = 0;
  int64_t lastNamed_ = 0;  // the level the last choice named (a new battle starts again from 1)
};

class ClearedLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("cleared-look"); }
};

TEST_F(ClearedLookTest, TheScreensOfTwoClearedChaptersFitEveryDeviceAndShowTheirBosses) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    // Each device starts from a new player's second start.
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    ASSERT_NO_FATAL_FAILURE(PastTheIntro());
    const std::string out = File("cleared-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        Player player(r, shot);
        ClearedRun run(r, player);
        RunOptions options{Data(), 60 * 60 * 30};
        options.width = width;
        options.height = height;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              run.BeforeFrame(frame);
              player.Tick(frame);
              return false;
            },
            [&](int64_t frame) {
              run.AfterFrame(frame);
              return run.Finished() && r.Has("shot settlement2.png");
            });
        r.Set("test.code", code);
        r.Set("test.unreadable", Joined(player.unreadable));
        r.Set("test.over_windows", Joined(player.overWindows));
        r.Set("test.faults", Joined(run.faults_));
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"login.png", "chapters.png", "picked.png", "choice10.png", "boss1.png", "settlement1.png",
                               "boss2.png", "settlement2.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen << " was not reached";
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) << screen;
    }
    EXPECT_EQ(r.Int("choice10.offered"), 3);
    for (const char* settlement : {"settlement1", "settlement2"}) {
      EXPECT_NE(r.Get(std::string(settlement) + ".title"), "Run over") << settlement;
      EXPECT_FALSE(r.Get(std::string(settlement) + ".title").empty()) << settlement;
    }
    EXPECT_EQ(r.Get("test.faults"), "");
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

// Every boss the first two chapters ship, in turn: a battle of its chapter whose last room draws the
// boss's map (the room's other maps count as met), the boss faced and pictured, the battle left from the
// pause window; the home screen then starts the next boss's battle, its chapter chosen as by a player
// who has come that far.
class BossGallery : public BossRooms {
 public:
  struct Case {
    int32_t chapter, boss;
    std::string map;
  };
  BossGallery(Record& r, Player& player, std::vector<Case> cases) : BossRooms(r, player), cases_(std::move(cases)) {
    player_.recklessAfterChoice = false;
    player_.playAgain = true;
    player_.leaveAtPause = true;
    player_.onRoom = [this](int64_t frame) { OnRoom(frame); };
  }
  void BeforeFrame(int64_t frame) {
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
      save->mGuideData()->remove();
    // At home: the next boss's chapter chosen (again each frame: the home screen moves the choice to a
    // chapter just unlocked), and the keys a battle costs.
    if (next_ < cases_.size() && WindowUI::IsWindowOpened(WindowID::WindowID_Main) &&
        !WindowUI::IsWindowOpened(WindowID::WindowID_Battle) && !WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad)) {
      const int32_t chapter = cases_[next_].chapter;
      LocalSave* save = LocalSave::Instance();
      if (save->Stage_GetCurrentChapter() < chapter) save->Stage_SetStage(chapter);
      if (HoldManager* hold = GameLogic::Hold(); hold != nullptr && hold->BattleData()->Level_CurrentChapter() != chapter)
        hold->BattleData()->Level_CurrentChapter(chapter);
      if (save->GetKey() < 5) save->UserInfo_SetKey(20);
    }
    if (frame == leaveAt_) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Battle(frame, false);
  }
  void AfterFrame(int64_t frame) {
    const size_t pictured = bossShot_.size();
    Boss(frame);
    if (bossShot_.size() != pictured) {
      if (!r_.Has("boss" + std::to_string(cases_[next_].boss) + ".png: boss"))
        faults_.push_back("the battle for boss " + std::to_string(cases_[next_].boss) + " met another");
      ++next_;
      leaveAt_ = frame + 30;
    }
    const size_t seen = r_.trace.size();
    player_.AfterFrame(frame);
    RereadNewPictures(r_, seen, player_);
  }
  bool Finished() const { return next_ >= cases_.size() && frame_ > leaveAt_; }
  void Tick(int64_t frame) { frame_ = frame; }

 private:
  std::string BossPicture(const EntityBase* boss) const override { return "boss" + std::to_string(boss->ClassID) + ".png"; }
  int32_t BossRoomId() const override { return bossRoom_; }
  void OnRoom(int64_t frame) {
    roomAt_ = frame;
    if (Rooms() == nullptr || next_ >= cases_.size() || Rooms()->GetCurrentRoomID() != 0) return;
    const Case& c = cases_[next_];
    const ChapterModel& chapters = LocalModelManager::Instance().ChapterModel();
    bossRoom_ = -1;
    for (int32_t room = 1; room <= chapters.GetTotalStage(c.chapter); ++room) {
      const std::vector<std::string> maps = chapters.GetChapter_RoomIds(c.chapter, room, 1);
      if (std::find(maps.begin(), maps.end(), c.map) == maps.end()) continue;
      bossRoom_ = room;
      for (const std::string& id : maps)
        if (id != c.map) Rooms()->AddUsedTmx(id);
    }
    r_.Add("battle for boss " + std::to_string(c.boss) + " in chapter " + std::to_string(Chapter()));
  }

  std::vector<Case> cases_;
  size_t next_ = 0;
  int32_t bossRoom_ = -1;  // the room whose map is the boss's
  int64_t leaveAt_ = -1, frame_ = 0;
};

// The bosses of chapters 1 and 2: 5001 and 5003-5011 on chapter 1's boss maps Level_B_1_0005 and
// Level_B_1_1002..1010, 5002 and 5012-5020 on chapter 2's Level_B_2_1001..1010.
std::vector<BossGallery::Case> ShippedBosses() {
  std::vector<BossGallery::Case> cases = {{1, 5001, "Level_B_1_0005"}};
  auto map = [](int32_t chapter, int32_t variant) {
    return "Level_B_" + std::to_string(chapter) + "_10" + (variant < 10 ? "0" : "") + std::to_string(variant);
  };
  for (int32_t boss = 5003; boss <= 5011; ++boss) cases.push_back({1, boss, map(1, boss - 5003 + 2)});
  cases.push_back({2, 5002, map(2, 1)});
  for (int32_t boss = 5012; boss <= 5020; ++boss) cases.push_back({2, boss, map(2, boss - 5012 + 2)});
  return cases;
}

class BossLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("boss-look"); }
};

TEST_F(BossLookTest, EveryShippedBossFacesThePlayerOnEveryDevice) {
  const std::vector<BossGallery::Case> bosses = ShippedBosses();
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    ASSERT_NO_FATAL_FAILURE(PastTheIntro());
    const std::string out = File("bosses-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        Player player(r, shot);
        BossGallery run(r, player, bosses);
        RunOptions options{Data(), 60 * 60 * 120};
        options.width = width;
        options.height = height;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              run.Tick(frame);
              run.BeforeFrame(frame);
              player.Tick(frame);
              return run.Finished();
            },
            [&](int64_t frame) {
              run.AfterFrame(frame);
              return false;
            });
        r.Set("test.code", code);
        r.Set("test.unreadable", Joined(player.unreadable));
        r.Set("test.over_windows", Joined(player.overWindows));
        r.Set("test.faults", Joined(run.faults_));
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const BossGallery::Case& c : bosses) {
      const std::string screen = "boss" + std::to_string(c.boss) + ".png";
      EXPECT_TRUE(r.Has("shot " + screen)) << screen << " was not reached";
    }
    EXPECT_EQ(r.Get("test.faults"), "");
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

}  // namespace
