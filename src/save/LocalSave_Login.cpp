// The save's side of the game server log-in: the start-up log-in (sent, its answer not read), the account
// check of a switch (is the signed-in platform account the stored one?), and applying a log-in answer to
// the wallet, counters, progress, bag and talent cards.
#include <algorithm>

#include "engine/base/Log.h"
#include "src/save/NetResponse.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

constexpr uint32_t kLastTalentId = 999;  // item ids up to this are talent cards, above it equipment

// The answer's unsigned counts as the wallet's signed ones, never wrapping into negatives.
int32_t Count(uint64_t value) { return static_cast<int32_t>(std::min<uint64_t>(value, INT32_MAX)); }

// The answer's restore item at a position, an empty one when the answer has none there.
const CRestoreItem& Restore(const CRespUserLoginPacket& answer, CRestoreItem::EItemIndex index) {
  static const CRestoreItem none;
  const CRestoreItem* item = answer.GetRestore(index);
  return item ? *item : none;
}

template <class T>
std::string Line(const char* name, T value) {
  return std::string(name) + " : " + std::to_string(value);
}

}  // namespace

void LocalSave::DoLogin_Start(std::function<void()> callback) {
  SaveLinks::Get().SdkLogin([callback] {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (!save) return;
    save->DoLogin(SendType::eLoop, [callback] {
      engine::Log::Info("====DoLogin_Start DoLogin callback");
      if (callback) callback();
    });
  });
}

// The answer of this request is not applied here, so the callback is not called; the start screens go
// on by their own checks of the server user id.
void LocalSave::DoLogin(SendType type, std::function<void()>) {
  SaveLinks::Get().SendInternal(std::make_shared<CUserLoginPacket>(), type, [](const NetResponse&) {});
}

void LocalSave::TryLogin(std::function<void(bool, std::shared_ptr<CRespUserLoginPacket>)> callback) {
  SaveLinks::Get().SdkTryLogin([callback](LoginType, const std::string& userid, const std::string& username) {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (!save) return;
    save->SetUserTemp(userid, username);
    save->TryLoginServer(callback);
  });
}

void LocalSave::TryLoginServer(std::function<void(bool, std::shared_ptr<CRespUserLoginPacket>)> callback) {
  SaveLinks::Get().SendInternal(std::make_shared<CUserLoginPacket>(), SendType::eUDP, [callback](const NetResponse& response) {
    // Not answered (offline), or answered with another kind of message: the check ends without a call.
    if (!NetResponse(response).IsSuccess()) return;
    auto answer = std::dynamic_pointer_cast<CRespUserLoginPacket>(response.data);
    LocalSave* save = LocalSave::InstanceIfExists();
    if (!answer || !save || !callback) return;
    if (save->GetServerUserID() == answer->m_nUserRawId) {
      callback(true, nullptr);
    } else {
      callback(false, answer);
    }
  });
}

void LocalSave::DoLoginCallBack(const CRespUserLoginPacket* answer, std::function<void()> callback) {
  if (answer && userInfo) {
    const CRespUserLoginPacket& a = *answer;
    for (const std::string& line :
         {Line("m_nCoins", a.m_nCoins), Line("m_nDiamonds", a.m_nDiamonds), Line("m_nExperince", a.m_nExperince),
          Line("m_nLevel", a.m_nLevel), Line("m_nMaxLayer", a.m_nMaxLayer), Line("m_nUserRawId", a.m_nUserRawId),
          Line("m_lHarvestTimestamp", a.GetHarvestTime()),
          Line("m_nExtraNormalDiamondItem", a.m_nExtraNormalDiamondItem),
          Line("m_nExtraLargeDiamondItem", a.m_nExtraLargeDiamondItem)}) {
      engine::Log::Info(line);
    }
    mGuideData()->SetGameSystemMask(a.m_nGameSystemMask);
    SetServerUserID(a.m_nUserRawId);
    userInfo->bLogined = true;
    userInfo->reborncount = a.m_nBattleRebornCount;
    userInfo->Refresh();
    mSaveData_->mDropCard.InitCount(Count(a.m_nTreasureRandomCount));
    mFakeCardCost()->InitCount(Count(a.m_nTreasureRandomCount));
    SaveLinks::Get().SetNetTime(static_cast<int64_t>(a.GetServerTime()));
    engine::Log::Info("server time = " + std::to_string(a.GetServerTime()));

    const CRestoreItem& normal = Restore(a, CRestoreItem::ENormalDiamondItemIndex);
    UsserInfo_SetTimeBoxCount(TimeBoxType::BoxChoose_DiamondNormal, normal.m_nMin);
    SetTimeBoxTime(TimeBoxType::BoxChoose_DiamondNormal, static_cast<int64_t>(normal.m_i64Timestamp));
    engine::Log::Info("BoxChoose_DiamondNormal time = " + std::to_string(normal.m_i64Timestamp));
    const CRestoreItem& large = Restore(a, CRestoreItem::ELargeDiamondItemIndex);
    engine::Log::Info("BoxChoose_DiamondLarge time = " + std::to_string(large.m_i64Timestamp));
    UsserInfo_SetTimeBoxCount(TimeBoxType::BoxChoose_DiamondLarge, large.m_nMin);
    SetTimeBoxTime(TimeBoxType::BoxChoose_DiamondLarge, static_cast<int64_t>(large.m_i64Timestamp));

    const CRestoreItem& life = Restore(a, CRestoreItem::ELifeItemIndex);
    UserInfo_SetKeyTime(static_cast<int64_t>(life.m_i64Timestamp));  // the server's clock, even when earlier
    UserInfo_SetAdKeyCount(Restore(a, CRestoreItem::EAdGetLifeItemIndex).m_nMin);
    BattleAd_Set(Restore(a, CRestoreItem::EAdGetLuckyItemIndex).m_nMin);
    engine::Log::Info("m_nLife : " + std::to_string(life.m_nMin));
    UserInfo_Set(Count(a.m_nCoins), Count(a.m_nDiamonds), Count(a.m_nExperince), life.m_nMin, Count(a.m_nLevel),
                 Count(a.m_nExtraNormalDiamondItem), Count(a.m_nExtraLargeDiamondItem));
    SaveExtra()->InitTransID(a.m_nTransID);
    Stage_InitNextID(Count(a.m_nLayerBoxID));
    mStage()->InitMaxLevel(Count(a.m_nMaxLayer));
    mHarvest()->InitLastTime(a.GetHarvestTime());
    mShop()->bRefresh = true;
    Bag().bRefresh = true;

    // Item records go where the tables know them: equipment above id 999, talent cards up to it.
    engine::Log::Info(Line("arrayEquipItems", a.m_arrayEquipData.size()));
    std::vector<CEquipmentItem> equips, talents;
    for (const CEquipmentItem& item : a.m_arrayEquipData) {
      const int32_t id = Count(item.m_nEquipID);
      if (item.m_nEquipID > kLastTalentId) {
        if (LocalModelManager::Instance().EquipStatModel().GetBeanById(id)) equips.push_back(item);
      } else if (LocalModelManager::Instance().TalentStatModel().GetBeanById(id)) {
        talents.push_back(item);
      }
    }
    Bag().Init(equips);
    Card_Set(talents);
    SaveLinks::Get().GuideInit();
    SetUserInfoInit();
  }
  if (callback) callback();
}
