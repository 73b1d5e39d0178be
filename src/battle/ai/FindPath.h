// The battle's grid path finder, in the thin form the battle registry needs until the monster AI is
// built: made on first use, de-initialised with the battle.
#pragma once

class FindPath {
 public:
  // Unsubscribes it from the room-change event.
  void DeInit() {}
};
