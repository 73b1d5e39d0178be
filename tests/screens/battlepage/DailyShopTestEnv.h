// The fixture of the daily shop tests, shared by the file of its tabs, redraws and videos and the file of
// its goods bought through the item window (one file took too long to compile): the battle page with fixed
// goods in place of the draw. The bodies are in DailyShopTestEnv.cpp, compiled once.
#pragma once
#include <cstdint>
#include <string>

#include "tests/screens/battlepage/BattlePageTestEnv.h"

class ItemInfoUICtrl;
class ShopDaily;
class ShopDailyData;
class ShopDailyItemVO;
class ShopDailyUICtrl;

namespace daily_shop_test {

inline constexpr int32_t kScroll = 30101;
inline constexpr int32_t kSoulStone = 30105;

class DailyShopTest : public BattlePageTest {
 protected:
  void SetUp() override;
  ShopDaily& Tab(int32_t type);
  ShopDailyUICtrl* OpenShop();
  static ShopDailyItemVO* Card(ShopDailyUICtrl* shop, int32_t index);
  static ItemInfoUICtrl* ItemWindow();
  static bool Tipped(const char* tid);
  int32_t Count(int32_t id);
  static std::string Left(int32_t n);

  LocalSave* save = nullptr;
  ShopDailyData* record = nullptr;
};

}  // namespace daily_shop_test
