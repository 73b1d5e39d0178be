// The mail tool: mails collected field by field and exported as the JSON mail list the backend imports
// ("dorvelin-backend admin mail FILE --player PLAYER").
#pragma once
#include <string>
#include <vector>

#include "src/save/LocalMail.h"

class MailToolViewCtrl {
 public:
  // Reads the six inputs; a new mail id is appended and the inputs emptied. False (nothing added, inputs
  // kept) for an id, type or refund pack that is not a whole number, or a mail id already listed.
  bool GetMailData();
  // The list as one JSON array without line breaks; "[]" for no mail.
  std::string OnClickButtonExport();
  void OnClickRefresh();

  std::string ipMailID, ipMailType, ipRefundPackID, ipReward, ipTitle, ipContent;
  std::string mailNum = "0";
  std::string outPut;
  std::vector<MailManager::PLayfabMailData> listMail;
};
