// The entity root's constructors and destructor. They build, copy and destroy every member of the class,
// the largest code the class makes, so they compile apart from its behaviour.
#include "src/battle/entity/EntityBase.h"

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/skill/SkillBase.h"
#include "src/battle/weapon/WeaponBase.h"

EntityBase::EntityBase() = default;

EntityBase::EntityBase(const EntityBase& other)
    : engine::Behaviour(other),
      ClassName(other.ClassName),
      HPSliderName(other.HPSliderName),
      CantHitTarget(other.CantHitTarget),
      HitTarget(other.HitTarget),
      m_Type(other.m_Type),
      m_bElite(other.m_bElite) {}

EntityBase::~EntityBase() = default;
