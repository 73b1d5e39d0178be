#include "src/battle/present/RegisterPresent.h"

#include "engine/assets/ComponentTypes.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/present/ThunderLineCtrl.h"

void RegisterPresent(Registries&) {
  using engine::ComponentTypes;
  ComponentTypes::Register<SoundManager>("SoundManager");
  ComponentTypes::Register<AutoDespawnSound>("AutoDespawnSound", &AutoDespawnSound::ReadFields);
  ComponentTypes::Register<CameraControlM>("CameraControlM", &CameraControlM::ReadFields);
  ComponentTypes::Register<ThunderLineCtrl>("ThunderLineCtrl");
  ComponentTypes::Register<StrenghEffectCtrl>("StrenghEffectCtrl", &StrenghEffectCtrl::ReadFields);
  ComponentTypes::Register<WaveControl>("WaveControl", &WaveControl::ReadFields);
  ComponentTypes::Register<TargetRedCtrl>("TargetRedCtrl");
  ComponentTypes::Register<Entity3097BaseCtrl>("Entity3097BaseCtrl", &Entity3097BaseCtrl::ReadFields);
}
