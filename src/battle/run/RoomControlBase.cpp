/*
 * Controls a room template through its life: Awake looks up the template's parts once, and Init
 * then prepares it for each room built on it. The base class handles colliders, sign texts, clouds
 * and content parents, and calls virtual hooks that RoomControl overrides to set the sign, gate
 * and water. Parts are found by child name and kept in references that are tested before use, so a
 * template may lack some of them. Opening the door passes from the colliders to RoomControl and on
 * to RoomGateCtrl, which swaps the closed picture for an effect.
 */
#include "src/battle/run/RoomControlBase.h"

#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/TileVO.h"
#include "src/battle/run/AdventureTaskMgr.h"
#include "src/battle/run/ChallengeRules.h"
#include "src/core/Registries.h"

#include "src/battle/run/RegisterRun.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/SpriteManager.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }

// Accepts null, so the collider switches work on templates that lack some of the colliders.
void SetActive(engine::Transform* t, bool value) {
  if (t != nullptr) t->gameObject()->SetActive(value);
}

// Resets the child's local transform so that it coincides with its parent, and objects placed
// under it use the room's own coordinates.
engine::Transform* MakeChild(engine::Transform* parent, const char* name) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalScale(engine::Vector3::one());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  return o->transform();
}

}  // namespace

int32_t RunStyleID(bool withDefault) {
  const BattleModuleData& data = *BattleLinks::Get().BattleData();
  switch (data.GetMode()) {
    case GameMode::eLevel: return LocalModelManager::Instance().ChapterStatModel().GetStyleID();
    case GameMode::eTower: {
      const Tower* floor = data.TowerData();
      // The style is the sequence number without its last two digits: 305 gives 3. Integer
      // division drops the rest, so a value below 100 gives 0 even with withDefault, which applies
      // only when there is no floor row.
      return floor ? floor->StyleSequence / 100 : (withDefault ? 1 : 0);
    }
    case GameMode::eDaily: return data.GetDailyStyleID();
    default: return withDefault ? 1 : 0;
  }
}

// --- RoomControlBase ---

void RoomControlBase::Awake() {
  ColliderAwake();
  CloudAwake();
  LayerAwake();
  // Called last so that a subclass finds the colliders, clouds and texts already looked up.
  OnAwake();
}

void RoomControlBase::ColliderAwake() {
  engine::Transform* root = transform();
  Collider_Parent = root->Find("Collider");
  // Without this parent the collider references stay empty, and Collider_OpenDoor then has no
  // effect.
  if (!Collider_Parent) return;
  Collider_Door = Collider_Parent->Find("door");
  Collider_Up = Collider_Parent->Find("up");
  Collider_UpSide = Collider_Parent->Find("upside");
  Collider_Left = Collider_Parent->Find("left");
  Collider_Right = Collider_Parent->Find("right");
  Collider_Down = Collider_Parent->Find("down");
}

void RoomControlBase::CloudAwake() {
  cloudparent = transform()->Find("Cloud");
  if (!cloudparent) return;
  cloud01 = cloudparent->Find("cloud01");
  cloud02 = cloudparent->Find("cloud02");
}

void RoomControlBase::LayerAwake() {
  texts_layer.clear();
  int32_t i = 0;
  for (engine::TextMesh* text : gameObject()->GetComponentsInChildren<engine::TextMesh>(true)) {
    text->SetSortingLayerName("Player");
    // Gives each text its own order, 990, 991 and so on, so that no two texts share one within the
    // layer.
    text->SetSortingOrder(990 + i++);
    texts_layer.emplace_back(text);
  }
}

void RoomControlBase::Init(const std::any& data) {
  // Stored before InitCloud, which reads the room height from mInitData.
  mInitData = data;
  InitCloud();
  OnInit(data);
}

void RoomControlBase::OpenDoor(bool value) {
  Collider_OpenDoor(value);
  OnOpenDoor(value);
}

void RoomControlBase::Collider_OpenDoor(bool open) {
  SetActive(Collider_Door, open);
  SetActive(Collider_Up, !open);
  SetActive(Collider_UpSide, open);
}

void RoomControlBase::SetLayer(int32_t value) { SetLayer(std::to_string(value)); }

void RoomControlBase::SetLayer(const std::string& value) {
  for (auto& text : texts_layer) {
    if (text) text->text = value;
  }
}

void RoomControlBase::Clear() {
  OnClearGoods();
  OnClearGoodsDrop();
  OnClearTileEditor();
}

// Makes the child the first time it is asked for and returns the same one afterwards; an empty
// reference leads to a new child.
engine::Transform* RoomControlBase::Child(engine::Ref<engine::Transform>& cache, const char* name) {
  if (!cache) cache = MakeChild(transform(), name);
  return cache.get();
}

engine::Transform* RoomControlBase::GoodsParent() { return Child(mGoodsParent, "GoodsParent"); }
engine::Transform* RoomControlBase::GoodsDropParent() { return Child(mGoodsDropParent, "GoodsDropParent"); }
engine::Transform* RoomControlBase::TileEditorParent() { return Child(mTileEditorParent, "TilesParent"); }

// --- Clouds ---

float RoomControlBase::RandomCloudY(float other) {
  // With a room too low for two clouds CloudMinDistance apart the last draw is kept.
  float y = GameLogic::Random(-randomheight, randomheight);
  // Redraws while the two depths are too close. With a minimum distance of 4 and the other cloud
  // at 3, a draw of 1 is rejected and -2 is kept. The cap on redraws keeps the loop from running
  // forever when no depth in the range can satisfy it.
  for (int32_t i = 0; i < S().cloudMaxRedraws && std::abs(y - other) < S().cloudMinDistance; ++i) {
    y = GameLogic::Random(-randomheight, randomheight);
  }
  return y;
}

void RoomControlBase::InitCloud() {
  // Init runs for every room, but the clouds must start once, or a second set of tweens would pull
  // at the same objects. The height range from the first call therefore stays in use.
  if (bCloudInit) return;
  bCloudInit = true;
  randomheight = S().cloudDefaultHalfHeight;
  // The pointer form of any_cast gives null for empty or different data, which leaves the default
  // range in place.
  if (const auto* data = std::any_cast<Mode_LevelData>(&mInitData)) {
    randomheight = static_cast<float>(data->room.RoomHeight) / S().cloudHeightDivisor;
  }
  // A draw decides which cloud takes its crossing time from the fast range; the other takes the
  // slow one, so the pair does not drift in step.
  const int32_t r = GameLogic::Random(0, 100);
  const float t = GameLogic::Random(S().fastTime[0], S().fastTime[1]);
  if (r < 50) {
    mCloud01MoveTime = t;
    mCloud02MoveTime = GameLogic::Random(S().slowTime[0], S().slowTime[1]);
  } else {
    mCloud02MoveTime = t;
    mCloud01MoveTime = GameLogic::Random(S().slowTime[0], S().slowTime[1]);
  }
  if (cloud01) {
    // cloud02y still holds its initial -200 here, far below any ordinary room depth, so this first
    // draw is hardly limited by it.
    cloud01y = RandomCloudY(cloud02y);
    cloud01->SetLocalPosition(engine::Vector3(S().cloudEdgeX, 0, cloud01y));
    Cloud1Cross();
  }
  if (cloud02) {
    const float x = GameLogic::Random(S().cloudStartX[0], S().cloudStartX[1]);
    cloud02y = RandomCloudY(cloud01y);
    cloud02->SetLocalPosition(engine::Vector3(x, 0, cloud02y));
    const float edge = S().cloudEdgeX;
    // The second cloud starts part of the way across, so its time is cut to the same share to keep
    // the speed of a full crossing. With edge 20, x 10 and a crossing time of 40, it covers 30 of
    // 40 units in 30.
    engine::Tween tween = engine::TransformTweens::LocalMoveX(cloud02.get(), -edge, (x + edge) / (2 * edge) * mCloud02MoveTime);
    tween.SetEase(engine::Ease::Linear);
    tween.OnComplete([this, edge] {
      if (!cloud02) return;
      cloud02->SetLocalPosition(engine::Vector3(edge, 0, cloud02y));
      Cloud2Cross();
    });
  }
}

// Expects the cloud at +edge. When it reaches -edge it gets a new depth, jumps back to +edge and
// starts again, so the loop goes on until the cloud object is gone.
void RoomControlBase::Cloud1Cross() {
  const float edge = S().cloudEdgeX;
  engine::Tween tween = engine::TransformTweens::LocalMoveX(cloud01.get(), -edge, mCloud01MoveTime);
  tween.SetEase(engine::Ease::Linear);
  tween.OnComplete([this, edge] {
    if (!cloud01) return;
    cloud01y = RandomCloudY(cloud02y);
    cloud01->SetLocalPosition(engine::Vector3(edge, 0, cloud01y));
    Cloud1Cross();
  });
}

// The same loop for the second cloud, entered once its shortened first crossing is over. Each new
// depth is measured against the first cloud's current one.
void RoomControlBase::Cloud2Cross() {
  const float edge = S().cloudEdgeX;
  engine::Tween tween = engine::TransformTweens::LocalMoveX(cloud02.get(), -edge, mCloud02MoveTime);
  tween.SetEase(engine::Ease::Linear);
  tween.OnComplete([this, edge] {
    if (!cloud02) return;
    cloud02y = RandomCloudY(cloud01y);
    cloud02->SetLocalPosition(engine::Vector3(edge, 0, cloud02y));
    Cloud2Cross();
  });
}

// --- RoomControl ---

void RoomControl::OnAwake() {
  if (engine::Transform* t = transform()->Find("WallUp/Layer/Map_LayerIcon")) layerObj = t->gameObject();
  if (engine::Transform* t = transform()->Find("WallUp/Layer/BossParent")) bossObj = t->gameObject();
  if (engine::Transform* t = transform()->Find("WallUp/gate")) mGateCtrl = t->gameObject()->GetComponent<RoomGateCtrl>();
}

void RoomControl::OnInit(const std::any& data) {
  // Every room starts closed, even if the template was left open by the room before. These are the
  // two steps of OpenDoor.
  Collider_OpenDoor(false);
  OnOpenDoor(false);
  BattleLinks::Get().GuideBattleNext();
  if (data.has_value()) {
    if (const auto* level = std::any_cast<Mode_LevelData>(&data)) {
      room = level->room;
      nextRoom = level->nextroom;
    } else {
      // Data of another type is reported and the set-up goes on with whatever room and nextRoom
      // held before.
      SdkManager::Bugly_Report("RoomControl", "OnInit data is not a Mode_LevelData");
    }
  }
  // Must follow the assignment of room and nextRoom, as must the two calls below, which read them.
  if (room) SetLayer(room->RoomID);
  ExcuteLayer();
  OnInitStage();
}

// Picks the sign over the door from what comes next. From room 4 to a boss room it shows the boss
// sign; to an ordinary room, the layer sign. Room 0 never shows the layer sign, and a last room
// shows it when its id is above 0.
void RoomControl::ExcuteLayer() {
  const bool roomZero = room && room->RoomID == 0;
  bool layer = false, boss = false;
  if (nextRoom) {
    layer = !nextRoom->IsBossRoom() && !roomZero;
    boss = nextRoom->IsBossRoom();
  } else {
    layer = !room || room->RoomID > 0;
  }
  if (layerObj) layerObj->SetActive(layer);
  if (bossObj) bossObj->SetActive(boss);
}

void RoomControl::OnInitStage() {
  // Asks for the style without the default, so a mode that has none yields 0 and is not mistaken
  // for style 1.
  if (RunStyleID(false) != S().waterStyle || !room) return;
  if (engine::Transform* nowater = transform()->Find("WallUp/nowater")) {
    ReleaseManager* release = GameLogic::Release();
    MapCreator* creator = release != nullptr && release->HasMapCreator() ? release->MapCreatorCtrl() : nullptr;
    // The dry wall part is hidden only when a builder exists and reports middle water; with no
    // builder it stays visible.
    nowater->gameObject()->SetActive(!(creator != nullptr && creator->GetQueries().GetStage3MiddleWater()));
  }
}

void RoomControl::OnOpenDoor(bool show) {
  m_bOpenDoor = show;
  if (mGateCtrl) mGateCtrl->OpenDoor(show);
}

void RoomControl::OnLayerShow(bool value) {
  if (layerObj) layerObj->SetActive(value);
  // The boss sign is hidden for either value, so showing the layer here replaces a boss sign
  // chosen by ExcuteLayer.
  if (bossObj) bossObj->SetActive(false);
}

// Only the children are destroyed. The parent stays cached for the next room, and is created here
// if nothing had asked for it yet.
void RoomControl::OnClearTileEditor() { GameTools::DestroyChildren(TileEditorParent()); }
void RoomControl::OnClearGoods() { GameTools::DestroyChildren(GoodsParent()); }
void RoomControl::OnClearGoodsDrop() { GameTools::DestroyChildren(GoodsDropParent()); }

// --- RoomGateCtrl ---

void RoomGateCtrl::Awake() { gata1 = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void RoomGateCtrl::OpenDoor(bool value) {
  // The effect is made on the first call and reused, so its style is the one running at that
  // moment. If it could not be created, the next call tries again.
  if (!effect && gata1) {
    // Keeps the last two digits of the style for the effect's path: 103 gives 3. The default of 1
    // means a mode without a style still gets a number.
    const FormatArg arg(RunStyleID(true) % 100);
    std::string path;
    CompositeFormat::Append(path, S().doorEffect, &arg, 1);
    if (engine::GameObject* o = engine::Resources::Instantiate(path, gata1->transform())) {
      o->transform()->SetLocalPosition(engine::Vector3());
      o->transform()->SetLocalScale(engine::Vector3::one());
      o->transform()->SetLocalRotation(engine::Quaternion::identity());
      // Starts inactive, so that nothing shows before the last line of this method sets the state
      // asked for.
      o->SetActive(false);
      effect = o;
    }
  }
  // A null sprite leaves nothing to draw, which is how the closed gate disappears when the door
  // opens.
  if (gata1) gata1->SetSprite(value ? nullptr : SpriteManager::GetMap(S().closedSprite));
  if (effect) effect->SetActive(value);
}

// Fills the challenge, condition and task registries, then ties each component class to a type
// name. Those names must match the ones used in the prefabs, so renaming a class must not change
// its string.
void RegisterRun(Registries& registries) {
  RegisterChallengeModes(registries.challenges);
  RegisterChallengeConditions(ChallengeConditionBase::Registry());
  RegisterAdventureTasks(AdventureTaskBase::Registry());
  engine::ComponentTypes::Register<RoomControl>("RoomControl");
  engine::ComponentTypes::Register<TileVO>("TileVO");
  engine::ComponentTypes::Register<RoomGateCtrl>("RoomGateCtrl");
}
