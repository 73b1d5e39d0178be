// The screen-look runs of ScreenLookRunTest.cpp and ScreenLookBossTest.cpp, each played in a forked child on a device's pixel size
// (`width` x `height`, pictures named by `shot`): what a run saw goes to the file `out` for the test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace screen_look {

using Shot = std::function<std::string(const std::string&)>;

// Chapter 1 played from the home screen to the game-over screen, each screen pictured and looked at.
int ChapterLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot);

// A part of the season's lucky wheel as the season's file gives it.
struct WheelPart {
  int32_t id;
  std::string reward;
  int32_t weight;
};
// The wheel's parts of a season file's text (throws, as the JSON library does, on a text it cannot read).
std::vector<WheelPart> ShippedWheelParts(const std::string& season);

// The lucky wheel with `parts` opened over the home screen, pictured and looked at.
int WheelLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot, const std::vector<WheelPart>& parts);

// A first start's intro at 1, 3 and 5 s, pictured and looked at.
int IntroLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot);

// The bosses' runs of ScreenLookBossTest.cpp.
// Two chapters cleared from a new player's second start, their screens and bosses pictured.
int ClearedLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot);

// A boss of the first chapters and the map of its chapter's last room.
struct BossGalleryCase {
  int32_t chapter, boss;
  std::string map;
};
std::vector<BossGalleryCase> ShippedBosses();
// Every boss of `bosses` faced in turn, each in a battle of its chapter, pictured.
int BossGalleryRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot, const std::vector<BossGalleryCase>& bosses);

}  // namespace screen_look
