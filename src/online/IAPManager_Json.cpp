// The purchase code's JSON readers: the purchase settings, the store's receipts and the currency symbols.
// Kept apart from IAPManager.cpp so that only this file compiles the JSON library's templates.
#include <algorithm>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/json/JsonText.h"
#include "src/core/SdkManager.h"
#include "src/online/IAPManager.h"

namespace {

// A file that cannot be read comes back as an empty text, so a caller cannot tell it from an empty
// file and has to judge by what the parse gives.
std::string ContentText(const std::string& path) {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), path));
  return text ? *text : std::string();
}

}  // namespace

// Lenient below the top level: a document that is not an object is reported and gives nullopt,
// while a missing or wrongly typed member inside it is passed over without a report. A returned
// value can therefore hold empty product lists.
std::optional<IAPSettingInfo> IAPSettingInfo::FromJson(const std::string& text) {
  auto doc = engine::ParseJson(text);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report("IAPManager", "the purchase settings are not a JSON object");
    return std::nullopt;
  }
  IAPSettingInfo info;
  // A switch that is absent or not a boolean, such as the text "true", leaves the member at the
  // default set in IAPSettingInfo.
  if (auto it = doc.find("enableAndroid"); it != doc.end() && it->is_boolean()) info.enableAndroid = it->get<bool>();
  if (auto it = doc.find("enableIos"); it != doc.end() && it->is_boolean()) info.enableIos = it->get<bool>();
  // Both platforms' lists go through this one reader. Elements that are not objects are dropped,
  // so a product's index here can be lower than its index in the file.
  auto list = [](const engine::Json& array) {
    std::vector<IAPProductInfo> out;
    for (const auto& e : array) {
      if (!e.is_object()) continue;
      IAPProductInfo p;
      auto str = [&](const char* key) {
        auto it = e.find(key);
        return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
      };
      // Numbers are read as double and narrowed below; the casts to int32_t cut the fraction, so a
      // Coin of 99.9 becomes 99. A missing number is 0 and the product is still kept.
      auto num = [&](const char* key) {
        auto it = e.find(key);
        return it != e.end() && it->is_number() ? it->get<double>() : 0.0;
      };
      p.Id = str("Id");
      p.Name = str("Name");
      p.Description = str("Description");
      p.Price = static_cast<float>(num("Price"));
      p.Coin = static_cast<int32_t>(num("Coin"));
      p.Type = static_cast<int32_t>(num("Type"));
      p.nonConsumableType = static_cast<int32_t>(num("nonConsumableType"));
      out.push_back(std::move(p));
    }
    return out;
  };
  if (auto it = doc.find("AndroidProductInfos"); it != doc.end() && it->is_array()) info.AndroidProductInfos = list(*it);
  if (auto it = doc.find("IOSProductInfos"); it != doc.end() && it->is_array()) info.IOSProductInfos = list(*it);
  return info;
}

// The receipt is JSON within JSON: "json" is a text that is parsed a second time. If that inner
// text is not an object the call still succeeds with jsonData at its defaults, so a returned value
// does not prove that the purchase record was readable.
std::optional<IAPManager::PayloadData> IAPManager::PayloadData::FromJson(const std::string& text) {
  auto doc = engine::ParseJson(text);
  if (!doc.is_object()) return std::nullopt;
  PayloadData p;
  // The record's text is kept exactly as received, beside its signature, because a signature
  // covers exact bytes and a text written again from the parsed fields could differ in order or
  // spacing.
  p.json = doc.value("json", std::string());
  p.signature = doc.value("signature", std::string());
  auto record = engine::ParseJson(p.json);
  if (record.is_object()) {
    p.jsonData.orderId = record.value("orderId", std::string());
    p.jsonData.packageName = record.value("packageName", std::string());
    p.jsonData.productId = record.value("productId", std::string());
    // The default's type decides the type that is read: int64_t{0} keeps the time at 64 bits,
    // where a plain 0, as for purchaseState, would read an int.
    p.jsonData.purchaseTime = record.value("purchaseTime", int64_t{0});
    p.jsonData.purchaseState = record.value("purchaseState", 0);
    p.jsonData.purchaseToken = record.value("purchaseToken", std::string());
  }
  return p;
}

// Unwraps the outer receipt, whose "Payload" is again JSON as text, and hands that on to
// PayloadData::FromJson. A receipt or payload that is not an object gives nullopt; an unreadable
// record one level further down does not.
std::optional<IAPManager::GooglePurchase> IAPManager::GooglePurchase::FromJson(const std::string& text) {
  auto doc = engine::ParseJson(text);
  if (!doc.is_object()) return std::nullopt;
  GooglePurchase g;
  g.Store = doc.value("Store", std::string());
  g.TransactionID = doc.value("TransactionID", std::string());
  g.Payload = doc.value("Payload", std::string());
  auto payload = PayloadData::FromJson(g.Payload);
  if (!payload) return std::nullopt;
  g.payloadData = std::move(*payload);
  return g;
}

std::string IAPManager::GetCurrencySymbol(const std::string& isoCode) {
  // Read once, at the first call. After a failed read the table is an empty object for the rest of
  // the run: the report is sent a single time and each lookup then falls through to the code
  // itself.
  static const engine::Json table = [] {
    auto doc = engine::ParseJson(ContentText("settings/currency_symbols.json"));
    if (!doc.is_object()) SdkManager::Bugly_Report("IAPManager", "settings/currency_symbols.json is not readable");
    return doc.is_object() ? doc : engine::Json::object();
  }();
  std::string upper = isoCode;
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold. With no symbol in the table, "usd" is returned as "USD".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (auto it = table.find(upper); it != table.end() && it->is_string()) return it->get<std::string>();
  return upper;
}
