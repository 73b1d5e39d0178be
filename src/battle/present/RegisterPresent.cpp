/*
 * Connects the presentation folder to the rest of the battle in two ways.
 * RegisterPresentComponents ties component type names to classes and to readers for their prefab
 * fields. InstallPresentRunLinks fills callbacks through which the run code reaches the camera,
 * the sound manager and the bomb-laying challenge without including them.
 */
#include "src/battle/present/RegisterPresent.h"

#include "engine/assets/ComponentTypes.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/run/RunLinks.h"

void RegisterPresentComponents() {
  using engine::ComponentTypes;
  using engine::FieldReader;
  ComponentTypes::Register<SoundManager>("SoundManager");
  // Each reader passes the field's current value as the fallback, so a prefab that omits a number
  // keeps the class default. The names are the keys prefabs use, so a renamed class must keep its
  // string here.
  ComponentTypes::Register<AutoDespawnSound>("AutoDespawnSound", [](AutoDespawnSound& a, const FieldReader& f) {
    a.DespawnTime = f.Float("DespawnTime", a.DespawnTime);
  });
  ComponentTypes::Register<CameraControlM>("CameraControlM", [](CameraControlM& c, const FieldReader& f) {
    f.Ref("uiCamera", c.uiCamera);
  });
  ComponentTypes::Register<ThunderLineCtrl>("ThunderLineCtrl");
  ComponentTypes::Register<StrenghEffectCtrl>("StrenghEffectCtrl", [](StrenghEffectCtrl& s, const FieldReader& f) {
    f.Ref("particle", s.particle);
  });
  ComponentTypes::Register<WaveControl>("WaveControl", [](WaveControl& w, const FieldReader& f) {
    w.speed = f.Float("speed", w.speed);
    w.wavetime = f.Float("wavetime", w.wavetime);
  });
  ComponentTypes::Register<TargetRedCtrl>("TargetRedCtrl");
  ComponentTypes::Register<Entity3097BaseCtrl>("Entity3097BaseCtrl", [](Entity3097BaseCtrl& e, const FieldReader& f) {
    f.Ref("mesh", e.mesh);
  });
}

// The callbacks capture nothing and look up their target on every call. They can therefore be
// installed before a camera or sound manager exists, and they follow a replacement; with no target
// a call does nothing.
void InstallPresentRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.ResetCamera = [] {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraPosition();
  };
  run.CameraFollowDefault = [] {
    if (CameraControlM* camera = CameraControlM::Instance()) {
      camera->ResetCameraSpeed();
      camera->SetCameraMode(CameraControlM::CameraMode::Follow_Verticle);
    }
  };
  run.PlayBattleSound = [](int32_t soundId, engine::Vector3 position) {
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(soundId, position);
  };
  AttackControl::Challenge_BombermanEnable = [] {
    // Without battle data the answer is false, so attacks outside a run count as not bomb-laying.
    BattleModuleData* data = RunLinks::Get().BattleData();
    return data != nullptr && data->Challenge_BombermanEnable();
  };
  run.SoundDeInit = [] {
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->DeInit();
  };
}
