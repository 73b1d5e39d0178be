// The last monster family's pieces that later kinds take up too.
#pragma once
#include <string>

class EntityBase;

namespace ai {

// The coloured turret look: the effect "Effect/Monster/3097_{colour}" under the body anchor, and a
// ground base under the parent of the effect anchor with the texture "3097_{colour}".
void Turret3097Look(EntityBase* e, const std::string& colour);

}  // namespace ai
