// What hangs on the entity root: effects at its anchors, its fire points, the part bodies it spawns
// (counted per kind against their caps), the rings of effect objects turning around it and the
// hand-held weapon model.
#include "src/battle/entity/EntityBase.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityAttachSettings.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/LayerManager.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// The anchor whose effects are placed at the effect anchor but stay where they started.
constexpr int32_t kNodeEffectStays = 8;
// Fire point indexes from here up select an entry of the body's BulletList, counted from 0: index
// 10 is BulletList[0] and index 12 is BulletList[2].
constexpr int32_t kFirstExtraFirePoint = 10;

// Puts t exactly on its parent at the parent's scale. Rotation is left alone on purpose:
// PlayEffectAt sets it afterwards for every kind of placement.
void ParentNormal(engine::Transform* t, engine::Transform* parent) {
  t->SetParent(parent, false);
  t->SetLocalScale(engine::Vector3::one());
  t->SetLocalPosition(engine::Vector3());
}

}  // namespace

// --- Effects and anchors ---

engine::GameObject* EntityBase::PlayEffect(int32_t fxId) { return PlayEffect(fxId, engine::Vector3(), engine::Quaternion::identity()); }

engine::GameObject* EntityBase::PlayEffect(int32_t fxId, engine::Vector3 pos) {
  return PlayEffect(fxId, pos, engine::Quaternion::identity());
}

// Looks up the effect's row for its path and node. An unknown id is reported and gives null, so
// callers must test the result. The position only counts when the row's node has no anchor on this
// entity; an anchored effect sits at its anchor.
engine::GameObject* EntityBase::PlayEffect(int32_t fxId, engine::Vector3 pos, const engine::Quaternion& rotation) {
  const Fx* row = LocalModelManager::Instance().FxModel().GetBeanById(fxId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("EntityBase_Ctrl", Utils::FormatString("PlayEffect[{0}] is null.", fxId));
    return nullptr;
  }
  return PlayEffectAt(row->Path, row->Node, pos, rotation);
}

// Takes the effect from the map's pool and places it in one of three ways: loose at pos, left
// behind at the anchor, or carried along by the anchor. Null comes back when there is no release
// manager or the pool has nothing for the path.
engine::GameObject* EntityBase::PlayEffectAt(const std::string& path, int32_t node, engine::Vector3 pos,
                                             const engine::Quaternion& rotation) {
  ReleaseManager* release = GameLogic::Release();
  engine::GameObject* o = release != nullptr ? release->MapEffect()->Get(path) : nullptr;
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  engine::Transform* anchor = GetKetNode(node);
  // No anchor means an unmapped node number, a missing body or a body without that anchor. Only
  // here is pos used, as a world position.
  if (anchor == nullptr) {
    t->SetParent(GameNode::m_PoolParent(), true);
    t->SetPosition(pos);
  } else if (node == kNodeEffectStays) {
    // Parenting to the anchor first picks up its place and scale; moving on to the pool parent
    // with the world placement kept then detaches the effect, so it no longer follows the entity.
    ParentNormal(t, anchor);
    t->SetParent(GameNode::m_PoolParent(), true);
  } else {
    ParentNormal(t, anchor);
  }
  // This comes after all the parenting because it is a world rotation: with the identity default
  // the effect stands aligned to the world, whichever way its anchor is turned.
  t->SetRotation(rotation);
  return o;
}

// Maps a node number to a transform. Null is a normal answer (0 and unmapped numbers give it), and
// PlayEffectAt then falls back to a free position.
engine::Transform* EntityBase::GetKetNode(int32_t index) {
  // Takes a pointer to one of the BodyMask's anchor members, so the null test for the body is
  // written once for all the cases that read from it.
  auto body = [this](const engine::Ref<engine::Transform> BodyMask::*anchor) -> engine::Transform* {
    return m_Body != nullptr ? (m_Body->*anchor).get() : nullptr;
  };
  switch (index) {
    case 1: return body(&BodyMask::Body);
    case 2:
    case kNodeEffectStays: return body(&BodyMask::EffectMask);
    case 3: return body(&BodyMask::HPMask);
    case 4: return body(&BodyMask::FootMask);
    case 5: return body(&BodyMask::HeadMask);
    case 6: return body(&BodyMask::BulletHitMask);
    case 7: return m_HPSlider != nullptr ? m_HPSlider->transform() : nullptr;
    case 9: return transform();
    default: return nullptr;
  }
}

// Picks where a bullet starts. Unlike GetKetNode it doesn't answer null for a missing point but
// falls back to the root, so a shot has an origin even on an incomplete body.
engine::Transform* EntityBase::GetBulletCreateNode(int32_t index) {
  if (index == 2) return transform();
  // Without a body the root is the only fire point there is.
  if (m_Body == nullptr) return transform();
  engine::Transform* node = nullptr;
  if (index >= kFirstExtraFirePoint) {
    const size_t i = static_cast<size_t>(index - kFirstExtraFirePoint);
    // An index past the end of the list leaves node null and so ends at the root: with two
    // entries, 11 is the last valid index and 12 falls back.
    if (i < m_Body->BulletList.size()) node = m_Body->BulletList[i].get();
  } else if (index == 1) {
    node = m_Body->FootMask.get();
  } else {
    // All the remaining indexes below 10 come here, 0 and negative ones included.
    node = m_Body->LeftBullet.get();
  }
  return node != nullptr ? node : transform();
}

// --- Part bodies ---

const EntityBase::PartBodyData* EntityBase::GetPartBodyData(int32_t partbodyid) const {
  // Null for a kind without an entry, which includes the time before CreatePartBody has filled the
  // table.
  auto it = mPartBodyList.find(partbodyid);
  return it != mPartBodyList.end() ? it->second.get() : nullptr;
}

// Spawns one part body of a kind if its cap allows. Null is returned for a kind without a cap
// entry, a cap already reached, a missing template or a template without an entity; in all these
// cases nothing has been counted. The position is local to the battle node.
EntityBase* EntityBase::CreatePartBody(int32_t partbodyid, engine::Vector3 pos, float time) {
  // The table is filled from the settings on first need. A kind the settings don't list gets no
  // entry, and the lookup below refuses it.
  if (mPartBodyList.empty()) {
    for (const auto& [id, most] : EntityAttachSettings::Get().partBodyCaps) {
      auto data = std::make_unique<PartBodyData>();
      data->ID = id;
      data->maxcount = most;
      mPartBodyList[id] = std::move(data);
    }
  }
  auto it = mPartBodyList.find(partbodyid);
  if (it == mPartBodyList.end() || !it->second->CanAdd()) return nullptr;
  const std::string path = "Game/PartBody/PartBodyNode" + std::to_string(partbodyid);
  const engine::GameObject* prefab = ResourceManager::Store().LoadPrefab(path);
  if (prefab == nullptr) {
    SdkManager::Bugly_Report("EntityBase", "CreatePartBody: no template " + path);
    return nullptr;
  }
  engine::GameObject* o = engine::Object::Instantiate(prefab, GameNode::m_Battle());
  o->transform()->SetLocalPosition(pos);
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  EntityBase* body = o->GetComponent<EntityBase>();
  if (body == nullptr) {
    SdkManager::Bugly_Report("EntityBase", "CreatePartBody: " + path + " has no entity");
    // The instance already hangs on the battle node, so it has to be removed here or it would stay
    // in the scene without an owner.
    engine::Object::Destroy(o);
    return nullptr;
  }
  // Counted only after every way to fail is behind, so no failure path has to take the count back.
  it->second->Add();
  // Counted out once, however often the body's removal is heard.
  engine::Ref<EntityBase> self(this);
  // The flag is shared so that copies of the handler see the same value. It is cleared before the
  // parent is called.
  auto counted = std::make_shared<bool>(true);
  body->Event_DeInit.Add([self, partbodyid, counted] {
    if (!*counted) return;
    *counted = false;
    // The part body can outlive its owner. The handle is then empty and there is no count left to
    // correct.
    if (EntityBase* parent = self.get()) parent->OnPartBodyRemove(partbodyid);
  });
  // The body fights for its owner, and the ones that circle or follow it need it from their first build.
  if (auto* called = dynamic_cast<EntityCallBase*>(body)) called->SetParent(this);
  // By now the count, the removal handler and the parent are all in place.
  body->Init(partbodyid);
  // Without a life time (0) the body stays until its owner, the room change or the battle ends it.
  if (time > 0.0f) {
    // Only an EntityPartBodyBase can keep a life time. Any other entity is reported but still
    // returned, and it stays as if no time had been given.
    if (auto* timed = dynamic_cast<EntityPartBodyBase*>(body)) {
      timed->SetAliveTime(time);
    } else {
      SdkManager::Bugly_Report("EntityBase", "CreatePartBody: " + path + " is no part body, its life time is not kept");
    }
  }
  return body;
}

// Gives one place under the cap back. The test against zero keeps the count from going negative.
void EntityBase::OnPartBodyRemove(int32_t partbodyid) {
  auto it = mPartBodyList.find(partbodyid);
  if (it != mPartBodyList.end() && it->second->alivecount > 0) it->second->Remove();
}

// --- Rings ---

namespace {

// Returns the ring held in the given slot and builds it on first use, so an entity that never
// carries such objects creates no pivot and no update. Later calls ignore the name and the
// settings.
template <typename Ring>
Ring* MakeRing(std::unique_ptr<Ring>& ring, EntityBase* owner, const char* name, const EntityAttachSettings::Ring& s) {
  if (!ring) {
    ring = std::make_unique<Ring>();
    ring->Init(owner, name, s.rotate, s.allangle);
    // Only this ring type has a radius, hence the compile-time test. It must be set before the
    // first object is added, because adding one already places its balls by the radius.
    if constexpr (std::is_same_v<Ring, EntityBase::RotateBallClass>) ring->SetRadius(s.radius);
  }
  return ring.get();
}

}  // namespace

// The ring is made even for a null object, which the ring itself then ignores.
void EntityBase::AddNewRotateAttribute(engine::GameObject* o) {
  MakeRing(mRotateAttribute, this, "RotateAttribute", EntityAttachSettings::Get().attributeRing)->AddNewRotateAttribute(o);
}

// With no ring the object is left untouched; it is the ring's Remove that hands it back to the
// effect cache.
void EntityBase::RemoveRotateAttribute(engine::GameObject* o) {
  if (mRotateAttribute) mRotateAttribute->Remove(o);
}

void EntityBase::AddNewRotateShield(engine::GameObject* o) {
  MakeRing(mRotateShield, this, "RotateShield", EntityAttachSettings::Get().shieldRing)->AddNewRotateAttribute(o);
}

void EntityBase::RemoveRotateShield(engine::GameObject* o) {
  if (mRotateShield) mRotateShield->Remove(o);
}

void EntityBase::AddNewRotateSword(engine::GameObject* o) {
  MakeRing(mRotateSword, this, "RotateSword", EntityAttachSettings::Get().swordRing)->AddNewRotateAttribute(o);
}

void EntityBase::RemoveRotateSword(engine::GameObject* o) {
  if (mRotateSword) mRotateSword->Remove(o);
}

// Ends the per-frame turning but keeps the rings and their objects. The updater calls back through
// a plain pointer to each ring, so this has to happen while the rings still exist. A second call
// does nothing.
void EntityBase::StopRotates() {
  if (mRotateAttribute) mRotateAttribute->DeInit();
  if (mRotateSword) mRotateSword->DeInit();
  if (mRotateShield) mRotateShield->DeInit();
  for (auto& [key, group] : mRotateFollows) group->DeInit();
}

// --- Body swap ---

void EntityBase::ChangeBodyMask(BodyMask* body) {
  // A null body keeps the current one, so a failed lookup by the caller can't leave the entity
  // bodiless.
  if (body == nullptr) return;
  m_Body = body;
  child = body->gameObject();
  body->SetEntity(this);
  // The animation controller has to be pointed at the new body's clips, or it would go on driving
  // those of the body just replaced.
  if (mAniCtrlBase != nullptr && body->AnimatorBodyObj) {
    if (auto* clips = body->AnimatorBodyObj->GetComponent<engine::Animation>()) mAniCtrlBase->SetAnimation(clips);
  }
  // Raised last, so that listeners already find the new body and its animation in place.
  OnChangeBody.Invoke();
}

// --- Weapon hand ---

void EntityBase::WeaponHandUpdate() {
  // Id 0 stands for no weapon, so this call only clears what the hand held before.
  if (m_Weapon == nullptr || m_Weapon->m_Data == nullptr) {
    WeaponHandUpdate(0, 0);
    return;
  }
  WeaponHandUpdate(m_Weapon->m_Data->WeaponID, m_Weapon->m_Data->WeaponNode);
}

void EntityBase::WeaponHandUpdate(int32_t weaponid, int32_t weaponnode) {
  // The old model goes before any of the early returns, so each of them leaves an empty hand and
  // not the previous weapon.
  if (engine::GameObject* old = m_WeaponHand.get()) engine::Object::Destroy(old);
  m_WeaponHand = nullptr;
  if (weaponid == 0) return;
  const std::string path = "Game/WeaponHand/WeaponHand" + std::to_string(weaponid);
  // A weapon without a hand model is accepted quietly: weapon 1001, for example, looks for
  // WeaponHand1001 and the hand stays empty if there is none.
  if (!engine::Resources::Exists(path)) return;
  engine::GameObject* hand = BattleLogic::EffectGet(path);
  if (hand == nullptr) return;
  // The right hand for node 1, else the left; the root where the body has no such hand.
  engine::Transform* node = nullptr;
  if (m_Body != nullptr) node = (weaponnode == 1 ? m_Body->RightWeapon : m_Body->LeftWeapon).get();
  if (node == nullptr) node = transform();
  hand->transform()->SetParent(node, false);
  hand->transform()->SetLocalPosition(engine::Vector3());
  hand->transform()->SetLocalScale(engine::Vector3::one());
  hand->transform()->SetLocalRotation(engine::Quaternion::identity());
  // Must be stored before WeaponHandShow below, which works on this handle.
  m_WeaponHand = hand;
  GameUtility::ChangeChildLayer(hand, LayerManager::Player);
  WeaponHandShow(true);
}

void EntityBase::WeaponHandShow(bool show) {
  if (engine::GameObject* hand = m_WeaponHand.get()) hand->SetActive(show);
}
