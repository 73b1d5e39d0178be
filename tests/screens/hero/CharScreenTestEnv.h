// The fixture of the character page tests, shared by CharScreenTest.cpp and CharEquipWindowTest.cpp: one
// file for all of the tests took too long to compile. The home screen with a fixture bag, the page opened
// by its tab, its cells found by piece. The bodies are in CharScreenTestEnv.cpp, compiled once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/ui/WindowID.h"
#include "tests/screens/hero/SaveFolderSnapshot.h"
#include "tests/screens/main/MainScreenTestEnv.h"

class CharUICtrl;
class EquipOneCtrl;
namespace engine {
class Component;
struct Vector2;
}  // namespace engine

namespace char_screen_test {

inline constexpr int32_t kBow1 = 1010101;
inline constexpr int32_t kBow4 = 1010104;
inline constexpr int32_t kSword2 = 1010202;
inline constexpr int32_t kVest3 = 1020103;
inline constexpr int32_t kRing2 = 1040102;
inline constexpr int32_t kScroll = 30101;
inline constexpr int32_t kSoul = 30105;

class CharScreenTest : public MainScreenTest {
 protected:
  using EquipOne = LocalSave::EquipOne;
  using UiTestDriver = engine::UiTestDriver;

  void SetUp() override;
  // The bag outlives a test: the next suites start from the bag they expect.
  void TearDown() override;
  void EmptyBag();

  std::string Add(int32_t equipId, int32_t level = 1, int32_t count = 1);
  // A worn bow, in the bag a quality-4 bow, a sword, a vest and a ring; scrolls and soul stones.
  void FixtureBag();

  // Main on the character page with the bag laid out.
  void OpenPage();
  std::string Board(const std::string& rest) const;
  std::vector<int32_t> BagIds() const;
  EquipOneCtrl* CellOf(const std::string& uid) const;
  static engine::Vector2 Anchored(engine::Component* c);
  void CloseAndSettle(WindowID id);

  SaveFolderSnapshot files;
  LocalSave* save = nullptr;
  LocalSave::EquipData* bag = nullptr;
  CharUICtrl* page = nullptr;
  std::string pagePath;
  std::string wornBow, bagBow;
};

}  // namespace char_screen_test
