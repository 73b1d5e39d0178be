// The save's step rules: changes are serialised once per frame whatever their number; a root is never
// written before it was loaded; names from outside are made valid UTF-8; unreadable files leave only a
// few set-aside copies; the version line reaches the log once.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/NetCaches.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using Type = LocalSave::EThreadWriteType;
using SaveStepTest = SaveTestEnv;

TEST_F(SaveStepTest, ChangesAreSerialisedOncePerFrame) {
  // Counted through the request queue's file: its text is taken at each serialisation.
  struct CountingQueue : NetCaches {
    int* serialised = nullptr;
    std::string Serialize() const override {
      ++*serialised;
      return NetCaches::Serialize();
    }
  };
  int serialised = 0;
  auto queue = std::make_unique<CountingQueue>();
  queue->serialised = &serialised;
  NetCaches::SetLiveForTest(std::move(queue));
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  // The first change in a while goes at once; the rest of the frame's changes wait for its end.
  for (int i = 0; i < 100; ++i) save->DoThreadSave(Type::eNet);
  EXPECT_EQ(serialised, 1);
  EXPECT_TRUE(save->IsDirty(Type::eNet));
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(serialised, 2);
  // A frame without changes serialises nothing; the next busy frame once.
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(serialised, 2);
  for (int i = 0; i < 100; ++i) save->DoThreadSave(Type::eNet);
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(serialised, 3);
  engine::FrameLoop::ResetForTest();
  NetCaches::ResetForTest();
}

TEST_F(SaveStepTest, ARootUsedBeforeTheStartUpLoadIsNeverWritten) {
  LocalSave::EquipData bag;
  for (const char* id : {"a", "b", "c", "d"}) bag.list[id].UniqueID = id;
  ASSERT_TRUE(FileUtils::WriteXmlThread("localequip.txt", bag));
  const std::string before = Raw("localequip.txt");
  engine::LogCapture log;
  LocalSave* save = LocalSave::Instance();
  save->Equip_Set({});  // the bag, before InitData read it
  EXPECT_TRUE(log.Contains("was saved before its record was loaded; not written"));
  ASSERT_TRUE(save->FlushAtQuit());
  EXPECT_EQ(Raw("localequip.txt"), before);
  Restart();
  save = LocalSave::Instance();
  save->InitData();
  for (const char* id : {"a", "b", "c", "d"}) EXPECT_EQ(save->GetEquips()->list.count(id), 1u) << id;
}

TEST_F(SaveStepTest, NamesFromOutsideBecomeValidUtf8) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->userInfo->Gold = 800;
  save->SetUserName("Ren\xE9");
  save->SetUserID(LoginType::eInvalid, "id\xFF", "Jos\xE9");
  EXPECT_EQ(save->userInfo->UserName, "Jos\xEF\xBF\xBD");
  EXPECT_EQ(save->userInfo->UserID, "id\xEF\xBF\xBD");
  ASSERT_TRUE(save->FlushAtQuit());
  Restart();
  save = LocalSave::Instance();
  save->InitData();
  EXPECT_EQ(save->userInfo->Gold, 800);
  EXPECT_EQ(save->userInfo->UserName, "Jos\xEF\xBF\xBD");
}

TEST_F(SaveStepTest, OnlyTheNewestSetAsideCopiesAreKept) {
  engine::Files::CreateDirectories(SaveFile(""));
  for (int run = 0; run < 6; ++run) {
    engine::WallClock::SetFixedUtcMs(1000 + run);
    ASSERT_TRUE(engine::Files::WriteAtomic(SaveFile("localsave.txt"), "damaged " + std::to_string(run)));
    LocalSave::Instance();
    LocalSave::ResetForTest();
  }
  std::vector<std::string> aside;
  for (const std::string& name : engine::Files::List(SaveFile(""))) {
    if (name.rfind("localsave.txt.bad-", 0) == 0) aside.push_back(name);
  }
  std::sort(aside.begin(), aside.end());
  EXPECT_EQ(aside, (std::vector<std::string>{"localsave.txt.bad-1003", "localsave.txt.bad-1004",
                                             "localsave.txt.bad-1005"}));
  EXPECT_EQ(engine::Files::ReadAll(SaveFile("localsave.txt.bad-1005")).value_or(""), "damaged 5");
}

TEST_F(SaveStepTest, TheVersionLineReachesTheLogOncePerRun) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  engine::LogCapture log;
  for (int i = 0; i < 50; ++i) LocalSave::SaveStep(Type::eLocal, true);
  const std::string text = log.Text();
  size_t lines = 0;
  for (size_t at = text.find("[INCREASE VERSION]"); at != std::string::npos; at = text.find("[INCREASE VERSION]", at + 1))
    ++lines;
  EXPECT_LE(lines, 1u);
}

}  // namespace
