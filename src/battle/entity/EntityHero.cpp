// The hero's build, frame work, skill pool and offers, level-ups and MP. Death and defence are in
// EntityHero_Life.cpp, pick-ups, doors, movement hooks and the super skill in EntityHero_Moves.cpp.
#include "src/battle/entity/EntityHero.h"

#include <algorithm>
#include <optional>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/TipsManager.h"

namespace {

constexpr const char* kFootDirection = "Game/Player/FootDirection";
constexpr const char* kFullMpEffect = "Effect/battle/EnergyMaxGlow";
constexpr const char* kCoinAbsorb = "Coin_Absorb";
constexpr float kHittedInterval = 0.5f;  // seconds between two hits on the hero
constexpr int32_t kLevelUpFx = 3000012;
constexpr int32_t kFullMpSound = 5000014;
constexpr int32_t kLevelUpDraws = 9, kTowerDraws = 6, kFirstJoinDraws = 9;
// The hero's own skills by mode: the gear-free daily battle and the trial hero use fixed skills per hero
// id (hero id x 10 + base).
constexpr int32_t kNudePassiveBase = 9000001, kNudeActiveBase = 9100001, kNudeActiveLevel = 1;
constexpr int32_t kTrialSkill = 9000000, kTrialPassiveBase = 9000005, kTrialActiveBase = 9100004, kTrialActiveLevel = 4;

// Returns a reference, so callers have no null to test: the battle data must be set in BattleLinks
// before any hero code that asks for the mode, chapter or tower runs.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// The daily id is consulted only when the mode is the daily one; the same id in another mode
// doesn't count.
bool NudeBattle(int32_t mode) {
  return mode == static_cast<int32_t>(GameMode::eDaily) && Data().DailyID() == static_cast<int32_t>(DailyTypeEnum::Defense);
}

// The type of the worn weapon piece (EquipStat.Type), 0 without one.
int32_t WornWeaponType() {
  // Each lookup may come up empty (no save, no worn weapon, an unknown unique id, no table row),
  // and each of these ends in 0, for which GetExcludedSkill excludes nothing.
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return 0;
  const std::optional<std::string> id = save->Equip_GetWeaponUniqueID();
  const LocalSave::EquipOne* one = id ? save->GetEquipByUniqueID(*id) : nullptr;
  const EquipStat* row = one != nullptr ? one->data() : nullptr;
  return row != nullptr ? row->Type : 0;
}

}  // namespace

int32_t EntityHero::GetExcludedSkill(int32_t weaponType) {
  switch (weaponType) {
    case 101: return 1000036;
    case 102: return 1000033;
    case 103: return 1000032;
    case 104: return 1000031;
    default: return 0;
  }
}

const std::map<int32_t, int32_t>& EntityHero::AbsorbDic() {
  using F = FoodOneType;
  static const std::map<int32_t, int32_t> dic = {
      {ToId(F::eExp01), 1200001},  {ToId(F::eExp02), 1200001},  {ToId(F::eGold01), 1200004}, {ToId(F::eGold02), 1200004},
      {ToId(F::eGold03), 1200004}, {ToId(F::eGold04), 1200004}, {ToId(F::eHP0020), 1200002}};
  return dic;
}

// --- Build ---

void EntityHero::OnInitBefore() {
  // Registration needs a live ReleaseManager; without one the hero is still built but isn't set as
  // the entity manager's self.
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->SetSelf(this);
}

void EntityHero::InitCharacter() {
  // The character id comes from the entity's data row, or from ClassID when there is none. Init
  // goes first because Attribute2LevelUp then works on the same entity data.
  m_EntityData->Init(this, m_Data != nullptr ? m_Data->CharID : ClassID);
  BattleLogic::SelfAttribute()->Attribute2LevelUp(*m_EntityData);
}

void EntityHero::OnCreateModel() {
  // OnInit reads the mode as well, but the choice below needs it here, so it is fetched if still
  // 0. A mode set beforehand is kept for this step.
  if (gameMode == 0) gameMode = static_cast<int32_t>(Data().GetMode());
  // FootDirection stays empty in this mode, and also when the prefab can't be instantiated, so its
  // users have to test it.
  if (gameMode == static_cast<int32_t>(GameMode::eBomberman)) return;
  engine::GameObject* foot = engine::Resources::Instantiate(kFootDirection, transform());
  if (foot == nullptr) return;
  foot->transform()->SetLocalPosition(engine::Vector3());
  foot->transform()->SetLocalRotation(engine::Quaternion::identity());
  foot->transform()->SetLocalScale(engine::Vector3::one());
  FootDirection = foot;
}

void EntityHero::OnInit() {
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  if (m_EntityData != nullptr) m_EntityData->HittedInterval = kHittedInterval;
  SetSuperArmor(true);
  if (engine::Transform* absorb = transform()->Find(kCoinAbsorb)) Coin_Absorb = absorb->gameObject();
  m_AttackCtrl.SetRotate(0.0f);
  // The listener captures this, so it must not outlive the hero; the token is what identifies it
  // for removal.
  mLevelUpToken = OnLevelUp.Add([this](int32_t level) { OnLevelUpEvent(level); });
  // Unlike in OnCreateModel, the mode is overwritten unconditionally, so from here on StartInit,
  // InitSkillPool and LearnSkill go by the battle data's mode.
  gameMode = static_cast<int32_t>(Data().GetMode());
  SubscribeMoves();
}

// The order matters: the equipment skills are collected first, the pool is built around them, and
// only then are the hero's own skills learned, since OnLearnSkill takes each one out of the pool.
// Building the pool later would put skills already learned back on offer.
void EntityHero::StartInit() {
  m_MoveCtrl.Start();
  m_AttackCtrl.Start();
  m_EntityData->InitExp();
  // The float is passed on as an integer scaled by 10000, with any remainder cut off: 0.25 becomes
  // 2500.
  m_EntityData->ExcuteAttributes("AttackSpeed%", static_cast<int64_t>(m_EntityData->attribute.AttackSpeed.Value * 10000.0f));
  LocalSave* save = LocalSave::InstanceIfExists();
  const bool trial = gameMode == static_cast<int32_t>(GameMode::eTestHero);
  const LocalSave::HeroOne* one = save ? (trial ? save->GetTestHero() : save->GetHero()) : nullptr;
  // A battle without a save (a test arena) fights as its class's hero at level 1.
  LocalSave::HeroOne bare;
  bare.HeroID = ClassID;
  bare.IsUnlock = true;
  // A reference to either the save's entry or the local fallback, which is why the fallback is
  // declared at function scope.
  const LocalSave::HeroOne& stats = one != nullptr ? *one : bare;
  InitWeapon(stats.WeaponID());
  const bool nude = NudeBattle(gameMode);
  equipskills.clear();
  // Equipment skills go in through AddSkillOverLying rather than OnLearnSkill, so they send no
  // match message and don't count as learned. The gear-free battle leaves the list empty, so no
  // pool row is dropped on its account.
  if (!nude && save != nullptr) {
    equipskills = save->Equip_GetSkills();
    for (int32_t id : equipskills) AddSkillOverLying(id);
  }
  InitSkillPool();

  // The hero's own skills.
  m_EntityData->MaxMP = stats.MP();
  int32_t active = stats.ActiveSkillID(), activeLevel = stats.ActiveSkillLevel();
  if (nude) {
    // For hero id 101 this gives passive 101 x 10 + 9000001 = 9001011 and active 9101011.
    // OnLearnSkill is called directly so that the hero's own skills stay out of the learned lists.
    OnLearnSkill(stats.HeroID * 10 + kNudePassiveBase);
    active = stats.HeroID * 10 + kNudeActiveBase;
    activeLevel = kNudeActiveLevel;
  } else if (trial) {
    LearnSkill(kTrialSkill);
    OnLearnSkill(stats.HeroID * 10 + kTrialPassiveBase);
    active = stats.HeroID * 10 + kTrialActiveBase;
    activeLevel = kTrialActiveLevel;
  } else if (stats.PassiveSkillLevel() > 0) {
    OnLearnSkill(stats.PassiveSkillID());
  }
  // Without an active skill there is nothing to charge for: the bar is hidden and the cleared flag
  // makes ChangeMP return at once.
  if (activeLevel < 1) {
    if (m_HPSlider != nullptr) m_HPSlider->ShowMP(false);
    IsMpChargeable = false;
  } else {
    OnLearnSkill(active);
    m_EntityData->CurrentMP = 0;
    if (m_HPSlider != nullptr) m_HPSlider->ShowMP(true);
    IsMpChargeable = true;
  }

  // Fixed-skill modes take no artifact skill; an id of 0 means there is none. LearnSkill is used
  // here, so the artifact skill is recorded as learned and may use up one of the extra slots in
  // level mode.
  if (!trial && !nude && save != nullptr && save->mEquip() != nullptr) {
    if (const int32_t artifact = save->mEquip()->ArtifactGetSkill(); artifact != 0) LearnSkill(artifact);
  }
}

// --- Frame work ---

void EntityHero::UpdateProcess(float delta) {
  EntityBase::UpdateProcess(delta);
  ReleaseManager* release = GameLogic::Release();
  // Attacks advance only while the room is running, whereas movement is driven from UpdateFixed
  // without that test.
  if (release != nullptr && release->Game()->RoomState() == ::RoomState::Runing) m_AttackCtrl.UpdateProgress(delta);
}

void EntityHero::UpdateFixed() { m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime()); }

// --- Skill pool and offers ---

void EntityHero::InitSkillPool() {
  LocalModelManager& m = LocalModelManager::Instance();
  std::vector<Skill> rows;
  const auto add = [&rows](const auto& beans) {
    for (const Skill& s : beans) rows.push_back(s);
  };
  // A tower battle without tower data, or a mode not listed, leaves rows empty; the pool is then
  // empty too and DrawSkills offers nothing.
  switch (static_cast<GameMode>(gameMode)) {
    case GameMode::eLevel: add(m.SkillChapterModel().GetAllBeans()); break;
    case GameMode::eTower:
      if (const Tower* tower = Data().TowerData()) rows = m.TowerSkillPoolModel().GetListSkillById(tower->SkillPool);
      break;
    case GameMode::eDaily:
      if (NudeBattle(gameMode)) {
        add(m.SkillDefenseModeModel().GetAllBeans());
      } else {
        add(m.SkillDailyModel().GetAllBeans());
      }
      break;
    case GameMode::eTestHero: add(m.SkillDailyModel().GetAllBeans()); break;
    default: break;
  }
  BuildSkillPool(rows, GetExcludedSkill(WornWeaponType()), Data().Level_CurrentChapter());
}

// Keeps WeightAll equal to the sum of the weights in mSkillList, which DrawSkills relies on;
// whatever adds or removes an entry must adjust both. It filters against equipskills, so that list
// must be filled first.
void EntityHero::BuildSkillPool(const std::vector<Skill>& rows, int32_t excluded, int32_t chapter) {
  mSkillList.clear();
  WeightAll = 0;
  for (const Skill& row : rows) {
    if (excluded != 0 && row.SkillID == excluded) continue;
    if (std::find(equipskills.begin(), equipskills.end(), row.SkillID) != equipskills.end()) continue;
    // The unlock stage is inclusive: in chapter 3 a row with stage 3 enters and one with stage 4
    // doesn't.
    if (chapter < row.UnlockStage || row.Weight < 1) continue;
    mSkillList.push_back(row);
    WeightAll += row.Weight;
  }
}

// Weighted draw without replacement. Drawn entries leave the pool for the duration of the call, so
// one entry can't come up twice in an offer, and go back at the end because an offer isn't yet a
// choice. WeightAll is therefore left alone and only the local w shrinks.
std::vector<int32_t> EntityHero::DrawSkills(int32_t count) {
  std::vector<int32_t> result;
  std::vector<Skill> taken;
  int32_t w = WeightAll;
  for (int32_t i = 0; i < count; ++i) {
    // An empty pool (or no weight left) ends the draws: nothing more can be offered.
    if (mSkillList.empty() || w < 1) break;
    // With weights 5, 3, 2 and w = 10, a roll of 6 passes the first entry (6 - 5 = 1) and lands in
    // the second (1 < 3). That entry is taken out and w drops to 7 for the next roll.
    int32_t r = GameLogic::Random(0, w);
    size_t at = 0;
    while (r >= mSkillList[at].Weight && at + 1 < mSkillList.size()) {
      r -= mSkillList[at].Weight;
      ++at;
    }
    const Skill entry = mSkillList[at];
    if (r < entry.Weight) {
      result.push_back(entry.SkillID);
      taken.push_back(entry);
      mSkillList.erase(mSkillList.begin() + static_cast<std::ptrdiff_t>(at));
    }
    w -= entry.Weight;
  }
  // Returned entries go to the end, so the pool's order changes from offer to offer while its
  // content and total weight don't.
  mSkillList.insert(mSkillList.end(), taken.begin(), taken.end());
  return result;
}

int32_t EntityHero::GetRandomSkill() {
  if (mSkillList.empty()) {
    SdkManager::Bugly_Report("EntityHero_Skill", "GetRandomSkill: the skill pool is empty");
    return 0;
  }
  // Weights play no part here, and the entry stays in the pool until it is learned.
  return mSkillList[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(mSkillList.size())))].SkillID;
}

// Draws from its own candidate list, so the hero's pool, the chapter limit and the worn equipment
// have no influence and mSkillList isn't changed. Slots whose skill has no chapter row are
// skipped.
std::vector<int32_t> EntityHero::GetFirstJoinSkill() {
  LocalModelManager& m = LocalModelManager::Instance();
  std::vector<Skill> candidates;
  int32_t sum = 0;
  for (const SkillSlotFirst& slot : m.SkillSlotFirstModel().GetAllBeans()) {
    if (const Skill* row = m.SkillChapterModel().GetBeanById(slot.SkillID)) {
      candidates.push_back(*row);
      sum += row->Weight;
    }
  }
  std::vector<int32_t> result;
  for (int32_t i = 0; i < kFirstJoinDraws && !candidates.empty() && sum > 0; ++i) {
    int32_t r = GameLogic::Random(0, sum);
    for (size_t at = 0; at < candidates.size(); ++at) {
      if (candidates[at].Weight > r) {
        result.push_back(candidates[at].SkillID);
        // The sum has to shrink with the list; otherwise a later roll could run past the last
        // candidate and that draw would yield nothing.
        sum -= candidates[at].Weight;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      }
      r -= candidates[at].Weight;
    }
  }
  // A short result is only reported; the caller still receives the ids that were drawn.
  if (static_cast<int32_t>(result.size()) < kFirstJoinDraws)
    SdkManager::Bugly_Report("EntityHero_Skill", "GetFirstSkill9 count = " + std::to_string(result.size()));
  return result;
}

void EntityHero::LearnSkill(int32_t id) {
  const int64_t extra = m_EntityData != nullptr ? m_EntityData->attribute.ExtraSkill.ValueLong() : 0;
  // In level mode the first skills learned fill the extra slots: with ExtraSkill at 2, the first
  // two go to mExtraLearnSkillList and the third is the first that GetLearnSkillCount counts.
  if (gameMode == static_cast<int32_t>(GameMode::eLevel) && static_cast<int64_t>(mExtraLearnSkillList.size()) < extra) {
    LearnExtraSkill(id);
    return;
  }
  mLearnSkillList.push_back(id);
  OnLearnSkill(id);
}

void EntityHero::LearnExtraSkill(int32_t id) {
  mExtraLearnSkillList.push_back(id);
  OnLearnSkill(id);
}

// The common end of every learning path: it tells the match, installs the skill and stops it from
// being offered again. It records nothing in the learned lists; that is up to the callers.
void EntityHero::OnLearnSkill(int32_t id) {
  MatchSend(MatchMessageType::eLearnSkill, id);
  AddSkillInternal(id);
  RemoveFromPool(id);
}

void EntityHero::RemoveFromPool(int32_t id) {
  auto it = std::find_if(mSkillList.begin(), mSkillList.end(), [id](const Skill& s) { return s.SkillID == id; });
  if (it == mSkillList.end()) return;
  // The weight is read before the erase, which invalidates the iterator. An id that isn't in the
  // pool changes nothing.
  WeightAll -= it->Weight;
  mSkillList.erase(it);
}

// --- Level-ups ---

void EntityHero::ExcuteLevelUpAttributes(const std::string& name, int64_t value) {
  mLevelUps.push_back({name, value});
  mLevelUpAttributes.emplace_back(name, value);
}

void EntityHero::OnLevelUpEvent(int32_t) {
  if (m_EntityData == nullptr) return;
  // Iterating over the copy keeps the loop valid if the member vector grows; an entry added
  // meanwhile first applies at the next level-up. The list isn't cleared, so each stored entry
  // applies again at every level.
  const std::vector<LevelUpData> list = mLevelUps;  // a level-up string may itself add one
  for (const LevelUpData& data : list) m_EntityData->ExcuteAttributes(data.name, data.value);
}

// Purely the visible part of a level-up; the attributes are applied by OnLevelUpEvent.
void EntityHero::LevelUp() {
  GameNode::CameraShake(CameraShakeType::Crit);
  PlayEffect(kLevelUpFx);
}

// --- MP ---

void EntityHero::ChangeMP(float value) {
  if (!IsMpChargeable || m_EntityData == nullptr) return;
  // Only gains are scaled: with MPAddPercent at 0.2, a gain of 10 becomes 12, while a cost of 10
  // stays 10.
  if (value > 0.0f) value *= 1.0f + m_EntityData->attribute.MPAddPercent.Value;
  const float max = static_cast<float>(m_EntityData->MaxMP);
  const bool wasFull = m_EntityData->CurrentMP >= max;
  m_EntityData->CurrentMP = std::clamp(m_EntityData->CurrentMP + value, 0.0f, max);
  // Fires only on the step from below full to full, so further gains at the cap don't repeat the
  // sound, tip and effect.
  if (!wasFull && m_EntityData->CurrentMP >= max) {
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(kFullMpSound, engine::Vector3());
    TipsManager::Instance().ShowFullRecharge();
    ShowFullMpEffect(true);
  }
  if (m_HPSlider != nullptr) m_HPSlider->UpdateMP();
}

// The effect object is fetched on first use, even when show is false, and then kept and toggled.
// If it can't be fetched, the next call tries again, and OnFullMPAction is called regardless.
void EntityHero::ShowFullMpEffect(bool show) {
  if (!FullMpEffect) {
    if (engine::GameObject* o = BattleLogic::EffectGet(kFullMpEffect)) {
      if (m_Body != nullptr && m_Body->FootMask) {
        GameTools::SetParentNormal(o->transform(), m_Body->FootMask.get());
      } else {
        GameTools::SetParentNormal(o->transform(), transform());
      }
      FullMpEffect = o;
    }
  }
  if (FullMpEffect) FullMpEffect->SetActive(show);
  OnFullMPAction(show);
}

// --- Registration ---

void RegisterHeroComponents() {
  engine::ComponentTypes::Register<EntityHero>("EntityHero", &EntityHero::ReadFields);
}
