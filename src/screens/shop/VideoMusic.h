// The background music held while a full-screen video plays, kept in a file of its own because the
// battle's sound names and the buttons' click-sound names cannot meet in one file.
#pragma once

namespace VideoMusic {
// Pause and resume the holder's background track; nothing without a sound service.
void Pause();
void Resume();
}  // namespace VideoMusic
