/*
 * Builds a wear slot from its template once, then shows whichever equipment entry it is handed.
 * Init stores the entry through SetEquipData, which also switches the slot's button, and creates
 * the equipment cell for the first entry; later calls refill or hide that same cell. Unwear flies
 * the cell away, and its completion restores the cell, reports the entry and empties the slot.
 * Taps travel from the template's button to mClick with the slot's index.
 */
#include "src/screens/hero/EquipBGCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/core/Debugger.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr float kFlySeconds = 0.3f;
constexpr float kFadeDelaySeconds = 0.1f;
constexpr float kFadeSeconds = 0.1f;
}  // namespace

std::string EquipBGCtrl::SlotPicture(int32_t slot) {
  switch (slot) {
    case 0: return "img_weapon_slot";
    case 1: return "img_armor_slot";
    case 2: return "img_helmet_slot";
    case 3: return "img_boots_slot";
    case 4:
    case 5: return "img_artifact_slot";
    default: return "";
  }
}

void EquipBGCtrl::Awake() { SetUp(); }

void EquipBGCtrl::SetUp() {
  // Awake and Init both come here, and whichever is first builds the slot. The flag is set before
  // the template is created, so a failed creation is not tried again.
  if (bInit) return;
  bInit = true;
  const std::string& name = gameObject()->name();
  const char last = name.empty() ? '\0' : name.back();
  // A name ending in 3 gives slot 3; an empty name or one without a final digit gives -1, for
  // which SlotPicture returns an empty name.
  index_ = last >= '0' && last <= '9' ? last - '0' : -1;
  engine::GameObject* o = UIResourceCreator::Instance().Create(kTemplate, transform());
  if (o == nullptr) return;  // the store reported the missing template
  buttonObj = o;
  button = o->GetComponent<ButtonCtrl>();
  buttonText = o->GetComponent<engine::Text>();
  if (button) {
    engine::Ref<EquipBGCtrl> self(this);
    button->onClick = [self] {
      // mClick is looked up at the tap, so SetClick may be called before or after the slot is
      // built.
      if (self && self->mClick) self->mClick(self->index_);
    };
  }
  engine::Transform* t = o->transform();
  if (engine::Transform* add = t->Find("fg/Image_Add")) {
    addani = add->gameObject()->GetComponent<engine::Animation>();
    if (engine::Transform* parent = add->Find("addparent")) {
      addparent = parent->gameObject();
      if (engine::Transform* text = parent->Find("Image_Shadow/Text_Add")) Text_Add = text->gameObject()->GetComponent<engine::Text>();
    }
  }
  if (engine::Transform* bg = t->Find("fg/Image_BG")) {
    Image_BG = bg->gameObject()->GetComponent<engine::Image>();
    if (Image_BG) Image_BG->SetSprite(SpriteManager::GetCharUI(SlotPicture(index_)));
  }
  if (engine::Transform* parent = t->Find("equipparent")) equipparent = parent->gameObject();
  SetButtonEnable(false);
  if (addparent) addparent->SetActive(false);
}

void EquipBGCtrl::Init(LocalSave::EquipOne* equip) {
  SetUp();
  SetEquipData(equip);
  if (equip != nullptr) {
    Debugger::Log("@LOG EquipBGCtrl.Init name:" + gameObject()->name());
    Debugger::Log("@LOG EquipBGCtrl.Init EquipID:" + std::to_string(equip->EquipID));
    if (!ctrl_ && equipparent) {
      ctrl_ = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(equipparent->transform());
      if (ctrl_) ctrl_->SetButtonEnable(false);
    }
    if (ctrl_) {
      ctrl_->gameObject()->SetActive(true);
      ctrl_->Init(equip);
      // Switched off again after the cell's Init, so that taps belong to the slot's own button
      // whatever Init did to the cell's.
      ctrl_->SetButtonEnable(false);
    }
  } else if (ctrl_) {
    ctrl_->gameObject()->SetActive(false);
  }
  // There is no cell yet in a slot that has never shown a piece, or when the cell could not be
  // created.
  if (!ctrl_) return;
  if (equip != nullptr && ctrl_->equipdata() != nullptr) {
    ctrl_->UpdateRedShow();
    ctrl_->UpdateUpShow();
  }
  ctrl_->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* rt = dynamic_cast<engine::RectTransform*>(ctrl_->transform())) rt->SetAnchoredPosition({0.0f, 0.0f});
}

void EquipBGCtrl::ShowAdd(bool value) {
  if (!addparent) return;
  addparent->SetActive(value);
  // The text is chosen at this moment; if the slot is filled or emptied while the marker is up,
  // ShowAdd(true) has to run again to change it.
  if (value && Text_Add) Text_Add->SetText(UiTexts::Get(GetIsWear() ? "EquipUI_ClickChange" : "EquipUI_ClickWear"));
}

void EquipBGCtrl::DoWear() {
  if (addani) ShowAdd(true);
}

void EquipBGCtrl::SetButtonEnable(bool value) {
  if (button) button->SetEnabled(value);
  if (buttonText) buttonText->SetEnabled(value);
}

void EquipBGCtrl::Unwear(float x, float y, float z, std::function<void(LocalSave::EquipOne*)> onFinish) {
  if (equipdata_ == nullptr || !ctrl_) return;
  engine::Ref<EquipBGCtrl> self(this);
  engine::Ref<EquipOneCtrl> cell = ctrl_;
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Append(engine::TransformTweens::Move(cell->transform(), {x, y, z}, kFlySeconds));
  if (engine::CanvasGroup* group = cell->GetCanvasGroup()) {
    // The fade runs from 0.1 s to 0.2 s, so the cell is already invisible for the last 0.1 s of
    // the flight.
    seq.Insert(kFadeDelaySeconds, engine::UiTweens::Fade(group, 0.0f, kFadeSeconds));
  }
  seq.SetTarget(this);
  seq.OnComplete([self, cell, onFinish = std::move(onFinish)] {
    if (cell) {
      cell->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      // Init resets the scale and position of a reused cell but not its alpha, so without this
      // line the next piece in the slot would be invisible.
      if (engine::CanvasGroup* group = cell->GetCanvasGroup()) group->SetAlpha(1.0f);
      cell->gameObject()->SetActive(false);
    }
    if (!self) return;
    LocalSave::EquipOne* shown = self->equipdata_;
    // Runs before the slot is emptied, so GetIsWear is still true inside onFinish. An entry set on
    // this slot from within it is cleared by the next line.
    if (onFinish) onFinish(shown);
    self->SetEquipData(nullptr);
  });
}
