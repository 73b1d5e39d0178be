// A player for the whole-game runs: the game's own start-up, run headless by the app host with a fixed
// seed, driven frame by frame through the real input as a person plays it. From the home screen it
// presses the battle button, walks the hero with joystick holds, lets it shoot by standing still (first
// walking round by the room's paths what stands in every line of fire; a careful one also keeps its
// distance from the monsters, steps out of the warning lines and bullets it sees, picks up the drops and
// walks the room's paths to the open door), takes the level-up choice (and
// the next one when a second level-up opens it before a frame of play), declines the revive, reads and
// closes the game-over screen and waits for the home screen (or presses play again on the first frame it
// shows, and finds its way to the battle button past a guide or another page when that press started
// nothing). Every window is reached by the path of what it shows and tapped at that object's centre. A
// stick that let go of its finger (something took the screen from it) is touched anew, as a thumb is put
// down again.
//
// Each test runs the game once in its own process (the start-up registers itself once per process); other
// runs of a test (a restart, a run killed on a screen) go to forked children, started before the test's own
// run, that write what they saw to a small file.
#pragma once


#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/e2e/ForkedGame.h"
#include "tests/e2e/Joystick.h"

class EntityBase;
class EntityHero;
class EntityManager;
class EventWindowCtrl;
class RoomGenerateBase;

namespace wholegame {

namespace fs = std::filesystem;

// Where the thumb rests on the joystick and how far a hold pushes it (design pixels).
using e2e::FindActive;
constexpr int32_t kTapFinger = 1;  // taps on windows; finger 0 is the joystick's
constexpr const char* kUiRoot = "Game/UIRoot";

// --- Looking at the screen ---


// The path of a window's panel below the UI root ("" while it is not shown).
inline std::string Panel(const std::string& name) { return FindActive(kUiRoot, name); }

inline std::string Text(const std::string& path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  if (o == nullptr || !o->activeInHierarchy()) return "";
  return engine::UiTestDriver::ReadText(path).value_or("");
}

inline bool Active(const std::string& path) {
  engine::GameObject* o = path.empty() ? nullptr : engine::GameObject::Find(path);
  return o != nullptr && o->activeInHierarchy();
}

// Where the current room's door stands; false while the room has none.
bool DoorPosition(engine::Vector3* at);


// --- What a run saw, kept as "key value" lines so that a forked child can hand it to the test ---

struct Record {
  std::vector<std::string> trace;              // one line per thing that happened, in order
  std::map<std::string, std::string> values;   // what the checks read afterwards

  void Add(const std::string& line) {
    engine::Log::Info("[wholegame] " + line);
    trace.push_back(line);
  }
  void Set(const std::string& key, const std::string& value) { values[key] = value; }
  void Set(const std::string& key, int64_t value) { values[key] = std::to_string(value); }
  std::string Get(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() ? it->second : "";
  }
  int64_t Int(const std::string& key, int64_t otherwise = -1) const {
    const std::string v = Get(key);
    return v.empty() ? otherwise : std::strtoll(v.c_str(), nullptr, 10);
  }
  bool Has(const std::string& part) const {
    for (const std::string& l : trace)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::string Text() const {
    std::string out;
    for (const std::string& l : trace) out += l + "\n";
    return out;
  }
  void Write(const std::string& file) const {
    std::ofstream out(file + ".part");
    for (const auto& [k, v] : values) out << "value " << k << "\t" << v << "\n";
    for (const std::string& l : trace) out << "trace " << l << "\n";
    out.close();
    fs::rename(file + ".part", file);
  }
  static Record Read(const std::string& file) {
    Record r;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("value ", 0) == 0) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) r.values[line.substr(6, tab - 6)] = line.substr(tab + 1);
      } else if (line.rfind("trace ", 0) == 0) {
        r.trace.push_back(line.substr(6));
      }
    }
    return r;
  }
};

// --- The save files ---
// (The files themselves, parsed, are read through SaveFiles.h.)

// What the files on disk hold now, under `prefix`.
void RecordFiles(Record& r, const std::string& prefix);

// True when every save file the game has changed is on disk.
// While a change is unwritten, a millisecond of wall time passes per ask: the writer's gaps between two
// writes of a file are wall time, and a headless run draws no frame and runs far faster than real time.
bool SaveWritten();

// The save as the player sees it now.
void RecordSave(Record& r, const std::string& prefix);

// --- Running the game ---

struct RunOptions {
  std::string dataDir;
  int64_t frames = 60 * 60 * 6;
  uint64_t seed = 5;
  // The device's pixel size (the frames and pictures are drawn at it); 0 x 0: the default phone, pictures
  // at the design size.
  int32_t width = 0, height = 0;
};

// One game in this process: `tick` before each frame, `after` once it has been stepped; true from
// either ends the run (the quit path runs: the save is written as a player leaving would).
int RunGame(const RunOptions& o, const std::function<bool(int64_t)>& tick,
            const std::function<bool(int64_t)>& after = nullptr);

using e2e::ForkedGame;

// Where the account stands after `gain` experience, by the account level table.
std::pair<int64_t, int64_t> AfterExp(int64_t level, int64_t exp, int64_t gain);

// True once `file` exists; false after `limit`, or at once when the child that would write it has ended.
inline bool WaitForFile(const std::string& file, std::chrono::seconds limit, ForkedGame* writer = nullptr) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(file)) return true;
    if (writer != nullptr && writer->Exited()) return fs::exists(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// --- The player ---

class Player : e2e::Joystick {
 public:
  enum class Phase { kHome, kWaitBattle, kFight, kWalk, kGameOver, kBackHome, kDone };

  Player(Record& record, std::function<std::string(const std::string&)> file)
      : r_(record), file_(std::move(file)) {}

  // Settings a test picks before the run.
  int32_t maxRooms = 0;               // stop (quit) after walking through this many doors; 0: play on
  bool stopAtGameOver = false;        // stay on the game-over screen (a test kills the game there)
  bool recklessAfterChoice = true;    // after the first level-up choice, walk into the monsters
  // A player that is not reckless plays as a careful person does: it keeps its distance from the
  // monsters, steps out of the warning lines and the bullets it sees coming, picks up the drops of a
  // cleared room and walks the room's paths to the open door. (A reckless one stands and shoots until
  // its choice, and heads for the door by sight: the runs that want a quick death stay as they were.)
  bool Careful() const { return !recklessAfterChoice && room_ != carelessRoom; }
  int32_t carelessRoom = -1;          // in this room the careful player stands and shoots, dodging nothing
  bool visitEncounters = false;       // a cleared room's encounter objects are walked into before the door
  // An encounter window open (its panel's name and path): true when the test answered it this frame,
  // false to let the player press its first choice.
  std::function<bool(const std::string&, const std::string&, int64_t)> onEncounter;
  bool leaveAtPause = false;          // the pause window's home button, confirmed, instead of continuing
  bool playAgain = false;             // home again: the battle button on the first frame home shows
  std::function<void(int64_t)> onRoom;         // a room entered (after its build)
  std::function<void(int64_t)> onWalk;         // each frame of the walk to an open door
  std::function<void(int64_t)> onGameOverShown;  // the game-over screen can be closed
  // A frame of a fight that the test steers itself (true: the player leaves the stick to Steer).
  std::function<bool(int64_t)> onFight;
  // The stick held toward a room direction (dx, dz), or let go: for a test that steers a fight.
  void Steer(float dx, float dz) { HoldToward(dx, dz); }
  void LetGo() { Release(); }
  // How the battle is started from the home screen (true once the start is pressed); none: the battle
  // button.
  std::function<bool(int64_t)> startFromHome;

  Phase phase() const { return phase_; }
  int32_t room() const { return room_; }
  bool Done() const { return phase_ == Phase::kDone && shots_.empty(); }
  bool OnGameOver() const { return phase_ == Phase::kGameOver && gameOverReady_; }

  // Before each frame.
  void Tick(int64_t frame);
  // After each frame: the pictures asked for.
  void AfterFrame(int64_t frame);
  void Shot(int64_t frame, const std::string& name) { shots_.emplace_back(frame, name); }
  // Whether AfterFrame(frame) takes a picture.
  bool ShotDue(int64_t frame) const;
  // The texts of the pictures taken that a player could not read whole ("picture: path: why").
  std::vector<std::string> unreadable;
  // The world's marks (HP bars, numbers, battle tips) drawn over a window's panel, and battle tips lying
  // on the level-up choice's cards ("picture: mark over panel").
  std::vector<std::string> overWindows;
  // A tap at the centre of the object at path, through the real input: down now, up before the next frame.
  // Lifts the finger a tap put down the frame before; true when there was one.
  bool LiftTap();
  bool Tap(const std::string& path);
  std::string playPath;

  // The login calendar opens at a start when a day is due: the day is claimed and its rewards closed.
  // True while the calendar or its rewards are open (this frame went to them).
  bool AnswerLoginCalendar();
 private:
  // The windows that come over the battle, whatever the phase. True when this frame was spent on one.
  bool Windows(int64_t frame);

  // An encounter window met in a room: after a look, its first choice (the skill, the pact, a spin,
  // the accept) or its way out, pressed again while the window stays.
  bool Encounter(int64_t frame);

  static bool UntouchedEncounter();
  // Whether one of the encounters' panels shows below the UI root. Asked every frame of a battle; while
  // the tree keeps its shape the last answer holds (a panel's name is given when it is made).
  bool EncounterShows();

  // An account level reached on the game-over screen: its window is tapped away once it can be.
  bool AccountLevelUp(int64_t frame);

  // The pause window (the back key or the pause button): back to the battle.
  bool Pause(int64_t frame);
  // The question whether to leave the battle (asked by the pause window's home button): yes.
  bool LeaveBattle();

  bool ChooseSkill(int64_t frame);
  // The level-up choice's panel ("" while it is not shown) and whether the blocker over its spinning
  // reels shows. Asked every frame the choice is open; while the tree keeps its shape the last answer
  // holds.
  struct ChoiceLook {
    bool valid = false;
    uint64_t shape = 0;
    std::string panel;
    bool blocked = false;
  };
  const ChoiceLook& LookAtChoice();
  bool PickSkill(const std::string& panel, const std::string& k, const std::string& name);

  bool Reborn(int64_t frame);

  bool Rate(int64_t frame);

  bool GameOver(int64_t frame);
  void BackHome(int64_t frame);
  // One step from the home screen toward a battle: the chest result window's close, the control a guide's
  // overlay points at, else the battle page's tab while another page shows, else the battle button.
  void HomeToBattle();
  static std::string PathOf(engine::Transform* t);
  // The home screen can be seen: its window is open and no loading cover hides it (one that has begun
  // to lift lets it show through).
  static bool HomeShows();
  // Whether the battle's stick follows finger 0 (true when there is no shown stick to hold). A hold
  // drags from its second frame on, and a drag of the finger the stick took starts it: a few frames
  // into a hold the stick is down, unless the finger went to something else.
  bool StickHasFinger() const;

  void Home(int64_t frame);

  void WaitBattle(int64_t frame);

  void EnterRoom(int64_t frame);

  void Fight(int64_t frame);

  void Walk(int64_t frame);
  // Along the room's grid path to a point (straight at it once in its cell).
  void WalkTo(const engine::Vector3& at, const engine::Vector3& to, int64_t frame);
  // Whether a component of this most-derived class is a T: answered once per class, so that a walk of
  // the scene casts only the components that are (most of a scene is other kinds). The classes are told
  // apart by their type records, kept in a small table by the record's address: a walk meets a few
  // dozen classes in turn (an object's transform, renderer, collider, ...), and a table slot is a load
  // where a map is a hash and a search. Two classes that share a slot only ask again.
  template <typename T>
  static T* As(engine::Component* c);
  // What searches of the whole scene (FindObjectsOfType) for each kind would find, each list in its
  // order, in one walk of the scene (depth first, children in order, below active objects only).
  // The current room's floor is passed by: its cells are most of a battle's objects (about 700 of
  // 950), and the game parents nothing under them, so it is walked once per floor to learn that it
  // holds none of the kinds and skipped from then on. The UI root and the room's goods (its stones,
  // walls, water and encounter stands, made from the goods templates, which hold no bullet or drop)
  // are passed by too: the kinds looked for are bullets and drops, which the game places in neither;
  // and a search for bullets passes the room's drops by (a debug build walks what is passed by anyway
  // and checks that).
  template <typename... T>
  static void FindInScene(std::vector<T*>&... lists);
  // Whether the object or an active one below it has a component of one of the kinds.
  template <typename... T>
  static bool HoldsAny(engine::GameObject* o);
  // The current room's floor once it is known to hold none of the kinds (inactive cells included),
  // else none. What is learnt is kept per floor object and kinds; a floor destroyed reads as gone.
  template <typename... T>
  static const engine::GameObject* InertFloor();
  // The nearest drop lying on the floor (not yet flying to the hero) that the hero has not given up on.
  // The floor is looked at every few frames, as the danger is (a scene-wide search each frame is most of
  // a headless frame's cost).
  bool NearestDrop(const engine::Vector3& at, engine::Vector3* drop, int64_t frame);

  // --- Seeing danger ---

  // A straight stretch that hurts whoever stands in it: a warning line laid before a shot, or the way
  // ahead of a monster's bullet.
  struct Lane {
    engine::Vector3 from, dir;  // dir a unit ground vector
    float length = 0, width = 0;
  };
  // The warning lines shown and the monsters' bullets in flight, looked at every few frames.
  void Look(EntityHero* hero);
  // How bad a spot is: inside a lane, or nearer a monster than the distance kept.
  float Danger(const engine::Vector3& p, EntityManager* registry) const;
  // A spot the hero cannot stand on: a wall, a stone, water, or outside the room's grid.
  static bool Blocked(const engine::Vector3& p);
  // Out of danger where the hero stands: the way (of sixteen) whose next steps are the safest, kept for
  // a few frames. False while the spot is safe (standing still, the hero shoots).
  bool Evade(EntityHero* hero, EntityManager* registry, int64_t frame);

  // Standing still shoots: walk at the nearest for a moment when no shot lands, else stand. When a wall,
  // a stone or a fence stands in every line of fire, walk round it by the room's paths first.
  void Approach(int64_t frame);
  // The first living monster the hero could hit from where it stands (no wall, stone or fence between).
  static EntityBase* InLineOfFire(EntityHero* hero, EntityManager* registry);
  // Along the room's grid path toward the nearest monster until some monster has stood in a line of fire
  // for a few frames (so that the shots clear the obstacle's corner), or the detour's time is up.
  void Detour(EntityHero* hero, EntityManager* registry, int64_t frame);
  void EndDetour();
  static std::string Coord(float v);

  // Never standing still, never shooting: into the nearest monster.
  void Charge();

  static int64_t EnemyHP(EntityManager* registry);
  static int32_t HeroLevel();
  static int64_t SkillCount();
  static std::string FindPlay();

  Record& r_;
  std::function<std::string(const std::string&)> file_;
  Phase phase_ = Phase::kHome;
  int32_t room_ = 0, roomsEntered_ = 0;
  RoomGenerateBase* lastRooms_ = nullptr;
  int64_t lastFrame_ = 0, waitFrom_ = 0, homeAt_ = 0, roomStart_ = 0, walkStart_ = 0, waitUntil_ = 0;
  bool pendingEnter_ = false, stuckReported_ = false, charging_ = false;
  int32_t sidestep_ = 0, approach_ = 0, idle_ = 0;
  // walking round what stands in the line of fire
  static constexpr int32_t kDetourFrames = 60 * 8, kClearFrames = 12, kPathEvery = 30;
  static constexpr float kWaypointReach = 0.3f;
  int32_t detour_ = 0, blocked_ = 0, clear_ = 0;
  // the drops and the door
  static constexpr int64_t kPickUpFrames = 60 * 8;
  bool pickingUp_ = false, straight_ = false;
  // danger: the distance kept from the monsters, the lanes' half widths, how far ahead a bullet is
  // feared (seconds), the probe step and how long a step out of danger is kept
  static constexpr float kKeep = 2.5f, kLineWidth = 1.0f, kBulletWidth = 0.9f, kBulletLookAhead = 0.6f, kStep = 1.0f;
  static constexpr int32_t kLookEvery = 3, kEvadeFrames = 8;
  // Levels below the UI root down to a window's view: layer, sub-layer, pop-up frame, view.
  static constexpr int32_t kWindowDepth = 4;
  std::vector<Lane> lanes_;
  int64_t nextLook_ = 0;
  std::vector<engine::Vector3> drops_;  // the drops on the floor at the last look
  int64_t nextDropLook_ = 0;
  int32_t evadeFor_ = 0;
  float evadeX_ = 0, evadeZ_ = 0;
  bool evadedOnce_ = false;
  int64_t pathAt_ = 0;
  std::vector<engine::Vector3> path_;
  const EventWindowCtrl* visiting_ = nullptr;
  float detourX_ = 0;
  int64_t lastHP_ = 0;
  engine::Vector3 lastPos_;
  // windows
  bool encounterLooked_ = false, encounterShows_ = false;
  uint64_t encounterShape_ = 0;  // the tree's shape when encounterShows_ was found
  ChoiceLook choiceLook_;
  int32_t choices_ = 0, choiceSeen_ = 0;
  int64_t choiceAt_ = 0;
  bool waitingClose_ = false, shotPending_ = false, firstShot_ = false;
  bool rebornSeen_ = false, rebornTapped_ = false;
  int64_t rebornAt_ = 0, rateAt_ = 0, pauseAt_ = 0, levelUpAt_ = 0, levelUpTap_ = 0, encounterAt_ = 0;
  bool rateTapped_ = false, resumeRefused_ = false, leaveTapped_ = false;
  int64_t refuseAgainAt_ = 0;  // the frame the resume dialog's refusal may be tapped again
  int64_t gameOverAt_ = 0, closeAt_ = 0, homeAgainAt_ = 0;
  bool gameOverReady_ = false, closeTapped_ = false, timedOut_ = false;
  int32_t holdFrames_ = 0;  // frames the joystick finger has been down
  // taps
  bool tapUp_ = false;
  engine::Vector2 tapAt_;
  std::vector<std::pair<int64_t, std::string>> shots_;
};

}  // namespace wholegame
