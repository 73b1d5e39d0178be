// Pets: colliders only while the owner lets pets block bullets, the owner's pet attributes taken over
// and taken back, the ground slots and arguments an owner hands out, landing beside the hero in a new
// room, never knocked back, and gone from the owner's list once torn down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"

namespace {

class PetTest : public monster_test::MonsterTest {
 protected:
  // A pet of the owner built on a stand-in body (any row with a body serves).
  EntityBabyBase* Pet(EntityBase* owner) {
    engine::GameObject* o = engine::Resources::Instantiate("Game/PartBody/PartBodyNode1801");
    // Removed at once, not at the end of a frame, so the part-body component is gone before the
    // pet component joins the same object.
    engine::Object::DestroyImmediate(o->GetComponent<EntityPartBodyBase>());
    auto* pet = o->AddComponent<EntityBabyBase>();
    pet->m_Type = EntityType::Baby;
    // The owner is set before Init, so the pet already has it when it starts up.
    pet->SetParent(owner);
    pet->Init(1801);
    owner->m_EntityData->AddBaby(pet);
    return pet;
  }
};

// The switch is a count, not a flag: it runs 0, 1, 2, 1, 0 here, and colliders stay on while it is
// above zero.
TEST_F(PetTest, CollidersFollowTheOwnersBulletBlockingCounter) {
  EntityHero* hero = BareHero(100, 100);
  EntityBabyBase* first = Pet(hero);
  EXPECT_FALSE(first->GetColliderEnable());
  EXPECT_EQ(first->showhpcount, 0);
  hero->m_EntityData->Modify_BabyResistBullet(1);
  EXPECT_TRUE(first->GetColliderEnable());
  hero->m_EntityData->Modify_BabyResistBullet(1);  // no second switch on
  // Made while the count is 2, this pet has to pick up the state by itself, as no change of the
  // count follows its creation.
  EntityBabyBase* later = Pet(hero);
  EXPECT_TRUE(later->GetColliderEnable());
  hero->m_EntityData->Modify_BabyResistBullet(-1);
  EXPECT_TRUE(first->GetColliderEnable());
  hero->m_EntityData->Modify_BabyResistBullet(-1);
  EXPECT_FALSE(first->GetColliderEnable());
  EXPECT_FALSE(later->GetColliderEnable());
}

TEST_F(PetTest, OwnerPetAttributesAreTakenOverAndTakenBack) {
  EntityHero* hero = BareHero(100, 100);
  EntityBabyBase* pet = Pet(hero);
  // Row 1801 brings its own attack, so the checks compare against this reading instead of a fixed
  // number.
  const int64_t before = pet->m_EntityData->attribute.AttackValue.ValueCount();
  hero->m_EntityData->AddBabyAttribute("Attack + 5");
  EXPECT_EQ(pet->m_EntityData->attribute.AttackValue.ValueCount(), before + 5);
  EXPECT_EQ(pet->m_EntityData->mSelfAttributes, (std::vector<std::string>{"Attack + 5"}));
  // A pet made now takes the owner's current list at its start.
  EntityBabyBase* later = Pet(hero);
  // Both pets come from the same row, so the first pet's reading serves as the baseline here too.
  EXPECT_EQ(later->m_EntityData->attribute.AttackValue.ValueCount(), before + 5);
  hero->m_EntityData->RemoveBabyAttribute("Attack + 5");
  EXPECT_EQ(pet->m_EntityData->attribute.AttackValue.ValueCount(), before);
  EXPECT_EQ(later->m_EntityData->attribute.AttackValue.ValueCount(), before);
  EXPECT_TRUE(pet->m_EntityData->mSelfAttributes.empty());
}

TEST_F(PetTest, GroundSlotsWrapAndArgumentsOutsideTheListReport) {
  EntityHero* hero = BareHero(100, 100);
  EXPECT_EQ(hero->GetBabyGroundPos(7), engine::Vector3(0.0f, 0.0f, -1.5f));
  EXPECT_EQ(hero->GetBabyGroundPos(-3), engine::Vector3(-2.0f, 0.0f, 0.0f));
  // Each call hands out the next index, so these two checks depend on their order.
  EXPECT_EQ(hero->GetBabyGroundIndex(), 0);
  EXPECT_EQ(hero->GetBabyGroundIndex(), 1);
  // Adds 42 as the only argument, which leaves index 0 valid and both 1 and -1 outside the list.
  hero->m_EntityData->ExcuteAttributes("BabyArgs", 42);
  EXPECT_EQ(hero->GetBabyArgs(0), 42);
  // Capture starts after the valid read; each bad read below returns 0 and logs one error, hence
  // the count of 2.
  engine::LogCapture log;
  EXPECT_EQ(hero->GetBabyArgs(1), 0);
  EXPECT_EQ(hero->GetBabyArgs(-1), 0);
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_NE(log.Text().find("EntityBase_Baby:GetBabyArgs[1] is out of range."), std::string::npos);
  hero->AddBabySkillID(7);
  hero->AddBabySkillID(8);
  hero->AddBabySkillID(7);
  // Duplicates are kept and a removal takes only the first match: 7, 8, 7 becomes 8, 7.
  hero->RemoveBabySkillID(7);
  EXPECT_EQ(hero->mBabySkillIds, (std::vector<int32_t>{8, 7}));
}

TEST_F(PetTest, PetsLandBesideTheHeroInANewRoomAndAreNeverKnockedBack) {
  EntityHero* hero = BareHero(100, 100);
  hero->SetPosition({3, 0, 5});
  std::vector<EntityBabyBase*> pets;
  for (int i = 0; i < 6; ++i) pets.push_back(Pet(hero));
  // Moved far off, so only the room change can bring this pet back within reach of the hero.
  pets[0]->SetPosition({20, 0, 20});
  release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());
  for (EntityBabyBase* pet : pets) {
    const engine::Vector3 d = pet->position() - hero->position();
    EXPECT_LE(d.magnitude(), 1.0f + 1e-4f);
    // The angle is measured from +z: an offset of (0, 0, 1) gives 0 degrees, while (1, 0, 0) gives
    // 90 and would fail. A pet standing on the hero has no direction, so it is skipped.
    if (d.magnitude() > 1e-3f) { EXPECT_LE(std::fabs(std::atan2(d.x, d.z)) * 180.0f / 3.14159265f, 80.0f + 1e-3f); }
  }
  HittedData hit;
  hit.backtatio = 1.0f;
  EXPECT_FALSE(pets[1]->SetHitted(hit));
}

TEST_F(PetTest, ATornDownPetLeavesItsOwnersListAndTheRoomEvent) {
  EntityHero* hero = BareHero(100, 100);
  EntityBabyBase* pet = Pet(hero);
  EntityBabyBase* stays = Pet(hero);
  pet->DeInit();
  // DeInit alone takes the pet off the list; its object still exists at this point.
  EXPECT_EQ(hero->m_EntityData->mBabies, (std::vector<EntityBase*>{stays}));
  // With the object destroyed, a leftover subscription or list entry would make the calls below
  // reach a dead pet.
  engine::Object::DestroyImmediate(pet->gameObject());
  release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());  // reaches only the live pet
  hero->m_EntityData->AddBabyAttribute("Attack + 5");
  EXPECT_EQ(stays->m_EntityData->mSelfAttributes.size(), 1u);
}

}  // namespace
