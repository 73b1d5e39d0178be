// What the hero skills share: their numbers (settings/heroskills.json), the shot they fire from the
// battle's general bullet pool (replaceable, so a test can record the shots), pooled effects hung on an
// anchor, and attribute texts with a number.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class BulletBase;
class EntityBase;
class SkillAloneBase;
namespace engine {
class GameObject;
class Transform;
template <typename Base>
class ClassRegistry;
}  // namespace engine

namespace hero_skill {

// A number or id of the hero skills by name; a missing name is reported and reads 0.
float Float(const std::string& name);
int32_t Int(const std::string& name);
std::vector<int32_t> Ints(const std::string& name);

// BulletManager.CreateBulletInternal on the battle's general pool: none without a battle.
using BulletMaker = std::function<BulletBase*(EntityBase* owner, int32_t bulletId, engine::Vector3 position,
                                              float yaw, bool clear, bool crit, bool effect)>;
BulletMaker& Bullet();
void ResetBullet();
// A shot of the id; noEject empties the payload's eject range so it never jumps to another enemy.
BulletBase* Fire(EntityBase* owner, int32_t bulletId, engine::Vector3 position, float yaw, bool clear, bool crit,
                 bool effect, bool noEject);

// A pooled effect of the path placed under parent at local zero (none when the path has no template).
engine::GameObject* EffectOn(const std::string& path, engine::Transform* parent);
// Gives a pooled effect back (nothing for none).
void EffectBack(engine::GameObject* o);

// Where the hero's shots leave: the body's left bullet anchor, else the entity's position.
engine::Vector3 LeftBulletPosition(EntityBase* e);
engine::Vector3 BodyCenterPosition(EntityBase* e);
engine::Transform* LeftWeapon(EntityBase* e);
engine::Transform* RightWeapon(EntityBase* e);

// "Name + {0}" (format with {0}) with the number written plainly.
std::string Text(const std::string& format, double value);

}  // namespace hero_skill

// The hero passive and active skill classes (9010011 to 9110121), and their level names.
void RegisterHeroSkills(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAloneHeroPassive(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAloneHeroBuffs(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAloneHeroStrikes(engine::ClassRegistry<SkillAloneBase>& registry);
// The element passives of heroes 1009 and 1010 (9010091 eMedusa, 9010101 eSoulBlade) belong to the
// element effect family and are registered by it; this is where that family's registration is called.
// Until then it registers nothing and the two rows install the plain effect.
void RegisterHeroElementSkills(engine::ClassRegistry<SkillAloneBase>& registry);
