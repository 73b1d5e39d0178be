// The chapter runs of ChapterEndRunTest, each played in a forked child: what a run saw goes to its file.
#pragma once

#include <functional>
#include <string>

namespace chapter_end {

using Files = std::function<std::string(const std::string&)>;

// A chapter run to its game-over screen, closed, home again with the save on disk.
int ChapterRun(const std::string& data, const std::string& out, const Files& files);

// A careful player who clears chapter 1 and then chapter 2.
int CarefulRun(const std::string& data, const std::string& out, const Files& files);

// A chapter run to its game-over screen, where what it saw is written and the test kills the game; its
// end is 3: the run ended before the screen was reached.
int KilledRun(const std::string& data, const std::string& out, const Files& files);

// The start after the game was killed on the game-over screen.
int RestartRun(const std::string& data, const std::string& restart, const Files& files);

}  // namespace chapter_end
