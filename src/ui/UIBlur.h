// A background veil that fades its material's "_Size" from startBlur to endBlur over blurTime seconds of
// game time each time it is enabled (paused games hold the fade).
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIMaterial.h"

namespace engine {
class Image;
}

#define UIBlur_FIELDS(F) \
  F(float, startBlur, 0.0f) \
  F(float, endBlur, 4.0f) \
  F(float, blurTime, 0.12f)

class UIBlur : public engine::Behaviour {
 public:
  static constexpr const char* Shader_Size = "_Size";

  engine::UIMaterialPtr mMat;
  engine::Image* image = nullptr;
  bool bStartUpdate = false;
  PREFAB_FIELDS(UIBlur, UIBlur_FIELDS)
  float startTime = 0.0f;
  float endTime = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
