// The room builder's links on their own, so that what only needs the running room (the path grid's
// cell lookup) links without the whole builder.
#include "src/battle/room/MapCreator.h"

MapCreator::Links& MapCreator::GetLinks() {
  static Links links;
  return links;
}
