// The hero list (77): the chosen hero on top with its numbers, skills and actions (select, buy or
// unlock, level up, ascend, try), and a recycling grid of every hero below.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/CharUIHeroCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"

// Carries the opener's callback to the hero list. The Transfer is moved into the Proxy base and
// filed under NAME, so whoever reads it has to look it up by that name and ask for exactly this
// Transfer type.
class HeroListProxy : public Proxy {
 public:
  struct Transfer {
    // May be left empty. Calling an empty std::function throws std::bad_function_call, so test it
    // before the call.
    std::function<void()> onRefresh;
  };
  static constexpr const char* NAME = "HeroListProxy";
  // Takes the Transfer by value and moves it on, so a caller that passes a temporary pays for no
  // copy of the callback.
  explicit HeroListProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

// Each F(type, name) entry is one field, and PREFAB_FIELDS expands the list inside the class. The
// preprocessor splits arguments at commas even inside angle brackets, so a type with two template
// arguments needs an alias first. Notes in here must use the block form: a line comment would
// swallow every entry after it, because the backslashes join the list into one line.
#define HeroListItemVO_FIELDS(F)                      \
  /* Set in the cell template. */                     \
  F(engine::Ref<engine::Image>, imgHero)              \
  F(engine::Ref<engine::Image>, imgClass)             \
  F(engine::Ref<engine::Image>, imgRarity)            \
  F(engine::Ref<engine::Image>, imgFragment)          \
  F(engine::Ref<engine::Text>, txtFragment)           \
  F(engine::Ref<engine::GameObject>, objLevel)        \
  F(engine::Ref<engine::Text>, txtLevel)              \
  F(engine::Ref<engine::GameObject>, objGameCurrency) \
  F(engine::Ref<engine::Text>, txtGameCurrency)       \
  F(engine::Ref<engine::GameObject>, objGem)          \
  F(engine::Ref<engine::GameObject>, objCoin)         \
  F(engine::Ref<engine::Text>, txtCash)               \
  F(engine::Ref<engine::GameObject>, nodeUpgrade)     \
  F(engine::Ref<engine::GameObject>, selectedBoder)   \
  F(engine::Ref<ButtonCtrl>, ButtonHero)              \
  F(engine::Ref<engine::GameObject>, objPrice)        \
  F(engine::Ref<engine::Image>, heroEffect)

// One cell of the grid. Cells are recycled, so a cell outlives the hero it shows and its state has
// to be replaced for every new hero, not just added to. The hero is held as a raw pointer that the
// cell does not own.
class HeroListItemVO : public engine::Behaviour {
 public:
  void Init();
  // Lets code that is handed a cell tell a fresh one from one that has already been set up, since
  // the grid passes the same cells round again.
  bool Inited() const { return mInited; }
  void SetData(LocalSave::HeroOne* hero, int32_t curHeroId, std::function<void()> callback);
  void SetSelected(bool value);
  void OnClick();

  PREFAB_FIELDS(HeroListItemVO, HeroListItemVO_FIELDS)
  LocalSave::HeroOne* _data = nullptr;
  // Empty until assigned. The cell keeps its own copy, so whatever a lambda captures by pointer
  // must live as long as the cell does, or until the next callback replaces it.
  std::function<void()> callBack;

 private:
  bool mInited = false;
};

#define HeroSkillInfoVO_FIELDS(F)                            \
  /* Set in the template. */                                 \
  F(engine::Ref<ButtonCtrl>, btnBG)                          \
  F(engine::Ref<engine::RectTransform>, rectView)            \
  F(engine::Ref<engine::Text>, txtSkillName)                 \
  F(engine::Ref<engine::Text>, txtSkillType)                 \
  F(engine::Ref<engine::Text>, txtSkillDesc)                 \
  F(engine::Ref<engine::RectTransform>, rectSkillDesc)       \
  F(engine::Ref<engine::RectTransform>, line)                \
  F(engine::Ref<engine::RectTransform>, scrollSkillLevelInfo) \
  F(engine::Ref<engine::Text>, txtSkillLevelDesc)

// The panel that describes one of a hero's two skills. The passive and the active skill share the
// same texts and rects, so only one can be on show at a time.
class HeroSkillInfoVO : public engine::Behaviour {
 public:
  void ShowPassiveSkillInfo(LocalSave::HeroOne* hero);
  void ShowActiveSkillInfo(LocalSave::HeroOne* hero);
  void Hide();
  // The level lines of a skill: one per level up to maxLevel, coloured by the current level, with the
  // hero level that unlocks each one still ahead.
  static std::string LevelLines(const std::string& name, const std::string& kind, int32_t current, int32_t maxLevel,
                                int32_t unlock, int32_t step);

  // The hero pointer declared below the prefab fields starts null and is not owned, so the hero
  // has to outlive its time on the panel.
  PREFAB_FIELDS(HeroSkillInfoVO, HeroSkillInfoVO_FIELDS)
  LocalSave::HeroOne* heroData = nullptr;

 protected:
  void Awake() override;

 private:
  // The passive flag picks which of the two skills is described, matching the pair of public calls
  // above.
  void Show(LocalSave::HeroOne* hero, bool passive);
  // A real height is not negative, so -1 can be told apart from any measured value, including 0.
  float mViewHeight = -1.0f;
  float mDescHeight = -1.0f;
};

// The names in this list are resolved only where PREFAB_FIELDS expands it, so HeroSkillInfoVO and
// the other types must be declared before the class, not before the macro.
#define HeroListUICtrl_FIELDS(F)                                 \
  /* Set in the template. */                                     \
  F(engine::Ref<engine::GameObject>, BG)                         \
  F(engine::Ref<engine::GameObject>, heroPanel)                  \
  F(engine::Ref<engine::Image>, imgClass)                        \
  F(engine::Ref<engine::Text>, txtHeroName)                      \
  F(engine::Ref<engine::Text>, txtRarity)                        \
  F(engine::Ref<engine::Text>, txtHp)                            \
  F(engine::Ref<engine::Text>, txtAttack)                        \
  F(engine::Ref<engine::Text>, txtLevel)                         \
  F(engine::Ref<CharUIHeroCtrl>, mHeroCtrl)                      \
  F(engine::Ref<ButtonCtrl>, btnFragment)                        \
  F(engine::Ref<engine::Text>, txtFragment)                      \
  F(engine::Ref<engine::Slider>, sliderFragment)                 \
  F(engine::Ref<engine::Text>, labelAscend)                      \
  F(engine::Ref<engine::GameObject>, nodeFragment)               \
  F(engine::Ref<ButtonCtrl>, btnSkillPassvive)                   \
  F(engine::Ref<engine::Image>, imgSkillPassive)                 \
  F(engine::Ref<engine::GameObject>, objSkillPassiveLock)        \
  F(engine::Ref<ButtonCtrl>, btnSkillActive)                     \
  F(engine::Ref<engine::Image>, imgSkillActive)                  \
  F(engine::Ref<engine::GameObject>, objSkillActiveLock)         \
  F(engine::Ref<HeroSkillInfoVO>, skillInfoVO)                   \
  F(engine::Ref<ButtonCtrl>, btnSelect)                          \
  F(engine::Ref<engine::GameObject>, objCoverSelect)             \
  F(engine::Ref<engine::Text>, txtSelect)                        \
  F(engine::Ref<engine::Text>, txtSelected)                      \
  F(engine::Ref<ButtonCtrl>, btnUpgrade)                         \
  F(engine::Ref<engine::Text>, textUpgrade)                      \
  F(engine::Ref<engine::GameObject>, nodeUpgrade)                \
  F(engine::Ref<ButtonCtrl>, btnBuy)                             \
  F(engine::Ref<engine::GameObject>, objGameCurrency)            \
  F(engine::Ref<engine::GameObject>, objCoin)                    \
  F(engine::Ref<engine::GameObject>, objGem)                     \
  F(engine::Ref<engine::Text>, txtGameCurrency)                  \
  F(engine::Ref<engine::GameObject>, objCash)                    \
  F(engine::Ref<engine::Text>, txtCash)                          \
  F(engine::Ref<ButtonCtrl>, BtnTrial)                           \
  F(engine::Ref<engine::Text>, txtTrial)                         \
  F(engine::Ref<ButtonCtrl>, BtnClose)                           \
  F(engine::Ref<engine::RecyclingGridView>, HeroLoopGridView)    \
  F(engine::Ref<engine::RectTransform>, BottomDot)

// Mediator of the screen. The hero on top is remembered by id in curHeroId, while the grid works
// on raw hero pointers in listData, so the two are tied together only through the id.
class HeroListUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kTrialDelay = 0.4f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  void UpdateView(bool isRefreshListView);
  void OnClickHeroItem(int32_t heroId);
  void OnClickSelect();
  void OnClickBuy();
  void OnClickUpdate();
  void OnClickFragment();
  void OnClickTrial();
  // Gold has just been bought, so the purchase is simply tried again from the start. The amount is
  // ignored because OnClickBuy looks at the state afresh instead of relying on what the callback
  // reports.
  void OnGoldBuyCallback(int32_t) { OnClickBuy(); }

  // The third argument chains to the base class reader, so the fields of MediatorCtrlBase are read
  // along with these. The two item classes above derive straight from Behaviour and need no such
  // link.
  PREFAB_FIELDS(HeroListUICtrl, HeroListUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  int32_t curHeroId = 0;
  // Pointers only: clearing the vector drops the list but frees no hero. Should the heroes move in
  // memory, it has to be filled again before the grid draws from it.
  std::vector<LocalSave::HeroOne*> listData;
  // Refers to a cell and not to a hero. After scrolling, the same cell may be showing someone
  // else, so use curHeroId to know which hero is meant.
  engine::Ref<HeroListItemVO> lastSelected;
  // Holds no value when there is no transfer. Check it before using the arrow, since reading
  // through an empty optional is undefined behaviour.
  std::optional<HeroListProxy::Transfer> mTransfer;
  bool isRefresh = false;

 private:
  // The view may have shown another hero a moment ago, so every part of it has to be set again,
  // including the parts that must now be hidden.
  void OnGetItemByRowColumn(engine::RecyclingGridView* grid, int32_t itemIndex, engine::GameObject* view);
  void OnChanged();
  LocalSave::HeroOne* Current() const;
};
