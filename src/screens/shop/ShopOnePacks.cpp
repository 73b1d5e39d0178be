#include "src/screens/shop/ShopOnePacks.h"

#include <set>
#include <string>

#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"

namespace {

bool Bought(const ShopPackFacts& facts, int32_t id) { return facts.isPackPurchased != nullptr && facts.isPackPurchased(id); }

// A section without its row stays hidden; the table is told about once per section.
bool RowPresent(const Shop* row, std::string_view section) {
  if (row != nullptr) return true;
  static std::set<std::string> reported;
  if (reported.insert(std::string(section)).second)
    SdkManager::Bugly_Report("ShopUICtrl", std::string(section) + " has no Shop row and stays hidden");
  return false;
}

const ShopModel& Shops() { return LocalModelManager::Instance().ShopModel(); }

}  // namespace

ShopPackFacts ShopPackFacts::FromSave() {
  ShopPackFacts facts;
  facts.StaterPackSessionID = Shops().StaterPackSessionID();
  facts.isPackPurchased = [](int32_t id) {
    LocalSave* save = LocalSave::InstanceIfExists();
    const LocalSave::ShopOfferData* offers = save != nullptr ? save->mShopOffer() : nullptr;
    return offers != nullptr && offers->isPackPurchased(id);
  };
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    if (LocalSave::Stage* stage = save->mStage()) facts.TotalStageCleared = stage->TotalStageCleared;
    if (const auto* pass = save->mBattlePass()) facts.BattlePassSeasonOpen = pass->isBattlePassSeasonOpen();
  }
  return facts;
}

bool ShopPackRules::ByProgress(const Shop* row, const ShopPackFacts& facts, std::string_view section) {
  return RowPresent(row, section) && !Bought(facts, row->ID) && facts.TotalStageCleared >= row->ShowCond;
}

bool ShopPackRules::BySession(const Shop* row, const ShopPackFacts& facts, std::string_view section) {
  return RowPresent(row, section) && !Bought(facts, row->ID) && facts.StaterPackSessionID == row->ID;
}

bool ShopPackRules::AnyChapterOffer(const ShopPackFacts& facts) {
  for (const Shop* row : Shops().GetChapterOfferRecords()) {
    if (row != nullptr && !Bought(facts, row->ID) && row->ShowCond <= facts.TotalStageCleared) return true;
  }
  return false;
}

bool ShopPackRules::BattlePass(const ShopPackFacts& facts) {
  return ByProgress(Shops().GetBatllePassRecords(), facts, "ShopOneBattlePass") && facts.BattlePassSeasonOpen;
}

bool ShopOneStageDiscount::hasPacked() { return ShopPackRules::AnyChapterOffer(ShopPackFacts::FromSave()); }
bool ShopOneBeginnerPack::hasPacked() {
  return ShopPackRules::ByProgress(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneBeginnerPack");
}
bool ShopOneStaterPack::hasPacked() {
  return ShopPackRules::ByProgress(Shops().GetStarterPackRecords(), ShopPackFacts::FromSave(), "ShopOneStaterPack");
}
bool ShopOneWarriorPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneWarriorPack");
}
bool ShopOneHeroPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneHeroPack");
}
bool ShopOneMasteryPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneMasteryPack");
}
bool ShopOneBattlePass::hasPacked() { return ShopPackRules::BattlePass(ShopPackFacts::FromSave()); }
