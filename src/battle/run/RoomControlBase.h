// The controller at the root of every room map template: the wall and door colliders, the gate, the sign
// over the door, two drifting clouds and the parents under which goods, dropped goods and tile objects go.
// RoomControlBase is the base; RoomControl is the kind every battle template carries; RoomGateCtrl shows
// the gate closed or open. A controller lives as long as its template object and is re-initialised for
// every room built on it.
#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "src/battle/room/RoomGenerateBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The gate in the wall over the door: its closed picture and the door-opening effect.
class RoomGateCtrl : public engine::Behaviour {
 public:
  void OpenDoor(bool value);
  engine::Ref<engine::SpriteRenderer> gata1;
  engine::Ref<engine::GameObject> effect;

 protected:
  void Awake() override;
};

class RoomControlBase : public engine::Behaviour {
 public:
  // The init data of a room in battle: the room and the next one (absent for the last room).
  struct Mode_LevelData {
    RoomGenerateBase::Room room;
    std::optional<RoomGenerateBase::Room> nextroom;
  };

  void Init(const std::any& data);
  void OpenDoor(bool value);
  // The door collider on when open, the wall across the door on when closed, the upper side on when open.
  void Collider_OpenDoor(bool open);
  bool IsDoorOpen() const { return m_bOpenDoor; }
  void SetLayer(int32_t value);
  void SetLayer(const std::string& value);
  void LayerShow(bool value) { OnLayerShow(value); }
  void SetText(const std::string& value) { OnSetText(value); }
  engine::Transform* GetGoodsDropParent() { return OnGetGoodsDropParent(); }
  void SendEvent(const std::string& name, const std::any& data) { OnReceiveEvent(name, data); }
  void Clear();
  void ClearGoods() { OnClearGoods(); }
  void ClearGoodsDrop() { OnClearGoodsDrop(); }
  void ClearTileEditor() { OnClearTileEditor(); }
  engine::Transform* GoodsParent();
  engine::Transform* GoodsDropParent();
  engine::Transform* TileEditorParent();
  // Starts the clouds once per controller.
  void InitCloud();

  const std::vector<engine::Ref<engine::TextMesh>>& TextsLayer() const { return texts_layer; }
  float Cloud01Y() const { return cloud01y; }
  float Cloud02Y() const { return cloud02y; }

  bool m_bOpenDoor = false;
  std::any mInitData;

 protected:
  void Awake() override;
  void OnEnable() override { OnEnabled(); }
  void OnDisable() override { OnDisabled(); }

  virtual void OnAwake() {}
  virtual void OnInit(const std::any& data) {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnOpenDoor(bool value) {}
  virtual void OnLayerShow(bool value) {}
  virtual void OnSetText(const std::string& value) {}
  virtual void OnClearTileEditor() {}
  virtual void OnClearGoods() {}
  virtual void OnClearGoodsDrop() {}
  virtual engine::Transform* OnGetGoodsDropParent() { return nullptr; }
  virtual void OnReceiveEvent(const std::string& name, const std::any& data) {}

  // A depth in [-randomheight, randomheight] away from the other cloud's depth (redraws bounded).
  float RandomCloudY(float other);

 private:
  void ColliderAwake();
  void CloudAwake();
  void LayerAwake();
  void Cloud1Cross();
  void Cloud2Cross();
  engine::Transform* Child(engine::Ref<engine::Transform>& cache, const char* name);

  engine::Ref<engine::Transform> cloudparent, cloud01, cloud02;
  bool bCloudInit = false;
  float mCloud01MoveTime = 0, mCloud02MoveTime = 0;
  float cloud01y = -100, cloud02y = -200;
  float randomheight = 0;
  engine::Ref<engine::Transform> Collider_Parent, Collider_Door, Collider_Up, Collider_UpSide, Collider_Left,
      Collider_Right, Collider_Down;
  engine::Ref<engine::Transform> mGoodsDropParent, mGoodsParent, mTileEditorParent;
  std::vector<engine::Ref<engine::TextMesh>> texts_layer;
};

class RoomControl : public RoomControlBase {
 public:
  std::optional<RoomGenerateBase::Room> room, nextRoom;
  engine::Ref<RoomGateCtrl> mGateCtrl;
  engine::Ref<engine::GameObject> layerObj, bossObj;

 protected:
  void OnAwake() override;
  void OnInit(const std::any& data) override;
  void OnOpenDoor(bool show) override;
  void OnLayerShow(bool value) override;
  void OnSetText(const std::string& value) override { SetLayer(value); }
  void OnClearTileEditor() override;
  void OnClearGoods() override;
  void OnClearGoodsDrop() override;
  engine::Transform* OnGetGoodsDropParent() override { return GoodsDropParent(); }

 private:
  void ExcuteLayer();
  void OnInitStage();
};

// The style id of the running mode that picks the door effect and the water treatment; 0 when the mode
// has none (withDefault gives 1 instead, as the gate does).
int32_t RunStyleID(bool withDefault);

