// The room-map editor's scene: the grid of a MapReader shown as floor tiles with the game's own goods,
// water pieces, trap runs and character models on them, painted with the mouse. The left button paints
// the brush onto an empty tile, D erases the tile under the pointer (or drops the brush when the tile is
// empty), the right button drags the camera. The file side (export, reading) is FileView's and MapReader's.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/Camera.h"
#include "src/tools/mapeditor/FileView.h"
#include "src/tools/mapeditor/MapReader.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapEditorView : public engine::Behaviour {
 public:
  // The first editor view made (the palettes and the file panel act on it); nullptr when none lives.
  static MapEditorView* Instance();
  ~MapEditorView() override;

  // A new empty map of the height (11, 15 or 21 rows), shown.
  void CreateEmptyMap(int32_t height);
  // A map document read into the grid and shown; false (grid and view as they were) when it cannot be read.
  bool ReadMap(const std::string& text);
  // Rebuilds every tile and what stands on it from the grid.
  void Reload();
  // Paints the brush onto an empty cell; false for an occupied or outside cell or no brush.
  bool Paint(int32_t x, int32_t y);
  void Erase(int32_t x, int32_t y);
  // A goods brush of a cell value (20001 + goods id): the brush object is the goods' template, none when
  // the template is missing (such a brush paints nothing).
  void SelectBrush(int32_t key);
  // A character brush of a cell value: the brush object is a copy of its model; without a model there
  // is no brush.
  void SelectMonster(int32_t monsterID);
  // No brush, its object destroyed.
  void DropBrush();
  // A new copy of a character's model (its texture set, not placed), nullptr when it has none.
  engine::GameObject* GetMonsterObject(int32_t charId) const;
  engine::GameObject* brushObject() const { return target.get(); }
  // The object picked up by hand, nullptr when none.
  engine::GameObject* draggedObject() const { return dragged.get(); }
  // The value a brush key records: a trap mark records its run's end.
  static int32_t RecordedValue(int32_t key);
  // The grid cell under a world point, none outside the grid.
  std::optional<GridCell> CellAt(engine::Vector3 world) const;

  MapReader reader;
  FileView file;
  int32_t brushKey = 0;  // cell value the brush paints, 0 none
  float dragSpeed = 2.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* BuildGood(int32_t itemId, engine::Transform* tile);
  engine::GameObject* BuildCharacter(int32_t charId, engine::Transform* tile);
  engine::Transform* TileAt(int32_t x, int32_t y) const;

  void FollowPointer(engine::Vector2 pointer);
  void DragDrop(std::optional<GridCell> cell, engine::Vector3 ground);

  engine::Ref<engine::GameObject> mapBase;
  int32_t floorHeight = -1;
  bool drawnFloor = true;
  engine::Ref<engine::GameObject> tileParent;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> dragged;
  engine::Ref<engine::Camera> camera;
  std::optional<engine::Vector2> dragOrigin;
};
