// The look of the game on the phones and the tablet it is made for, at 720 x 1280, 1080 x 2400 and
// 1536 x 2048, each screen pictured at the device's own pixel size: chapter 1 played from the home screen
// to the game-over screen (home, a room with its monsters, the next room, the level-up choice, the pause
// window, the revive, the game over); chapters 1 and 2 cleared from a second start (Login, the chapter
// list, the toast of a picked skill, the level-up choice at level 10, each chapter's boss, the
// settlement); every shipped boss in its room; the season's lucky wheel; the intro of a first start.
// On none of them does a text reach past the screen's edge, lose lines or break a word, in English,
// German or Russian (the home screen's side labels in every language), nor does a mark of the battle's
// world (an HP bar, a number, a battle tip) lie over a window's panel, a toast on the joystick, or the
// room's sign under the top bar; a boss stands between its room's walls; the chapter list's cards are cut
// by nothing but the screen's sides. The pictures are kept with DORVELIN_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Files.h"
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
#include "src/battle/present/CameraControlM.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameNode.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/RecurringEventData.h"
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
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;
using e2e::Mode;
using e2e::Rooms;

class ScreenLookRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("look");
    PastTheIntro();
  }
};

// Width and height from a PNG's header; (0, 0) when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
  const auto bytes = engine::Files::ReadAll(path);
  if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    return (uint32_t{static_cast<uint8_t>((*bytes)[at])} << 24) | (uint32_t{static_cast<uint8_t>((*bytes)[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>((*bytes)[at + 2])} << 8) | uint32_t{static_cast<uint8_t>((*bytes)[at + 3])};
  };
  return {be32(16), be32(20)};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  return engine::Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                                  std::max(a.yMax(), b.yMax()));
}

// The union of the shown graphics below `root` (UI coordinates: design pixels, y up); empty when none.
engine::Rect ShownRect(const engine::GameObject* root, const std::function<bool(const engine::Rect&)>& take = nullptr) {
  engine::Rect all;
  bool any = false;
  if (root == nullptr || !root->activeInHierarchy()) return all;
  for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(false)) {
    engine::RectTransform* rt = g->rectTransform();
    if (rt == nullptr || g->drawColor().a <= 0.02f || !g->gameObject()->activeInHierarchy()) continue;
    const engine::Rect r = rt->worldRect();
    if (r.width <= 0.0f || r.height <= 0.0f || (take && !take(r))) continue;
    all = any ? Union(all, r) : r;
    any = true;
  }
  return all;
}

std::string RectText(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.0f..%.0f, %.0f..%.0f)", r.xMin(), r.xMax(), r.yMin(), r.yMax());
  return buf;
}

// The HUD's top bar of a battle: what the level panel shows in the screen's top quarter (empty outside one).
engine::Rect TopBar() {
  const float h = static_cast<float>(engine::Screen::designHeight());
  engine::GameObject* hud = engine::GameObject::Find(Panel("BattleLevelPanel"));
  return ShownRect(hud, [h](const engine::Rect& r) { return r.yMin() > h * 0.75f; });
}

bool Hidden(const engine::Text* text) {
  for (const engine::Transform* t = text->transform(); t != nullptr; t = t->parent())
    if (const engine::CanvasGroup* group = t->gameObject()->GetComponent<engine::CanvasGroup>();
        group != nullptr && group->isActiveAndEnabled() && group->alpha() <= 0.0f)
      return true;
  return false;
}

// The texts shown now whose lines break inside a word where they are drawn: a turned text stands
// upright in the box its turned rectangle covers, so a narrow label on a wheel's side part gets a box
// one line high and as narrow as that line. A break after a hyphen is a break between words.
std::vector<std::string> WordsBrokenOverLines() {
  std::vector<std::string> out;
  for (engine::Canvas* canvas : engine::Canvas::All()) {
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    for (engine::Text* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>()) {
      engine::RectTransform* rt = text->rectTransform();
      if (rt == nullptr || !text->isActiveAndEnabled() || text->text().empty() || text->drawColor().a <= 0.0f || Hidden(text))
        continue;
      const engine::Rect box = rt->worldRect();
      if (box.width <= 0.0f || box.height <= 0.0f) continue;
      const engine::TextLayout laid = engine::TextLayout::Build(text->text(), text->settings(), box.size());
      const std::string plain = engine::TextLayout::StripTags(text->text());
      size_t at = 0;
      for (size_t i = 0; i + 1 < laid.lines().size(); ++i) {
        const engine::TextLine& line = laid.lines()[i];
        std::string said;
        for (int32_t k = line.firstRun; k < line.firstRun + line.runCount; ++k) said += laid.runs()[static_cast<size_t>(k)].text;
        while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
        while (!said.empty() && std::isspace(static_cast<unsigned char>(said.front()))) said.erase(0, 1);
        const size_t found = said.empty() ? std::string::npos : plain.find(said, at);
        if (found == std::string::npos) continue;
        at = found + said.size();
        if (at < plain.size() && !std::isspace(static_cast<unsigned char>(plain[at])) && said.back() != '-') {
          out.push_back(e2e::LookPath(text->transform()) + ": a word broken over two lines (\"" + text->text() + "\")");
          break;
        }
      }
    }
  }
  return out;
}

// The labels of the home screen's side buttons that do not fit their boxes in one of the game's
// languages ("[code] path: why"), the buttons of offers and events not running now included, or whose
// letters reach past the screen's side. The side panels scroll, so their texts lie under a mask.
std::vector<std::string> SideLabelsThatDoNotFit() {
  std::vector<std::string> out;
  HoldManager* hold = GameLogic::Hold();
  if (hold == nullptr || hold->Language() == nullptr) return out;
  const float w = static_cast<float>(engine::Screen::designWidth());
  for (MainUIPageBattlePlusCtrl* page : engine::Object::FindObjectsOfType<MainUIPageBattlePlusCtrl>()) {
    if (!page->gameObject()->activeInHierarchy()) continue;
    for (const char* code : {LanguageManager::EN, LanguageManager::CN_s, LanguageManager::CN_t, LanguageManager::KR,
                             LanguageManager::JP, LanguageManager::FR, LanguageManager::DE, LanguageManager::ES_ES,
                             LanguageManager::PT_BR, LanguageManager::ID, LanguageManager::RU, LanguageManager::VN,
                             LanguageManager::TH}) {
      hold->Language()->ChangeLanguage(code);
      page->OnLanguageChange();
      engine::Canvas::UpdateLayouts();
      for (engine::RectTransform* panel : {page->leftSidePanel.get(), page->rightSidePanel.get()}) {
        if (panel == nullptr) continue;
        for (engine::Text* text : panel->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
          engine::RectTransform* rt = text->rectTransform();
          if (rt == nullptr || text->text().empty()) continue;
          const engine::TextLayout laid = engine::TextLayout::Build(text->text(), text->settings(), rt->rect().size());
          std::string why;
          if (laid.truncated()) why = "lines cut off by its box";
          // Where a shown one's letters lie across: its box's left side plus the runs' own places.
          const engine::Rect box = rt->worldRect();
          for (const engine::TextRun& run : laid.runs())
            if (why.empty() && text->gameObject()->activeInHierarchy() && run.width > 0.0f &&
                (box.xMin() + run.x < 0.0f || box.xMin() + run.x + run.width > w))
              why = "past the screen's side";
          if (!why.empty())
            out.push_back(std::string("[") + code + "] " + e2e::LookPath(text->transform()) + ": " + why + " (\"" + text->text() + "\")");
        }
      }
    }
    hold->Language()->ChangeLanguage(LanguageManager::EN);
    page->OnLanguageChange();
  }
  return out;
}

// The room's sign at its door ("1", "BOSS") drawn where the HUD's top bar covers it while the view
// stands as high as it goes: a sign passing under the bar as the view follows the hero down is seen
// again on the way up, one under it then never.
std::vector<std::string> RoomSignUnderTheTopBar() {
  std::vector<std::string> out;
  engine::Camera* camera = engine::Camera::main();
  const engine::Rect bar = TopBar();
  if (camera == nullptr || bar.width <= 0.0f) return out;
  bool top = false;
  for (CameraControlM* rig : engine::Object::FindObjectsOfType<CameraControlM>()) {
    float low = 0.0f, high = 0.0f;
    if (rig->FramedDepth(low, high) && rig->transform()->position().z >= high - 0.05f) top = true;
  }
  if (!top) return out;
  const float ppu = camera->pixelsPerUnit(), h = static_cast<float>(engine::Screen::designHeight());
  for (engine::TextMesh* sign : engine::Object::FindObjectsOfType<engine::TextMesh>()) {
    const std::string& name = sign->gameObject()->name();
    if ((name != "Map_LayerIcon" && name != "BossParent") || !sign->enabled() || !sign->gameObject()->activeInHierarchy() ||
        sign->text.empty())
      continue;
    // The letters: a line as high as the sign's size, each about half as wide, round the sign's point.
    const float high = sign->characterSize * static_cast<float>(sign->fontSize) * ppu * 0.8f;
    const float wide = high * 0.6f * static_cast<float>(sign->text.size());
    const engine::Vector2 at = camera->WorldToDesignPoint(sign->transform()->position());
    const engine::Rect letters(at.x - wide * 0.5f, h - at.y - high * 0.5f, wide, high);
    if (letters.Overlaps(bar))
      out.push_back("the room's sign \"" + sign->text + "\" " + RectText(letters) + " lies under the top bar " + RectText(bar));
  }
  return out;
}

// A battle toast (the skill just picked, a charged skill) lying on the joystick at rest, where the
// player's thumb is.
std::vector<std::string> ToastsOnTheJoystick() {
  std::vector<std::string> out;
  engine::GameObject* joy = Mode() != nullptr ? Mode()->GetMoveJoy() : nullptr;
  const engine::Rect stick = ShownRect(joy);
  engine::Transform* tips = GameNode::m_Tips();
  if (stick.width <= 0.0f || tips == nullptr) return out;
  for (engine::Transform* toast : tips->children()) {
    const engine::Rect shown = ShownRect(toast->gameObject());
    if (shown.width > 0.0f && shown.Overlaps(stick))
      out.push_back("the toast " + e2e::LookPath(toast) + " " + RectText(shown) + " lies on the joystick " + RectText(stick));
  }
  return out;
}

// The chapter list's cards: the card in the middle stands at the screen's middle, and the others are cut
// by nothing but the screen's sides (a window narrower than the tablet's screen would cut them mid-screen).
std::vector<std::string> ChapterCardsCut() {
  std::vector<std::string> out;
  if (Panel("StageListUIPanel").empty()) return out;
  const float w = static_cast<float>(engine::Screen::designWidth());
  StageListOneCtrl* middle = nullptr;
  for (StageListOneCtrl* card : engine::Object::FindObjectsOfType<StageListOneCtrl>()) {
    if (!card->gameObject()->activeInHierarchy()) continue;
    if (middle == nullptr || card->transform()->lossyScale().x > middle->transform()->lossyScale().x) middle = card;
    const engine::Rect face = ShownRect(card->gameObject());
    if (face.width <= 0.0f) continue;
    for (const engine::Transform* t = card->transform()->parent(); t != nullptr; t = t->parent()) {
      auto* mask = dynamic_cast<const engine::RectTransform*>(t);
      if (mask == nullptr || t->gameObject()->GetComponent<engine::RectMask2D>() == nullptr) continue;
      const engine::Rect clip = mask->worldRect();
      const bool left = clip.xMin() > 1.0f && face.xMin() < clip.xMin() && face.xMax() > clip.xMin();
      const bool right = clip.xMax() < w - 1.0f && face.xMin() < clip.xMax() && face.xMax() > clip.xMax();
      if (left || right)
        out.push_back("the chapter card " + e2e::LookPath(card->transform()) + " " + RectText(face) + " is cut inside the screen by " +
                      e2e::LookPath(t) + " " + RectText(clip));
    }
  }
  if (middle != nullptr) {
    const engine::Rect face = ShownRect(middle->gameObject());
    if (face.width > 0.0f && std::fabs(face.center().x - w * 0.5f) > 2.0f)
      out.push_back("the chapter list's middle card " + RectText(face) + " is off the screen's middle " + std::to_string(w * 0.5f));
  }
  return out;
}

// The texts and buttons of a window that lie under the currency bar across the screen's top, where they
// can be neither read nor pressed.
std::vector<std::string> UnderTheCurrencyBar(const std::string& window) {
  std::vector<std::string> out;
  const std::string currency = Panel("CurrencyUIPanel");
  engine::GameObject* root = engine::GameObject::Find(window);
  const engine::Rect bar = currency.empty() ? engine::Rect() : ShownRect(engine::GameObject::Find(currency + "/offset/bar"));
  if (root == nullptr || bar.width <= 0.0f) return out;
  for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(false)) {
    const bool text = dynamic_cast<engine::Text*>(g) != nullptr && !static_cast<engine::Text*>(g)->text().empty();
    if (g->rectTransform() == nullptr || g->drawColor().a <= 0.02f || (!text && g->GetComponent<ButtonCtrl>() == nullptr)) continue;
    const engine::Rect r = g->rectTransform()->worldRect();
    if (r.width > 0.0f && r.height > 0.0f && r.Overlaps(bar))
      out.push_back(e2e::LookPath(g->transform()) + " " + RectText(r) + " lies under the currency bar " + RectText(bar));
  }
  return out;
}

// The texts of the screen now that a player could not read whole in German or Russian, whose words run
// longest ("picture [language]: path: why"); the game is back in English after.
std::vector<std::string> OtherLanguagesUnreadable(const std::string& picture) {
  std::vector<std::string> out;
  HoldManager* hold = GameLogic::Hold();
  if (hold == nullptr || hold->Language() == nullptr) return out;
  for (const char* code : {LanguageManager::DE, LanguageManager::RU}) {
    hold->Language()->ChangeLanguage(code);
    for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) out.push_back(picture + " [" + code + "]: " + text);
    for (const std::string& text : WordsBrokenOverLines()) out.push_back(picture + " [" + code + "]: " + text);
  }
  hold->Language()->ChangeLanguage(LanguageManager::EN);
  return out;
}

// Each picture the player took since `seen` lines of its record, looked at again: the words of its texts,
// the room's sign, the toasts, the chapter list's cards, the home screen's side labels in every language,
// and its texts in the other languages.
void RereadNewPictures(const Record& r, size_t seen, Player& player) {
  for (size_t i = seen; i < r.trace.size(); ++i) {
    if (r.trace[i].rfind("shot ", 0) != 0) continue;
    const std::string picture = r.trace[i].substr(5);
    std::vector<std::string> faults = WordsBrokenOverLines();
    for (auto* look : {&RoomSignUnderTheTopBar, &ToastsOnTheJoystick, &ChapterCardsCut})
      for (const std::string& fault : look()) faults.push_back(fault);
    if (picture == "home.png")
      for (const std::string& fault : SideLabelsThatDoNotFit()) faults.push_back(fault);
    for (const std::string& fault : faults) player.unreadable.push_back(picture + ": " + fault);
    for (const std::string& line : OtherLanguagesUnreadable(picture)) player.unreadable.push_back(line);
  }
}

TEST_F(ScreenLookRunTest, EveryScreenOfAChapterRunFitsAndKeepsTheWorldBelowItsWindowsOnEveryDevice) {
  struct Device {
    int32_t width, height;
  };
  for (const Device& device : {Device{720, 1280}, Device{1080, 2400}, Device{1536, 2048}}) {
    const std::string size = std::to_string(device.width) + "x" + std::to_string(device.height);
    SCOPED_TRACE(size);
    const std::string out = File("look-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        Player player(r, shot);
        // The second room is pictured as it is entered (its sign names it over the door); the back key
        // there opens the pause window, pictured once it has shown.
        int64_t pressAt = -1, pauseAt = -1;
        player.onRoom = [&](int64_t frame) {
          if (player.room() == 1 && pressAt < 0) {
            player.Shot(frame + 20, "room1.png");
            pressAt = frame + 30;
          }
        };
        RunOptions options{Data()};
        options.width = device.width;
        options.height = device.height;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
              if (frame == pressAt) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
              player.Tick(frame);
              return player.Done() || (player.OnGameOver() && r.Has("shot gameover.png"));
            },
            [&](int64_t frame) {
              if (pauseAt < 0 && !Panel("PauseUIPanel").empty()) {
                pauseAt = frame;
                player.Shot(frame + 10, "pause.png");
              }
              const size_t seen = r.trace.size();
              player.AfterFrame(frame);
              RereadNewPictures(r, seen, player);
              return false;
            });
        auto joined = [](const std::vector<std::string>& lines) {
          std::string all;
          for (const std::string& line : lines) all += (all.empty() ? "" : " | ") + line;
          return all;
        };
        r.Set("test.code", code);
        r.Set("test.unreadable", joined(player.unreadable));
        r.Set("test.over_windows", joined(player.overWindows));
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"home.png", "room0.png", "room1.png", "choice.png", "pause.png", "gameover.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen << " was not reached";
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(device.width), static_cast<uint32_t>(device.height)))
          << screen;
    }
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += (all.empty() ? "" : " | ") + line;
  return all;
}

// Where an entity's body is drawn, in the UI's coordinates (design pixels, y up): the union of its
// shown body renderers' extents through the battle camera.
engine::Rect BodyRect(EntityBase* e) {
  engine::Camera* camera = engine::Camera::main();
  engine::Rect all;
  if (camera == nullptr) return all;
  const float ppu = camera->pixelsPerUnit(), height = static_cast<float>(engine::Screen::designHeight());
  bool any = false;
  for (engine::BodyRenderer* b : e->gameObject()->GetComponentsInChildren<engine::BodyRenderer>(false)) {
    if (!b->enabled() || !b->gameObject()->activeInHierarchy()) continue;
    const engine::Vector2 at = camera->WorldToDesignPoint(b->transform()->position());
    const engine::Vector2 size = b->footprint() * ppu;
    // A standing figure rises from its foot; a flat one lies round its point.
    const float top = b->body.standing ? at.y - size.y : at.y - size.y * 0.5f;
    const engine::Rect r(at.x - size.x * 0.5f, height - (top + size.y), size.x, size.y);
    all = any ? Union(all, r) : r;
    any = true;
  }
  return all;
}

// Where an entity's figure is drawn (UI coordinates): the middle four fifths of its body's picture each
// way, as it stands unturned (the pictures leave a tenth round the figure, and a figure turned on the
// floor covers about its own width, not its picture's corners).
engine::Rect FigureRect(EntityBase* e) {
  engine::Camera* camera = engine::Camera::main();
  engine::Rect all;
  if (camera == nullptr) return all;
  const float ppu = camera->pixelsPerUnit(), height = static_cast<float>(engine::Screen::designHeight());
  bool any = false;
  for (engine::BodyRenderer* b : e->gameObject()->GetComponentsInChildren<engine::BodyRenderer>(false)) {
    if (!b->enabled() || !b->gameObject()->activeInHierarchy() || b->gameObject()->name() != "Body") continue;
    engine::Vector2 picture = b->body.size;
    if (b->body.sprite && (picture.x <= 0.0f || picture.y <= 0.0f)) picture = b->body.sprite->size() / 100.0f;
    const engine::Vector2 size = picture * std::fabs(b->transform()->lossyScale().x) * ppu * 0.8f;
    const engine::Vector2 at = camera->WorldToDesignPoint(b->transform()->position());
    const float top = b->body.standing ? at.y - size.y / 0.8f * 0.9f : at.y - size.y * 0.5f;
    const engine::Rect r(at.x - size.x * 0.5f, height - (top + size.y), size.x, size.y);
    all = any ? Union(all, r) : r;
    any = true;
  }
  return all;
}

// The digits of a text as a number (-1 without any): the level a "Level 7 reached!" names.
int64_t NumberIn(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? -1 : std::strtoll(digits.c_str(), nullptr, 10);
}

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

// The season's lucky wheel opened over the home screen on each device, its parts the shipped season's
// (5000 gold and 1000 gold among them, on the parts that stand at the wheel's sides): pictured, every
// text inside the screen, whole and on the lines it was written on, in English, German and Russian.
class WheelLookTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("wheel-look");
    PastTheIntro();
  }
};

TEST_F(WheelLookTest, TheLuckyWheelsPartsReadWholeOnEveryDevice) {
  const std::optional<std::string> season = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/backend/title/LuckyWheelReward.json");
  ASSERT_TRUE(season.has_value());
  const nlohmann::json shipped = nlohmann::json::parse(*season);
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    const std::string out = File("wheel-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        std::vector<std::string> unreadable;
        RunOptions options{Data()};
        options.width = width;
        options.height = height;
        options.frames = 60 * 30;
        int64_t homeAt = 0, openAt = 0;
        bool done = false;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              if (homeAt == 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
              // The home screen's guides would dim it; the day's login reward pops up over it first: put
              // away as a player would.
              if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
                save->mGuideData()->remove();
              for (WindowID popup : {WindowID::WindowID_DailyLoginReward, WindowID::WindowID_RewardSimple})
                if (openAt == 0 && WindowUI::IsWindowOpened(popup)) WindowUI::CloseWindow(popup);
              if (homeAt > 0 && openAt == 0 && frame >= homeAt + 60) {
                openAt = frame;
                if (RecurringEventData* data = LocalSave::Instance()->mRecurringEventData()) {
                  data->WheelParts.clear();
                  for (const nlohmann::json& part : shipped.at("WheelParts"))
                    data->WheelParts.push_back({part.at("ID").get<int32_t>(), part.at("Reward").get<std::string>(),
                                                part.at("Weight").get<int32_t>()});
                  r.Set("wheel.parts", static_cast<int64_t>(data->WheelParts.size()));
                }
                WindowUI::ShowWindow(WindowID::WindowID_LuckyWheel);
              }
              return done;
            },
            [&](int64_t frame) {
              if (openAt == 0 || frame != openAt + 60) return false;
              engine::UiTestDriver::SaveScreenshot(shot("wheel.png"));
              r.Add("shot wheel.png");
              r.Set("wheel.open", WindowUI::IsWindowOpened(WindowID::WindowID_LuckyWheel) ? 1 : 0);
              for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : WordsBrokenOverLines()) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : UnderTheCurrencyBar(Panel("LuckyWheelUIPanel"))) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : OtherLanguagesUnreadable("wheel.png")) unreadable.push_back(text);
              done = true;
              return false;
            });
        r.Set("test.code", code);
        r.Set("test.unreadable", Joined(unreadable));
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(300)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    EXPECT_TRUE(r.Has("shot wheel.png"));
    EXPECT_EQ(PngSize(shot("wheel.png")), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height)));
    EXPECT_EQ(r.Int("wheel.parts"), 8);
    EXPECT_EQ(r.Int("wheel.open"), 1);
    EXPECT_EQ(r.Get("test.unreadable"), "");
  }
}

// A first start on each device: the intro at 1, 3 and 5 s (by then the loading screen after it), each
// pictured at the device's pixel size with every text inside the screen and whole.
class IntroLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("intro-look"); }
};

TEST_F(IntroLookTest, TheIntroFitsEveryDevice) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    const std::string out = File("intro-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        std::vector<std::string> unreadable;
        RunOptions options{Data()};
        options.width = width;
        options.height = height;
        options.frames = 60 * 12;
        bool done = false;
        auto take = [&](const std::string& name) {
          engine::UiTestDriver::SaveScreenshot(shot(name));
          r.Add("shot " + name);
          for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) unreadable.push_back(name + ": " + text);
        };
        const int code = RunGame(
            options, [&](int64_t) { return done; },
            [&](int64_t frame) {
              if (frame == 60) take("intro-1s.png");
              if (frame == 180) take("intro-3s.png");
              if (frame == 300) {
                take("intro-5s.png");
                done = true;
              }
              return false;
            });
        std::string all;
        for (const std::string& line : unreadable) all += (all.empty() ? "" : " | ") + line;
        r.Set("test.code", code);
        r.Set("test.unreadable", all);
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(300)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"intro-1s.png", "intro-3s.png", "intro-5s.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen;
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) << screen;
    }
    EXPECT_EQ(r.Get("test.unreadable"), "");
  }
}

}  // namespace
