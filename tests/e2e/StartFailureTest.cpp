// What the game does at start when its content, its data folder or its save is not as it should be:
// the exit code and the line that says so, one table row per case, each with a folder the test makes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own, starts the game's real binary as a child process on it,
// then looks at the exit code, the printed text and the files left behind. The two big tests run
// tables of Case rows: a row's prepare step makes the folders and hands back extra arguments,
// RunGame starts the game and collects its output, and Count and the row's own check judge the
// result. The loops empty dir_ before each row, so no row sees another's files. Code 2 stands for
// a start that was refused, 0 for a run that went through.
class StartFailureTest : public ::testing::Test {
 public:  // the case tables' set-up steps use the helpers
  void SetUp() override {
    // The process id keeps apart test processes running side by side, the test's name the tests
    // within one process.
    dir_ = fs::temp_directory_path() / ("dorvelin-start-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // The folder goes after a failure too, so what remains to look at is the output streamed into
  // the expectations' messages.
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A file that gives no content reads as "", the same as an empty one, so tests that must tell
  // them apart ask the file system instead.
  static std::string Read(const std::string& path) { return engine::Files::ReadAll(path).value_or(""); }
  static void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // A failed ASSERT leaves only Write, not the calling step: the test is marked failed, but the
    // row still goes on to run the game.
    ASSERT_TRUE(engine::Files::WriteAtomic(path, text));
  }
  // A copy of the shipped content the case may then break.
  std::string CopyContent(const std::string& name) const {
    // The target must not hold these files yet: without an overwrite option, fs::copy throws on a
    // file that already exists.
    fs::copy(DORVELIN_CONTENT_DIR, Path(name), fs::copy_options::recursive);
    return Path(name);
  }

  // Runs the game headless for a few frames; its exit code, with everything it printed in *output.
  int RunGame(std::vector<std::string> args, std::string* output, const std::vector<std::string>& env = {}) {
    // The defaults go in front, so a case's own options come after them: the missing language
    // table case passes --frames 600 behind this 3 and relies on the later value being taken.
    args.insert(args.begin(), {"--frames", "3", "--seed", "5"});
    const std::string out = Path("output.txt");
    e2e::ChildProcess game(DORVELIN_BINARY, args, env, out);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // the exit code.
    EXPECT_TRUE(game.started());
    // The output is read only after this wait, or the game's last lines could be missing from it.
    int code = game.Wait();
    *output = Read(out);
    return code;
  }

  // How often part occurs in text. The search resumes one character after each hit, so overlapping
  // hits count too: "aa" is found twice in "aaa". Comparing with 1 shows both that a message came
  // and that it was not repeated.
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  fs::path dir_;
};

struct Case {
  const char* name;
  // Called once dir_ has been emptied and before the game starts; it takes the fixture so that the
  // captureless lambdas can reach Path, Write and CopyContent.
  std::function<std::vector<std::string>(StartFailureTest&)> prepare;  // makes the folders; the extra arguments
  int code;
  // A part of a line is enough, as Count searches the whole output; some rows stop before a name
  // or reason that differs from run to run.
  std::vector<std::string> lines;  // each printed exactly once
  std::function<void(StartFailureTest&, const std::string& output)> check = nullptr;  // what else must hold after
};

// Lines of the output that came more than once and hold `part`.
std::vector<std::string> RepeatedLines(const std::string& output, const std::string& part) {
  std::map<std::string, int> seen;
  std::vector<std::string> repeated;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // Only lines holding part are counted, and a line is listed at its second showing alone, so
    // one printed five times still appears once in the result.
    if (line.find(part) != std::string::npos && ++seen[line] == 2) repeated.push_back(line);
  }
  return repeated;
}

TEST_F(StartFailureTest, BrokenContentIsNamedAndMissingContentStopsTheStart) {
  // The expected lines are built here, before any row runs. They stay right because the loop
  // recreates dir_ under the same path.
  const std::vector<Case> cases = {
      {"content folder missing",
       [](StartFailureTest& t) { return std::vector<std::string>{"--content", t.Path("nowhere")}; },
       2,
       {"the content folder " + Path("nowhere") + " does not exist"}},
      {"content names a file",
       [](StartFailureTest& t) {
         Write(t.Path("file"), "x");
         return std::vector<std::string>{"--content", t.Path("file")};
       },
       2,
       {"the content folder " + Path("file") + " is not a folder"}},
      {"content without tables",
       [](StartFailureTest& t) {
         // Configs exists but is empty, so the start gets past the checks on the folder itself and
         // fails on the tables.
         fs::create_directories(t.Path("bare/Configs"));
         return std::vector<std::string>{"--content", t.Path("bare")};
       },
       2,
       {"the content folder " + Path("bare") + " holds no design tables"}},
      {"tables missing, empty, header only, long line, no full line",
       [](StartFailureTest& t) {
         // Five tables are damaged in one start, which still ends with 0: each gets an error line
         // of its own, and the closing "missing or without rows" comes once for all of them.
         const std::string content = t.CopyContent("broken");
         fs::remove(content + "/Configs/ConfigShop.txt");
         Write(content + "/Configs/ConfigExp.txt", "");
         // The row below the empty line does not count as one: the message expected is that of a
         // header and no rows.
         Write(content + "/Configs/ConfigBeat.txt", "ID\tRate\n\n1\t2\n");
         // 5,242,880 letters without a line break make a single line, which is taken as the
         // header; hence the same message as for ConfigBeat.
         Write(content + "/Configs/ConfigSound.txt", std::string(5 * 1024 * 1024, 'x'));
         // The header has two columns and each line below it only one, so no row is complete.
         Write(content + "/Configs/ConfigFx.txt", "ID\tName\nnonsense\ngarbage\n");
         return std::vector<std::string>{"--content", content};
       },
       0,
       {"[error] Table Configs/ConfigShop: not found or not readable",
        "[error] Table Configs/ConfigExp: no rows loaded, the file is empty",
        "[error] Table Configs/ConfigBeat: no rows loaded, the file has a header and no rows",
        "[error] Table Configs/ConfigSound: no rows loaded, the file has a header and no rows",
        "[error] Table Configs/ConfigFx: no rows loaded, no line below the header has all the table's columns",
        "missing or without rows"}},
      {"language table missing: each missing text is reported once",
       [](StartFailureTest& t) {
         const std::string content = t.CopyContent("nolanguage");
         fs::remove(content + "/Configs/ConfigLanguage.txt");
         // Long enough for the screens to ask for their texts over and over.
         return std::vector<std::string>{"--content", content, "--frames", "600"};
       },
       0,
       {"[error] Table Configs/ConfigLanguage: not found or not readable"},
       [](StartFailureTest&, const std::string& output) {
         // Without this, the check for repeated lines would also pass on a run that reported no
         // missing text at all.
         EXPECT_NE(output.find("is not invalid."), std::string::npos) << "no missing text was reported\n" << output;
         EXPECT_EQ(RepeatedLines(output, "is not invalid."), std::vector<std::string>{}) << output;
       }},
      {"a loose table in the data folder",
       [](StartFailureTest& t) {
         // The loose table has the shipped table's text, so only the place it is read from
         // differs.
         Write(t.Path("data/Configs/ConfigBeat.txt"), Read(std::string(DORVELIN_CONTENT_DIR) + "/Configs/ConfigBeat.txt"));
         return std::vector<std::string>{};
       },
       0,
       {"[info] Table Configs/ConfigBeat: read from the loose file " + Path("data") +
        "/Configs/ConfigBeat.txt in the data folder, in place of the shipped table"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::string> args = c.prepare(*this);
    args.insert(args.end(), {"--headless", "--data-dir", Path("data")});
    std::string output;
    EXPECT_EQ(RunGame(args, &output), c.code) << output;
    for (const std::string& line : c.lines) EXPECT_EQ(Count(output, line), 1u) << line << "\n" << output;
    // A refused start must not also print the line that holds "stopped after".
    if (c.code == 2) { EXPECT_EQ(output.find("stopped after"), std::string::npos) << output; }
    if (c.check) c.check(*this, output);
  }
}

TEST_F(StartFailureTest, AnUnusableDataFolderOrSaveIsNamedAndKeptSafe) {
  const std::vector<Case> cases = {
      {"data folder is a file",
       [](StartFailureTest& t) {
         Write(t.Path("data"), "mine");
         return std::vector<std::string>{};
       },
       2,
       {"the data folder " + Path("data") + " cannot be used (" + Path("data") + " is a file, not a folder)"}},
      {"data folder cannot be created",
       [](StartFailureTest& t) {
         Write(t.Path("data"), "mine");
         // The parent of this folder is a file, so it cannot be made. The pair replaces the loop's
         // usual --data-dir.
         return std::vector<std::string>{"--data-dir", t.Path("data/below")};
       },
       2,
       {"the data folder " + Path("data/below") + " cannot be used (cannot create"}},
      {"save folder is a file",
       [](StartFailureTest& t) {
         Write(t.Path("data/Save"), "mine");
         return std::vector<std::string>{};
       },
       2,
       {"the save folder " + Path("data") + "/Save is a file, not a folder"}},
      {"empty main save file",
       [](StartFailureTest& t) {
         Write(t.Path("data/Save/localsave.txt"), "");
         return std::vector<std::string>{};
       },
       0,
       {Path("data") + "/Save/localsave.txt is empty: kept aside as", "Save: began a new save"}},
      {"a folder where the main save file goes",
       [](StartFailureTest& t) {
         fs::create_directories(t.Path("data/Save/localsave.txt"));
         return std::vector<std::string>{};
       },
       0,
       {Path("data") + "/Save/localsave.txt is not a regular file: kept aside as", "Save: began a new save"}},
      {"save folder takes no file",
       [](StartFailureTest& t) {
         fs::create_directories(t.Path("data/Save"));
         // Root writes into a read-only folder: for it a folder stands where the probe's file would go.
         if (::geteuid() == 0) Write(t.Path("data/Save/.write-probe/keep"), "x");
         // The rights are taken away last, because the steps above still have to write into the
         // folder.
         fs::permissions(t.Path("data/Save"), fs::perms::owner_read | fs::perms::owner_exec);
         return std::vector<std::string>{};
       },
       2,
       {"the save folder " + Path("data") + "/Save cannot be used (cannot write into " + Path("data") + "/Save"}},
      {"a second damaged preferences file",
       [](StartFailureTest& t) {
         // The plain .bad name is already taken, so the newly damaged file has to go to a name
         // with a further suffix, and neither may be lost.
         Write(t.Path("data/prefs.json.bad"), "the first damaged one");
         Write(t.Path("data/prefs.json"), "{ the second");
         return std::vector<std::string>{};
       },
       0,
       {"Preferences: " + Path("data") + "/prefs.json does not read; kept aside as " + Path("data") + "/prefs.json.bad-"},
       [](StartFailureTest& t, const std::string&) {
         EXPECT_EQ(Read(t.Path("data/prefs.json.bad")), "the first damaged one");
         int asides = 0;
         for (const auto& entry : fs::directory_iterator(t.Path("data"))) {
           const std::string name = entry.path().filename().string();
           // rfind from position 0 tests for a prefix. With its dash it passes over the older
           // prefs.json.bad, and comparing the content makes sure it is the second file that was
           // moved.
           if (name.rfind("prefs.json.bad-", 0) == 0 && Read(entry.path().string()) == "{ the second") ++asides;
         }
         EXPECT_EQ(asides, 1);
       }},
      {"temporaries of cut-off writes",
       [](StartFailureTest& t) {
         // One temporary lies in the save folder and one beside it, so the count of 2 covers both
         // places.
         Write(t.Path("data/Save/localhero.txt.tmp"), "half");
         Write(t.Path("data/prefs.json.tmp"), "{");
         return std::vector<std::string>{};
       },
       0,
       {"removed 2 temporary file(s)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied at the start of a row and not at its end, so the last row's files are still there
    // for the checks below the loop. Those checks need the row about temporaries to stay last.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::vector<std::string> args = {"--headless", "--data-dir", Path("data")};
    std::vector<std::string> extra = c.prepare(*this);
    // A row returns either nothing or exactly an option and its value, since both elements are
    // read here. The "cannot be created" row thus runs with --data-dir data/below in place of
    // data.
    if (!extra.empty()) args = {"--headless", extra[0], extra[1]};
    std::string output;
    EXPECT_EQ(RunGame(args, &output), c.code) << output;
    std::error_code ec;
    // The error code keeps this from throwing in rows that have no Save folder, such as the one
    // where data is a file. It must come before the next row's remove_all.
    fs::permissions(Path("data/Save"), fs::perms::owner_all, ec);  // so that the folder can be removed
    for (const std::string& line : c.lines) EXPECT_EQ(Count(output, line), 1u) << line << "\n" << output;
    if (c.code == 2) { EXPECT_EQ(output.find("stopped after"), std::string::npos) << output; }
    if (c.check) c.check(*this, output);
  }
  // The last case's temporaries are gone.
  EXPECT_FALSE(fs::exists(Path("data/Save/localhero.txt.tmp")));
  EXPECT_FALSE(fs::exists(Path("data/prefs.json.tmp")));
}

// A screen size no device has is refused with the usage line, as any bad command line is.
TEST_F(StartFailureTest, AScreenSizeOutsideWhatAScreenCanBeIsRefused) {
  // 239 and 8193 lie one step outside the accepted range; the run with 8192x240 at the end shows
  // that 240 and 8192 themselves are allowed.
  for (const char* size : {"16384x16384", "1x1", "239x1920", "1080x8193", "0x0"}) {
    SCOPED_TRACE(size);
    std::string output;
    EXPECT_EQ(RunGame({"--headless", "--data-dir", Path("data"), "--size", size}, &output), 2) << output;
    EXPECT_EQ(Count(output, std::string("bad value \"") + size + "\" for --size"), 1u) << output;
    EXPECT_EQ(Count(output, "usage: dorvelin"), 1u) << output;
  }
  std::string output;
  EXPECT_EQ(RunGame({"--headless", "--data-dir", Path("data"), "--size", "8192x240"}, &output), 0) << output;
}

// With no HOME and no XDG_DATA_HOME the data goes to the current folder: the start says so, naming it.
// Only those two are taken away: the sanitizers' settings (their leak suppressions) must reach the game.
TEST_F(StartFailureTest, WithoutAHomeTheStartSaysWhereTheDataGoes) {
  const std::string out = Path("output.txt");
  // The shell is there to change folder first, so the binary's path must be absolute. With exec,
  // the shell and then env give way to the game in the same process, so Wait gets the game's own
  // exit code.
  e2e::ChildProcess game("/bin/sh",
                         {"-c", "cd '" + dir_.string() + "' && exec env -u HOME -u XDG_DATA_HOME '" +
                                    std::string(DORVELIN_BINARY) + "' --headless --frames 3 --seed 5"},
                         {}, out);
  ASSERT_TRUE(game.started());
  EXPECT_EQ(game.Wait(), 0);
  const std::string output = Read(out);
  EXPECT_EQ(Count(output, "[warn] AppHost: neither XDG_DATA_HOME nor HOME is set, so the data folder is " +
                              Path("dorvelin-data") + " in the current folder"),
            1u)
      << output;
  // The warning must also be true: the save folder really stands where it said.
  EXPECT_TRUE(fs::is_directory(Path("dorvelin-data/Save"))) << output;
}

TEST_F(StartFailureTest, AReadOnlyDataFolderStopsTheStart) {
  // The effective user is what the system goes by when it checks a file's permissions.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::create_directories(Path("data"));
  fs::permissions(Path("data"), fs::perms::owner_read | fs::perms::owner_exec);
  std::string output;
  // Only an EXPECT, so that a wrong code still reaches the next line, which gives the rights back.
  EXPECT_EQ(RunGame({"--headless", "--data-dir", Path("data")}, &output), 2);
  fs::permissions(Path("data"), fs::perms::owner_all);
  EXPECT_NE(output.find("the data folder " + Path("data") + " cannot be used (cannot write into"), std::string::npos)
      << output;
}

TEST_F(StartFailureTest, EmptySaveFilesAreKeptAside) {
  Write(Path("data/Save/localsave.txt"), "");
  std::string output;
  ASSERT_EQ(RunGame({"--headless", "--data-dir", Path("data")}, &output), 0) << output;
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(Path("data/Save"))) {
    // The dash keeps the new localsave.txt out of the count; only files set aside match.
    if (entry.path().filename().string().rfind("localsave.txt.bad-", 0) == 0) ++aside;
  }
  EXPECT_EQ(aside, 1);
  // The new save took the name; the empty one is beside it.
  EXPECT_GT(fs::file_size(Path("data/Save/localsave.txt")), 0u);
}

TEST_F(StartFailureTest, ScreenshotGoesOnlyIntoAFolderThatExists) {
  std::string output;
  const std::string shot = Path("no/such/dir/x.png");
  EXPECT_EQ(RunGame({"--headless", "--data-dir", Path("data"), "--screenshot", shot}, &output), 2);
  EXPECT_NE(output.find("the folder " + Path("no/such/dir") + " for --screenshot " + shot + " does not exist"),
            std::string::npos)
      << output;
  // Looks at the topmost missing folder, so it shows that no part of the path was created.
  EXPECT_FALSE(fs::exists(Path("no")));
}

TEST_F(StartFailureTest, ASecondRunReadsTheSaveTheFirstWrote) {
  std::string first, second;
  ASSERT_EQ(RunGame({"--headless", "--data-dir", Path("data")}, &first), 0) << first;
  EXPECT_NE(first.find("Save: began a new save"), std::string::npos) << first;
  // An ASSERT, because file_size below throws when the file is not there.
  ASSERT_TRUE(fs::is_regular_file(Path("data/Save/localsave.txt")));
  EXPECT_GT(fs::file_size(Path("data/Save/localsave.txt")), 0u);

  // Same arguments and same data folder, with nothing emptied in between: the first run's save is
  // all that makes this start differ.
  ASSERT_EQ(RunGame({"--headless", "--data-dir", Path("data")}, &second), 0) << second;
  EXPECT_NE(second.find("Save: continued the save"), std::string::npos) << second;
  EXPECT_EQ(second.find("[error]"), std::string::npos) << second;
}

TEST_F(StartFailureTest, NoDisplayAnsweringFallsBackToHeadless) {
  struct DisplayCase {
    const char* name;
    std::vector<std::string> env;
  };
  // SDL_VIDEODRIVER empty lets SDL choose; the display named is not there.
  for (const DisplayCase& c : {DisplayCase{"dummy driver", {"SDL_VIDEODRIVER=dummy"}},
                               DisplayCase{"stale DISPLAY", {"SDL_VIDEODRIVER=", "DISPLAY=:97", "WAYLAND_DISPLAY="}}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> env = c.env;
    // Display libraries SDL loads and unloads keep a few bytes the leak checker cannot name.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::string output;
    // Leaves out --headless, which the other tests pass, so the game has to try for a display and
    // fall back by itself.
    EXPECT_EQ(RunGame({"--data-dir", Path("data")}, &output, env), 0) << output;
    EXPECT_EQ(Count(output, "running headless"), 1u) << output;
    // The fallback may warn once, and nothing else in the run may warn at all.
    EXPECT_EQ(Count(output, "[warn]"), 1u) << output;
    EXPECT_NE(output.find("AppHost: started headless"), std::string::npos) << output;
  }
}

}  // namespace
