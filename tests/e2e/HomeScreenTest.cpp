// The home screen played whole and headless through the test driver: a start past the first one reaches
// the Main window on the battle page with its tab bar and currency bar; a tab press and the way back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMain = "Game/UIRoot/Main/MainUIPanel";

class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-home-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  // A later start opens the login calendar over home (a day is due at every start until one is claimed):
  // the back key at frame 70 closes it (it opens within the first second) before the script's own steps.
  int RunLater(int frames, std::vector<std::string> script) {
    script.insert(script.begin(), {"--at", "70", "key", "escape"});
    return Run(frames, script);
  }
  int Run(int frames, const std::vector<std::string>& script) {
    std::vector<std::string> args = script;
    for (const std::string& a : {std::string("--headless"), std::string("--frames"), std::to_string(frames),
                                 std::string("--seed"), std::string("5"), std::string("--data-dir"), Data()}) {
      args.push_back(a);
    }
    e2e::ChildProcess game(DORVELIN_E2E_DRIVER, args);
    EXPECT_TRUE(game.started());
    return game.Wait(std::chrono::seconds(120));
  }
  std::string Data() const { return (dir_ / "data").string(); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  std::string Log() const { return engine::Files::ReadAll(Data() + "/log.txt").value_or(""); }
  static std::string Tab(int i) { return std::string(kMain) + "/Down/Button_" + std::to_string(i) + "/child/child/Button"; }

  fs::path dir_;
};

TEST_F(HomeScreenTest, ALaterStartReachesTheBattlePageAndATabPressShowsItsPage) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);  // a first start past its intro
  const std::string gems =
      std::string(kMain) + "/ScrollView/ScrollView/Viewport/Content/0_shop/0Shop/window/content/ShopOneDiamond/Text_Title";
  ASSERT_EQ(RunLater(290, {"--at", "90", "shot", File("home.png"), "--at", "90", "text", Tab(2) + "/fg/Text",
                      "--at", "90", "text", Tab(4) + "/fg/Text", "--at", "100", "click", Tab(0), "--at", "180",
                      "shot", File("shop.png"), "--at", "180", "text", gems, "--at", "190", "click", Tab(2),
                      "--at", "280", "shot", File("back.png")}),
            0);
  const std::string log = Log();
  EXPECT_NE(log.find("text " + Tab(2) + "/fg/Text = Battle"), std::string::npos) << log;
  EXPECT_NE(log.find("text " + Tab(4) + "/fg/Text = Events"), std::string::npos) << log;
  EXPECT_NE(log.find("text " + gems + " = Gems"), std::string::npos) << log;
  EXPECT_EQ(log.find("nothing to click"), std::string::npos) << log;
  for (const char* shot : {"home.png", "shop.png", "back.png"}) EXPECT_TRUE(fs::exists(File(shot))) << shot;
}

TEST_F(HomeScreenTest, TheCurrencyBarsSettingsButtonOpensTheSettingsWindow) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);
  const std::string setting = "Game/UIRoot/FrontEvent/SettingMediator/SettingUIPanel/offset/bg";
  ASSERT_EQ(RunLater(170, {"--at", "100", "click", "Game/UIRoot/Front2/CurrencyUIPanel/offset/bar/Button_Setting", "--at", "150",
                      "shot", File("setting.png"), "--at", "150", "text", setting + "/Text_Title", "--at", "151", "click",
                      setting + "/Id/BtnCopy", "--at", "155", "clipboard", "--at", "155", "text", setting + "/Id/Text_ID"}),
            0);
  const std::string log = Log();
  EXPECT_NE(log.find("text " + setting + "/Text_Title = Settings"), std::string::npos) << log;
  // The copy button copies the player id the window shows.
  const size_t shown = log.find("text " + setting + "/Id/Text_ID = ");
  ASSERT_NE(shown, std::string::npos) << log;
  const size_t start = shown + ("text " + setting + "/Id/Text_ID = ").size();
  const std::string id = log.substr(start, log.find('\n', start) - start);
  EXPECT_NE(log.find("clipboard = " + id + "\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("nothing to click"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(File("setting.png")));
}

// A new player's free-chest guide: over the shop tab at the first only-main moment, then, once the tab is
// pressed, over the shop's chest card; pressing the card ends it and opens a chest.
TEST_F(HomeScreenTest, ANewPlayersFreeChestGuideLeadsFromTheShopTabToAChestCard) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);
  const std::string chests =
      std::string(kMain) + "/ScrollView/ScrollView/Viewport/Content/0_shop/0Shop/window/content/ShopOneDiamondBox";
  ASSERT_EQ(RunLater(360, {"--at", "100", "tree", "--at", "110", "click", Tab(0), "--at", "190", "tree", "--at", "190", "shot",
                      File("shop.png"), "--at", "190", "text", chests + "/Text_Title", "--at", "200", "click",
                      chests + "/ShopItemBoxSilver/BtnBuy", "--at", "210", "tree", "--at", "340", "shot", File("open.png")}),
            0);
  const std::string log = Log();
  // The three trees, in order: the guide's overlay is there in the first two only.
  std::vector<std::string> trees;
  const std::string root = "[e2e] tree Game/UIRoot\n";
  for (size_t at = log.find(root); at != std::string::npos; at = log.find(root, at + 1)) {
    const size_t next = log.find(root, at + 1);
    trees.push_back(log.substr(at, next == std::string::npos ? std::string::npos : next - at));
  }
  ASSERT_EQ(trees.size(), 3u) << log;
  const std::string overlay = "tree Game/UIRoot/Front3/guide\n";
  EXPECT_NE(trees[0].find(overlay), std::string::npos) << "over the shop tab";
  EXPECT_NE(trees[1].find(overlay), std::string::npos) << "over the chest card";
  EXPECT_EQ(trees[2].find(overlay), std::string::npos) << "ended by the card";
  EXPECT_NE(log.find("text " + chests + "/Text_Title = Chests"), std::string::npos) << log;
  EXPECT_NE(log.find("tree Game/UIRoot/Front3/BoxOpenSingleUIPanel"), std::string::npos) << "a chest opened";
  EXPECT_EQ(log.find("nothing to click"), std::string::npos) << log;
  for (const char* shot : {"shop.png", "open.png"}) EXPECT_TRUE(fs::exists(File(shot))) << shot;
}

}  // namespace
