/*
 * Arms weapons and turns the bullets they spawn into shots measured from the shooter. Fire attacks
 * once and calls Collect then and after each frame; since Collect returns what it reads to the
 * pool, a shot carries the frame in which its bullet was first seen. Volleys relies on that and
 * treats one frame as one volley.
 */
#include "tests/battle/weapon/MonsterWeaponTestEnv.h"

namespace weapon_test {

void MonsterWeaponTest::TearDown() {
  MapCreator::SetCurrent(nullptr);
  WeaponTest::TearDown();
}

std::unique_ptr<WeaponBase> MonsterWeaponTest::Arm(EntityBase* e, const std::string& name, int32_t row) {
  std::unique_ptr<WeaponBase> w = WeaponBase::Registry().Create(name);
  if (w == nullptr) {
    ADD_FAILURE() << name << " is not registered";
    return nullptr;
  }
  w->Init(e, row);
  return w;
}

Dummy* MonsterWeaponTest::Shooter(float facing) {
  Dummy* e = Entity(5001, 0, 0);
  e->SetEulerAngles({0, facing, 0});
  // Collect takes offsets from the transform and headings from eulerAngles(), so both need the
  // same facing.
  e->transform()->SetRotation(engine::Quaternion::Euler(0, facing, 0));
  return e;
}

void MonsterWeaponTest::Collect(EntityBase* shooter, int frame, std::vector<Shot>& out) {
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
    if (!b->GetInit() || b->GetEntity() != shooter) continue;
    const engine::Vector3 local = shooter->transform()->InverseTransformPoint(b->transform()->position());
    // Wraps the difference into -180 up to but not including 180: 350 becomes 890, then 170, then
    // -10, and 180 itself becomes -180.
    const float h = std::fmod(b->bulletAngle - shooter->eulerAngles().y + 540.0f, 360.0f) - 180.0f;
    const int64_t rebound = b->Transmit() != nullptr ? b->Transmit()->attribute->ReboundWall.Value() : -1;
    out.push_back({frame, local.x, local.z, h, rebound, b->transform()->position()});
    b->DeInit();
  }
}

std::vector<MonsterWeaponTest::Shot> MonsterWeaponTest::Fire(EntityBase* shooter, WeaponBase& w, int frames) {
  std::vector<Shot> out;
  w.Attack();
  Collect(shooter, 0, out);
  for (int f = 1; f <= frames; ++f) {
    Frames(1);
    Collect(shooter, f, out);
  }
  return out;
}

std::vector<std::vector<MonsterWeaponTest::Shot>> MonsterWeaponTest::Volleys(const std::vector<Shot>& shots) {
  std::map<int, std::vector<Shot>> by;
  for (const Shot& s : shots) by[s.frame].push_back(s);
  std::vector<std::vector<Shot>> out;
  for (auto& [frame, list] : by) {
    std::sort(list.begin(), list.end(), [](const Shot& a, const Shot& b) {
      // Nearly equal headings count as one, so rounding cannot swap a parallel pair and x decides.
      return std::fabs(a.heading - b.heading) > 1e-3f ? a.heading < b.heading : a.x < b.x;
    });
    out.push_back(list);
  }
  return out;
}

}  // namespace weapon_test
