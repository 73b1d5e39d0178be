/*
 * Controls how a model looks in battle and in the menu: shader, texture, scale, drawing order, hit
 * flash, element tints and the objects hung on it. SetEntity prepares the anchors, lets a shader
 * object pick and set up the main material, and starts a camera check that keeps bVisible up to
 * date. Hits and elements then repaint that same material, with the flash taking precedence over
 * the tints. When they end, the shader object's OnReturnToDefault is asked to restore the look,
 * using values it read during its Init, so a shader must be set up before anything is repainted.
 */
#include "src/battle/entity/BodyMask.h"

#include <climits>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/EntityModels.h"

namespace {
// Takes channels from 0 to 255 and scales them to 0 to 1: Rgba(0, 66, 255, 255) becomes about (0,
// 0.26, 1, 1).
engine::Color Rgba(float r, float g, float b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
const engine::Color kEliteRim = Rgba(0, 66, 255, 255);
constexpr float kEliteRimPower = 1.23f;
constexpr float kEliteScale = 0.2f;
constexpr float kFlashTime = 0.3f;
constexpr float kHeadTopStep = 120.0f;
constexpr float kHeadTopRadius = 1.5f;

// Entities with the same CharID share this name. It must come out the same when the update is
// added and when it is removed, so the entity's data has to stay in place until DeInit.
std::string CameraName(const EntityBase* e) {
  return std::to_string(e != nullptr && e->m_EntityData ? e->m_EntityData->CharID : 0) + ".BodyMaskCamera";
}
}  // namespace

// --- BodyMaskCamera ---

BodyMaskCamera::BodyMaskCamera(EntityBase* entity) : m_Entity(entity) {
  // The hero gets no visibility check. registered_ then stays false, which makes DeInit do
  // nothing.
  if (entity == nullptr || entity->IsSelf()) return;
  registered_ = true;
  Updater::AddUpdate(CameraName(entity), UpdateCallback::Of<&BodyMaskCamera::OnUpdate>(this), false);
}

// The Updater holds a callback bound to this object, so it has to be withdrawn before the object
// goes.
BodyMaskCamera::~BodyMaskCamera() { DeInit(); }

float BodyMaskCamera::Width() const { return static_cast<float>(GameLogic::Width); }
float BodyMaskCamera::Height() const { return static_cast<float>(GameLogic::Height); }

void BodyMaskCamera::DeInit() {
  // May run twice, once from BodyMask::DeInit and again from the destructor; the flag lets only
  // the first call reach the Updater.
  if (!registered_) return;
  registered_ = false;
  Updater::RemoveUpdate(CameraName(m_Entity), UpdateCallback::Of<&BodyMaskCamera::OnUpdate>(this));
}

void BodyMaskCamera::OnUpdate(float) {
  ReleaseManager* release = GameLogic::Release();
  // Outside a running room bVisible keeps its last value.
  if (release == nullptr || release->Game()->RoomState() != RoomState::Runing) return;
  if (m_Entity == nullptr || m_Entity->m_Body == nullptr) return;
  const float now = Updater::AliveTime();
  // Limits the work: the position is projected again only after more than updateTime has passed
  // since the last check.
  if (now - currentTime <= updateTime) return;
  const engine::Vector3 p = Utils::World2Screen(m_Entity->m_Body->transform()->position());
  // Tests a single point, the body's origin, not the model's outline. The screen's edges count as
  // visible: with a width of 1080, x = 1080 is in and x = 1081 is out.
  m_Entity->m_Body->bVisible = !(p.x < 0.0f || p.y < 0.0f || p.x > Width() || p.y > Height());
  currentTime = now;
}

// --- Shaders ---

bool BodyShaderBase::IsElite() const { return m_Entity != nullptr && m_Entity->m_bElite; }

// The steps depend on each other: the renderer must be found before OnInit can take its material,
// and the elite look has to come after OnInit because it replaces the shader set there.
void BodyShaderBase::Init(EntityBase* entity, BodyMask* body) {
  m_Entity = entity;
  m_Body = body;
  if (body != nullptr && body->Body) {
    BodyMeshRenderer = body->Body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    if (BodyMeshRenderer == nullptr) BodyMeshRenderer2 = body->Body->gameObject()->GetComponent<engine::MeshRenderer>();
  }
  if (engine::BodyRenderer* r = MainRenderer()) {
    r->SetSortingLayerName("Player");
    r->SetCastShadows(true);
  }
  OnInit();
  if (mMaterial != nullptr && IsElite()) {
    mMaterial->SetShader(m_alphaShader);
    mMaterial->SetColor(Property_RimColor, kEliteRim);
    mMaterial->SetFloat(Property_Brightness, kEliteRimPower);
    SetLightShader();
  }
  // Read last, so it is the brightness under the shader finally in use. BodyShaderDefault writes
  // it back when a flash or tint ends.
  if (mMaterial != nullptr && mMaterial->HasProperty(Property_Brightness)) {
    Brightness_valueinit = mMaterial->GetFloat(Property_Brightness);
  }
}

// The menu has no entity, so the elite step and the sorting setup of Init are left out.
void BodyShaderBase::InitForBattlePage(BodyMask* body) {
  m_Body = body;
  if (body != nullptr && body->Body) {
    BodyMeshRenderer = body->Body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    BodyMeshRenderer2 = body->Body->gameObject()->GetComponent<engine::MeshRenderer>();
  }
  // Both renderers get the menu shader, and this must precede OnInitForBattlePage, where
  // BodyShaderDefault reads the shader and outline values it will later restore.
  for (engine::BodyRenderer* r : {BodyMeshRenderer, BodyMeshRenderer2}) {
    if (r != nullptr) r->material()->SetShader("MatCap/Vertex/Textured Multiply 2");
  }
  if (BodyMeshRenderer == nullptr) {
    // Both renderers may exist on a menu model; the skinned one is the main one.
  }
  OnInitForBattlePage();
}

void BodyShaderBase::SetLightShader() {
  engine::BodyRenderer* r = MainRenderer();
  if (r == nullptr) return;
  // Each property is tested first because a renderer's shader may lack it.
  auto light = [](engine::Material* m) {
    if (m->HasProperty(Property_RimColor)) m->SetColor(Property_RimColor, kEliteRim);
    if (m->HasProperty(Property_Brightness)) m->SetFloat(Property_Brightness, kEliteRimPower);
  };
  light(r->material());
  if (m_Body == nullptr || mMaterial == nullptr) return;
  // The extra parts take over the main material's contents by assignment, so they match the body
  // at this moment. Later changes to the main material do not carry over by themselves.
  for (const auto& extra : m_Body->Body_Extra) {
    if (!extra) continue;
    *extra->material() = *mMaterial;
    light(extra->material());
  }
}

// An empty id or a texture that fails to load leaves the present texture in place. Otherwise the
// body and its extra parts change together.
void BodyShaderBase::SetTexture(const std::string& textureId) {
  if (textureId.empty()) return;
  engine::Texture texture = engine::Texture::Load("Game/ModelsTexture/" + textureId);
  if (!texture) return;
  if (mMaterial != nullptr) mMaterial->SetMainTexture(texture);
  if (m_Body == nullptr) return;
  for (const auto& extra : m_Body->Body_Extra) {
    if (extra) extra->material()->SetMainTexture(texture);
  }
}

// Remembers what OnReturnToDefault will put back, so it must run after the normal shader is set
// and before a flash or tint replaces it. For an elite it runs before Init switches the shader.
void BodyShaderDefault::ReadOutline() {
  if (mMaterial == nullptr) return;
  if (mMaterial->HasProperty("_Factor")) outlineWidth = mMaterial->GetFloat("_Factor");
  outlineShader = mMaterial->shader();
  if (mMaterial->HasProperty("_OutLineColor")) m_oulineColor = mMaterial->GetColor("_OutLineColor");
}

void BodyShaderDefault::OnInit() {
  engine::BodyRenderer* r = MainRenderer();
  mMaterial = r != nullptr ? r->material() : nullptr;
  if (mMaterial != nullptr) mMaterial->SetShader("MatCap/Vertex/Textured Multiply");
  ReadOutline();
}

// Sets no shader of its own: InitForBattlePage has already done so, and ReadOutline must see that
// one.
void BodyShaderDefault::OnInitForBattlePage() {
  engine::BodyRenderer* r = MainRenderer();
  mMaterial = r != nullptr ? r->material() : nullptr;
  ReadOutline();
  if (mMaterial == nullptr) return;
  if (mMaterial->HasProperty("_PlaneHeight") && m_Body != nullptr) {
    mMaterial->SetFloat("_PlaneHeight", m_Body->transform()->position().z);
  }
  // The four direction values are treated as one set, with _dirX standing for all of them in the
  // test.
  if (mMaterial->HasProperty("_dirX")) {
    mMaterial->SetFloat("_dirX", -0.2f);
    mMaterial->SetFloat("_dirY", -0.1f);
    mMaterial->SetFloat("_dirZ", 1.0f);
    mMaterial->SetFloat("_dirW", 1.0f);
  }
}

void BodyShaderDefault::OnReturnToDefault() {
  // An empty outlineShader means ReadOutline has had nothing to remember, so there is no look to
  // go back to.
  if (MainRenderer() == nullptr || outlineShader.empty() || mMaterial == nullptr) return;
  // An elite goes back to its rim-lit look; falling through to the outline shader would take the
  // rim away.
  if (IsElite()) {
    mMaterial->SetShader(m_alphaShader);
    SetLightShader();
    return;
  }
  // Flashes and tints swap the shader as well as the values, so the shader is restored first and
  // its values after it.
  mMaterial->SetShader(outlineShader);
  mMaterial->SetColor("_OutLineColor", m_oulineColor);
  mMaterial->SetFloat("_Factor", outlineWidth);
  if (mMaterial->HasProperty(Property_Brightness)) mMaterial->SetFloat(Property_Brightness, Brightness_valueinit);
}

engine::Color BodyShaderGold::mDiffuseColor() { return Rgba(253, 148, 0, 255); }
engine::Color BodyShaderGold::mOutColor() { return Rgba(245, 245, 245, 255); }

void BodyShaderGold::OnInit() {
  engine::BodyRenderer* r = MainRenderer();
  mMaterial = r != nullptr ? r->material() : nullptr;
  if (mMaterial != nullptr) mMaterial->SetShader("Custom/OutLight");
  // The effect starts with each Init of this shader, not with each return to the default look.
  if (m_Entity != nullptr) m_Entity->PlayEffect(BodyMask::kGoldEffect);
}

// Supplies the gold colours, which OnInit leaves unset. SetEntity calls it right after setting the
// shader, so this also completes the first setup.
void BodyShaderGold::OnReturnToDefault() {
  if (MainRenderer() == nullptr || mMaterial == nullptr) return;
  mMaterial->SetColor(Property_TextureColor, mDiffuseColor());
  mMaterial->SetColor(Property_RimColor, mOutColor());
  mMaterial->SetFloat(Property_Brightness, 0.1f);
}

void BodyShaderSwift::OnInit() {
  engine::BodyRenderer* r = MainRenderer();
  mMaterial = r != nullptr ? r->material() : nullptr;
  if (mMaterial == nullptr) return;
  mMaterial->SetShader(kShader);
  mMaterial->SetFloat(Property_Brightness, 1.0f);
  mMaterial->SetColor("_MainColor", engine::Color(0.9811321f, 0.570865f, 0.2823068f, 0.0f));
}

void BodyShaderZedor::OnInit() {
  engine::BodyRenderer* r = MainRenderer();
  mMaterial = r != nullptr ? r->material() : nullptr;
  if (mMaterial == nullptr) return;
  mMaterial->SetShader("Mobile/Particles/Additive");
  // Alpha 50 of 255 is about 0.2.
  mMaterial->SetColor("_MainColor", Rgba(255, 255, 255, 50));
}

// --- BodyMask ---

BodyMask::BodyMask() {
  // Only fire and ice have a tint. AddElement and RemoveElement find no entry for other kinds and
  // change nothing. The number beside each colour counts how many effects of that kind are active.
  ElementColor = {{EElementType::eFire, {Rgba(255, 58, 0, 255), 0}}, {EElementType::eIce, {Rgba(0, 181, 255, 255), 0}}};
}

// Copies the anchors and the colour table only. Entity, shader, camera, head-top objects and
// weapon nodes are not taken over, so the copy needs its own SetEntity or InitForBattlePage.
BodyMask::BodyMask(const BodyMask& other)
    : PauseObject(other),
      LeftWeapon(other.LeftWeapon), RightWeapon(other.RightWeapon), LeftBullet(other.LeftBullet), Body(other.Body),
      EffectMask(other.EffectMask), HPMask(other.HPMask), FootMask(other.FootMask), HeadMask(other.HeadMask),
      RotateMask(other.RotateMask), BulletHitMask(other.BulletHitMask), HeadTopEffect(other.HeadTopEffect),
      SpecialHitMask(other.SpecialHitMask), BodyCenter(other.BodyCenter), BulletList(other.BulletList),
      Body_Extra(other.Body_Extra), AnimatorBodyObj(other.AnimatorBodyObj), ElementColor(other.ElementColor) {
  // The colours stay, but the effects active on the original do not apply to the copy.
  for (auto& e : ElementColor) e.second.count = 0;
}

BodyMask::~BodyMask() = default;

void BodyMask::Start() {
  // SetEntity and InitForBattlePage call this themselves because they need its results; the flag
  // makes further calls harmless.
  if (created_) return;
  created_ = true;
  const std::pair<const engine::Ref<engine::Transform>*, const char*> checks[] = {
      {&BulletHitMask, " BulletHitMask == null"}, {&Body, " Body == null"},     {&EffectMask, " EffectMask == null"},
      {&HPMask, " HPMask == null"},               {&HeadMask, " HeadMask == null"}};
  // A missing anchor is only reported, so the methods that use anchors still have to test them.
  for (const auto& [anchor, message] : checks) {
    if (!*anchor) SdkManager::Bugly_Report("BodyMask", message);
  }
  if (AnimatorBodyObj) ani = AnimatorBodyObj->GetComponent<engine::Animation>();
  // Adds an empty node at the body's origin with no turn and unit scale; AddScale later keeps its
  // scale in step with the model.
  if (!ZeroMask) {
    engine::GameObject* zero = engine::GameObject::Create("Zero");
    zero->transform()->SetParent(transform(), false);
    zero->transform()->SetLocalPosition(engine::Vector3());
    zero->transform()->SetLocalEulerAngles(engine::Vector3());
    zero->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    ZeroMask = zero;
  }
}

void BodyMask::OnEnable() {
  if (ani != nullptr) ani->SetEnabled(true);
}

void BodyMask::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
}

// Init reads m_Entity and the renderers, so the entity must be set before this is called. The
// former shader object is destroyed first, along with the values it remembered.
void BodyMask::SetShader(std::unique_ptr<BodyShaderBase> shader, bool returnToDefault) {
  mShaderBase = std::move(shader);
  mShaderBase->Init(m_Entity, this);
  if (returnToDefault) mShaderBase->OnReturnToDefault();
}

void BodyMask::SetEntity(EntityBase* entity) {
  Start();
  // Set before the shader is chosen, because SetShader, SetDefaultTexture and AddScale all read
  // it.
  m_Entity = entity;
  // In this mode everyone but the hero gets the gold look.
  const bool gold = entity != nullptr && !entity->IsSelf() && GameModeOf() == ToId(GameMode::eGold1);
  if (gold) {
    SetShader(std::make_unique<BodyShaderGold>(), false);
  } else {
    SetShader(std::make_unique<BodyShaderDefault>(), false);
  }
  // Replacing the camera destroys the former one, whose destructor withdraws its update.
  mCamera = std::make_unique<BodyMaskCamera>(entity);
  // Comes after the shader choice because the texture is set through mShaderBase.
  SetDefaultTexture();
  mShaderBase->OnReturnToDefault();
  // Adding 0 leaves the sum alone but applies the entity's BodyScale to the nodes.
  AddScale(0.0f);
  // With BodyScale 1 and nothing added before, an elite ends up at 1.2.
  if (entity != nullptr && entity->m_bElite) AddScale(kEliteScale);
}

void BodyMask::InitForBattlePage() {
  Start();
  mShaderBase = std::make_unique<BodyShaderDefault>();
  mShaderBase->InitForBattlePage(this);
  mShaderBase->OnReturnToDefault();
}

engine::Transform* BodyMask::DeadNode() const { return BodyCenter ? BodyCenter.get() : transform(); }

void BodyMask::SetLocalPosition(float x, float z) { transform()->SetLocalPosition(engine::Vector3(x, 0.0f, z)); }

void BodyMask::SetTexture(const std::string& textureId) {
  if (mShaderBase) mShaderBase->SetTexture(textureId);
}

void BodyMask::SetDefaultTexture() {
  if (m_Entity != nullptr && m_Entity->m_Data != nullptr) SetTexture(m_Entity->m_Data->TextureID);
}

// Finds the renderer from Body directly, so it works before any shader object exists. The extra
// parts are not changed.
void BodyMask::SetTextureWithoutInit(const std::string& textureId) {
  if (!Body || textureId.empty()) return;
  engine::BodyRenderer* r = Body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  if (r == nullptr) r = Body->gameObject()->GetComponent<engine::MeshRenderer>();
  engine::Texture texture = engine::Texture::Load("Game/ModelsTexture/" + textureId);
  if (r != nullptr && texture) r->material()->SetMainTexture(texture);
}

void BodyMask::SetDefaultShader() { SetShader(std::make_unique<BodyShaderDefault>(), true); }
void BodyMask::SetSwiftActiveShader() { SetShader(std::make_unique<BodyShaderSwift>(), false); }
void BodyMask::SetZedorActiveShader() { SetShader(std::make_unique<BodyShaderZedor>(), false); }

// Gives nullptr until a shader object is set and has found a renderer; callers test for that.
engine::Material* BodyMask::MainMaterial() const {
  engine::BodyRenderer* r = mShaderBase ? mShaderBase->MainRenderer() : nullptr;
  return r != nullptr ? r->material() : nullptr;
}

void BodyMask::SetStrengh() {
  engine::Material* m = MainMaterial();
  if (m != nullptr && m->HasProperty("_MainColor")) m->SetColor("_MainColor", Rgba(99, 99, 99, 255));
}

// Changes add up and are undone by their negative: with BodyScale 1, adding 0.2 gives 1.2 and
// adding -0.2 returns to 1. The sum is kept even when an anchor or the entity's data is missing,
// so a later call still applies it.
void BodyMask::AddScale(float delta) {
  m_fAddScale += delta;
  if (!EffectMask || !RotateMask || m_Entity == nullptr || m_Entity->m_Data == nullptr) return;
  const float s = m_Entity->m_Data->BodyScale + m_fAddScale;
  const engine::Vector3 scale(s, s, s);
  // The scale goes on the parent, so what hangs beside EffectMask under that parent grows with it.
  if (engine::Transform* parent = EffectMask->parent()) parent->SetLocalScale(scale);
  RotateMask->SetLocalScale(scale);
  if (ZeroMask) ZeroMask->transform()->SetLocalScale(scale);
}

// Sets the scale of the body's own transform, apart from the sum AddScale keeps on the inner
// nodes. GetBodyScale reads back this value, not that sum.
void BodyMask::SetBodyScale(float value) {
  if (!Body) return;
  const engine::Vector3 scale(value, value, value);
  if (HPMask && HPMask->parent() != nullptr) HPMask->parent()->SetLocalScale(scale);
  transform()->SetLocalScale(scale);
}

float BodyMask::GetBodyScale() const { return transform()->localScale().x; }

int32_t BodyMask::OrderOf(float z, bool flyStone) {
  if (flyStone) return 999;
  const float v = ((0.0f - z) - 1.0f) - 0.666f;
  // Converting infinity or NaN to an integer is undefined in C++, so such positions get the lowest
  // order instead.
  if (!std::isfinite(v)) return INT_MIN;
  return static_cast<int32_t>(v);
}

void BodyMask::SetOrder() {
  if (m_Entity == nullptr) return;
  const int32_t order = OrderOf(transform()->position().z, bFlyStone);
  if (mShaderBase) {
    if (engine::BodyRenderer* r = mShaderBase->MainRenderer()) r->SetSortingOrder(order);
  }
  // The weapon receives the same order, so it is sorted by the body's place and not by its own.
  if (m_Entity->m_Weapon) m_Entity->m_Weapon->SetOrder(order);
}

// An index out of range or an empty slot falls back to LeftBullet, then to EffectMask, so the
// result is null only when those are unset too.
engine::Transform* BodyMask::GetBullet(int32_t index) const {
  if (index >= 0 && index < static_cast<int32_t>(BulletList.size()) && BulletList[static_cast<size_t>(index)]) {
    return BulletList[static_cast<size_t>(index)].get();
  }
  return LeftBullet ? LeftBullet.get() : EffectMask.get();
}

// Makes one node per index and returns it again on later calls. The transform t matters only when
// the node is made, so a later call with another t does not move it.
engine::Transform* BodyMask::GetWeaponNode(int32_t index, engine::Transform* t) {
  auto it = mWeaponPosList.find(index);
  if (it != mWeaponPosList.end() && it->second) return it->second.get();
  engine::GameObject* node = engine::GameObject::Create("WeaponNode_" + std::to_string(index));
  engine::Transform* parent = EffectMask && EffectMask->parent() != nullptr ? EffectMask->parent() : transform();
  node->transform()->SetParent(parent, false);
  node->transform()->SetLocalPosition(engine::Vector3());
  node->transform()->SetLocalEulerAngles(engine::Vector3());
  node->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  // Set last and in world space, after parenting, so the node starts exactly where t is.
  if (t != nullptr) node->transform()->SetPosition(t->position());
  mWeaponPosList[index] = node->transform();
  return node->transform();
}

void BodyMask::Hitted(engine::Vector3, HitType) {
  bHittedColor = true;
  // A hit during a flash restarts the time, so the flash runs its full length again.
  mHittedTime = Updater::AliveTime();
  if (engine::Material* m = MainMaterial()) {
    // Only shader and colour are set here; the brightness follows in OnHittedColor.
    m->SetShader("Custom/Toon");
    m->SetColor(BodyShaderBase::Property_RimColor, engine::Color(1, 1, 1, 1));
  }
  OnHittedColorBefore();
}

void BodyMask::OnHittedColor() {
  if (!bHittedColor) return;
  const float elapsed = Updater::AliveTime() - mHittedTime;
  HitEdit* edit = m_Entity != nullptr ? m_Entity->m_HitEdit : nullptr;
  // With a HitEdit the brightness follows its values over time. Without one it holds at 0.3 until
  // more than 0.3 has elapsed.
  const float value = edit != nullptr ? edit->GetHittedWhiteByTime(elapsed) : kFlashTime;
  if (engine::Material* m = MainMaterial()) m->SetFloat(BodyShaderBase::Property_Brightness, value);
  const bool over = edit != nullptr ? edit->IsHittedWhiteEnd(elapsed) : elapsed > kFlashTime;
  if (over) {
    // Cleared before repainting, so that elements added from now on paint at once. UpdateElement
    // then shows a tint that is still active or restores the default look.
    bHittedColor = false;
    UpdateElement();
  }
}

void BodyMask::AddElement(EElementType kind) {
  for (auto& [k, data] : ElementColor) {
    if (k != kind) continue;
    ++data.count;
    // During a flash the effect is only counted; the end of the flash paints it.
    if (!bHittedColor) UpdateElement();
  }
}

void BodyMask::RemoveElement(EElementType kind) {
  for (auto& [k, data] : ElementColor) {
    if (k != kind) continue;
    // Each removal must match an earlier AddElement: after two fire effects, the first removal
    // leaves the count at 1 and the tint in place.
    --data.count;
    if (data.count == 0 && !bHittedColor && mShaderBase) mShaderBase->OnReturnToDefault();
  }
}

// Shows one tint at a time, the first in the table with a count above 0. With none active the
// default look comes back.
void BodyMask::UpdateElement() {
  for (const auto& [kind, data] : ElementColor) {
    if (data.count <= 0) continue;
    if (engine::Material* m = MainMaterial()) {
      m->SetShader("Custom/Toon");
      m->SetFloat(BodyShaderBase::Property_Brightness, 1.0f);
      m->SetColor(BodyShaderBase::Property_RimColor, data.color);
    }
    return;
  }
  if (mShaderBase) mShaderBase->OnReturnToDefault();
}

void BodyMask::DeadDown() {
  // Ends the flash and forgets all elements, so OnHittedColor will not repaint the body
  // afterwards.
  bHittedColor = false;
  for (auto& e : ElementColor) e.second.count = 0;
  if (RotateMask && RotateMask->localPosition().y > 0.0f) {
    // Running tweens are stopped first, or they would go on moving the node against the drop to
    // height 0.
    engine::Tweens::Kill(RotateMask.get());
    engine::TransformTweens::LocalMoveY(RotateMask.get(), 0.0f, 0.3f);
  }
}

void BodyMask::CacheEffect() {
  if (!EffectMask) return;
  // Goes from the last child to the first, because caching may move a child out of EffectMask and
  // shift the indices after it.
  for (int32_t i = EffectMask->childCount() - 1; i >= 0; --i) BattleLogic::EffectCache(EffectMask->GetChild(i)->gameObject());
}

void BodyMask::AddHeadTop(int32_t id, engine::GameObject* obj) {
  // A second object for the same id is ignored and left where it is.
  if (obj == nullptr || mHeadTopList.count(id) != 0) return;
  mHeadTopList[id] = obj;
  mHeadIDs.push_back(id);
  engine::Transform* parent = HeadTopEffect ? HeadTopEffect.get() : transform();
  obj->transform()->SetParent(parent, false);
  obj->transform()->SetLocalEulerAngles(engine::Vector3());
  obj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  LayoutHeadTop();
}

// Forgets the object and spreads the rest anew. It does not detach or cache the object, so that
// stays with the caller.
void BodyMask::RemoveHeadTop(int32_t id) {
  if (mHeadTopList.erase(id) == 0) return;
  std::erase(mHeadIDs, id);
  LayoutHeadTop();
}

// Places the objects on a ring of radius 1.5, in the order they were added and centred on the
// forward direction. One sits at 0 degrees, at (0, 0, 1.5). Two sit at -60 and 60, with x about
// -1.3 and 1.3 and z 0.75. Three sit at -120, 0 and 120.
void BodyMask::LayoutHeadTop() {
  const auto n = static_cast<float>(mHeadIDs.size());
  for (size_t i = 0; i < mHeadIDs.size(); ++i) {
    const auto& o = mHeadTopList[mHeadIDs[i]];
    if (!o) continue;
    const float a = static_cast<float>(i) * kHeadTopStep - (n - 1.0f) * kHeadTopStep * 0.5f;
    // The factor is pi / 180, as sin and cos take radians.
    const float rad = a * 0.017453292f;
    o->transform()->SetLocalPosition(engine::Vector3(std::sin(rad) * kHeadTopRadius, 0.0f, std::cos(rad) * kHeadTopRadius));
  }
}

// An unknown id or a destroyed object is reported, and the body's own position is returned so that
// callers still get a usable place.
engine::Vector3 BodyMask::GetHeadPosition(int32_t id) const {
  auto it = mHeadTopList.find(id);
  if (it == mHeadTopList.end() || !it->second) {
    SdkManager::Bugly_Report("BodyMask_HeadTop", "GetHeadPosition[" + std::to_string(id) + "] dont have!");
    return transform()->position();
  }
  return it->second->transform()->position();
}

// Stops the camera check, then restores the look while the shader object is still there, and puts
// the body's own scale back to 1. The shader object is kept.
void BodyMask::DeInit() {
  if (mCamera) mCamera->DeInit();
  if (mShaderBase) mShaderBase->OnReturnToDefault();
  transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}
