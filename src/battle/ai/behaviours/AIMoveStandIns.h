// Moves the behaviours name whose own classes are not built yet: each runs the nearest built move under
// the name and with the arguments of the move it stands for, so a tree reads as its kind's row and the
// monster acts. When the real move lands, its factory here constructs it instead.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"

// The arguments a stand-in keeps for the move it stands for.
struct AIMoveStandInArgs {
  std::vector<float> Args;
};

template <class Nearest>
class AIMoveStandIn : public Nearest, public AIMoveStandInArgs {
 public:
  template <class... A>
  AIMoveStandIn(const char* name, std::vector<float> args, A&&... a) : Nearest(std::forward<A>(a)...) {
    Args = std::move(args);
    this->ClassName = name;
    this->ClassID = AIMoveBase::ParseClassID(name);
  }
};

namespace standin {

// The walls-rebounding run: the straight run.
inline std::shared_ptr<AIMoveBase> Move1007(EntityBase* e) {
  return std::make_shared<AIMoveStandIn<AIMove1004>>("AIMove1007", std::vector<float>{}, e);
}
// The aimed dash (chance of aiming at the target, time ms): the straight run.
inline std::shared_ptr<AIMoveBase> Move1008(EntityBase* e, float ratio, int32_t time) {
  return std::make_shared<AIMoveStandIn<AIMove1004>>("AIMove1008", std::vector<float>{ratio, static_cast<float>(time)}, e);
}
// The short rush along the facing (time ms): the straight run.
inline std::shared_ptr<AIMoveBase> Move1048(EntityBase* e, int32_t time) {
  return std::make_shared<AIMoveStandIn<AIMove1004>>("AIMove1048", std::vector<float>{static_cast<float>(time)}, e);
}
// Leaps and the burrow toward the target: a short path chase.
inline std::shared_ptr<AIMoveBase> Move1013(EntityBase* e) {
  return std::make_shared<AIMoveStandIn<AIMove1011>>("AIMove1013", std::vector<float>{}, e, 600, 1000);
}
inline std::shared_ptr<AIMoveBase> Move1015(EntityBase* e) {
  return std::make_shared<AIMoveStandIn<AIMove1011>>("AIMove1015", std::vector<float>{}, e, 600, 1000);
}
inline std::shared_ptr<AIMoveBase> Move1024(EntityBase* e, int32_t range) {
  return std::make_shared<AIMoveStandIn<AIMove1011>>("AIMove1024", std::vector<float>{static_cast<float>(range)}, e, 600, 1000);
}
inline std::shared_ptr<AIMoveBase> Move1026(EntityBase* e, int32_t range) {
  return std::make_shared<AIMoveStandIn<AIMove1011>>("AIMove1026", std::vector<float>{static_cast<float>(range)}, e, 600, 1000);
}
// The teleport (farthest distance, ring cells, toward the target): a wander.
inline std::shared_ptr<AIMoveBase> Move1033(EntityBase* e, float maxdis, int32_t range, bool move2target) {
  return std::make_shared<AIMoveStandIn<AIMove1002>>(
      "AIMove1033", std::vector<float>{maxdis, static_cast<float>(range), move2target ? 1.0f : 0.0f}, e, 800, 1000);
}

}  // namespace standin
