/*
 * Turns a tip id into its name through a fixed table.
 */
#include "src/ui/ETips.h"

#include <utility>

// A new member of ETips needs a row here as well, or its lookup ends in nullptr. The names are
// string literals, so the returned pointer stays valid for the whole run.
const char* ETipsName(ETips type) {
  static const std::pair<ETips, const char*> kNames[] = {
      {ETips::Tips_ScoreNotEnough, "Tips_ScoreNotEnough"},
      {ETips::Tips_EquipMaterialNotEnough, "Tips_EquipMaterialNotEnough"},
      {ETips::Tips_CompleteLevelFirst, "Tips_CompleteLevelFirst"},
      {ETips::Tips_GoldNotEnough, "Tips_GoldNotEnough"},
      {ETips::Tips_DiamondNotEnough, "Tips_DiamondNotEnough"},
      {ETips::Tips_KeyNotEnough, "Tips_KeyNotEnough"},
      {ETips::Tips_PurchaseSuccess, "Tips_PurchaseSuccess"},
      {ETips::Tips_StageDiscountChange, "Tips_StageDiscountChange"},
      {ETips::Tips_DiamondNotEnoughBuy, "Tips_DiamondNotEnoughBuy"},
      {ETips::Tips_GameCenter_Login, "Tips_GameCenter_Login"},
      {ETips::Tips_ShopNotReady, "Tips_ShopNotReady"},
      {ETips::Tips_MailAlreadyGot, "Tips_MailAlreadyGot"},
      {ETips::Tips_BlackShopBuy, "Tips_BlackShopBuy"},
      {ETips::Tips_AlreadyBuy, "Tips_AlreadyBuy"},
      {ETips::Tips_NetError, "Tips_NetError"},
      {ETips::Tips_NetReconnect, "Tips_NetReconnect"},
      {ETips::Tips_AdNotReady, "Tips_AdNotReady"},
      {ETips::Tips_SameEquipWeared, "Tips_SameEquipWeared"},
      {ETips::Tips_NeedNet, "Tips_NeedNet"},
      {ETips::Tips_CombineError, "Tips_CombineError"},
  };
  // The ids have gaps, so rows are matched by value, not by index: 1002 gives "Tips_KeyNotEnough",
  // while 1008 matches no row and falls through to nullptr.
  for (const auto& [t, name] : kNames) {
    if (t == type) return name;
  }
  return nullptr;
}
