// An entity's view of its own body, one component at the root of every battle model: the anchors where
// weapons, bullets, effects, the HP bar and markers attach; the shader strategy that gives the body its
// normal, elite, gold-mode and active-skill looks, the white hit flash and the fire and ice tints; the
// body scale; the draw order that follows depth; and, for every body but the hero's, whether it is on
// screen. Menu models use it without an entity (InitForBattlePage).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/HitStruct.h"
#include "src/core/PauseObject.h"

namespace engine {
class Animation;
class Material;
}  // namespace engine
class EntityBase;
class BodyMask;

// The on-screen tracker of a non-hero body: every 0.1 s of battle time while the room runs, whether
// the body's screen position lies inside the design screen.
class BodyMaskCamera {
 public:
  explicit BodyMaskCamera(EntityBase* entity);
  ~BodyMaskCamera();
  BodyMaskCamera(const BodyMaskCamera&) = delete;
  BodyMaskCamera& operator=(const BodyMaskCamera&) = delete;
  virtual float Width() const;
  virtual float Height() const;
  void OnUpdate(float delta);
  void DeInit();

  EntityBase* m_Entity = nullptr;
  float updateTime = 0.1f;
  float currentTime = 0.0f;

 private:
  bool registered_ = false;
};

// How the body's material is set for each look; kinds below.
class BodyShaderBase {
 public:
  virtual ~BodyShaderBase() = default;
  void Init(EntityBase* entity, BodyMask* body);
  void InitForBattlePage(BodyMask* body);
  void SetLightShader();
  void SetTexture(const std::string& textureId);
  virtual void OnInit() {}
  virtual void OnInitForBattlePage() {}
  virtual void OnReturnToDefault() {}

  EntityBase* m_Entity = nullptr;
  BodyMask* m_Body = nullptr;
  engine::BodyRenderer* BodyMeshRenderer = nullptr;   // the skinned renderer of Body, else none
  engine::BodyRenderer* BodyMeshRenderer2 = nullptr;  // the plain renderer, used without a skinned one
  engine::Material* mMaterial = nullptr;
  std::string m_alphaShader = "Custom/Toon";
  static constexpr const char* Property_Brightness = "_RimPower";
  static constexpr const char* Property_RimColor = "_RimColor";
  static constexpr const char* Property_TextureColor = "_TextureColor";
  float Brightness_valueinit = 0.0f;

  engine::BodyRenderer* MainRenderer() const { return BodyMeshRenderer != nullptr ? BodyMeshRenderer : BodyMeshRenderer2; }
  bool IsElite() const;
};

class BodyShaderDefault : public BodyShaderBase {
 public:
  void OnInit() override;
  void OnInitForBattlePage() override;
  void OnReturnToDefault() override;
  float outlineWidth = 0.0f;
  engine::Color m_oulineColor;
  std::string outlineShader;

 private:
  void ReadOutline();
};

class BodyShaderGold : public BodyShaderBase {
 public:
  void OnInit() override;
  void OnReturnToDefault() override;
  static engine::Color mDiffuseColor();
  static engine::Color mOutColor();
};

class BodyShaderSwift : public BodyShaderBase {
 public:
  static constexpr const char* kShader = "Custom/SwiftUlti";
  void OnInit() override;
  void OnReturnToDefault() override {}
};

class BodyShaderZedor : public BodyShaderBase {
 public:
  void OnInit() override;
};

#define BodyMask_FIELDS(F) \
  /* Anchors, set in the model template. */ \
  F(engine::Ref<engine::Transform>, LeftWeapon) \
  F(engine::Ref<engine::Transform>, RightWeapon) \
  F(engine::Ref<engine::Transform>, LeftBullet) \
  F(engine::Ref<engine::Transform>, Body) \
  F(engine::Ref<engine::Transform>, EffectMask) \
  F(engine::Ref<engine::Transform>, HPMask) \
  F(engine::Ref<engine::Transform>, FootMask) \
  F(engine::Ref<engine::Transform>, HeadMask) \
  F(engine::Ref<engine::Transform>, RotateMask) \
  F(engine::Ref<engine::Transform>, BulletHitMask) \
  F(engine::Ref<engine::Transform>, HeadTopEffect) \
  F(engine::Ref<engine::Transform>, SpecialHitMask) \
  F(engine::Ref<engine::Transform>, BodyCenter) \
  F(std::vector<engine::Ref<engine::Transform>>, BulletList) \
  F(std::vector<engine::Ref<engine::SkinnedMeshRenderer>>, Body_Extra) \
  F(engine::Ref<engine::GameObject>, AnimatorBodyObj)

class BodyMask : public PauseObject {
 public:
  struct BodyElementData {
    engine::Color color;
    int32_t count = 0;
  };
  // The running battle's game mode (1010 is the gold mode); the hub fills it in, 0 outside battle.
  static inline std::function<int32_t()> GameModeOf = [] { return 0; };
  static constexpr int32_t kGoldEffect = 3300001;

  BodyMask();
  BodyMask(const BodyMask& other);
  ~BodyMask() override;

  void SetEntity(EntityBase* entity);
  void InitForBattlePage();
  engine::Transform* DeadNode() const;
  void SetLocalPosition(float x, float z);
  void SetTexture(const std::string& textureId);
  void SetDefaultTexture();
  void SetTextureWithoutInit(const std::string& textureId);
  void SetDefaultShader();
  void SetSwiftActiveShader();
  void SetZedorActiveShader();
  void SetStrengh();
  void AddScale(float delta);
  void SetBodyScale(float value);
  float GetBodyScale() const;
  void SetOrder();
  // The draw order of a body at world depth z (999 over stones).
  static int32_t OrderOf(float z, bool flyStone);
  engine::Transform* GetBullet(int32_t index) const;
  engine::Transform* GetWeaponNode(int32_t index, engine::Transform* t);
  virtual void Hitted(engine::Vector3 direction, HitType hittype);
  virtual void OnHittedColorBefore() {}
  virtual void OnHittedColor();
  void AddElement(EElementType kind);
  void RemoveElement(EElementType kind);
  void DeadDown();
  void CacheEffect();
  void SetIsVislble(bool value) { bVisible = value; }
  bool GetIsInCamera() const { return bVisible; }
  void AddHeadTop(int32_t id, engine::GameObject* obj);
  void RemoveHeadTop(int32_t id);
  engine::Vector3 GetHeadPosition(int32_t id) const;
  void SetTarget(bool) {}
  virtual void AwakeInit() {}
  void DeInit();
  engine::Material* MainMaterial() const;
  BodyShaderBase* Shader() const { return mShaderBase.get(); }

  PREFAB_FIELDS(BodyMask, BodyMask_FIELDS)

  engine::Ref<engine::GameObject> ZeroMask;
  EntityBase* m_Entity = nullptr;
  std::unique_ptr<BodyShaderBase> mShaderBase;
  std::unique_ptr<BodyMaskCamera> mCamera;
  engine::Animation* ani = nullptr;
  std::map<int32_t, engine::Ref<engine::Transform>> mWeaponPosList;
  bool bFlyStone = false;
  float m_fAddScale = 0.0f;
  std::vector<std::pair<EElementType, BodyElementData>> ElementColor;
  bool bVisible = false;
  bool bHittedColor = false;
  float mHittedTime = 0.0f;
  std::map<int32_t, engine::Ref<engine::GameObject>> mHeadTopList;
  std::vector<int32_t> mHeadIDs;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateProcess() override { OnHittedColor(); }

 private:
  void UpdateElement();
  void LayoutHeadTop();
  void SetShader(std::unique_ptr<BodyShaderBase> shader, bool returnToDefault);
  bool created_ = false;
};

class BodyMask5001 : public BodyMask {};
class BodyMaskPartBody : public BodyMask {};
