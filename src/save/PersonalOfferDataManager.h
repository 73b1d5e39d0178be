// Personal offers: real-money packs that come up for a while after things the player does (log-ins,
// tower floors, fusions, hero and artifact progress), chosen by the player's backend segment. This outer
// class only names the three saved types; they are defined in PersonalOfferData.h. A basket's
// selection slots name their item sets by POItemType (DropModel.h).
#pragma once

class PersonalOfferDataManager {
 public:
  class PersonalOfferItem;      // one basket entry
  class PersonalOfferProperty;  // one offer on display
  class PersonalOfferData;      // the saved record of "localsave.txt"
};
