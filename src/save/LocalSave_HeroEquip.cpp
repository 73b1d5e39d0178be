// The save object as the single entry to the roster, the equipment bag and the talent cards: the wear
// slot layout and its queries, the follow-up reports of hero, equipment and card actions, the draw cost
// ladder and the idle-reward talent.
#include "src/save/NetResponse.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/CounterChange.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/OfferModels.h"

namespace {

// Compared with a piece's Position(), which comes from its table row. It is a kind of place, not a
// slot number, so it must not be used to index wears.
constexpr int32_t kPetPosition = 6;
constexpr int32_t kAscendSoundBase = 5000001;  // the ascend sound of hero h is h x 10 + this

}  // namespace

// Before the start-up load a grant (a welcome-back reward, a purchase answered early) lands in a record
// of its own, which InitData adds to the loaded one: nothing granted then is lost.
LocalSave::HeroData& LocalSave::Heroes() {
  // The loaded roster wins as soon as it exists. The early record is created on first need, so the
  // report goes out once and not on each later call.
  if (mHero_) return *mHero_;
  if (!earlyHero_) {
    SdkManager::Bugly_Report("LocalSave_Hero", "the roster was used before the save's start-up load; "
                                               "what it is given is added after the load");
    earlyHero_ = std::make_unique<HeroData>();
  }
  return *earlyHero_;
}

// Same rule as Heroes(). A reference taken before the load points into the early bag, which
// AddEarlyGrants destroys, so fetch it again on each use.
LocalSave::EquipData& LocalSave::Bag() {
  if (mEquip_) return *mEquip_;
  if (!earlyEquip_) {
    SdkManager::Bugly_Report("LocalSave_Equip", "the bag was used before the save's start-up load; "
                                                "what it is given is added after the load");
    earlyEquip_ = std::make_unique<EquipData>();
  }
  return *earlyEquip_;
}

// Each half runs only when both its records exist. Moving the early pointer out leaves it null, so
// a second call adds nothing twice.
void LocalSave::AddEarlyGrants() {
  if (mHero_ && earlyHero_) {
    std::unique_ptr<HeroData> heroes = std::move(earlyHero_);
    // Only unlocks reach an early roster (it has no entries to level); their equipment went to the bag.
    for (const HeroOne& early : heroes->heros) {
      if (!early.IsUnlock) continue;
      HeroOne* one = mHero_->GetHeroOneById(early.HeroID);
      if (one == nullptr) {
        // A hero the loaded roster lacks is copied whole. A known one gets just the unlock flag,
        // so the level and rarity from the save stay.
        mHero_->heros.push_back(early);
      } else {
        one->IsUnlock = true;
      }
    }
    mHero_->Refresh();
  }
  if (mEquip_ && earlyEquip_) {
    std::unique_ptr<EquipData> bag = std::move(earlyEquip_);
    for (auto& [key, early] : bag->list) {
      // Stackable items join the loaded stack with the same EquipID. An item without a table row
      // counts as not stackable and is added as a separate piece.
      EquipOne* stack = early.Overlying() ? mEquip_->GetPropByID(early.EquipID) : nullptr;
      if (stack != nullptr) {
        stack->Count = AddToCounter(stack->Count, early.Count, "AddEarlyGrants");
        continue;
      }
      EquipOne piece = early;
      // A piece with an empty id, or an id the loaded bag already uses, gets a new one. Otherwise
      // the assignment below would overwrite the loaded piece.
      if (piece.UniqueID.empty() || mEquip_->list.count(piece.UniqueID) > 0) piece.UniqueID = Utils::GenerateUUID();
      // std::move is just a cast here: the key is copied into the map before the move assignment
      // empties piece.
      mEquip_->list[piece.UniqueID] = std::move(piece);
    }
    // The copy counts per EquipID are derived from list, so they are rebuilt once, after the whole
    // merge.
    mEquip_->combine_refresh();
    mEquip_->Refresh();
  }
}

// ---- Heroes ----

int32_t LocalSave::GetHeroID() { return Heroes().CurrentHeroID; }
LocalSave::HeroOne* LocalSave::GetHero() { return Heroes().GetHeroOneById(Heroes().CurrentHeroID); }
LocalSave::HeroOne* LocalSave::GetTestHero() { return Heroes().GetHeroOneById(Heroes().CurrentSelectHeroID); }
// The result points into the roster's vector and is null for an unknown id. Adding a hero can move
// the elements, so don't keep the pointer across BuyHero.
LocalSave::HeroOne* LocalSave::GetHeroByID(int32_t heroId) { return Heroes().GetHeroOneById(heroId); }
int32_t LocalSave::GetCanUpgradeHeroCount() { return Heroes().GetCanUpgradeHeroCount(); }
int32_t LocalSave::GetUnlockedHeroCount() { return Heroes().GetUnlockedHeroCount(); }
std::vector<std::string> LocalSave::GetAttributeAlls() { return Heroes().attributeAlls; }

void LocalSave::BuyHero(int32_t heroId) {
  Heroes().BuyHero(heroId);
  mAchievement()->CheckAchievement(achievementProp::GetHero, 1);
  SaveLinks::Get().StartHeroGuide();
}

void LocalSave::UpgradeHero(int32_t heroId) {
  Heroes().UpgradeHero(heroId);
  // Looked up after the upgrade, so the achievement gets the level just reached while the quest
  // counts one step: from level 4 to 5 they receive 5 and 1.
  const HeroOne* one = GetHeroByID(heroId);
  mAchievement()->CheckAchievement(achievementProp::UpgradeHero, one ? one->Level : 0);
  mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::UpgradeHero);
  mQuest()->CheckQuest(QuestProp::UpgradeHero, 1);
}

void LocalSave::AscendHero(int32_t heroId) {
  // For a heroId of 7 this plays sound 7 x 10 + 5000001 = 5000071. Each hero therefore takes a
  // block of ten sound ids.
  SaveLinks::Get().PlaySound(heroId * 10 + kAscendSoundBase);
  mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::AscendHero);
  Heroes().AscendHero(heroId);
}

// ---- Equipment ----

LocalSave::EquipOne* LocalSave::GetEquipByUniqueID(const std::string& uniqueid) { return Bag().GetEquipByUniqueID(uniqueid); }
LocalSave::EquipOne* LocalSave::GetPropByID(int32_t id) { return Bag().GetPropByID(id); }

// Returns a copy, so changing it does not change the bag. An item without an entry comes back as a
// level 1 placeholder with count 0 and no UniqueID, which the bag cannot find.
LocalSave::EquipOne LocalSave::GetPropShowByID(int32_t id) {
  if (const EquipOne* stack = GetPropByID(id)) return *stack;
  EquipOne placeholder;
  placeholder.EquipID = id;
  placeholder.Level = 1;
  placeholder.Count = 0;
  return placeholder;
}

int32_t LocalSave::GetSoulCount() {
  const EquipOne* souls = GetPropByID(ToId(EquipItemID::SoulStone));
  return souls ? souls->Count : 0;
}

// The pointers lead into the bag itself. Removing a piece leaves its pointer dangling, so collect
// ids first when removing several.
std::vector<LocalSave::EquipOne*> LocalSave::GetHaveEquips(bool havewear) { return Bag().GetHaveEquips(havewear); }
std::vector<LocalSave::EquipOne*> LocalSave::GetLowRarityEquip(bool havewear) { return Bag().GetLowRarityEquips(havewear); }
std::vector<LocalSave::EquipOne*> LocalSave::GetProps(EquipType type, bool havewear) { return Bag().GetProps(type, havewear); }
std::vector<LocalSave::EquipOne*> LocalSave::GetAllMaterials() { return Bag().GetAllMaterials(); }
void LocalSave::Equip_Remove(const std::string& uniqueid) { Bag().RemoveEquip(uniqueid); }
void LocalSave::EquipWear(const EquipOne& one, int32_t index) { Bag().EquipWear(one, index); }
void LocalSave::EquipUnwear(const std::string& uniqueid) { Bag().EquipUnwear(uniqueid); }

void LocalSave::EquipLevelUp(const EquipOne& one) {
  Bag().EquipLevelUp(one);
  // The parameter may be a copy with the old level, so the level is read back from the bag. The
  // copy's level is used only when the bag has no such piece.
  const EquipOne* owned = GetEquipByUniqueID(one.UniqueID);
  mAchievement()->CheckAchievement(achievementProp::UpgradeEquipment, owned ? owned->Level : one.Level);
  mQuest()->CheckQuest(QuestProp::UpgradeEquipment, 1);
}

// The first two parameters are ignored; the entry is found by the UniqueID inside one.
void LocalSave::UpdateEquip(int32_t, const std::string&, const EquipOne& one) { Bag().UpdateEquip(one); }
// Takes the list as the whole bag: what it lacks is removed. SetEquips below only adds or updates
// single pieces and removes nothing.
void LocalSave::Equip_Set(const std::vector<CEquipmentItem>& list) { Bag().Init(list); }

void LocalSave::SetEquips(const CRespItemPacket* packet) {
  if (packet) Bag().SetEquips(packet->m_arrayEquipItems);
}

void LocalSave::Equip_Add(const std::vector<CEquipmentItem>& items) {
  for (const CEquipmentItem& item : items) AddProp(item);
}

int32_t LocalSave::Equip_GetCanWearCount() { return Bag().GetCanWearCount() + Bag().ArtifactGetCanWearCount(); }
// The bag's own half is a constant 0, so the result is the artifact count.
int32_t LocalSave::Equip_GetCanUpCount() { return Bag().GetCanUpCount() + Bag().ArtifactGetCanUpCount(); }
int32_t LocalSave::Equip_GetNewCount() { return Bag().GetNewCount() + Bag().ArtifactGetNewCount(); }
bool LocalSave::Equip_GetRefresh() { return Bag().bRefresh; }
// Clears the flag, whatever the name suggests. Both forms of the bag's Init raise it, and the
// reader calls this once it has reacted.
void LocalSave::Equip_SetRefresh() { Bag().bRefresh = false; }
// Keep the token, as Equip_RemoveUpdateAction needs it. The action is tied to the bag record in
// use at the time, so subscribe after the start-up load.
engine::Event<>::Token LocalSave::Equip_AddUpdateAction(std::function<void()> action) {
  return Bag().mUpdateAction.Add(std::move(action));
}
void LocalSave::Equip_RemoveUpdateAction(engine::Event<>::Token token) { Bag().mUpdateAction.Remove(token); }
int32_t LocalSave::Equip_can_combine_count() { return Bag().combine_can_count(); }
bool LocalSave::Equip_can_combine(const EquipOne& one) { return Bag().combine_can(one, false); }

// True when some item in the bag names this material for its upgrade. An id of 0 also matches
// items without a table row, because NeedMatID gives 0 for them.
bool LocalSave::Equip_can_drop_equipexp(int32_t id) {
  for (const auto& [key, one] : Bag().list) {
    if (one.NeedMatID() == id) return true;
  }
  return false;
}

int32_t LocalSave::Equip_GetPositionCount(int32_t position) {
  return static_cast<int32_t>(Equip_GetCanWears(position).size());
}

// EquipPositions maps a slot to the position it accepts, and several slots may share one. If slots
// 4 and 5 both accept 6, asking for 6 gives those two.
std::vector<int32_t> LocalSave::Equip_GetCanWears(int32_t position) {
  std::vector<int32_t> slots;
  for (const auto& [slot, accepted] : EquipPositions) {
    if (accepted == position) slots.push_back(slot);
  }
  return slots;
}

bool LocalSave::Equip_GetCanWearIndex(const EquipOne& one, int32_t& index) {
  // Set before the search, so a false result leaves -1 and not the caller's old value.
  index = -1;
  const int32_t position = one.Position();
  const bool single = Equip_GetPositionCount(position) == 1;
  const auto& wears = Bag().wears;
  // Slots in order, stopping at the first the layout lacks and never past the bag's slot list.
  for (int32_t slot = 0; EquipPositions.count(slot) && static_cast<size_t>(slot) < wears.size(); ++slot) {
    if (EquipPositions.at(slot) != position) continue;
    // A position with a single slot gets that slot even when it is taken, since EquipWear takes
    // the old piece off first. With two slots only a free one is offered: if both are taken the
    // answer is false.
    if (single || !wears[slot] || wears[slot]->empty()) {
      index = slot;
      return true;
    }
  }
  return false;
}

bool LocalSave::Equip_GetCanWear(const EquipOne& one, int32_t index) {
  const int32_t position = one.Position();
  const auto& wears = Bag().wears;
  for (int32_t slot : Equip_GetCanWears(position)) {
    // The target slot is skipped because its piece is about to be replaced. The size test must
    // come before wears[slot], and the value test before the dereference below.
    if (slot == index || static_cast<size_t>(slot) >= wears.size() || !wears[slot]) continue;
    const EquipOne* worn = GetEquipByUniqueID(*wears[slot]);
    // Ids that agree without their last two digits are the same kind: 50201 and 50204 both give
    // 502 and cannot be worn together, while 50301 gives 503 and can.
    if (worn && worn->EquipID / 100 == one.EquipID / 100) return false;
  }
  return true;
}

bool LocalSave::Equip_GetIsEmpty(const EquipOne& one) {
  const auto& wears = Bag().wears;
  for (int32_t slot : Equip_GetCanWears(one.Position())) {
    // Unlike Equip_GetCanWearIndex, a taken single slot does not count here. A slot beyond the
    // bag's list is not reported as empty either.
    if (static_cast<size_t>(slot) < wears.size() && (!wears[slot] || wears[slot]->empty())) return true;
  }
  return false;
}

bool LocalSave::Equip_is_same_Class(const EquipOne& one) {
  // Class 0 fits any hero. It is tested first, so the answer is true even when there is no current
  // hero.
  if (one.Class() == 0) return true;
  const HeroOne* hero = GetHero();
  return hero && hero->Class() == one.Class();
}

bool LocalSave::Equip_Weapon_SameClass(const std::string& uniqueid) {
  const EquipOne* one = GetEquipByUniqueID(uniqueid);
  const HeroOne* hero = GetHero();
  // Class 0 has no special meaning here: the classes must be equal, and a missing piece or hero
  // gives false.
  return one && hero && hero->Class() == one->Class();
}

std::optional<std::string> LocalSave::Equip_GetWeaponUniqueID() {
  const auto& wears = Bag().wears;
  // A slot can be empty in two ways, without a value or with an empty id; both become nullopt. The
  // first test covers a bag whose slots are not set up yet.
  if (wears.empty() || !wears[0] || wears[0]->empty()) return std::nullopt;
  return wears[0];
}

namespace {

// EquipIcon of the piece in a slot; 0 when wearing is off or the slot is empty.
int32_t WornIcon(LocalSave::EquipData& bag, size_t slot) {
  if (!bag.wear_enable() || slot >= bag.wears.size() || !bag.wears[slot]) return 0;
  const LocalSave::EquipOne* one = bag.GetEquipByUniqueID(*bag.wears[slot]);
  return one && one->data() ? one->data()->EquipIcon : 0;
}

}  // namespace

int32_t LocalSave::Equip_GetWeapon() { return WornIcon(Bag(), 0); }
int32_t LocalSave::Equip_GetCloth() { return WornIcon(Bag(), 1); }
// Pets start at slot 4, so index 1 reads slot 5. Negative values are refused before the cast: -1
// would wrap round and, with 4 added, read slot 3.
int32_t LocalSave::Equip_GetPet(int32_t index) { return index < 0 ? 0 : WornIcon(Bag(), static_cast<size_t>(index) + 4); }
bool LocalSave::Equip_GetHaveEquips() { return !GetHaveEquips(true).empty(); }

void LocalSave::Equip_Attribute2(SelfAttributeData& attribute) {
  for (const auto& slot : Bag().wears) {
    // This is the piece's own EquipWear, which applies its effects to attribute. The bag's method
    // of the same name changes slots.
    if (const EquipOne* one = slot ? GetEquipByUniqueID(*slot) : nullptr) one->EquipWear(attribute);
  }
}

std::vector<int32_t> LocalSave::Equip_GetSkills() {
  std::vector<int32_t> skills;
  // Skills are gathered in slot order and duplicates are kept, so two pieces with the same skill
  // list it twice.
  for (const auto& slot : Bag().wears) {
    if (const EquipOne* one = slot ? GetEquipByUniqueID(*slot) : nullptr) {
      for (int32_t skill : one->GetSkills()) skills.push_back(skill);
    }
  }
  return skills;
}

std::vector<LocalSave::EquipOne*> LocalSave::Equip_get_equip_babies() {
  std::vector<EquipOne*> pets;
  for (const auto& slot : Bag().wears) {
    EquipOne* one = slot ? GetEquipByUniqueID(*slot) : nullptr;
    if (one && one->Position() == kPetPosition) pets.push_back(one);
  }
  return pets;
}

bool LocalSave::GetEquipGuide_mustdrop() {
  // Worn pieces count as well, so the start piece alone does not end the guide drop; a second
  // piece does.
  if (SaveLinks::Get().EquipGuideProcess() > 0 || GetHaveEquips(true).size() > 1 || SaveLinks::Get().HasDroppedEquip()) {
    return false;
  }
  return SaveExtra()->Get_Equip_Drop();
}

std::string LocalSave::EquipAchieve_GetNewEquipString(int32_t position, int32_t quality) {
  // Position 1 and quality 3 give "EquipAcheveCount_1_3". The spelling is part of the stored key:
  // changing it would cut off the counts already saved.
  return "EquipAcheveCount_" + std::to_string(position) + "_" + std::to_string(quality);
}

int32_t LocalSave::EquipAchieve_GetNewEquipLocal(int32_t position, int32_t quality) {
  return LocalPrefsEncrypt::GetInt(EquipAchieve_GetNewEquipString(position, quality), 0);
}

void LocalSave::EquipAchieve_GetNewEquip(int32_t position, int32_t quality) {
  LocalPrefsEncrypt::SetInt(EquipAchieve_GetNewEquipString(position, quality),
                            EquipAchieve_GetNewEquipLocal(position, quality) + 1);
}

// ---- Talent cards ----

void LocalSave::Card_Set(const std::vector<CEquipmentItem>& list) {
  CardData& cards = mSaveData_->mCardData;
  // Clear must come first. It lists the cards of the talent table again, and SetOne ignores an id
  // that is not listed.
  cards.Clear();
  for (const CEquipmentItem& item : list) {
    cards.SetOne(static_cast<int32_t>(item.m_nEquipID), static_cast<int32_t>(item.m_nLevel));
  }
}

LocalSave::CardOne* LocalSave::AddCard(int32_t cardId, int32_t count) { return mSaveData_->mCardData.AddOne(cardId, count); }
std::map<int32_t, LocalSave::CardOne>* LocalSave::GetCards() { return &mSaveData_->mCardData.mList; }

std::vector<LocalSave::CardOne*> LocalSave::GetCardsList() {
  std::vector<CardOne*> cards;
  for (auto& [id, card] : mSaveData_->mCardData.mList) cards.push_back(&card);
  return cards;
}

LocalSave::CardOne* LocalSave::GetCardByID(int32_t cardId) { return mSaveData_->mCardData.GetCardByID(cardId); }
bool LocalSave::Card_Have(int32_t cardId) { return mSaveData_->mCardData.HaveCard(cardId); }

bool LocalSave::GetNoCard() {
  const auto& cards = mSaveData_->mCardData.mList;
  // An empty list also gives true. Being listed is not enough to own a card, as Clear lists them
  // before they are earned.
  return std::none_of(cards.begin(), cards.end(), [](const auto& entry) { return entry.second.Unlock(); });
}

bool LocalSave::GetCardMaxLevel(int32_t cardId) {
  const CardOne* card = GetCardByID(cardId);
  // An unknown card counts as being at its maximum, so callers will not offer to raise it.
  return !card || card->IsMaxLevel();
}

int32_t LocalSave::GetCardsCount() { return static_cast<int32_t>(mSaveData_->mCardData.mList.size()); }

std::vector<LocalSave::CardOne*> LocalSave::GetWearCards() {
  std::vector<CardOne*> cards = GetCardsList();
  // Only the pointers are dropped from this local vector; the cards stay in the save.
  std::erase_if(cards, [](const CardOne* card) { return card->level < 1; });
  return cards;
}

bool LocalSave::Card_GetAllMax() { return mSaveData_->mCardData.GetAllMax(); }
void LocalSave::DropCard_Init(int32_t count) { mSaveData_->mDropCard.InitCount(count); }
DropModel::DropData LocalSave::GetDropCardRandom() { return mSaveData_->mDropCard.GetRandom(); }
DropModel::DropData LocalSave::Card_GetRandomOnly() { return mSaveData_->mDropCard.GetRandom(); }
// Drawing does not advance the scripted sequence; this call does. Draws repeated without it use
// the same step.
void LocalSave::GetCardSucceed() { mSaveData_->mDropCard.GetSucceed(); }

LocalSave::CardOne* LocalSave::Card_GetRandom() {
  const DropModel::DropData drawn = GetDropCardRandom();
  if (drawn.id == 0) return nullptr;  // nothing was drawn (reported): nothing is counted or added
  mFakeCardCost()->AddCount();
  return AddCard(drawn.id, drawn.count);
}

LocalSave::CardOne* LocalSave::Card_ReceiveCard(const DropModel::DropData& data) {
  // For a card drawn earlier, for example with Card_GetRandomOnly. It moves the cost ladder and
  // adds the card without drawing again.
  mFakeCardCost()->AddCount();
  mAchievement()->CheckAchievement(achievementProp::UpgradeTalent, 1);
  return AddCard(data.id, data.count);
}

int32_t LocalSave::Card_GetRandomGold() { return mFakeCardCost()->GetCost(); }
int32_t LocalSave::Card_GetNeedLevel() { return mFakeCardCost()->GetNeedLevel(); }
int32_t LocalSave::Card_GetLevel() { return mFakeCardCost()->count; }
int32_t LocalSave::Card_GetRandomCount() { return mFakeCardCost()->count; }

int32_t LocalSave::Card_GetHarvestLevel() {
  const CardOne* card = GetCardByID(Card_GetHarvestID());
  return card ? card->level : 0;
}

bool LocalSave::Card_GetHarvestAvailable() { return Card_GetHarvestLevel() > 0; }

int32_t LocalSave::Card_GetHarvestGold() {
  // The harvest card's level is the row id, so a level without a row gives no gold.
  // Card_GetHarvestExp works the same way.
  const AfkReward* row = LocalModelManager::Instance().AfkRewardModel().GetBeanById(Card_GetHarvestLevel());
  return row ? row->GoldDrop : 0;
}

int32_t LocalSave::Card_GetHarvestExp() {
  const AfkReward* row = LocalModelManager::Instance().AfkRewardModel().GetBeanById(Card_GetHarvestLevel());
  return row ? row->Exp : 0;
}

DropModel::DropData LocalSave::GetDropEquipRandom() {
  // Created on the first draw and kept, so later draws use the same object.
  if (!mBoxDropEquip) mBoxDropEquip = std::make_unique<BoxDropEquip>();
  return mBoxDropEquip->GetRandom();
}
