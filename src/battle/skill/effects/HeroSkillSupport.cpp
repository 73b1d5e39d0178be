/*
 * Gives the hero skills their shared helpers: settings lookups, shots, pooled effects, body
 * anchors and attribute texts. Lookups go through Find into one JSON document loaded on first use.
 * Shots go through Fire to the replaceable maker in Bullet, which by default asks the running
 * battle's pool. Absent entities, anchors or settings lead to fallback values rather than
 * exceptions, so callers must expect null bullets and zeros.
 */
#include "src/battle/skill/effects/HeroSkillSupport.h"

#include <sstream>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/effects/SkillAloneElements.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/tables/EntityAttributeBase.h"

namespace hero_skill {
namespace {

constexpr const char* kTag = "HeroSkills";
constexpr const char* kPath = "settings/heroskills.json";

engine::Json Read() {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  // With exceptions turned off, a syntax error yields a discarded value, which is not an object,
  // so a missing file and a broken one take the same branch below.
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + " is missing or broken");
    // An empty object lets Find search as usual; each name is then reported as absent.
    return engine::Json::object();
  }
  return doc;
}

const engine::Json* Find(const std::string& name) {
  // Read once and not changed afterwards, so the pointers handed out stay valid and later edits of
  // the file go unseen.
  static engine::Json doc = Read();
  auto it = doc.find(name);
  if (it == doc.end()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + ": no " + name);
    return nullptr;
  }
  return &*it;
}

BulletBase* PoolBullet(EntityBase* owner, int32_t bulletId, engine::Vector3 position, float yaw, bool clear, bool crit,
                       bool effect) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || owner == nullptr) return nullptr;
  return release->Bullet()->CreateBulletInternal(owner, bulletId, position, yaw, clear, crit, effect);
}

engine::Vector3 AnchorPosition(EntityBase* e, engine::Transform* anchor) {
  if (anchor != nullptr) return anchor->position();
  return e != nullptr ? e->position() : engine::Vector3();
}

}  // namespace

float Float(const std::string& name) {
  const engine::Json* v = Find(name);
  // Whole numbers count too: 3 reads as 3.0. A value of another type gives 0 without a report,
  // unlike a missing name.
  return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

int32_t Int(const std::string& name) {
  const engine::Json* v = Find(name);
  // Stricter than Float: a value written as 2.0 is not an integer in JSON terms and reads 0.
  return v != nullptr && v->is_number_integer() ? v->get<int32_t>() : 0;
}

// Elements that are not integers are skipped and the later ones move up, so [1, "a", 3] gives {1,
// 3}; callers cannot rely on positions.
std::vector<int32_t> Ints(const std::string& name) {
  std::vector<int32_t> out;
  const engine::Json* v = Find(name);
  if (v == nullptr || !v->is_array()) return out;
  for (const engine::Json& e : *v)
    if (e.is_number_integer()) out.push_back(e.get<int32_t>());
  return out;
}

BulletMaker& Bullet() {
  // Handed out by reference, so an assignment through Bullet() affects every later Fire until
  // ResetBullet.
  static BulletMaker maker = PoolBullet;
  return maker;
}

void ResetBullet() { Bullet() = PoolBullet; }

BulletBase* Fire(EntityBase* owner, int32_t bulletId, engine::Vector3 position, float yaw, bool clear, bool crit,
                 bool effect, bool noEject) {
  BulletBase* bullet = Bullet()(owner, bulletId, position, yaw, clear, crit, effect);
  BulletTransmit* transmit = bullet != nullptr ? bullet->Transmit() : nullptr;
  // The payload is edited after the bullet has been made, hence the UpdateBulletAttribute call
  // after the write. A bullet without a payload is returned unchanged.
  if (noEject && transmit != nullptr && transmit->attribute) {
    transmit->attribute->ArrowEject = EntityAttributeBase::ValueRange();
    bullet->UpdateBulletAttribute();
  }
  return bullet;
}

engine::GameObject* EffectOn(const std::string& path, engine::Transform* parent) {
  engine::GameObject* o = BattleLogic::EffectGet(path);
  if (o == nullptr) return nullptr;
  // Without a parent the effect is returned as the pool gave it, and placing it is left to the
  // caller.
  if (parent != nullptr) GameTools::SetParentNormal(o, parent);
  return o;
}

void EffectBack(engine::GameObject* o) {
  if (o != nullptr) BattleLogic::EffectCache(o);
}

engine::Vector3 LeftBulletPosition(EntityBase* e) {
  // A missing body or anchor falls back to the entity's position, and a null entity gives a
  // default Vector3.
  return AnchorPosition(e, e != nullptr && e->m_Body != nullptr ? e->m_Body->LeftBullet.get() : nullptr);
}

engine::Vector3 BodyCenterPosition(EntityBase* e) {
  return AnchorPosition(e, e != nullptr && e->m_Body != nullptr ? e->m_Body->BodyCenter.get() : nullptr);
}

engine::Transform* LeftWeapon(EntityBase* e) {
  if (e == nullptr) return nullptr;
  // Falls back to the entity's own transform, so effects can still be attached to a body that has
  // no weapon anchor.
  if (e->m_Body != nullptr && e->m_Body->LeftWeapon.get() != nullptr) return e->m_Body->LeftWeapon.get();
  return e->transform();
}

engine::Transform* RightWeapon(EntityBase* e) {
  if (e == nullptr) return nullptr;
  if (e->m_Body != nullptr && e->m_Body->RightWeapon.get() != nullptr) return e->m_Body->RightWeapon.get();
  return e->transform();
}

std::string Text(const std::string& format, double value) {
  std::ostringstream number;
  // Default stream formatting drops trailing zeros and keeps six significant digits: 15.0 becomes
  // "15", but 1234567 becomes "1.23457e+06".
  number << value;
  std::string out = format;
  const size_t at = out.find("{0}");
  // Only the first {0} is replaced, and a format without one comes back unchanged.
  if (at != std::string::npos) out.replace(at, 3, number.str());
  return out;
}

}  // namespace hero_skill

// Heroes 1009 and 1010 carry only an element on their shots.
void RegisterHeroElementSkills(engine::ClassRegistry<SkillAloneBase>& registry) {
  // The element helper takes just a name and an element, so these two ids need no class of their
  // own.
  RegisterSkillAloneElement(registry, "SkillAlone9010091", EElementType::eMedusa);
  RegisterSkillAloneElement(registry, "SkillAlone9010101", EElementType::eSoulBlade);
}

void RegisterHeroSkills(engine::ClassRegistry<SkillAloneBase>& registry) {
  RegisterSkillAloneHeroPassive(registry);
  RegisterSkillAloneHeroBuffs(registry);
  RegisterSkillAloneHeroStrikes(registry);
  RegisterHeroElementSkills(registry);
}
