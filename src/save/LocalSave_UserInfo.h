// The player's account record: wallet, energy, tickets, level and experience, ids and one-shot flags.
// Lives in "localsave.txt" inside LocalSave::SaveData; the save object's wallet rules change it.
#pragma once
#include <cstdint>
#include <string>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"
#include "src/save/LoginType.h"

class LocalSave::UserInfo : public MainFileRecord {
 public:
  std::string UserID;
  std::string UserID_Temp;  // not in the file: a pending account lasts one run
  std::string UserName;
  std::string UserName_Temp;
  uint64_t ServerUserID = 0;
  LoginType loginType = LoginType::eInvalid;
  int64_t NetID = 0;
  int64_t Gold = 0;
  int64_t Diamond = 0;
  int64_t Resource = 0;
  int32_t Key = 0;
  int32_t TowerTicket = 0;
  int32_t LuckyWheelTicket = 0;
  int32_t reborncount = 0;
  int32_t StageDiscountID = 0;
  int32_t Level = 1;
  int64_t Exp = 0;
  int32_t Score = 0;
  bool isInit = false;
  int64_t Show_Gold = 100;
  int64_t Show_Diamond = 100;
  int64_t Show_Exp = 0;
  int16_t KeyTrustCount = 0;
  int32_t AdKeyCount = 0;
  int32_t DiamondNormalExtraCount = 0;
  int32_t DiamondLargeExtraCount = 0;
  bool guide_diamondbox = false;
  int32_t GuaranteeChestReward = 0;
  int64_t lastLocalLogin = 0;  // server seconds
  int32_t playedDay = 0;
  int64_t CurrencyKeyTime = 0;  // start of the energy regeneration period, server seconds; 0 before the first start
  int32_t BattleAdCount = 0;  // not in the file
  bool bLogined = false;      // not in the file
  bool bLoginedSDK = false;   // not in the file

  template <class V>
  void Fields(V& v) {
    v("UserID", UserID);
    v("UserName", UserName);
    v("UserName_Temp", UserName_Temp);
    v("ServerUserID", ServerUserID);
    v("loginType", loginType);
    v("NetID", NetID);
    v("Gold", Gold);
    v("Diamond", Diamond);
    v("Resource", Resource);
    v("Key", Key);
    v("TowerTicket", TowerTicket);
    v("LuckyWheelTicket", LuckyWheelTicket);
    v("reborncount", reborncount);
    v("StageDiscountID", StageDiscountID);
    v("Level", Level);
    v("Exp", Exp);
    v("Score", Score);
    v("isInit", isInit);
    v("Show_Gold", Show_Gold);
    v("Show_Diamond", Show_Diamond);
    v("Show_Exp", Show_Exp);
    v("KeyTrustCount", KeyTrustCount);
    v("AdKeyCount", AdKeyCount);
    v("DiamondNormalExtraCount", DiamondNormalExtraCount);
    v("DiamondLargeExtraCount", DiamondLargeExtraCount);
    v("guide_diamondbox", guide_diamondbox);
    v("GuaranteeChestReward", GuaranteeChestReward);
    v("lastLocalLogin", lastLocalLogin);
    v("playedDay", playedDay);
    v("CurrencyKeyTime", CurrencyKeyTime);
    LocalSaveBase::Fields(v);
  }

};
