// The bosses' screen-look runs' base: the boss room found, the hero kept alive, the boss faced and pictured.
#include "tests/e2e/wholegame/ScreenLookBossRooms.h"

namespace screen_look {

// The hook captures this object, so the player must not call it once the run is destroyed. Boss()
// starts the bossAt_ clock that the hook waits on.
BossRooms::BossRooms(Record& r, Player& player) : r_(r), player_(player) {
  // Facing a boss not yet pictured: up to it, as a player goes to see what the room holds.
  player_.onFight = [this](int64_t frame) {
    EntityBase* boss = StandingBoss();
    EntityHero* hero = BattleLogic::Self();
    if (boss == nullptr || hero == nullptr || bossShot_.count(BossPicture(boss)) != 0 || bossAt_ == 0 ||
        frame < bossAt_ + 60)
      return false;
    const engine::Vector3 d = boss->transform()->position() - hero->transform()->position();
    // Distance is measured on the floor, height left out: an offset of (1, 2) is about 2.2 away
    // and stops the hero, (3, 4) is 5 away and steers on.
    if (std::hypot(d.x, d.z) < 3.0f) player_.LetGo();
    else player_.Steer(d.x, d.z);
    return true;
  };
}

int32_t BossRooms::BossRoomId() const {
  return LocalModelManager::Instance().ChapterStatModel().GetTotalStageOfChapter(Chapter());
}

EntityBase* BossRooms::StandingBoss() const {
  // Without battle data Chapter() is 0, and the test stops before BossRoomId() looks that chapter
  // up.
  if (Rooms() == nullptr || Chapter() <= 0 || Rooms()->GetCurrentRoomID() != BossRoomId()) return nullptr;
  for (EntityBase* e : e2e::StandingEnemies())
    if (e->Type() == EntityType::Boss) return e;
  return nullptr;
}

int32_t BossRooms::Chapter() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  return data != nullptr ? data->Level_CurrentChapter() : 0;
}

std::pair<float, float> BossRooms::SideWalls() {
  MapCreator* map = MapCreator::Current();
  engine::Camera* camera = engine::Camera::main();
  // Fewer than two columns would make the division by cols - 1 below a division by zero.
  if (map == nullptr || camera == nullptr || !map->HasGrid() || map->GetGrids().width() < 2) return {0.0f, 0.0f};
  const int32_t cols = map->GetGrids().width();
  const engine::Vector3 first = map->GetWorldPosition(0, 0), last = map->GetWorldPosition(cols - 1, 0);
  // Half a column's width: 11 columns with centres from -5 to 5 give 10 / 10 * 0.5 = 0.5, so the
  // edges lie at -5.5 and 5.5.
  const float half = std::fabs(last.x - first.x) / static_cast<float>(cols - 1) * 0.5f;
  const float left = camera->WorldToDesignPoint(engine::Vector3(std::min(first.x, last.x) - half, 0.0f, first.z)).x;
  const float right = camera->WorldToDesignPoint(engine::Vector3(std::max(first.x, last.x) + half, 0.0f, first.z)).x;
  return {left, right};
}

void BossRooms::Battle(int64_t frame, bool strikeBoss) {
  if (Rooms() == nullptr || roomAt_ == 0) return;
  // Health is refilled ahead of the 60-frame wait, so the hero is covered from the room's first
  // frames.
  if (EntityHero* hero = BattleLogic::Self(); hero != nullptr && hero->m_EntityData != nullptr && !hero->GetIsDead())
    hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
  if (frame < roomAt_ + 60) return;
  // A boss left standing also spares the monsters around it, since the strike below is skipped as
  // a whole.
  if (EntityBase* boss = StandingBoss(); boss != nullptr && (!strikeBoss || bossShot_.count(BossPicture(boss)) == 0))
    return;
  // Widths are taken before the strike, while the monsters still stand; the maximum carries over
  // from room to room.
  for (EntityBase* e : e2e::StandingEnemies()) {
    if (e->Type() == EntityType::Boss) continue;
    monsterWidth_ = std::max(monsterWidth_, BodyRect(e).width);
  }
  e2e::StrikeDownEnemies();
}

void BossRooms::Boss(int64_t frame) {
  EntityBase* boss = StandingBoss();
  if (boss == nullptr || bossShot_.count(BossPicture(boss)) != 0) return;
  // Zero means no boss is being timed. With bossAt_ at 1000, checks start at frame 1060, a faulty
  // view is retried through 1359, and frame 1360 is pictured whatever it shows.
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
  // SideWalls() gives (0, 0) when it has no grid or camera, which skips this check; 2 pixels of
  // overlap are tolerated.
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
  // The list is rebuilt on each try, so faults of earlier frames are dropped here.
  if (!faults.empty() && frame < bossAt_ + 360) return;
  bossAt_ = 0;
  // The onFight hook ignores a pictured boss, so steering has to be released here.
  player_.LetGo();
  // BossGallery::AfterFrame sees this set grow and moves on to its next case.
  bossShot_.insert(name);
  player_.Shot(frame, name);
  r_.Add(name + ": boss " + std::to_string(boss->ClassID) + " at " + RectText(body) + ", monsters up to " +
         std::to_string(static_cast<int>(monsterWidth_)) + " wide");
  // Checked after the retries, so size alone never delays the picture: with an 80 wide monster, a
  // boss under 100 is a fault.
  if (box.width < monsterWidth_ * 1.25f)
    faults.push_back(name + ": the boss is " + std::to_string(static_cast<int>(box.width)) + " wide, a monster " +
                     std::to_string(static_cast<int>(monsterWidth_)));
  faults_.insert(faults_.end(), faults.begin(), faults.end());
}

}  // namespace screen_look
