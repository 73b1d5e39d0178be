// The character page of the home screen: the hero in the showcase with its name, class, HP and attack;
// the six wear slots; the bag of unworn pieces and, below it, the stackable materials in the order the
// sort button keeps; and the buttons to the hero list, the artifacts and the workshop. Wearing and
// taking off fly a floating cell between the bag, a hold position and the slots.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/CharUIHeroCtrl.h"
#include "src/screens/hero/EquipBGCtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/ScrollRectBase.h"

#define CharSortCtrl_FIELDS(F)             \
  /* Set in the template. */               \
  F(engine::Ref<ButtonCtrl>, Button_Sort)  \
  F(engine::Ref<engine::Text>, Text_Sort)

// The bag's sort button. The order lives in the enciphered preference, read on every use.
class CharSortCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kPrefKey = "charui_sort_local";
  static constexpr int32_t sorttypecount = 2;
  static const char* const sortstrings[sorttypecount];

  static int32_t GetSortType();
  // Sorts in place by the order of the type; ties end on the unique id so the order is total.
  static void Sort(std::vector<LocalSave::EquipOne*>& list, int32_t type);
  std::vector<LocalSave::EquipOne*> GetList(EquipType type);
  void OnClickSort();
  void OnLanguageChange();

  std::function<void(const std::vector<LocalSave::EquipOne*>&)> OnButtonClick;
  EquipType mEquipType = EquipType::eAll;

  PREFAB_FIELDS(CharSortCtrl, CharSortCtrl_FIELDS)

 protected:
  void Awake() override;
};

// The chosen piece's memory: which piece, which slot it was worn in, and the slot clicked last.
class CharEquipChooseCtrl : public engine::Behaviour {
 public:
  void Init(LocalSave::EquipOne* equip);
  bool GetShow() const { return bShow; }
  void SetIndex(int32_t index) { mIndex = index; }
  int32_t GetIndex() const { return mIndex; }

  LocalSave::EquipOne* equipdata = nullptr;  // not owned
  int32_t wearindex = -1;
  std::string uniqueid;
  bool bShow = false;
  int32_t mIndex = -1;
};

#define CharUICtrl_FIELDS(F)                                          \
  /* Set in the page template. */                                     \
  F(engine::Ref<engine::GameObject>, window)                          \
  F(engine::Ref<engine::Image>, ImgClass)                             \
  F(engine::Ref<engine::Text>, TxtHeroName)                           \
  F(engine::Ref<engine::Text>, HpAttribute)                           \
  F(engine::Ref<engine::Text>, AttAttribute)                          \
  F(engine::Ref<engine::GameObject>, NodeHeroList)                    \
  F(engine::Ref<engine::Text>, txtHeroList)                           \
  F(engine::Ref<ButtonCtrl>, Button_HeroList)                         \
  F(engine::Ref<ButtonCtrl>, Button_PlayAnim)                         \
  F(engine::Ref<ButtonCtrl>, BtnSignature)                            \
  F(engine::Ref<ButtonCtrl>, BtnArtifact)                             \
  F(engine::Ref<RedNodeCtrl>, RedNodeArtifact)                        \
  F(engine::Ref<engine::GameObject>, UpParentArtifact)                \
  F(engine::Ref<engine::Image>, ImgArtifact)                          \
  F(engine::Ref<engine::GameObject>, ArtPlus)                         \
  F(engine::Ref<engine::GameObject>, ArtLock)                         \
  F(std::vector<engine::Ref<engine::GameObject>>, ArtStars)           \
  F(engine::Ref<engine::Text>, mLineCtrl)                             \
  F(engine::Ref<engine::Text>, Text_MyCollections)                    \
  F(engine::Ref<engine::RectTransform>, mCollectionsParent)           \
  F(engine::Ref<ButtonCtrl>, Button_Close)                            \
  F(std::vector<engine::Ref<EquipBGCtrl>>, mEquipBGList)              \
  F(engine::Ref<ScrollRectBase>, mScrollRectBase)                     \
  F(engine::Ref<MainUIScrollRectInsideCtrl>, mInsideCtrl)             \
  F(engine::Ref<engine::RectTransform>, board)                        \
  F(engine::Ref<engine::RectTransform>, bagParent)                    \
  F(engine::Ref<engine::RectTransform>, copyitems)                    \
  F(engine::Ref<CharUIHeroCtrl>, mHeroCtrl)                           \
  F(engine::Ref<ButtonCtrl>, Button_Combine)                          \
  F(engine::Ref<engine::Text>, Text_Combine)                          \
  F(engine::Ref<CharSortCtrl>, mSortCtrl)                             \
  F(engine::Ref<engine::Text>, mMaterialLineCtrl)                     \
  F(engine::Ref<ButtonCtrl>, Button_Light)                            \
  F(engine::Ref<CharEquipChooseCtrl>, mChooseCtrl)                    \
  F(engine::Ref<engine::Text>, Text_EmptyHolder)                      \
  F(engine::Ref<engine::RectTransform>, wearctrlpos)                  \
  F(engine::Ref<RedNodeCtrl>, mCombineRedCtrl)

class CharUICtrl : public MediatorCtrlBase {
 public:
  enum class UIState : int32_t { eNormal = 0, eWear = 1, eWearing = 2, eEmptyWearing = 3 };
  static constexpr int32_t ColumnCount = 5;
  static constexpr int32_t EquipWidth = 140;
  static constexpr int32_t EquipHeight = 140;
  static constexpr int32_t BottomHeight = 250;
  static constexpr float kStartX = -280.0f;
  static constexpr float kStartY = -83.0f;

  void OnInit() override;
  void OnSetArgs(std::any o) override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification&) override {}
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }

  // The anchored position of bag cell i of a list starting at line y.
  static engine::Vector2 CellPosition(int32_t i, float y);
  void UpdateAttribute();
  void UpdateEquipsList();
  void UpdateHero();
  void UpdateArtifact();
  void ChangeState(UIState value, bool force = false);
  void OnClickWearAdd(int32_t index);
  void OnClickWear();
  void OnClickUnwear();
  void CheckHeroWeapon();
  void UpgradeCallBack();
  void WearCallBack();
  void DismantleCallBack();

  UIState state = UIState::eNormal;
  bool bOpened = false;
  float AllHeight = 0.0f;
  float fringeHeight = 0.0f;
  float materialLineY = 0.0f;  // the materials header's y at the last refresh
  std::vector<EquipOneCtrl*> mEquipItemList;
  MutiCachePool<EquipOneCtrl> mCachePool;
  engine::Sequence seq;
  engine::Vector2 collisionpos;
  engine::Vector2 bagparentpos;
  engine::Ref<EquipOneCtrl> mClickEquip;
  engine::Ref<EquipOneCtrl> _WearCtrl;
  bool bGuide1 = false;

  PREFAB_FIELDS(CharUICtrl, CharUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

 protected:
  void OnDestroy() override;

 private:
  // Lays out list from line y; the cells are named by their place in the whole bag, from first.
  void AddBags(const std::vector<LocalSave::EquipOne*>& list, float y, size_t first);
  void OnClickEquip(EquipOneCtrl* cell, int32_t slot);
  void OnClickScrollView();
  void OnClickHeroList();
  void OnClickArtifact();
  void OnClickCombine();
  EquipOneCtrl* WearCtrl();
  void ShowWearCtrl(LocalSave::EquipOne* equip, engine::Transform* from);
  void FlyIntoSlot(int32_t slot, LocalSave::EquipOne* equip);
  void MissAllAdd();
  void SetParentsAway(bool away);

  ScrollRectBase* mOuterScroll = nullptr;
  std::optional<engine::Event<>::Token> mUpdateToken;
};
