/*
 * Turns a defence value into a fraction and an amount of gold into gems, reading the tables and
 * the save on each call and keeping no state.
 */
#include "src/save/Formula.h"

#include "src/core/MathQor.h"
#include "src/core/Utils.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"

float Formula::GetDefence(int64_t defence) {
  int64_t standard = GameConfig::MapGood().GetStandardDefence();
  // Defence equal to the standard plus 100 gives one half: 200 against a standard of 100 is 200 /
  // (300 + 100) = 0.5.
  return static_cast<float>(defence) / (static_cast<float>(defence + standard) + 100.0f);
}

int32_t Formula::GetNeedDiamond(int64_t gold) {
  float g0 = static_cast<float>(LocalSave::ShopLocal::get_buy_golds(0));
  float g1 = static_cast<float>(LocalSave::ShopLocal::get_buy_golds(1));
  float g2 = static_cast<float>(LocalSave::ShopLocal::get_buy_golds(2));
  const ShopModel& shop = LocalModelManager::Instance().ShopModel();
  float p0 = static_cast<float>(shop.buy_gold_diamond(0));
  float p1 = static_cast<float>(shop.buy_gold_diamond(1));
  float p2 = static_cast<float>(shop.buy_gold_diamond(2));
  // Strictly growing tiers keep the three divisors below above zero.
  if (!(g0 > 0.0f && g1 > g0 && g2 > g1)) {
    SdkManager::Bugly_Report("Formula.GetNeedDiamond",
                             Utils::FormatString("gold tiers {0}, {1}, {2} do not grow", g0, g1, g2));
    return 0;
  }
  float g = static_cast<float>(gold);
  // With tiers 100, 200, 400 priced 10, 18, 30, 150 gold costs 10 + ceil(50 / 100 * 8) = 14.
  if (g <= g0) return MathQor::CeilToInt(g / g0 * p0);
  if (g <= g1) return static_cast<int32_t>(p0) + MathQor::CeilToInt((g - g0) / (g1 - g0) * (p1 - p0));
  return static_cast<int32_t>(p1) + MathQor::CeilToInt((g - g1) / (g2 - g1) * (p2 - p1));
}
