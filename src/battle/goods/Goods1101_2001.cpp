// The goods that work with the room builder: the floor button, which raises the room's button event, and
// the sliding trap of every trap run.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/goods/Goods2001.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/tables/GameConfig.h"

namespace {

// Floor button: goes down under the hero and raises the room's button event on every entry.
class Goods1101 : public GoodsBase {
 public:
  Goods1101() : GoodsBase("Goods1101") {}

  void ChildTriggerEnter(engine::GameObject* other) override {
    if (HeroOf(other) == nullptr) return;
    SetButtonY(y_down);
    if (MapCreator* creator = MapCreator::Current(); creator != nullptr && creator->Event_Button1101.Count() > 0) {
      creator->Event_Button1101.Invoke();
    }
  }
  void ChildTriggetExit(engine::GameObject* other) override {
    if (HeroOf(other) != nullptr) SetButtonY(y_up);
  }

  engine::Transform* button = nullptr;
  float y_up = 0.128f;
  float y_down = 0.07f;

 protected:
  void Init() override { button = transform()->Find("button"); }

 private:
  void SetButtonY(float y) {
    if (button == nullptr) return;
    const engine::Vector3 p = button->localPosition();
    button->SetLocalPosition(engine::Vector3(p.x, y, p.z));
  }
};

}  // namespace

void Goods2001::Init() { child = transform()->Find("trapEntity"); }

void Goods2001::SetEndPosition(const engine::Vector3& end) {
  startpos = transform()->localPosition();
  endpos = end;
  dis = (endpos - startpos).magnitude();
  dir = dis <= 0.00001f ? engine::Vector3(0, 0, 0) : (endpos - startpos) / dis;
}

void Goods2001::UpdateProcess() {
  const engine::Vector3 p = transform()->localPosition();
  const float step = speed * Updater::delta();
  // With start and end together the ratio is never below 1: the trap turns every frame in place.
  const auto ratio = [this](float distance) { return dis > 0.00001f ? distance / dis : 1.0f; };
  if (state == 0) {
    if (ratio((p - startpos).magnitude()) < 1.0f) {
      transform()->SetLocalPosition(p + dir * step);
    } else {
      state = 1;
      if (child != nullptr) child->SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    }
  } else {
    if (ratio((p - endpos).magnitude()) < 1.0f) {
      transform()->SetLocalPosition(p - dir * step);
    } else {
      state = 0;
      if (child != nullptr) child->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    }
  }
}

void Goods2001::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  if (hero == nullptr || HeroFlying(*hero)) return;
  BattleLogic::SendHit_Trap(hero, -GameConfig::MapGood().GetTrapHit());
}

void RegisterGoods1101_2001() {
  RegisterGoodsKind<Goods1101>("Goods1101");
  RegisterGoodsKind<Goods2001>("Goods2001");
}
