// The hero showcase of the character and hero screens: the hero's body model playing its idle clip,
// its hand weapon and up to two pets, with the hero's portrait as its flat figure. Models load a moment
// after each change, so that flipping through heroes or pets does not stall a frame; a completion for a
// hero or pet no longer asked for is dropped.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include "src/battle/entity/BodyMask.h"

#define CharUIHeroCtrl_FIELDS(F)                                    \
  /* Set in the template. */                                        \
  F(engine::Ref<engine::Image>, imgHero)                            \
  F(engine::Ref<engine::GameObject>, child)                         \
  F(std::vector<engine::Ref<engine::GameObject>>, petsparent)

class CharUIHeroCtrl : public engine::Behaviour {
 public:
  static constexpr const char* AnimShow_01 = "AnimShow1";
  static constexpr const char* AnimShow_02 = "AnimShow2";
  static constexpr const char* AnimShow_03 = "AnimShow3";
  static constexpr const char* Idle = "Idle";
  static constexpr const char* AttackPrev = "AttackPrev";
  static constexpr const char* AttackEnd = "AttackEnd";
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kBodyDelay = 0.5f;
  static constexpr float kPetDelay = 0.9f;

  // "Game/Models/{0}" for a model id from a table; "" (and a report) for an id that could leave the
  // models folder.
  static std::string ModelPath(const std::string& folder, const std::string& id);

  void Show(bool value, bool isShowShadow);
  void InitSkin(int32_t heroId);
  void InitWeapon(int32_t weaponid);
  void InitCloth(int32_t) {}
  void InitPet(int32_t index, int32_t petid);
  // One of the three show clips, only while idling; idle again after it.
  void PlayAnim();
  void PlayAnim(const std::string& name, bool isQueue);
  float GetAnimTime(const std::string& name);

  int32_t HeroID() const { return heroId; }
  BodyMask* Body() const { return m_Body.get(); }
  engine::GameObject* Pet(int32_t index) const { return index == 0 || index == 1 ? pets[static_cast<size_t>(index)].get() : nullptr; }
  bool ChildShown() const { return bChildShow; }

  std::function<void()> AttackPrevCallback;
  std::function<void()> AttackEndCallback;
  engine::Ref<BodyMask> m_Body;
  engine::Ref<engine::Animation> anim;
  engine::Ref<engine::GameObject> weaponobj;
  std::array<engine::Ref<engine::GameObject>, 2> pets;
  int32_t weaponid = -1;
  int32_t clothid = -1;
  int32_t heroId = -1;
  std::array<int32_t, 2> petsid{-1, -1};
  bool bChildShow = false;
  bool isShowShadow = false;
  // Picks the show clip: 0, 1 or 2. Random by default.
  std::function<int32_t()> pickShow;

  PREFAB_FIELDS(CharUIHeroCtrl, CharUIHeroCtrl_FIELDS)

 protected:
  void OnDestroy() override;

 private:
  void StartBodyLoad();
  void StartPetLoad(int32_t index);
  void OnBodyLoaded(int32_t id, const engine::GameObject* asset, const std::string& path);
  void OnPetLoaded(int32_t index, int32_t petid, const engine::GameObject* asset, float scale, const std::string& texture);
  void AttachWeapon();
  engine::Transform* BodyHolder() const;

  std::vector<engine::Tween> mSeqPool;
};
