// The reward text tool, a desktop tool of developer builds: currencies, equipment items and heroes picked
// from lists with their amounts, put together as a reward text ("type,id,count;...") and copied.
//   dorvelin-rewardtool [--pick TYPE,ID]... [--mail] [--tab 0|1|2] [game options]
// --pick chooses items at start and --mail adds one mail of their reward and exports the list (scripted
// runs, for a picture); --tab shows a list; the game's options
// (--headless, --frames, --screenshot, --content, --data-dir) work as for the game.
#include <iostream>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/culture/Culture.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "src/core/Debugger.h"
#include "src/core/Registries.h"
#include "src/ui/RegisterUi.h"
#include "src/tables/LocalModelManager.h"
#include "src/tools/rewardtool/MailToolPanel.h"
#include "src/tools/rewardtool/RewardToolView.h"

int main(int argc, char** argv) {
  std::vector<ToolItemInfo> picks;
  int32_t tab = 0;
  bool mail = false;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--pick" && i + 1 < argc) {
      const std::string pick = argv[++i];
      const size_t comma = pick.find(',');
      const auto type = engine::Culture::ParseInt32(pick.substr(0, comma == std::string::npos ? 0 : comma));
      const auto id = comma == std::string::npos ? std::nullopt : engine::Culture::ParseInt32(pick.substr(comma + 1));
      if (!type || !id) {
        std::cerr << "dorvelin-rewardtool: --pick takes TYPE,ID\n";
        return 2;
      }
      picks.push_back({*id, *type});
    } else if (arg == "--mail") {
      mail = true;
    } else if (arg == "--tab" && i + 1 < argc) {
      tab = engine::Culture::ParseInt32(argv[++i]).value_or(0);
    } else {
      rest.push_back(arg);
    }
  }
  engine::AppOptions options;
  std::string error;
  if (!engine::AppOptions::Parse(rest, &options, &error)) {
    std::cerr << "dorvelin-rewardtool: " << error << "\n" << engine::AppOptions::Usage();
    return 2;
  }
  engine::AppHost::SetDefaultContentDir(DORVELIN_DEFAULT_CONTENT_DIR);
  engine::Ref<MainToolViewCtrl> panel;
  bool scripted = false;
  engine::AppHost::OnStart() += [&] {
    Debugger::Log("[Launcher] BEGIN OF LAUNCHER");
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    Registries::Game().Fill({RegisterUi});
    RegisterRewardToolComponents();
    LocalModelManager::Instance().Init();
    engine::GameObject* root = engine::Resources::Instantiate("Scene/UIRoot");
    engine::GameObject* view = engine::Resources::Instantiate("Scene/RewardTool", root != nullptr ? root->transform() : nullptr);
    if (view != nullptr) panel = engine::Ref<MainToolViewCtrl>(view->GetComponent<MainToolViewCtrl>());
    if (!panel) engine::AppHost::FailStart("Scene/RewardTool cannot be loaded");
  };
  const int code = engine::AppHost::Run(options, [&](float delta) {
    engine::FrameLoop::Step(delta);
    // After the panel's start: the scripted picks, then the text they make.
    if (scripted || !panel || engine::AppHost::frameCount() < 2) return;
    scripted = true;
    if (panel->mDropdown) {
      panel->mDropdown->SetValue(tab);
    } else {
      panel->OnSwitchOption(tab);
    }
    for (const ToolItemInfo& item : picks) panel->helper.AddRewardData(item);
    if (!picks.empty()) {
      panel->OnClickGenerateBtn();
      std::cout << panel->outputField->text() << "\n";
    }
    // The mail tool with one mail of the generated reward, exported.
    MailToolPanel* mails = panel->gameObject()->GetComponent<MailToolPanel>();
    if (mail && mails != nullptr && mails->mMail) {
      mails->mMail->SetActive(true);
      mails->tool.ipMailID = "1";
      mails->tool.ipMailType = "1";
      mails->tool.ipRefundPackID = "0";
      mails->tool.ipReward = panel->outputField->text();
      mails->tool.ipTitle = "Welcome";
      mails->tool.ipContent = "A gift for the first week";
      mails->tool.GetMailData();
      mails->Export();
      std::cout << mails->outPut->text() << "\n";
    }
  });
  return code;
}
