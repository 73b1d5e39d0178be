// The battle's weighted encounter and skill pools, in the thin form the battle registry needs until the
// skills are built: made on first use, released with the battle.
#pragma once

class GameFormManager {
 public:
  void InitData() {}
  // Clears the pools and rebuilds them from the tables.
  void Release() {}
};
