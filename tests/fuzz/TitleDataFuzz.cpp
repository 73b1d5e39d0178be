// The backend's title-data documents as the models read them: the battle pass's levels and season, the
// recurring event's rewards, the lucky wheel and the gift codes. The first byte picks the document;
// the models' readers are then asked what a screen would ask.
#include <cstdint>
#include <string>

#include "src/tables/TableLinks.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/SeasonModels.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Text(data, size);
  const uint8_t which = fuzz::TakeSelector(input);
  const std::string document(input);
  switch (which % 5) {
    case 0: {
      BattlePassModel model;
      if (model.InitFromTitleData(document)) {
        for (int32_t level = 0; level <= model.maxBPLevel() + 1; ++level) {
          (void)model.GetFreeReward(level);
          (void)model.GetPaidReward(level);
        }
        (void)model.getExtraReward();
      }
      break;
    }
    case 1: {
      BattlePassModel model;
      (void)model.InitSeasonFromTitleData(document);
      break;
    }
    case 2: {
      RecurringEventRewardModel model;
      if (model.InitFromTileData(document)) {
        for (const RecurringEventRewardItemData& reward : model.Rewards) (void)reward.DropData();
      }
      break;
    }
    case 3: {
      LuckyWheelModel model;
      if (model.InitFromTileData(document) && model.Chests) {
        for (const WheelChestData& chest : *model.Chests) (void)chest.Drops();
      }
      break;
    }
    default: {
      GiftCodeModel model;
      TableLinks::TitleDataAnswer answer;
      answer.hasData = true;
      answer.data["GiftCode"] = document;
      model.OnTitleData(answer);
      break;
    }
  }
  return 0;
}
