/*
 * Lays out the shop page and scrolls it to a section by name or index. OnInit fills the table of
 * visibility rules; each OnOpen then walks openlist, asks those rules, makes missing sections
 * through GetShop and stacks the visible ones. The layout leaves uppos, maxcontenty and mShown
 * behind, and Goto depends on all three, so it gives a useful position only after InitUI.
 * Notifications refresh sections that already exist or run the whole layout again.
 */
#include "src/screens/shop/ShopUICtrl.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"

namespace {

// The store-backed rules test this first, and && stops there when it is false, so their pack and
// deal checks run only with a valid PurchaseManager.
bool StoreReady() {
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  return coordinator != nullptr && coordinator->IsValid();
}

// The chest section shows once the player has met the chests in some way.
bool DiamondBoxShown() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return false;
  // The tests run in order and the first that holds shows the section.
  if (const LocalSave::GuideData* guide = save->mGuideData(); guide != nullptr && guide->is_system_open(1)) return true;
  if (GuideManager* guides = MainScreenLinks::Get().Guide(); guides != nullptr && guides->mEquip.process > 0) return true;
  if (save->GetDiamondBoxFreeCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal) > 0) return true;
  // One piece of equipment is not enough; the second one opens the section.
  return save->GetHaveEquips(true).size() > 1;
}

// Accepts a std::string or a C string as the body. Anything else, or a null C string, gives an
// empty name.
std::string BodyText(const std::any& body) {
  if (const auto* s = std::any_cast<std::string>(&body)) return *s;
  if (const auto* c = std::any_cast<const char*>(&body)) return *c != nullptr ? std::string(*c) : std::string();
  return {};
}

}  // namespace

// The order here is the order on the page from top to bottom, and also what the index of Goto
// counts. ShopOneDiamond and ShopOneGold get no rule in OnInit, so they are always wanted.
ShopUICtrl::ShopUICtrl()
    : openlist{"ShopOneStageDiscount", "ShopOneBeginnerPack", "ShopOneStaterPack", "ShopOneWarriorPack",
               "ShopOneHeroPack",      "ShopOneMasteryPack",  "ShopDailyDealUIPanel", "ShopWeeklyDealUIPanel",
               "ShopOneBattlePass",    "ShopOneDiamondBox",   "ShopOneDiamond",     "ShopOneGold"} {}

void ShopUICtrl::OnInit() {
  if (window) windowt = window->GetComponent<engine::RectTransform>();
  if (windowt) {
    if (auto* own = gameObject()->GetComponent<engine::RectTransform>()) {
      windowt->SetSizeDelta({windowt->sizeDelta().x, own->sizeDelta().y + windowt->anchoredPosition().y});
    }
  }
  mOpenCondition.clear();
  mOpenCondition["ShopOneStageDiscount"] = [] { return StoreReady() && ShopOneStageDiscount::hasPacked(); };
  mOpenCondition["ShopOneBeginnerPack"] = [] { return StoreReady() && ShopOneBeginnerPack::hasPacked(); };
  mOpenCondition["ShopOneStaterPack"] = [] { return StoreReady() && ShopOneStaterPack::hasPacked(); };
  mOpenCondition["ShopOneWarriorPack"] = [] { return StoreReady() && ShopOneWarriorPack::hasPacked(); };
  mOpenCondition["ShopOneHeroPack"] = [] { return StoreReady() && ShopOneHeroPack::hasPacked(); };
  mOpenCondition["ShopOneMasteryPack"] = [] { return StoreReady() && ShopOneMasteryPack::hasPacked(); };
  mOpenCondition["ShopDailyDealUIPanel"] = [] { return StoreReady() && DailyDealUICtrl::IsValid(); };
  mOpenCondition["ShopWeeklyDealUIPanel"] = [] { return StoreReady() && WeeklyDealUICtrl::IsValid(); };
  mOpenCondition["ShopOneBattlePass"] = [] { return StoreReady() && ShopOneBattlePass::hasPacked(); };
  mOpenCondition["ShopOneDiamondBox"] = [] { return DiamondBoxShown(); };
}

void ShopUICtrl::OnSetArgs(std::any o) {
  ScrollRectBase* outer = nullptr;
  // An argument of another type leaves outer null, which clears the link to the outer scroll.
  if (auto* p = std::any_cast<ScrollRectBase*>(&o)) outer = *p;
  if (mInsideCtrl) mInsideCtrl->anotherScrollRect = outer;
}

engine::RectTransform* ShopUICtrl::Content() const { return mScrollRect ? mScrollRect->content() : nullptr; }

bool ShopUICtrl::IsShown(const std::string& name) const {
  auto it = mOpenCondition.find(name);
  return it == mOpenCondition.end() || !it->second || it->second();
}

ShopOneBase* ShopUICtrl::Created(const std::string& name) const {
  auto it = mList.find(name);
  return it != mList.end() ? it->second.get() : nullptr;
}

ShopOneBase* ShopUICtrl::GetShop(const std::string& path) {
  if (ShopOneBase* made = Created(path)) return made;
  // A section found missing once is not looked for again at every layout.
  if (mMissingReported.count(path) != 0) return nullptr;
  // Exists is asked first, so a missing template is never passed to Instantiate.
  engine::GameObject* o =
      engine::Resources::Exists(TemplateFolder + path) ? engine::Resources::Instantiate(TemplateFolder + path) : nullptr;
  ShopOneBase* section = o != nullptr ? o->GetComponent<ShopOneBase>() : nullptr;
  if (section == nullptr) {
    // A section still to come: the page goes on without it and says so once.
    if (o != nullptr) engine::Object::Destroy(o);
    mMissingReported.insert(path);
    SdkManager::Bugly_Report("ShopUICtrl", "section " + path + " has no template with a section");
    return nullptr;
  }
  engine::RectTransform* content = Content();
  // Without a scroll content the section hangs on the page itself.
  GameTools::SetParentNormal(o, content != nullptr ? static_cast<engine::Transform*>(content) : transform());
  o->SetName(path);
  mList[path] = section;
  return section;
}

void ShopUICtrl::InitUI() {
  uppos = static_cast<float>(PlatformHelper::GetFringeHeight()) - kTopGap;
  float y = uppos;
  // total starts at -uppos, so it counts the gap above the first section. With a fringe of 60,
  // uppos is -40 and total 40; a section 500 high moves y to -540 and total to 540.
  float total = kTopGap - static_cast<float>(PlatformHelper::GetFringeHeight());
  mShown.clear();
  for (const std::string& name : openlist) {
    if (!IsShown(name)) {
      // Created is used rather than GetShop, so a section is not built just to be hidden.
      if (ShopOneBase* made = Created(name)) made->gameObject()->SetActive(false);
      continue;
    }
    ShopOneBase* section = GetShop(name);
    // A section that cannot be made leaves y alone, so no gap appears in the stack.
    if (section == nullptr) continue;
    section->gameObject()->SetActive(true);
    section->Init();
    mShown.insert(name);
    if (engine::RectTransform* rt = section->mRectTransform()) {
      rt->SetAnchoredPosition({0.0f, y});
      // The height is read after activation and Init, so a size that either of them sets is
      // counted.
      y -= rt->sizeDelta().y;
      total += rt->sizeDelta().y;
    }
  }
  UpdateNet();
  engine::RectTransform* content = Content();
  if (content != nullptr) content->SetSizeDelta({content->sizeDelta().x, total + kTailGap});
  const float viewport = windowt ? windowt->sizeDelta().y : 0.0f;
  // How far the content can scroll: a height of 740 in a viewport of 600 gives 140, and a page
  // that fits gives 0.
  maxcontenty = content != nullptr ? content->sizeDelta().y - viewport : 0.0f;
  if (maxcontenty < 0.0f) maxcontenty = 0.0f;
  // Must come last, because Goto reads mShown and clamps to the maxcontenty just computed.
  Goto(0, false);
}

bool ShopUICtrl::Goto(const std::string& name, bool play) {
  std::string target = name;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (const LocalSave::GuideData* guide = save != nullptr ? save->mGuideData() : nullptr; guide != nullptr && guide->mDiamondBox == 1)
    target = "ShopOneDiamondBox";
  ShopOneBase* section = Created(target);
  // A section hidden now keeps its last place; scrolling there would show whatever took it.
  if (section == nullptr || mShown.count(target) == 0) return false;
  engine::RectTransform* rt = section->mRectTransform();
  const float y = rt != nullptr ? rt->anchoredPosition().y : 0.0f;
  // The distance from the first section's place, kept within the scroll range: uppos -40 and a
  // section at -540 give 500, which a maxcontenty of 140 cuts to 140.
  gotopos = MathQor::Clamp(uppos - y, 0.0f, maxcontenty);
  if (mScrollRect) mScrollRect->Goto(gotopos, play);
  return true;
}

bool ShopUICtrl::Goto(int32_t index, bool play) {
  // A negative index counts as 0 before the cast, which would otherwise wrap it to a huge number.
  // An index past the end tries nothing and returns false.
  for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < openlist.size(); ++i) {
    if (Goto(openlist[i], play)) return true;
  }
  return false;
}

void ShopUICtrl::UpdateNet() {
  for (auto& [name, section] : mList)
    if (section) section->UpdateNet();
}

void ShopUICtrl::OnOpen() {
  bOpened = true;
  InitUI();
  // Runs after the layout so that sections made during it get their texts too.
  OnLanguageChange();
}

void ShopUICtrl::OnClose() {
  bOpened = false;
  // Covers every section made so far, including those the last layout hid without calling Init, so
  // Deinit has to cope with that.
  for (auto& [name, section] : mList)
    if (section) section->Deinit();
}

void ShopUICtrl::OnLanguageChange() {
  for (auto& [name, section] : mList)
    if (section) section->OnLanguageChange();
}

void ShopUICtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  // Goes through Created, so a notification never builds a section the page has not shown yet.
  auto refresh = [this](const char* section) {
    if (ShopOneBase* made = Created(section)) made->Refresh();
  };
  if (name == NotifyConst::MainUI::GotoShop) {
    Goto(BodyText(notification.Body), true);
  } else if (name == NotifyConst::ShopUI::UpdateUI) {
    // A closed page is not laid out again; its next opening does that. On an open page the new
    // layout also jumps back to the first section that can be reached.
    if (bOpened) OnOpen();
    refresh("ShopOneStageDiscount");
  } else if (name == NotifyConst::ShopUI::UpdateChestCount) {
    refresh("ShopOneDiamondBox");
  } else if (name == NotifyConst::MainUI::DailyDeal) {
    refresh("ShopDailyDealUIPanel");
  } else if (name == NotifyConst::MainUI::WeeklyDeal) {
    refresh("ShopWeeklyDealUIPanel");
  } else if (name == NotifyConst::PUB_NETCONNECT_UPDATE) {
    UpdateNet();
  }
}
