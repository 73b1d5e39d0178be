/*
 * Turns six text inputs into a mail record, collects the records in listMail and writes them out
 * as JSON. Only GetMailData adds to the list, and it keeps mail ids unique. mailNum is a text copy
 * of the list's size, so code that changes the list must set it too.
 */
#include "src/tools/rewardtool/MailToolViewCtrl.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it can't use, so "12a" parses as 12 and only the end
  // test refuses it. A number too large for T is refused through ec.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool MailToolViewCtrl::GetMailData() {
  MailManager::PLayfabMailData mail;
  if (!ParseWhole(ipMailID, mail.pMailID) || !ParseWhole(ipMailType, mail.pMailType) ||
      !ParseWhole(ipRefundPackID, mail.pRefundPackID)) {
    return false;
  }
  mail.pMailReward = ipReward;
  mail.PMailTitle = ipTitle;
  mail.pMailContent = ipContent;
  // Only the id decides whether a mail is a duplicate; a different title or reward doesn't make it
  // new.
  const bool known = std::any_of(listMail.begin(), listMail.end(),
                                 [&](const MailManager::PLayfabMailData& m) { return m.pMailID == mail.pMailID; });
  if (!known) {
    listMail.push_back(std::move(mail));
    ipMailID.clear(), ipMailType.clear(), ipRefundPackID.clear(), ipReward.clear(), ipTitle.clear(), ipContent.clear();
  }
  mailNum = std::to_string(listMail.size());
  return !known;
}

std::string MailToolViewCtrl::OnClickButtonExport() {
  // ordered_json keeps the keys in the order written below, where the plain json type would sort
  // them.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MailManager::PLayfabMailData& mail : listMail) {
    list.push_back({{"pMailID", mail.pMailID},
                    {"pMailType", mail.pMailType},
                    {"pRefundPackID", mail.pRefundPackID},
                    {"pMailReward", mail.pMailReward},
                    {"PMailTitle", mail.PMailTitle},
                    {"pMailContent", mail.pMailContent}});
  }
  outPut = list.dump();
  mailNum = std::to_string(listMail.size());
  return outPut;
}

void MailToolViewCtrl::OnClickRefresh() {
  ipMailID.clear(), ipMailType.clear(), ipRefundPackID.clear(), ipReward.clear(), ipTitle.clear(), ipContent.clear();
  listMail.clear();
  mailNum = "0";
}
