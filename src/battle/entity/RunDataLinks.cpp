/*
 * Holds the one shared RunDataLinks, built with its neutral answers on first use.
 */
#include "src/battle/entity/RunDataLinks.h"

RunDataLinks& RunDataLinks::Get() {
  static RunDataLinks links;
  return links;
}
