// The artifact windows: the info window of the worn artifact (109), the list to wear one (108), the
// review of any artifact (111) and the upgrade window (110). They read ArtifactOne and change the
// equipment record only through its artifact operations.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"
#include "src/ui/RedNodeCtrl.h"

// A forward declaration is enough here because the header uses ArtifactOne only through pointers
// and references. A source file that reads its members has to include the full type.
class ArtifactOne;

// The four windows' arguments: an artifact id and what to run when the window is done.
struct ArtifactTransfer {
  int32_t artifactID = 0;
  // May be left empty. Calling an empty std::function throws, so test it before running it.
  std::function<void()> onRefresh;
};
// The parameter is the address of a named pointer because a string literal cannot be a template
// argument. Each name therefore gives a distinct proxy type with its own NAME and its own Get(),
// while all of them carry the same Transfer.
template <const char* const* Name>
class ArtifactProxyOf : public Proxy {
 public:
  using Transfer = ArtifactTransfer;
  // Name is dereferenced at compile time, so whatever it points to must itself be constexpr, as
  // the constants in artifact_proxy_names are.
  static constexpr const char* NAME = *Name;
  // The transfer is taken by value and moved on, so a caller can pass a temporary and the callback
  // is not copied again at this step.
  explicit ArtifactProxyOf(Transfer data) : Proxy(NAME, std::move(data)) {}
  // The transfer registered last under this name; none when nothing was ever registered.
  static const Transfer* Get();
};
namespace artifact_proxy_names {
// The inline keyword gives each constant one address across the whole program. A plain constexpr
// would have a separate copy per source file, and ArtifactProxyOf<&kInfo> would then be a
// different type in each of them.
inline constexpr const char* kInfo = "ArtifactInfoProxy";
inline constexpr const char* kList = "ArtifactListProxy";
inline constexpr const char* kReview = "ArtifactReviewProxy";
inline constexpr const char* kUpgrade = "ArtifactUpgradeProxy";
}  // namespace artifact_proxy_names
using ArtifactInfoProxy = ArtifactProxyOf<&artifact_proxy_names::kInfo>;
using ArtifactListProxy = ArtifactProxyOf<&artifact_proxy_names::kList>;
using ArtifactReviewProxy = ArtifactProxyOf<&artifact_proxy_names::kReview>;
using ArtifactUpgradeProxy = ArtifactProxyOf<&artifact_proxy_names::kUpgrade>;

// The field list is a macro that takes a macro: PREFAB_FIELDS supplies F, and each row gives it a
// type and a name. Notes inside such a list must use the block form, since a line comment ending
// in a backslash would swallow the next row.
#define ArtifactTierVO_FIELDS(F)           \
  /* Set in the template. */               \
  F(engine::Ref<engine::Image>, ImgBG)     \
  F(engine::Ref<engine::Text>, TxtInfo)

// One tier line of the artifact panel, which has three of them: Tier_1, Tier_3 and Tier_5. It
// keeps no artifact pointer.
class ArtifactTierVO : public engine::Behaviour {
 public:
  // The caller decides both the unlocked state and the finished text, so the tier rules stay
  // outside this row.
  void SetData(bool isUnlock, const std::string& text);
  PREFAB_FIELDS(ArtifactTierVO, ArtifactTierVO_FIELDS)
};

// The artifact panel shared by the info and review windows.
#define ArtifactPanel_FIELDS(F)                                   \
  /* Set in the template. */                                      \
  F(engine::Ref<ButtonCtrl>, BtnBG)                               \
  F(engine::Ref<ButtonCtrl>, BtnClose)                            \
  F(engine::Ref<engine::Text>, TxtName)                           \
  F(engine::Ref<engine::Text>, LabelArtifact)                     \
  F(engine::Ref<engine::Image>, ImgIcon)                          \
  F(engine::Ref<engine::Text>, TxtDesc)                           \
  F(std::vector<engine::Ref<engine::GameObject>>, ListStars)      \
  F(engine::Ref<engine::Text>, LabelStat)                         \
  F(engine::Ref<engine::Text>, TxtStat_1)                         \
  F(engine::Ref<engine::Text>, TxtStat_2)                         \
  F(engine::Ref<engine::Text>, LabelTier)                         \
  F(engine::Ref<ArtifactTierVO>, Tier_1)                          \
  F(engine::Ref<ArtifactTierVO>, Tier_3)                          \
  F(engine::Ref<ArtifactTierVO>, Tier_5)                          \
  F(engine::Ref<ButtonCtrl>, BtnUnequip)                          \
  F(engine::Ref<engine::Text>, LabelUnEquip)                      \
  F(engine::Ref<ButtonCtrl>, BtnUpgrade)                          \
  F(engine::Ref<engine::Text>, LabelUpgrade)                      \
  F(engine::Ref<ButtonCtrl>, BtnChange)                           \
  F(engine::Ref<engine::Text>, LabelChange)

// Common base of the info and review windows. It overrides none of the window events itself; the
// derived windows do that and use the two protected helpers. ShowPanel takes no argument, so data
// has to be set before it is called. The pointer starts null and is not an owning one.
class ArtifactPanelCtrl : public MediatorCtrlBase {
 public:
  // The third argument names the base class's reader, which links the fields of this class to
  // those of MediatorCtrlBase.
  PREFAB_FIELDS(ArtifactPanelCtrl, ArtifactPanel_FIELDS, MediatorCtrlBase::ReadFields)
  ArtifactOne* data = nullptr;

 protected:
  void ShowPanel();
  void SetLabels();
};

#define ArtifactInfoUICtrl_FIELDS(F)                     \
  /* Set in the template. */                             \
  F(engine::Ref<engine::GameObject>, BtnMax)             \
  F(engine::Ref<engine::Text>, LabelMaxed)               \
  F(engine::Ref<RedNodeCtrl>, RedNodeArtifact)           \
  F(engine::Ref<engine::GameObject>, UpParentArtifact)

// The shared panel for the worn artifact, extended with the maxed state and the upgrade badge. Its
// transfer is an optional held by value, so it is empty until one is stored and does not depend on
// the proxy staying registered.
class ArtifactInfoUICtrl : public ArtifactPanelCtrl {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // Of the four artifact windows, this is the only one that overrides the notification handler.
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void Refresh();
  void UpdateBadges();

  // The chain goes through ArtifactPanelCtrl, not straight to MediatorCtrlBase. Naming the latter
  // would leave the panel's own fields out of the chain.
  PREFAB_FIELDS(ArtifactInfoUICtrl, ArtifactInfoUICtrl_FIELDS, ArtifactPanelCtrl::ReadFields)
  std::optional<ArtifactTransfer> mTranfer;
};

#define ArtifactReviewUICtrl_FIELDS(F) \
  /* Set in the template. */           \
  F(engine::Ref<engine::Text>, TxtUnlock)

// The same panel for an artifact that need not be worn, with an unlock text in place of the info
// window's badge and maxed objects. A change to ArtifactPanelCtrl affects this window as well as
// the info window.
class ArtifactReviewUICtrl : public ArtifactPanelCtrl {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void Refresh();

  PREFAB_FIELDS(ArtifactReviewUICtrl, ArtifactReviewUICtrl_FIELDS, ArtifactPanelCtrl::ReadFields)
  std::optional<ArtifactTransfer> mTranfer;
};

#define ArtifactListItemVO_FIELDS(F)                   \
  /* Set in the template. */                           \
  F(engine::Ref<engine::Image>, ImgIcon)               \
  F(std::vector<engine::Ref<engine::GameObject>>, Stars) \
  F(engine::Ref<engine::Text>, TxtName)                \
  F(engine::Ref<engine::Text>, TxtUnlock)              \
  F(engine::Ref<ButtonCtrl>, BtnIcon)                  \
  F(engine::Ref<ButtonCtrl>, BtnEquip)                 \
  F(engine::Ref<engine::Text>, LabelEquip)             \
  F(engine::Ref<engine::GameObject>, ObjEquiped)       \
  F(engine::Ref<engine::Text>, LabelEquiped)           \
  F(engine::Ref<RedNodeCtrl>, mRedCtrl)

// A row of the artifact list, shown in a recycling grid, so one view can stand for different
// artifacts as the list scrolls. SetData therefore has to bring each visible part up to date,
// including those that the previous artifact had switched on.
class ArtifactListItemVO : public engine::Behaviour {
 public:
  void Init(std::function<void(int32_t)> callBack);
  void SetData(ArtifactOne* artifact);
  // The equip callback doubles as the initialised mark, so an empty callback counts as not
  // initialised. The cast is required because the bool conversion of std::function is explicit.
  bool Inited() const { return static_cast<bool>(equipCallBack); }

  PREFAB_FIELDS(ArtifactListItemVO, ArtifactListItemVO_FIELDS)
  ArtifactOne* data = nullptr;
  // Receives an int32_t, the same signature as ArtifactListUICtrl::OnEquip, which takes an
  // artifact id.
  std::function<void(int32_t)> equipCallBack;

 private:
  void UpdateView();
  void UpdateRed();
};

#define ArtifactListUICtrl_FIELDS(F)                              \
  /* Set in the template. */                                      \
  F(engine::Ref<engine::Text>, TxtTittle)                         \
  F(engine::Ref<ButtonCtrl>, BtnClose)                            \
  F(engine::Ref<ButtonCtrl>, BtnBG)                               \
  F(engine::Ref<engine::RecyclingGridView>, ArtifactLoopList)

// The list window. listData holds the artifacts in display order, and the grid addresses them by
// index, so the count given to the grid has to follow the size of listData whenever the list is
// rebuilt.
class ArtifactListUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* ArtifactItem = "ArtifactItem";

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // Worn first, then the unlocked ones, then the locked ones, each group in the record's order.
  static std::vector<ArtifactOne*> SortedList();

  PREFAB_FIELDS(ArtifactListUICtrl, ArtifactListUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  std::vector<ArtifactOne*> listData;
  std::optional<ArtifactTransfer> mTranfer;

 private:
  // Fills the view that the grid hands over for a position; index must lie inside listData.
  void OnItem(int32_t index, engine::GameObject* view);
  void OnEquip(int32_t id);
};

#define ArtifactUpgradeUICtrl_FIELDS(F)                              \
  /* Set in the template. */                                         \
  F(engine::Ref<ButtonCtrl>, BtnClose)                               \
  F(engine::Ref<engine::Text>, LabelTittle)                          \
  F(engine::Ref<engine::Image>, ImgIcon)                             \
  F(engine::Ref<engine::GameObject>, PanelRequire)                   \
  F(engine::Ref<engine::Image>, ImgFragmentIcon)                     \
  F(engine::Ref<engine::Text>, TxtFragmentRequire)                   \
  F(engine::Ref<engine::Text>, TxtCoinRequire)                       \
  F(engine::Ref<engine::Text>, LabelStat)                            \
  F(engine::Ref<engine::Text>, LabelTier)                            \
  F(std::vector<engine::Ref<engine::GameObject>>, listStarBefore)    \
  F(std::vector<engine::Ref<engine::GameObject>>, listStarAfter)     \
  F(engine::Ref<engine::Text>, TxtStat_1_Info)                       \
  F(engine::Ref<engine::Text>, TxtStat_1_Before)                     \
  F(engine::Ref<engine::Text>, TxtStat_1_After)                      \
  F(engine::Ref<engine::Text>, TxtStat_2_Info)                       \
  F(engine::Ref<engine::Text>, TxtStat_2_Before)                     \
  F(engine::Ref<engine::Text>, TxtStat_2_After)                      \
  F(engine::Ref<engine::Text>, TxtTierUnlock)                        \
  F(engine::Ref<engine::Text>, TxtTierEffect)                        \
  F(engine::Ref<engine::GameObject>, PanelMax)                       \
  F(engine::Ref<ButtonCtrl>, BtnUpgrade)                             \
  F(engine::Ref<engine::Text>, LabelUpgrade)                         \
  F(engine::Ref<engine::ParticleSystem>, EffectUpgrade)

// The upgrade window derives directly from MediatorCtrlBase and not from the shared panel, so it
// has its own data pointer, labels and star lists. Changes to ArtifactPanelCtrl do not reach it.
class ArtifactUpgradeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kUpgradeWait = 1.5f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void UpdateView();
  void OnClickUpgrade();
  // The next tier whose effect the window names: 1 below tier 1, 3 below tier 3, else 5.
  static int32_t NextEffectTier(int32_t tier);
  // A stat at the next tier, as shown ("12%", "140").
  static std::string NextValue(const ArtifactOne& artifact, int32_t stat);

  PREFAB_FIELDS(ArtifactUpgradeUICtrl, ArtifactUpgradeUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  std::optional<ArtifactTransfer> mTransfer;
  ArtifactOne* data = nullptr;
  bool bUpgrading = false;

 protected:
  // A running sequence could otherwise outlive the window and call back into a destroyed object.
  void OnDestroy() override { mSeq.Kill(); }

 private:
  // Kept as a member so that the running animation can be stopped from outside the method that
  // started it.
  engine::Sequence mSeq;
};
