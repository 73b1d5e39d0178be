// The room-map editor, a desktop tool of developer builds: a grid of 11 columns painted with the game's
// goods, traps, water and characters, exported as a tile-map file the battle reads.
//   dorvelin-mapeditor [--map FILE] [--new 11|15|21] [--brush VALUE] [--tab 0..5]
//                      [--export FILE | --room ID [--set N]] [game options]
// --brush selects a brush of a cell value and --tab opens a palette tab at start (scripted runs);
// --map reads a map file (a path below content/ or on disk); --export writes the grid when the run ends
// (without a path the data folder's "Cheater/MapCreator/test.xml"); --room writes it instead as the room
// map ID of the chapters' map set N (1 when not given), under content/Game/Map/Tiled/eLevel/MainN/, where
// the battle reads it; the game's options (--headless,
// --frames, --screenshot, --content, --data-dir) work as for the game.
#include <iostream>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/culture/Culture.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tools/mapeditor/MapEditorPalette.h"
#include "src/tools/mapeditor/MapEditorView.h"
#include "src/ui/RegisterUi.h"

namespace {

struct EditorArgs {
  std::string map;
  int32_t height = 11;
  int32_t brush = 0;
  bool exportAtEnd = false;
  std::string exportPath;
  std::string room;
  int32_t mapSet = 1;
  int32_t tab = -1;
};

}  // namespace

int main(int argc, char** argv) {
  EditorArgs editor;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--map" && hasValue) {
      editor.map = argv[++i];
    } else if (arg == "--new" && hasValue) {
      editor.height = engine::Culture::ParseInt32(argv[++i]).value_or(0);
    } else if (arg == "--brush" && hasValue) {
      editor.brush = engine::Culture::ParseInt32(argv[++i]).value_or(0);
    } else if (arg == "--room" && hasValue) {
      editor.exportAtEnd = true;
      editor.room = argv[++i];
    } else if (arg == "--tab" && hasValue) {
      editor.tab = engine::Culture::ParseInt32(argv[++i]).value_or(-1);
    } else if (arg == "--set" && hasValue) {
      editor.mapSet = engine::Culture::ParseInt32(argv[++i]).value_or(0);
    } else if (arg == "--export") {
      editor.exportAtEnd = true;
      if (hasValue && std::string(argv[i + 1]).rfind("--", 0) != 0) editor.exportPath = argv[++i];
    } else {
      rest.push_back(arg);
    }
  }
  if (editor.height != 11 && editor.height != 15 && editor.height != 21) {
    std::cerr << "dorvelin-mapeditor: --new takes 11, 15 or 21\n";
    return 2;
  }
  if (!editor.room.empty() && (!RoomMapFormat::IsPlainMapId(editor.room) || editor.mapSet < 1)) {
    std::cerr << "dorvelin-mapeditor: --room takes a plain map name (letters, digits, _ and -), --set a number from 1\n";
    return 2;
  }
  engine::AppOptions options;
  std::string error;
  if (!engine::AppOptions::Parse(rest, &options, &error)) {
    std::cerr << "dorvelin-mapeditor: " << error << "\n" << engine::AppOptions::Usage();
    return 2;
  }
  engine::AppHost::SetDefaultContentDir(DORVELIN_DEFAULT_CONTENT_DIR);
  engine::Ref<MapEditorView> view;
  int code = 0;
  engine::AppHost::OnStart() += [&] {
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterEntity, RegisterGoods, RegisterUi});
    RegisterMapEditorComponents();
    // Nothing of the game's start-up runs here: the editor loads the design tables itself.
    LocalModelManager::Instance().Init();
    view = engine::Ref<MapEditorView>(engine::GameObject::Create("MapEditor")->AddComponent<MapEditorView>());
    view->file.pathField = editor.exportPath;
    view->CreateEmptyMap(editor.height);
    // The palettes and the file panel over the grid.
    engine::GameObject* root = engine::Resources::Instantiate("Scene/UIRoot");
    engine::GameObject* panels = engine::Resources::Instantiate("Scene/MapEditorUI", root != nullptr ? root->transform() : nullptr);
    if (panels == nullptr) engine::AppHost::FailStart("Scene/MapEditorUI cannot be loaded");
    if (editor.brush != 0) {
      const MapReader::CellView kind = MapReader::ViewOf(editor.brush);
      if (kind == MapReader::CellView::Character) {
        view->SelectMonster(editor.brush);
      } else {
        view->SelectBrush(editor.brush);
      }
    }
    if (editor.tab >= 0 && panels != nullptr) {
      if (auto* tabs = panels->GetComponentInChildren<TabController>()) tabs->OnClickTab(editor.tab);
    }
    if (!editor.map.empty()) {
      std::optional<std::string> text = engine::Files::ReadAll(editor.map);
      if (!text) text = engine::Resources::LoadText(editor.map);
      if (!text || !view->ReadMap(*text)) {
        std::cerr << "dorvelin-mapeditor: " << editor.map << " is not a readable map; the grid stays empty\n";
        code = 1;
      }
    }
  };
  engine::AppHost::OnQuit() += [&] {
    if (!editor.exportAtEnd || !view) return;
    MapPathContext chapter;
    chapter.tiledID = editor.mapSet;
    RoomMapFormat maps(chapter);
    const std::string written = editor.room.empty() ? view->file.OnClickExport(view->reader.tileData)
                                                    : view->file.ExportRoomMap(view->reader.tileData, editor.room, maps);
    if (written.empty()) {
      code = 1;
    } else {
      std::cout << "exported " << written << "\n";
    }
  };
  const int run = engine::AppHost::Run(options);
  return run != 0 ? run : code;
}
