// The game as the whole-game tests play it: the same start-up as `dorvelin`, run headless by the app host,
// with a script of actions at given frames. Driver arguments come first, the game's after them:
//   dorvelin_e2e_driver [--at FRAME ACTION [ARG]]... GAME-ARGS...
// Actions: "key escape" (the back key), "click PATH" (a press by path), "pause 1|0" (the app goes to the
// background or comes back), "shot FILE" (a PNG of that frame), "text PATH" (logs the text shown there),
// "clipboard" (logs the clipboard), "tree" (logs the paths of the active UI objects), "intro-seen" (stores what
// an intro played to its end stores, so that a short first run leaves a folder whose later starts show Login),
// "net" (waits until every web request asked for has been answered, the requests those answers make too,
// and hands the answers over: the account chain has settled before the frame).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/launch/AppFacade.h"
#include "src/save/LocalPrefsEncrypt.h"

namespace {

struct Action {
  std::string kind;
  std::string arg;
};

void LogTree(engine::Transform* t, const std::string& path) {
  if (!t->gameObject()->activeInHierarchy()) return;
  engine::Log::Info("[e2e] tree " + path);
  for (int32_t i = 0; i < t->childCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    LogTree(child, path + "/" + child->gameObject()->name());
  }
}

void Run(const Action& a) {
  if (a.kind == "key" && a.arg == "escape") {
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  } else if (a.kind == "click") {
    if (!engine::EventSystem::ClickPath(a.arg)) engine::Log::Warning("[e2e] nothing to click at " + a.arg);
  } else if (a.kind == "pause") {
    engine::FrameLoop::SendApplicationPause(a.arg == "1");
  } else if (a.kind == "shot") {
    engine::UiTestDriver::SaveScreenshot(a.arg);
  } else if (a.kind == "text") {
    engine::Log::Info("[e2e] text " + a.arg + " = " + engine::UiTestDriver::ReadText(a.arg).value_or("<none>"));
  } else if (a.kind == "clipboard") {
    engine::Log::Info("[e2e] clipboard = " + engine::Clipboard::GetText());
  } else if (a.kind == "intro-seen") {
    LocalPrefsEncrypt::SetInt(AppFacade::FirstStartKey, 0);
  } else if (a.kind == "net") {
    while (engine::HttpClient::Pending() > 0) engine::HttpClient::FinishAllForTest();
  } else if (a.kind == "tree") {
    engine::Scene::ForEachObject([](engine::GameObject* o) {
      if (o->transform()->parent() == nullptr) LogTree(o->transform(), o->name());
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::multimap<int64_t, Action> before;  // before the frame's step: input and platform calls
  std::multimap<int64_t, Action> after;   // after it: what the frame shows
  std::vector<std::string> gameArgs;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--at" && i + 2 < argc) {
      const int64_t frame = std::stoll(argv[i + 1]);
      Action a{argv[i + 2], ""};
      i += 2;
      if (a.kind != "clipboard" && a.kind != "tree" && a.kind != "intro-seen" && a.kind != "net" &&
          i + 1 < argc) a.arg = argv[++i];
      const bool late = a.kind == "shot" || a.kind == "text" || a.kind == "clipboard" || a.kind == "tree";
      (late ? after : before).emplace(frame, a);
      continue;
    }
    gameArgs.push_back(arg);
  }
  engine::AppOptions options;
  std::string error;
  if (!engine::AppOptions::Parse(gameArgs, &options, &error)) {
    std::fprintf(stderr, "dorvelin_e2e_driver: %s\n", error.c_str());
    return 2;
  }
  engine::AppHost::SetDefaultContentDir(DORVELIN_CONTENT_DIR);
  AttachGameStart();
  return engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    for (auto [it, end] = before.equal_range(frame); it != end; ++it) Run(it->second);
    engine::FrameLoop::Step(delta);
    for (auto [it, end] = after.equal_range(frame); it != end; ++it) Run(it->second);
  });
}
