/*
 * Builds the one shared link table on first use.
 */
#include "src/battle/entity/HeroLinks.h"

HeroLinks& HeroLinks::Get() {
  static HeroLinks links;
  return links;
}
