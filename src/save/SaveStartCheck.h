// The save folder as the start-up finds it, checked before the save is read, and the start-up load of the
// save. "Save" must be a folder the game can write into: a file of that name, or a folder that takes no
// file, stops the start (nothing could be saved, and a file of that name may be the player's). A save file that is empty or is not a regular file is reported and kept aside like a
// corrupt one, so that a new save never quietly takes the place of one that might still be recovered.
#pragma once
#include <string>

class SaveStartCheck {
 public:
  // "" when the save can be read, else the one line to stop the start with. Run before the save object
  // is first used.
  static std::string CheckFolder();
  // The save's start-up load (LocalSave.InitData), after CheckFolder and the design tables. A first start begins a new save with its defaults and
  // writes it, so the next start reads it; one line says which it was.
  static void InitSave();
};
