// The pick-ups of monster drops by their template id: the HP heart, the four sizes of gold and the two
// experience orbs.
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/core/GameNode.h"

namespace {

// The HP heart: taken only by touching the hero's body.
class Food1001 : public FoodBase {
 public:
  Food1001() : FoodBase("Food1001") {}

 protected:
  void OnEnables() override { bAbsorbImme = true; }
};

// Gold: the amount it carries goes to the taker's "Gold" attribute instead of the row's strings.
class Food2001 : public FoodBase {
 public:
  explicit Food2001(std::string name = "Food2001") : FoodBase(std::move(name)) {}

 protected:
  void OnGetGoods(EntityBase* entity) override {
    const int32_t* amount = std::any_cast<int32_t>(&data);
    if (entity != nullptr && entity->m_EntityData != nullptr && amount != nullptr)
      entity->m_EntityData->ExcuteAttributes("Gold + " + std::to_string(*amount));
  }
};

// Larger gold spins while it hops and again while it flies.
class Food2002 : public Food2001 {
 public:
  explicit Food2002(std::string name = "Food2002") : Food2001(std::move(name)) {}

 protected:
  void OnEnables() override { RotateEnable(true); }
  void OnDropEnd() override { RotateEnable(false); }
  void OnAbsorb() override { RotateEnable(true); }
};

class Food2003 : public Food2002 {
 public:
  Food2003() : Food2002("Food2003") {}
};

// The biggest pile shows off when it lands.
class Food2004 : public Food2001 {
 public:
  Food2004() : Food2001("Food2004") {}

 protected:
  void OnAwakeInit() override {
    if (engine::Transform* t = transform()->Find("Equip_EffectShow")) effect = t->gameObject()->GetComponent<engine::Animator>();
    FoodBase::OnAwakeInit();
  }
  void OnEnables() override {
    if (effect != nullptr) effect->gameObject()->SetActive(false);
  }
  void OnDropEnd() override {
    if (effect != nullptr) {
      effect->gameObject()->SetActive(true);
      effect->Play("Equip_Show");
    }
    GameNode::CameraShake(CameraShakeType::EquipDrop);
  }

 private:
  engine::Animator* effect = nullptr;
};

class Food3001 : public FoodBase {
 public:
  explicit Food3001(std::string name = "Food3001") : FoodBase(std::move(name)) {}
};

class Food3002 : public Food3001 {
 public:
  Food3002() : Food3001("Food3002") {}
};

}  // namespace

void RegisterFood1001_3002() {
  RegisterDropKind<Food1001>("Food1001");
  RegisterDropKind<Food2001>("Food2001");
  RegisterDropKind<Food2002>("Food2002");
  RegisterDropKind<Food2003>("Food2003");
  RegisterDropKind<Food2004>("Food2004");
  RegisterDropKind<Food3001>("Food3001");
  RegisterDropKind<Food3002>("Food3002");
}
