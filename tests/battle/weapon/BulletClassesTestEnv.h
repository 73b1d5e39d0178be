// The bullet classes' arena, shared by their two test files.
#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/world/LineRenderer.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/weapon/Bullet1024.h"
#include "src/battle/weapon/Bullet1031.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/Bullet5046.h"
#include "src/battle/weapon/Bullet5060.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/Bullet9110011.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/tables/models/SkillModels.h"
#include "tests/battle/weapon/BulletBasesSupport.h"

namespace weapon_test {

inline constexpr int32_t kStraight = 4001;  // speed 8, straight, no linger
inline constexpr int32_t kLob = 5005;       // a parabola

class ClassesTest : public BasesTest {
 protected:
  void TearDown() override {
    BasesTest::TearDown();
    // Latest first, so that a row changed twice ends as it was shipped.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) *it->first = it->second;
    edits.clear();
  }
  // The shipped row of id changed by edit for this test only.
  void Row(int32_t id, const std::function<void(WeaponStat&)>& edit) {
    auto* row = const_cast<WeaponStat*>(LocalModelManager::Instance().WeaponStatModel().GetBeanById(id));
    ASSERT_NE(row, nullptr) << id;
    edits.emplace_back(row, *row);
    edit(*row);
    row->bInitSpecial = false;
  }
  // A bullet of the class registered under name, flying the row of id from (x, y, z) at yaw.
  BulletBase* Fly(const std::string& name, int32_t id, float x, float z, float yaw, EntityBase* owner = nullptr,
                  std::vector<engine::Vector3> boxes = {{0.3f, 1, 0.3f}}, float y = 0,
                  const std::function<void(engine::GameObject*)>& dress = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->SetLayer(LayerManager::Bullet);
    for (const engine::Vector3& size : boxes) {
      auto* box = o->AddComponent<engine::BoxCollider>();
      box->SetSize(size);
      box->SetIsTrigger(true);
    }
    if (dress) dress(o);
    auto* b = static_cast<BulletBase*>(engine::ComponentTypes::Create(name, o));
    EXPECT_NE(b, nullptr) << name;
    if (b == nullptr) return nullptr;
    b->SetClassName(name);
    Start(b, id, x, z, yaw, owner, y);
    return b;
  }
  // The distances b had flown in the frames in which more bullets of id began to fly (each burst's
  // size in sizes).
  static std::vector<float> Sheds(BulletBase* b, int32_t id, std::vector<size_t>* sizes = nullptr) {
    std::vector<float> at;
    for (int i = 0; i < 200 && b->GetInit(); ++i) {
      const size_t before = Flying(id).size();
      Frames(1);
      const size_t now = Flying(id).size();
      if (now > before) {
        at.push_back(b->CurrentDistance);
        if (sizes != nullptr) sizes->push_back(now - before);
      }
    }
    return at;
  }
  static void Until(BulletBase* b, int frames) {
    for (int i = 0; i < frames && b->GetInit(); ++i) Frames(1);
  }

  std::vector<std::pair<WeaponStat*, WeaponStat>> edits;
};

// --- Flight variants ---

}  // namespace weapon_test
