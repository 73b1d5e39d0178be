// The two root records that hold many records in one file: SaveData is all of "localsave.txt" and
// LocalEventData all of "localevent.txt". The constructors create every member, so a file that lacks
// one (written before it existed) still loads with it, and the start-up steps always find them.
#pragma once

#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/LocalSave_Version.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/StandInRecords.h"

class LocalSave::SaveData {
 public:
  // Built and dropped in LocalSave_SaveData.cpp: with every record inside, these are much code.
  SaveData();
  ~SaveData();
  SaveData(const SaveData&);
  SaveData(SaveData&&);
  SaveData& operator=(const SaveData&);
  SaveData& operator=(SaveData&&);

  bool bInit = false;  // no rule reads or changes it
  UserInfo userInfo;
  CardData mCardData;
  TowerData mTowerData;
  ChallengeData mChallengeData;
  TimeBoxData mTimeBoxData;
  Stage mStage;
  BoxChapterData mBoxChapter;
  AchievementManager::AchievementData mAchieveData;
  QuestManager::QuestData mQuestData;
  MysticShopData mMysticShopData;
  LocalSaveExtra mExtra;
  FakeStageDrop mFakeStage;
  FakeCardCost mFakeCardCost;
  ShopLocal mShopLocal;
  ActiveData mActiveData;
  MailManager::LocalMail mMail;
  DropCard mDropCard;
  PurchaseData mPurchase;
  HarvestData mHarvest;
  HarvestFastData mHarvestFast;
  GuideData mGuideData;
  SocialLinkReward mSocialLinkReward;
  DailyLoginRewardData mDailyLoginRewardData;
  DailyDealData mDailyDealData;
  WeeklyDealData mWeeklyDealData;
  ShopOfferData mShopOfferData;
  VersionData mVersion;
  LimitTimeOfferData mLimitOfferData;
  GiftCodeLocalData mGifCodeLocalData;
  GrowthFundingManager::GemFundingData mGemFundingData;
  GrowthFundingManager::ShardFundingData mShardFundingData;
  ShopDailyData mShopDailyData;
  PersonalOfferDataManager::PersonalOfferData mPersonalOfferData;

  template <class V>
  void Fields(V& v) {
    v("bInit", bInit);
    v("userInfo", userInfo);
    v("mCardData", mCardData);
    v("mTowerData", mTowerData);
    v("mChallengeData", mChallengeData);
    v("mTimeBoxData", mTimeBoxData);
    v("mStage", mStage);
    v("mBoxChapter", mBoxChapter);
    v("mAchieveData", mAchieveData);
    v("mQuestData", mQuestData);
    v("mMysticShopData", mMysticShopData);
    v("mExtra", mExtra);
    v("mFakeStage", mFakeStage);
    v("mFakeCardCost", mFakeCardCost);
    v("mShopLocal", mShopLocal);
    v("mActiveData", mActiveData);
    v("mMail", mMail);
    v("mDropCard", mDropCard);
    v("mPurchase", mPurchase);
    v("mHarvest", mHarvest);
    v("mHarvestFast", mHarvestFast);
    v("mGuideData", mGuideData);
    v("mSocialLinkReward", mSocialLinkReward);
    v("mDailyLoginRewardData", mDailyLoginRewardData);
    v("mDailyDealData", mDailyDealData);
    v("mWeeklyDealData", mWeeklyDealData);
    v("mShopOfferData", mShopOfferData);
    v("mVersion", mVersion);
    v("mLimitOfferData", mLimitOfferData);
    v("mGifCodeLocalData", mGifCodeLocalData);
    v("mGemFundingData", mGemFundingData);
    v("mShardFundingData", mShardFundingData);
    v("mShopDailyData", mShopDailyData);
    v("mPersonalOfferData", mPersonalOfferData);
  }
};

class LocalSave::LocalEventData {
 public:
  // Built and dropped in LocalSave_SaveData.cpp: with every record inside, these are much code.
  LocalEventData();
  ~LocalEventData();
  LocalEventData(const LocalEventData&);
  LocalEventData(LocalEventData&&);
  LocalEventData& operator=(const LocalEventData&);
  LocalEventData& operator=(LocalEventData&&);

  LocalEventManager::LocalEventInfo mLocalEventInfo;
  LocalEventManager::EventDealData mEventDealData;
  LocalEventManager::EventDailyLoginData mEventDailyLoginData;
  LocalEventManager::EventExchangeData mEventExchangeData;

  template <class V>
  void Fields(V& v) {
    v("mLocalEventInfo", mLocalEventInfo);
    v("mEventDealData", mEventDealData);
    v("mEventDailyLoginData", mEventDailyLoginData);
    v("mEventExchangeData", mEventExchangeData);
  }
};
