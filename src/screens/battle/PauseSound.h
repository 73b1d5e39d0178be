// The pause window's reach into the holder's sound service, kept in a file of its own because the
// battle's sound names and the buttons' click-sound names cannot meet in one file.
#pragma once

namespace PauseSound {
// Sound effects are on (true without a sound service).
bool IsOn();
// Switches the sound effects; false when there is no sound service to switch.
bool Toggle();
}  // namespace PauseSound
