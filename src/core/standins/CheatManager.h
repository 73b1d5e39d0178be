// The developer cheat panel's switches, as far as the battle reads them. Thin: the panel itself comes
// with the developer tools; until then every switch is off.
#pragma once

class CheatManager {
 public:
  // Energy: while on, the hero's active skill fires without full MP and spends none.
  static inline bool isCheatMP = false;
};
