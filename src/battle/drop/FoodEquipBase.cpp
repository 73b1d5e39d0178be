/*
 * Adds to FoodBase what an equipment drop needs: an icon, a name label and a glow. OnInit rebuilds
 * these for each use from the payload and leaves the label and glow hidden. OnDropEnd reveals both
 * when the jump ends, and OnAbsorbStart removes the glow while the label goes on following the
 * piece. The label is a cached object of its own, so CacheLabel has to detach it before it is
 * given back.
 */
#include "src/battle/drop/FoodEquipBase.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/EquipNameCtrl.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/SpriteManager.h"

namespace {
const DropSettings& S() { return DropSettings::Get(); }
}  // namespace

// FoodBase::OnAwakeInit is not called, so no MapDrop row, mesh sorting or Ani_Rotate is set up
// here, and RotateEnable has nothing to act on.
void FoodEquipBase::OnAwakeInit() {
  flyTime = S().equipRiseTime;
  flyDelayTime = S().equipFlyDelay;
  flySpeed = S().equipFlySpeed;
  if (engine::Transform* t = transform()->Find("child/rotate/sprite")) sprite = t->gameObject()->GetComponent<engine::SpriteRenderer>();
  // Keeps the flight from turning the piece towards the hero, so it holds the rotation OnInit
  // gives it.
  bFlyRotate = false;
}

void FoodEquipBase::OnInit() {
  if (meshparent) GameTools::DestroyChildren(meshparent.get());
  if (effectparent) GameTools::DestroyChildren(effectparent.get());
  // Done before the payload check, so a reused piece with a wrong payload does not keep its
  // previous label.
  CacheLabel();
  const LocalSave::EquipOne* one = std::any_cast<LocalSave::EquipOne>(&data);
  if (one == nullptr) {
    equipone.reset();
    SdkManager::Bugly_Report("FoodEquipBase.cs", "[data] is not [LocalSave.EquipOne] type.");
    return;
  }
  equipone = *one;
  if (sprite != nullptr) {
    sprite->gameObject()->SetActive(true);
    const EquipStat* row = one->data();
    // Without a table row the EquipID itself serves as the icon number.
    sprite->SetSprite(SpriteManager::GetEquip(row != nullptr ? row->EquipIcon : one->EquipID));
    const float scale = static_cast<int32_t>(one->PropType()) == S().heroFragmentPropType ? S().fragmentIconScale : S().iconScale;
    sprite->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  transform()->SetRotation(engine::Quaternion::identity());
  if (engine::GameObject* label = BattleLogic::EffectGet(S().labelTemplate)) {
    GameTools::SetParentNormal(label->transform(), GameNode::m_HP());
    EquipNameCtrl* ctrl = label->GetComponent<EquipNameCtrl>();
    if (ctrl == nullptr) ctrl = label->AddComponent<EquipNameCtrl>();
    mNameCtrl = label;
    ctrl->Init(this);
  }
  // Hidden only after Init has filled and placed the label, so it is ready when OnDropEnd shows
  // it.
  SetNameShow(false);
}

EquipNameCtrl* FoodEquipBase::NameCtrl() const { return mNameCtrl ? mNameCtrl->GetComponent<EquipNameCtrl>() : nullptr; }

void FoodEquipBase::AddEquip() {
  if (const LocalSave::EquipOne* one = GetEquip()) BattleLinks::Get().BattleData()->AddEquip(*one);
}

void FoodEquipBase::SetNameShow(bool show) {
  if (mNameCtrl) mNameCtrl->SetActive(show);
  EffectShow(show);
}

void FoodEquipBase::EffectShow(bool show) {
  if (!effectparent) return;
  effectparent->gameObject()->SetActive(show);
  // Hiding only deactivates the parent. The glow object stays beneath it until the next OnInit
  // destroys the children.
  if (!show) return;
  // An empty equipone counts as a single piece and gets the equipment glow.
  const bool stack = equipone && equipone->Overlying();
  effect = engine::Resources::Instantiate(stack ? S().glowMaterial : S().glowEquip, effectparent.get());
}

void FoodEquipBase::OnDropEnd() {
  SetNameShow(true);
  SoundManager::PlayBattleSound(S().equipLandSound, transform()->position());
}

void FoodEquipBase::OnAbsorbStart() { EffectShow(false); }

void FoodEquipBase::CacheLabel() {
  engine::GameObject* label = mNameCtrl.get();
  if (label == nullptr) return;
  // The label must stop following before it is cached, or its LateUpdate would go on tracking this
  // piece.
  if (EquipNameCtrl* ctrl = label->GetComponent<EquipNameCtrl>()) ctrl->Follow(nullptr);
  // Cleared first, so a second call finds no label and does not cache it twice.
  mNameCtrl = nullptr;
  BattleLogic::EffectCache(label);
}

void RegisterFoodEquipBase() {
  // Both references come from the template by field name; OnInit and EffectShow skip whichever is
  // not set.
  RegisterDropKind<FoodEquipBase>("FoodEquipBase", [](FoodEquipBase& f, const engine::FieldReader& r) {
    r.Ref("effectparent", f.effectparent);
    r.Ref("meshparent", f.meshparent);
  });
}
