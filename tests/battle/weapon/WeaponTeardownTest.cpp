// Every weapon class the weapon folder registers, on a shooter of its own that fires at the hero each
// frame, so that its bullets are in flight when the shooter ends in each way an entity ends; then the
// battle stepped on while those bullets fly, hit and go back to their pools. Nothing a weapon or a bullet
// registered may be left behind or call into its freed shooter (the sanitizers of ./test watch the calls).
#include <sstream>

#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/core/Updater.h"
#include "tests/battle/TeardownSupport.h"
#include "tests/battle/weapon/WeaponTestSupport.h"

using teardown_test::End;

namespace weapon_test {
namespace {

class WeaponTeardownTest : public WeaponTest, public ::testing::WithParamInterface<End> {};

TEST_P(WeaponTeardownTest, EveryWeaponLetsGoOfItsShooterOnEveryEndPath) {
  const End how = GetParam();
  Room();
  DummyHero* hero = Hero(0, -7);
  hero->m_EntityData->ExcuteAttributes("Attack", 1000000000);
  std::vector<engine::Ref<EntityBase>> fixtures;
  constexpr int32_t kSecond = 60;
  teardown_test::Ender ender(how, 2 * kSecond, hero, &fixtures, release, kSecond);
  teardown_test::OpenPools(release);
  const size_t updatesBefore = Updater::GetUpdater()->UpdateCount();

  std::vector<std::string> names;
  for (const std::string& name : WeaponBase::Registry().Names()) {
    if (name.rfind("Weapon", 0) != 0) continue;
    const int32_t id = std::atoi(name.c_str() + 6);
    if (id == 0 || LocalModelManager::Instance().WeaponStatModel().GetBeanById(id) == nullptr) continue;
    const size_t i = names.size();
    Dummy* e = Registered(Entity<Dummy>(3001, -5.0f + static_cast<float>(i % 11), static_cast<float>(i / 11) * 1.5f));
    e->AddController<EntityLifeCtrl>();
    e->AddController<BuffCtrl>();
    e->InitWeapon(id);
    ASSERT_NE(e->m_Weapon, nullptr) << name;
    e->m_Weapon->SetTarget(hero);
    fixtures.emplace_back(e);
    names.push_back(name);
  }
  ASSERT_GT(names.size(), 20u);

  for (int32_t frame = 0; frame < 4 * kSecond; ++frame) {
    for (const auto& ref : fixtures) {
      EntityBase* e = ref.get();
      if (e != nullptr && !e->GetIsDead() && e->m_Weapon != nullptr && frame % 20 == 0) e->m_Weapon->Attack();
    }
    Frames(1);
  }
  // Bullets that landed in the last frames wait out their dead delay (up to a second) before their pool
  // takes them back.
  Frames(2 * kSecond);

  std::ostringstream alive;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    EntityBase* e = fixtures[i].get();
    if (e != nullptr && !e->GetIsDead()) alive << " " << names[i];
  }
  EXPECT_EQ(alive.str(), "") << "shooters that did not end";
  if (how != End::eRelease) { EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), updatesBefore) << "callbacks left behind"; }
}

INSTANTIATE_TEST_SUITE_P(Ends, WeaponTeardownTest, ::testing::ValuesIn(teardown_test::AllEnds()),
                         [](const ::testing::TestParamInfo<End>& info) { return teardown_test::NameOf(info.param); });

}  // namespace
}  // namespace weapon_test
