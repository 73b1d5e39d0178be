// The hero level-up window (78) and the hero ascent window (91): one level or one rarity per press,
// paid through the roster after the cap, the items and the gold are checked, with the numbers counting
// to their new values behind the input mask.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/CharUIHeroCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"
#include "src/ui/TextCounter.h"

enum class RarityType : int32_t;

class HeroUpgradeProxy : public Proxy {
 public:
  struct Transfer {
    int32_t heroID = 0;
    std::function<void()> onRefresh;
  };
  static constexpr const char* NAME = "HeroUpgradeProxy";
  explicit HeroUpgradeProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class HeroAscendProxy : public Proxy {
 public:
  struct Transfer {
    int32_t heroID = 0;
    std::function<void()> onRefresh;
  };
  static constexpr const char* NAME = "HeroAscendProxy";
  explicit HeroAscendProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

#define HeroStatItemVO_FIELDS(F)                       \
  /* Set in the template. */                           \
  F(engine::Ref<engine::GameObject>, objAllHero)       \
  F(engine::Ref<engine::Text>, allHeros)               \
  F(engine::Ref<engine::GameObject>, objLock)          \
  F(engine::Ref<engine::GameObject>, objUnlock)        \
  F(engine::Ref<engine::Text>, txtStat)                \
  F(engine::Ref<engine::RectTransform>, offSetAll)     \
  F(engine::Ref<engine::RectTransform>, offSetSelf)

// One level bonus row: its attribute, reached or locked, and the badge of an all-heroes bonus.
class HeroStatItemVO : public engine::Behaviour {
 public:
  void SetData(std::string stat, bool isUnlock);
  PREFAB_FIELDS(HeroStatItemVO, HeroStatItemVO_FIELDS)
};

// What the two windows share: the showcase, the counting numbers and the masked stat animation.
#define HeroWindowBase_FIELDS(F)                                 \
  /* Set in the template. */                                     \
  F(engine::Ref<ButtonCtrl>, BtnBG)                              \
  F(engine::Ref<ButtonCtrl>, BtnClose)                           \
  F(engine::Ref<engine::Text>, txtHeroName)                      \
  F(engine::Ref<CharUIHeroCtrl>, mHeroCtrl)                      \
  F(engine::Ref<engine::ParticleSystem>, particleUpgrade)        \
  F(engine::Ref<TextCounter>, txtLevel)                          \
  F(engine::Ref<TextCounter>, txtHp)                             \
  F(engine::Ref<TextCounter>, txtAttack)                         \
  F(engine::Ref<engine::Text>, txtGold)                          \
  F(engine::Ref<engine::Text>, labelAscend)                      \
  F(engine::Ref<engine::Text>, labelMax)                         \
  F(engine::Ref<engine::GameObject>, objMax)

class HeroWindowBase : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(HeroWindowBase, HeroWindowBase_FIELDS, MediatorCtrlBase::ReadFields)

  int32_t heroID = 0;
  LocalSave::HeroOne* mHeroData = nullptr;
  bool isDelay = false;
  bool isUpgrated = false;

  // " (<color=#00FF00>+{gain}</color>)" after "{0}" when shown.
  static std::string GainFormat(bool show, int32_t gain);

 protected:
  void Close(WindowID id, const std::function<void()>& onRefresh);
  // The three counts behind the mask: level, attack, HP, then the mask comes down.
  engine::Routine StatAnimation(std::string levelFormat, int32_t level, std::string hpFormat, std::string attackFormat);
  void SetGold(int32_t cost);

 private:
  engine::Coroutine mAnim;
  friend class HeroUpgradeUICtrl;
  friend class HeroAscendUICtrl;
};

#define HeroUpgradeUICtrl_FIELDS(F)                  \
  /* Set in the template. */                         \
  F(engine::Ref<ButtonCtrl>, BtnUpgrade)             \
  F(engine::Ref<engine::Text>, txtRarity)            \
  F(engine::Ref<engine::Text>, statAttribute)        \
  F(engine::Ref<engine::Text>, materialRequire)      \
  F(engine::Ref<HeroStatItemVO>, Stat20)             \
  F(engine::Ref<HeroStatItemVO>, Stat40)             \
  F(engine::Ref<HeroStatItemVO>, Stat60)             \
  F(engine::Ref<HeroStatItemVO>, Stat80)             \
  F(engine::Ref<engine::Text>, textUpgrade)          \
  F(engine::Ref<engine::Text>, txtSoul)

class HeroUpgradeUICtrl : public HeroWindowBase {
 public:
  static constexpr int32_t kSound = 1000015;
  static constexpr int32_t kSoulStone = 30105;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnClickUpgrade();
  void OnGoldBuyCallback(int32_t) { OnClickUpgrade(); }
  // The hero cannot gain a level here: at or past its cap, a cap below 1, or a level whose cost row is
  // missing (its costs read -1). A broken case is reported once per hero and level.
  static bool AtLevelCap(const LocalSave::HeroOne& hero);

  PREFAB_FIELDS(HeroUpgradeUICtrl, HeroUpgradeUICtrl_FIELDS, HeroWindowBase::ReadFields)
  std::optional<HeroUpgradeProxy::Transfer> mTransfer;
  bool canUpgrade = false;
  int32_t currentPassiveLevel = 0;
  int32_t currentActiveLevel = 0;

 private:
  void UpdateView();
  void InitStat();
  void AnnounceSkill(const std::string& suffix, int32_t& current, int32_t now);
};

#define HeroAscendUICtrl_FIELDS(F)                        \
  /* Set in the template. */                              \
  F(engine::Ref<ButtonCtrl>, BtnAscend)                   \
  F(engine::Ref<engine::Text>, txtRarityFrom)             \
  F(engine::Ref<engine::GameObject>, ObjArrow)            \
  F(engine::Ref<engine::Text>, txtRarityTo)               \
  F(engine::Ref<engine::Text>, txtRarityMax)              \
  F(engine::Ref<engine::Text>, labelLevelCap)             \
  F(engine::Ref<engine::Text>, labelAttack)               \
  F(engine::Ref<engine::Text>, labelHP)                   \
  F(engine::Ref<engine::Text>, labelMaterialRequire)      \
  F(engine::Ref<engine::Text>, labelNote)                 \
  F(engine::Ref<engine::Text>, txtMaterialValue)          \
  F(engine::Ref<engine::Image>, imgFragment)

class HeroAscendUICtrl : public HeroWindowBase {
 public:
  static constexpr int32_t kSound = 1000020;

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClickAscend();
  void OnGoldBuyCallback(int32_t) { OnClickAscend(); }
  // At the highest rarity, or at a rarity without its ascent row (reported once per hero and rarity).
  bool AtTopRarity(const LocalSave::HeroOne& hero) const;

  PREFAB_FIELDS(HeroAscendUICtrl, HeroAscendUICtrl_FIELDS, HeroWindowBase::ReadFields)
  std::optional<HeroAscendProxy::Transfer> mTransfer;
  RarityType maxRarity{};

 private:
  void UpdateView();
  void InitStat();
  void SetRarityTexts(bool colours);
  void SetMaterial();
};
