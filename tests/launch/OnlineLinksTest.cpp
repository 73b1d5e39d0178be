// Every call of the online services up into the launcher and the windows is installed in the game.
#include <gtest/gtest.h>

#include "src/hub/GameLinks.h"
#include "src/launch/RegisterLaunch.h"
#include "src/online/OnlineLinks.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

using OnlineLinksTest = LaunchTest;

TEST_F(OnlineLinksTest, TheInstalledGameFillsEveryOnlineLink) {
  OnlineLinks::Reset();
  EXPECT_FALSE(OnlineLinks::Get().NeutralLinks().empty());
  InstallGameLinks();
  InstallLauncherLinks();
  EXPECT_EQ(OnlineLinks::Get().NeutralLinks(), std::vector<std::string>{});
  // Without a launcher in the scene the game has not started.
  EXPECT_FALSE(OnlineLinks::Get().bInit());
  OnlineLinks::Reset();
}

}  // namespace
