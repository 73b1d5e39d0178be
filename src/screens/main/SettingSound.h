// The sound manager's two switches for the settings rows, kept apart from the UI headers (whose button
// sound names clash with the battle's sound types).
#pragma once

class SettingSound {
 public:
  // On while there is no sound manager yet: the switches show what the stored flags will give.
  static bool MusicOn();
  static bool SoundOn();
  static void ToggleMusic();
  static void ToggleSound();
};
