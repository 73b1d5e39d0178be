/*
 * Holds the one shared link table, built on first use.
 */
#include "src/battle/run/RunLinks.h"

RunLinks& RunLinks::Get() {
  static RunLinks links;
  return links;
}
