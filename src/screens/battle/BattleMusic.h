// The battle screen's start of the battle music, kept in a file of its own because the battle's sound
// names and the buttons' click-sound names cannot meet in one file.
#pragma once

namespace BattleMusic {
// The battle track on the holder's sound service; nothing without one.
void Play();
}  // namespace BattleMusic
