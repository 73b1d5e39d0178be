#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"

namespace room_build {

ReleaseManager* MakeRelease() { return engine::GameObject::Create("GameRoot")->AddComponent<ReleaseManager>(); }
void SetSelf(ReleaseManager* release, EntityHero* hero) { release->Entity()->SetSelf(hero); }

}  // namespace room_build
