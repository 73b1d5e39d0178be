// A stretch of code that moves, adds and switches off no wall: while a scope lives, BattleLogic::GetCanHit
// answers a line of fire it has already cast in the scope (the same start and way, to the bit) without
// casting it again. The hero's target checks ask about the same monster several times a frame.
#pragma once

class LineOfFireScope {
 public:
  LineOfFireScope();
  ~LineOfFireScope();
  LineOfFireScope(const LineOfFireScope&) = delete;
  LineOfFireScope& operator=(const LineOfFireScope&) = delete;
};
