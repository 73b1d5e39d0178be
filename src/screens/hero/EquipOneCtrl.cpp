/*
 * Draws one save entry into the nodes of a cell template. Init picks the piece or the item layout
 * by PropType and sets the texts and sprites; the three Update calls then add the marker, badge
 * and arrow from the same entry pointer, so they come after it. Init also turns the button on and
 * removes the badge, so a caller's own choices for those have to follow it.
 */
#include "src/screens/hero/EquipOneCtrl.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/screens/hero/EquipWearCtrl.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UIResourceCreator.h"

namespace {
void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
template <typename T>
void SetActive(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// Runs from Awake and from each Init, whichever is first; bInit makes the later calls return at
// once.
void EquipOneCtrl::WireButton() {
  if (bInit) return;
  bInit = true;
  if (!mButton) return;
  engine::Ref<EquipOneCtrl> self(this);
  // OnClickEvent is looked up at the click, not here, so an owner may set or replace it after the
  // wiring.
  mButton->onClick = [self] {
    if (self && self->OnClickEvent) self->OnClickEvent(self.get());
  };
}

void EquipOneCtrl::Init(LocalSave::EquipOne* equip) {
  equipdata_ = equip;
  Init();
}

void EquipOneCtrl::Init() {
  WireButton();
  // A cell can be given an entry of another kind, so the objects of both kinds go off before the
  // switch picks one.
  for (const auto& o : typeparent) SetActive(o.get(), false);
  if (Image_BG) Image_BG->gameObject()->SetActive(true);
  // With no entry the cell keeps its last texts, icon and button state; just the kind objects and
  // the frame have been touched.
  if (equipdata_ == nullptr) return;
  const LocalSave::EquipOne& one = *equipdata_;
  const EquipStat* row = one.data();
  const bool stacks = row != nullptr && one.Overlying();

  if (Image_Type) {
    // Only a wearable piece has a slot badge.
    auto type = stacks || row == nullptr ? nullptr : SpriteManager::GetCharUI("equip_type_" + std::to_string(one.Position()));
    Image_Type->SetSprite(type);
    Image_Type->SetEnabled(type != nullptr);
  }
  if (Image_Class) {
    const int32_t heroClass = one.Class();
    Image_Class->gameObject()->SetActive(heroClass != 0);
    if (heroClass != 0) Image_Class->SetSprite(SpriteManager::GetClassIcon(heroClass));
  }

  auto iconScale = engine::Vector3(1.0f, 1.0f, 1.0f);
  switch (one.PropType()) {
    case EquipType::eEquip:
      SetActive(levelparent.get(), true);
      SetCountShow(false);
      if (!typeparent.empty()) SetActive(typeparent[0].get(), true);
      if (Text_Level) Text_Level->SetText(Utils::FormatString("Lv.{0}", one.Level));
      break;
    case EquipType::eScroll:
    case EquipType::eSoul:
    case EquipType::eFragment:
    case EquipType::eArtifactFragment:
    case EquipType::eEvent:
      if (typeparent.size() > 1) SetActive(typeparent[1].get(), true);
      SetActive(levelparent.get(), false);
      SetCountShow(true);
      if (Text_Count) Text_Count->SetText(Utils::FormatString("x{0}", one.Count));
      iconScale = materialScaleSize;
      break;
    // An unknown kind is reported but still drawn: frame, icon at scale 1 and ID are set, and the
    // level and count nodes stay as they were.
    default:
      SdkManager::Bugly_Report("EquipOneCtrl", Utils::FormatString("Init Equip[{0}]  PropType[{1}] is not achieve! ",
                                                                    one.EquipID, static_cast<int32_t>(one.PropType())));
      break;
  }
  if (Image_Icon) Image_Icon->transform()->SetLocalScale(iconScale);
  SetButtonEnable(true);

  const int32_t quality = one.Quality();
  // The quality is remembered only when a sprite was really set. A redraw from quality 3 to 3
  // skips the lookup; the initial -1 lets the first draw through.
  if (quality != bgquality && Image_BG) {
    Image_BG->SetSprite(SpriteManager::GetCharUI(Utils::FormatString("CharUI_Quality{0}", quality)));
    bgquality = quality;
  }
  const int32_t icon = row != nullptr ? row->EquipIcon : 0;
  if (icon != iconid && Image_Icon) {
    Image_Icon->SetSprite(SpriteManager::GetEquip(icon));
    iconid = icon;
  }
  if (Text_ID) Text_ID->SetText(Utils::FormatString("ID: {0}", one.RowID));
  if (mRedCtrl) mRedCtrl->DestroyChild();
}

void EquipOneCtrl::SetCountShow(bool value) { SetActive(Text_Count, value); }

void EquipOneCtrl::ShowLevel(bool value) { SetActive(levelparent.get(), value); }

void EquipOneCtrl::SetButtonEnable(bool value) {
  if (mButton) mButton->SetEnabled(value);
  if (mButtonText) mButtonText->SetEnabled(value);
}

void EquipOneCtrl::UpdateWear() {
  if (!wearparent) return;
  // Off first, so that a null or unworn entry leaves through the next line with the marker hidden.
  wearparent->SetActive(false);
  if (equipdata_ == nullptr || !equipdata_->IsWear()) return;
  wearparent->SetActive(true);
  // The marker is made on first need and then kept; later calls only switch its parent.
  if (!mWearCtrl) mWearCtrl = UIResourceCreator::Instance().GetEquipWear<EquipWearCtrl>(wearparent->transform());
}

void EquipOneCtrl::UpdateRedShow() {
  if (equipdata_ == nullptr || !mRedCtrl) return;
  LocalSave* save = LocalSave::Instance();
  LocalSave::EquipOne& one = *equipdata_;
  auto mark = [&](RedNodeType type) {
    mRedCtrl->SetType(type);
    mRedCtrl->SetValue(1);
    // The badge is the one sight of a new entry: it is no longer new once shown. SetNew saves and tells
    // the open screens, which redraw their cells: only a flag that is still set is cleared.
    if (one.bNew) save->mEquip()->SetNew(one.UniqueID);
  };
  // Wear is tested before new: a piece that is both gets the wear badge, and mark spends its new
  // flag on that.
  if (one.PropType() == EquipType::eEquip && !one.IsWear() && save->Equip_GetIsEmpty(one) &&
      save->Equip_is_same_Class(one)) {
    mark(RedNodeType::eRedWear);
  } else if (one.bNew) {
    mark(RedNodeType::eRedNew);
  } else {
    mRedCtrl->SetType(RedNodeType::eRedCount);
    mRedCtrl->SetValue(0);
    mRedCtrl->DestroyChild();
  }
}

void EquipOneCtrl::UpdateUpShow() {
  if (!upparent) return;
  const bool show = equipdata_ != nullptr && equipdata_->IsWear() && equipdata_->CanLevelUp();
  upparent->SetActive(show);
  engine::Transform* t = upparent->transform();
  if (show) {
    if (t->childCount() == 0) UIResourceCreator::Instance().GetEquipOne_UP(t);
    return;
  }
  // Destroy is deferred: detach first so that a show in the same frame makes a new arrow.
  while (t->childCount() > 0) {
    engine::GameObject* arrow = t->GetChild(0)->gameObject();
    // Detaching lowers childCount at once, which is what ends this loop; the deferred Destroy
    // alone would leave the count as it is.
    arrow->transform()->SetParent(nullptr);
    engine::Object::Destroy(arrow);
  }
}

void EquipOneCtrl::SetRedNodeType(int32_t) {
  if (!mRedCtrl) return;
  mRedCtrl->SetType(RedNodeType::eWarning);
  mRedCtrl->SetValue(1);
}
