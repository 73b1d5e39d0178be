#include "src/battle/entity/RegisterEntityComponents.h"

#include "src/battle/entity/ScrollCircle.h"  // battleui

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/entity/EntityHeroAI.h"
#include "src/battle/entity/monster/RegisterMonsterComponents.h"

namespace {
using engine::ComponentTypes;
using engine::FieldReader;

void ReadBody(BodyMask& b, const FieldReader& f) {
  f.Ref("LeftWeapon", b.LeftWeapon);
  f.Ref("RightWeapon", b.RightWeapon);
  f.Ref("LeftBullet", b.LeftBullet);
  f.Ref("Body", b.Body);
  f.Ref("EffectMask", b.EffectMask);
  f.Ref("HPMask", b.HPMask);
  f.Ref("FootMask", b.FootMask);
  f.Ref("HeadMask", b.HeadMask);
  f.Ref("RotateMask", b.RotateMask);
  f.Ref("BulletHitMask", b.BulletHitMask);
  f.Ref("HeadTopEffect", b.HeadTopEffect);
  f.Ref("SpecialHitMask", b.SpecialHitMask);
  f.Ref("BodyCenter", b.BodyCenter);
  f.Ref("AnimatorBodyObj", b.AnimatorBodyObj);
  f.Refs("BulletList", b.BulletList);
  f.Refs("Body_Extra", b.Body_Extra);
}
}  // namespace

void RegisterEntity(Registries&) {
  ComponentTypes::Register<EntityBase>("EntityBase", [](EntityBase& e, const FieldReader& f) {
    e.ClassName = f.String("ClassName", e.ClassName);
    e.HPSliderName = f.String("HPSliderName", e.HPSliderName);
    f.Ref("CantHitTarget", e.CantHitTarget);
    f.Ref("HitTarget", e.HitTarget);
  });
  ComponentTypes::Register<BodyMask>("BodyMask", &ReadBody);
  ComponentTypes::Register<BodyMask5001>("BodyMask5001", [](BodyMask5001& b, const FieldReader& f) { ReadBody(b, f); });
  ComponentTypes::Register<BodyMaskPartBody>("BodyMaskPartBody",
                                             [](BodyMaskPartBody& b, const FieldReader& f) { ReadBody(b, f); });
  ComponentTypes::Register<HitEdit>("HitEdit", [](HitEdit& h, const FieldReader& f) {
    h.HittedWhiteTime = f.Float("HittedWhiteTime", h.HittedWhiteTime);
    h.HittedWhiteMax = f.Float("HittedWhiteMax", h.HittedWhiteMax);
    if (f.Has("HittedWhiteCurve")) {
      engine::AnimationCurve curve;
      for (const std::string& key : f.Strings("HittedWhiteCurve")) {
        engine::Keyframe k;
        if (engine::AnimationCurve::ParseKey(key, k)) curve.AddKey(k);
      }
      h.HittedWhiteCurve = curve;
    }
    h.HittedScaleAnimation = static_cast<HitEdit::EHittedScaleAnimation>(f.Int("HittedScaleAnimation", 0));
    h.HittedPositionAnimation = static_cast<HitEdit::EHittedPositionAnimation>(f.Int("HittedPositionAnimation", 0));
  });
  ComponentTypes::Register<HpSlider>("HpSlider", [](HpSlider& s, const FieldReader& f) {
    f.Ref("Text_HP", s.Text_HP);
    f.Ref("Image_Fg", s.Image_Fg);
    f.Ref("Image_Fg_Reduce", s.Image_Fg_Reduce);
    f.Ref("HP_Shield", s.HP_Shield);
    f.Ref("ImgMP", s.ImgMP);
    f.Ref("Image_MP_Reduce", s.Image_MP_Reduce);
    f.Ref("Line", s.Line);
    f.Ref("LineParent", s.LineParent);
  });
  ComponentTypes::Register<AutoDespawn>("AutoDespawn", [](AutoDespawn& a, const FieldReader& f) {
    a.DespawnTime = f.Float("DespawnTime", a.DespawnTime);
  });
  // The hero's component
  RegisterHeroComponents();
  RegisterEntityHeroAI();
  // The monster kinds and per-id classes
  RegisterMonsterComponents();
  // The joystick of the battle screens
  RegisterScrollCircle();
  RegisterLineEffects();
}
