// What the screen-look runs check on a screen, shared by the chapter run's and the bosses' tests. Rects are
// in the UI's coordinates (design pixels, y up).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}
class EntityBase;
namespace wholegame {
struct Record;
class Player;
}  // namespace wholegame

namespace screen_look {

// Width and height from a PNG's header; (0, 0) when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path);
// The union of the shown graphics below `root`, those `take` keeps when given; empty when none.
engine::Rect ShownRect(const engine::GameObject* root, const std::function<bool(const engine::Rect&)>& take = nullptr);
std::string RectText(const engine::Rect& r);
// The HUD's top bar of a battle (empty outside one).
engine::Rect TopBar();
// The texts shown now whose lines break inside a word where they are drawn.
std::vector<std::string> WordsBrokenOverLines();
// The texts and buttons of a window that lie under the currency bar across the screen's top.
std::vector<std::string> UnderTheCurrencyBar(const std::string& window);
// The texts of the screen now that a player could not read whole in German or Russian.
std::vector<std::string> OtherLanguagesUnreadable(const std::string& picture);
// Each picture the player took since `seen` lines of its record, looked at again; the faults go to the
// player's unreadable list.
void RereadNewPictures(const wholegame::Record& r, size_t seen, wholegame::Player& player);
std::string Joined(const std::vector<std::string>& lines);
// Where an entity's body and its figure are drawn.
engine::Rect BodyRect(EntityBase* e);
engine::Rect FigureRect(EntityBase* e);
// The digits of a text as a number (-1 without any).
int64_t NumberIn(const std::string& text);

}  // namespace screen_look
