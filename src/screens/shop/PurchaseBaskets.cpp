/*
 * Edits the kept baskets by reading the whole file, changing one product's entry and writing the
 * whole file back, with nothing cached between calls. A failed write is reported, not returned to
 * the caller.
 */
#include "src/screens/shop/PurchaseBaskets.h"

#include "engine/base/Files.h"
#include "src/core/SdkManager.h"
#include "src/screens/shop/PurchaseBasketsFile.h"

using purchasebaskets::BasketPath;
using purchasebaskets::ReadBaskets;

namespace {

void WriteBaskets(const engine::Json& doc) {
  if (!engine::Files::WriteAtomic(BasketPath(), doc.dump())) {
    SdkManager::Bugly_Report("PurchaseManager", "the kept personal-offer baskets could not be written");
  }
}

std::vector<DropModel::DropData> ToDrops(const engine::Json& list) {
  std::vector<DropModel::DropData> out;
  if (!list.is_array()) return out;
  for (const auto& e : list) {
    // An entry that is not exactly three integers is skipped; the rest of the basket is still
    // used.
    if (!e.is_array() || e.size() != 3 || !e[0].is_number_integer() || !e[1].is_number_integer() || !e[2].is_number_integer()) continue;
    out.emplace_back(static_cast<PropType>(e[0].get<int32_t>()), e[1].get<int32_t>(), e[2].get<int32_t>());
  }
  return out;
}

}  // namespace

void PurchaseBaskets::Keep(const std::string& productId, const std::vector<DropModel::DropData>& basket) {
  engine::Json list = engine::Json::array();
  for (const auto& d : basket) list.push_back({static_cast<int32_t>(d.type), d.id, d.count});
  engine::Json doc = ReadBaskets();
  doc[productId] = std::move(list);
  WriteBaskets(doc);
}

bool PurchaseBaskets::Has(const std::string& productId) { return ReadBaskets().contains(productId); }

std::optional<std::vector<DropModel::DropData>> PurchaseBaskets::Take(const std::string& productId) {
  engine::Json doc = ReadBaskets();
  auto it = doc.find(productId);
  if (it == doc.end()) return std::nullopt;
  std::vector<DropModel::DropData> basket = ToDrops(*it);
  // The entry goes even when none of its drops could be read. The caller then gets an empty
  // basket, which differs from nullopt: Rewarding falls back to the live offer just for nullopt.
  doc.erase(productId);
  WriteBaskets(doc);
  return basket;
}
