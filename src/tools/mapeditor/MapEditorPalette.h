// The map editor's panels over the grid: the palette tabs (File, Obstacle, Trap, Monster, Tower, Boss),
// the character palettes of soldiers, towers and bosses (one entry per character with a model, its id
// and a picture of the model, a click selects it as the brush), and the file panel (the height choice
// of a new map, the output path, new map and export). Goods buttons are named "Brush_{cell value}"
// anywhere under the panel; a click makes that value the brush.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/tools/ToolDropdown.h"

class MapEditorView;

#define TabObject_FIELDS(F) F(int32_t, tab, -1)

// One palette page and the tab value it opens under.
class TabObject : public engine::Behaviour {
 public:
  PREFAB_FIELDS(TabObject, TabObject_FIELDS)
};

class TabController : public engine::Behaviour {
 public:
  enum class TabName : int32_t { Null = -1, File = 0, Obstacle = 1, Trap = 2, Monster = 3, Tower = 4, Boss = 5 };

  // Hides every page; a second click on the open tab closes it, any other shows the first page of that
  // tab (none when there is none) and makes it current.
  void OnClickTab(int32_t tabValue);
  TabName currentTab = TabName::Null;

 protected:
  void Awake() override;
};

#define MonsterItemVO_FIELDS(F)                     \
  F(engine::Ref<engine::Text>, txtMonsterId)        \
  F(engine::Ref<engine::Image>, parentObject)       \
  F(engine::Ref<engine::Button>, btnClick)

// One character palette entry: its cell value, its character id, the model's picture.
class MonsterItemVO : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MonsterItemVO, MonsterItemVO_FIELDS)

  // Shows the character of the key; false (the entry destroys itself) when it has no model.
  bool Init(int32_t key, MapEditorView& view);
  int32_t Key = 0;
  int32_t CharID = 0;
};

#define CharacterPalette_FIELDS(F)              \
  F(engine::Ref<engine::Transform>, content)    \
  F(engine::Ref<engine::GameObject>, entry)

// The entries of every character of a type with a model, in table order; the template is hidden.
class CharacterPalette : public engine::Behaviour {
 public:
  PREFAB_FIELDS(CharacterPalette, CharacterPalette_FIELDS)
  // The number of entries made.
  int32_t Fill(MapEditorView& view);

 protected:
  CharacterPalette(int32_t type, int32_t keyBase) : type_(type), keyBase_(keyBase) {}
  void Start() override;

 private:
  int32_t type_;
  int32_t keyBase_;
};

class MonsterView : public CharacterPalette {
 public:
  MonsterView() : CharacterPalette(11, 1) {}
};
class TowerView : public CharacterPalette {
 public:
  TowerView() : CharacterPalette(33, 1) {}
};
class BossView : public CharacterPalette {
 public:
  BossView() : CharacterPalette(21, 10001) {}
};

#define MapEditorPanel_FIELDS(F)                     \
  F(engine::Ref<TabController>, tabs)                \
  F(engine::Ref<ToolDropdown>, dropDown)             \
  F(engine::Ref<engine::InputField>, pathInput)      \
  F(engine::Ref<engine::Button>, btnCreate)          \
  F(engine::Ref<engine::Button>, btnExport)          \
  F(engine::Ref<engine::Text>, txtStatus)

// The file panel and the goods buttons, bound to the scene's editor view.
class MapEditorPanel : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MapEditorPanel, MapEditorPanel_FIELDS)

  // A new empty map of the height chosen in the drop-down; every tab closes.
  void OnClickCreate();
  // The grid written to the path field's file (the default one when empty); the status says where.
  void OnClickExport();

 protected:
  void Start() override;
};

void RegisterMapEditorComponents();
