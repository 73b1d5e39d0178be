// The headers the entity root's files share; the level-progress animator has its own header now.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/ProgressAniManager.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/WeaponBase.h"

namespace engine {
class Transform;
}
class EntityBase;
class BulletBase;

