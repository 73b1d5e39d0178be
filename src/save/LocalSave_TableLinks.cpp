// The design tables' calls into the save: the account level and experience, the chapter and cleared
// stages, the gem-chest counter, the enciphered preferences, the mystery-shop chance record, reward
// expansion, the downloaded settings files and the personal offers the backend's segment triggers. Each
// answers neutrally while no save object exists.
#include "src/save/BattlePassData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/RecurringEventData.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/OfferModels.h"

namespace {

// Looked up afresh on each call, so the links hold no pointer of their own and follow the save as
// it appears or goes away.
LocalSave* Save() { return LocalSave::InstanceIfExists(); }

}  // namespace

// Nothing here reads the save while installing: the lambdas capture nothing and ask for it when
// called, so the links can be set before the save object exists.
void LocalSave::InstallTableLinks() {
  TableLinks& links = TableLinks::Get();
  // The record is tested as well as the save, because the save can exist while this record pointer
  // is still null.
  links.RecurringCurrentDay = [] { return Save() && Save()->mRecurringEventData() ? Save()->mRecurringEventData()->CurrentDay() : 0; };
  links.RecurringScore = [] { return Save() && Save()->mRecurringEventData() ? Save()->mRecurringEventData()->Score : 0; };
  links.GetMainLevel = [] { return Save() ? Save()->GetMainLevel() : 0; };
  links.GetExp = [] { return Save() ? Save()->GetExp() : int64_t{0}; };
  links.BattlePassUnlocked = [] { return Save() && Save()->mBattlePass() && Save()->mBattlePass()->passUnlocked; };
  links.OverOpenCount = [] { return Save() ? Save()->SaveExtra()->overopencount : 0; };
  // Chapters count from 1, so the answer without a save is the first chapter and not 0.
  links.Stage_GetCurrentChapter = [] { return Save() ? Save()->Stage_GetCurrentChapter() : 1; };
  links.TotalStageCleared = [] { return Save() ? Save()->mStage()->TotalStageCleared : 0; };
  links.GetServerUserID = [] { return Save() ? Save()->GetServerUserID() : uint64_t{0}; };
  links.GuaranteeChestReward = [] {
    return Save() && Save()->userInfo ? Save()->userInfo->GuaranteeChestReward : 0;
  };
  links.SetGuaranteeChestReward = [](int32_t count, bool needSave) {
    if (Save()) Save()->SetGuaranteeChestReward(count, needSave);
  };
  links.PrefsHasKey = [](const std::string& key) { return LocalPrefsEncrypt::HasKey(key); };
  links.PrefsSetInt = [](const std::string& key, int32_t value) { LocalPrefsEncrypt::SetInt(key, value); };
  // Without a save the texts are still turned into drops by the table code; addData and context
  // then have no effect.
  links.GetDropFromString = [](const std::vector<std::string>& values, bool addData, const std::string& context) {
    return Save() ? Save()->GetDropFromString(values, addData, context) : DropModel::GetDropDatas(values);
  };
  // stage and rate point straight into the save's record, so a write through them changes the
  // saved data itself. They last only as long as that data, so fetch the record anew instead of
  // keeping it.
  links.MysticShopData = [] {
    TableLinks::MysticShopRecord record;
    if (LocalSave* save = Save()) {
      MysticShopData& chance = save->mSaveData()->mMysticShopData;
      record.stage = &chance.stage;
      record.rate = &chance.rate;
      // Looks the save up again instead of capturing chance, so a Refresh kept beyond the save's
      // life does nothing.
      record.Refresh = [] {
        if (Save()) Save()->mSaveData()->mMysticShopData.Refresh();
      };
    }
    return record;
  };
  links.isPackPurchased = [](int32_t shopId) { return Save() && Save()->mShopOffer()->isPackPurchased(shopId); };
  // The condition arrives as a plain number and the cast does not check it, so it must be a value
  // of PersonalOfferCondition.
  links.TriggerPersonalOffer = [](int32_t condition) {
    if (Save()) Save()->mPersonalOffer()->TriggerPersonalOffer(static_cast<PersonalOfferCondition>(condition));
  };
  links.GetConfig = [](const std::string& name) { return FileUtils::GetConfig(name); };
  links.SaveUsedGiftCode = [](const std::string& code) {
    if (Save()) Save()->mGiftCode()->SaveUsedGiftCode(code);
  };
}
