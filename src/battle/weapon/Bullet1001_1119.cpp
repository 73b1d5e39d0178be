// Bullet classes of the hero's weapons that change how a bullet flies.
#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/WeaponClassNames.h"

void Bullet1001::FindParts() {
  if (ani == nullptr) {
    ani = gameObject()->GetComponentInChildren<engine::Animation>(true);
    if (ani != nullptr) {
      startPos = ani->transform()->localPosition();
      startrota = ani->transform()->localRotation();
    }
  }
  if (!wave) {
    for (engine::Transform* child : transform()->children()) {
      if (engine::Transform* w = child->Find("wave")) wave = w;
      if (wave) break;
    }
  }
  if (!dilie) {
    if (engine::Transform* d = transform()->Find("dilie")) dilie = d->gameObject();
    for (engine::Transform* child : transform()->children()) {
      if (dilie) break;
      if (engine::Transform* d = child->Find("dilie")) dilie = d->gameObject();
    }
  }
}

void Bullet1001::AwakeInit() { FindParts(); }

void Bullet1001::OnInit() {
  FindParts();
  if (dilie) dilie->SetActive(false);
  if (ani != nullptr) {
    ani->transform()->SetLocalPosition(startPos);
    ani->transform()->SetLocalRotation(startrota);
    ani->SetEnabled(false);
  }
}

void Bullet1001::Play(const std::string& clip) {
  if (ani == nullptr) return;
  ani->SetEnabled(true);
  ani->Play(clip);
}

void Bullet1001::OnHitWall() { Play(ClassName() + "_Wall"); }
void Bullet1001::OnHitHero(EntityBase*) { Play(ClassName() + "_Wall"); }

void Bullet1001::OnOverDistance() {
  Play(ClassName());
  if (dilie) dilie->SetActive(true);
}

void Bullet1001::BoxEnable(bool enable) {
  BulletBase::BoxEnable(enable);
  if (wave) wave->gameObject()->SetActive(enable);
}

void Bullet1001::OnDeInit() {
  if (ani != nullptr) ani->SetEnabled(false);
  BulletBase::OnDeInit();
}

void RegisterBullet1001_1119() { RegisterBulletClass<Bullet1001, kBullet1001>(); }
