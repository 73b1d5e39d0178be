// The game's executable: the app host runs the scene; the game's start-up attaches to its start hooks.
#include "app/GameStart.h"
#include "engine/platform/AppHost.h"

int main(int argc, char** argv) {
  engine::AppHost::SetDefaultContentDir(DORVELIN_DEFAULT_CONTENT_DIR);
  AttachGameStart();
  return engine::AppHost::Main(argc, argv);
}
