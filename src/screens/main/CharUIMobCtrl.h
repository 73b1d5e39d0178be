// A monster showcase: loads the monster's model from its CharacterStat row a moment after it is shown,
// runs it and plays its hit reaction. One model at a time.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BodyMask.h"


#define CharUIMobCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Animator>, animatorBody) \
  F(std::vector<engine::Ref<engine::ParticleSystem>>, listEffects)

class CharUIMobCtrl : public engine::Behaviour {
 public:
  void Show(bool value, int32_t mobID);
  void InitSkin(int32_t mobID);
  void PlayAnim(const std::string& animName, bool isQueue);
  void PlayGetHit();
  static std::string GetBodyString(const std::string& value);

  PREFAB_FIELDS(CharUIMobCtrl, CharUIMobCtrl_FIELDS)
  std::map<std::string, engine::Ref<engine::ParticleSystem>> Effects;
  engine::Ref<BodyMask> m_Body;
  int32_t mobID = -1;
  engine::Ref<engine::Animation> anim;

 protected:
  void Awake() override;

 private:
  void Load();
  engine::Ref<engine::GameObject> model_;
  std::vector<engine::Tween> mSeqPool;
};
