// What the screen-look runs check on a screen: the texts that do not fit or break a word, in English and
// the other languages, the marks that lie where they should not, and where a window or an entity is drawn.
#include "tests/e2e/wholegame/ScreenLookChecks.h"

#include <cctype>

#include "engine/base/Files.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/TextMesh.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/CameraControlM.h"
#include "src/core/GameNode.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ScreenLook.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace screen_look {

using namespace wholegame;
using e2e::Mode;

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
engine::Rect ShownRect(const engine::GameObject* root, const std::function<bool(const engine::Rect&)>& take) {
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

}  // namespace screen_look
