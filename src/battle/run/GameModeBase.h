// The data rules of the running battle's mode: where its rooms' map ids come from, how many rooms it has,
// the modifiers its monsters and maps carry, its standard defence and its drop parameters. One object per
// battle set-up, made by BattleModuleData::SetMode; it holds no state and looks every answer up in the
// tables at the moment it is asked.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Soldier;
enum class GameMode : int32_t;
enum class BattleSource : int32_t;

class GameModeBase {
 public:
  // The mode's equipment drop factor for the drop rules.
  struct DropData {
    int32_t EquipProb = 0;
  };

  virtual ~GameModeBase() = default;
  virtual std::vector<std::string> GetMonsterTmxAttributes() = 0;
  virtual std::vector<std::string> GetMapAttributes() = 0;
  virtual std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) = 0;
  virtual int32_t GetTotalStageOfChapter() = 0;
  virtual int64_t GetMapStandardDefence() = 0;
  virtual std::optional<DropData> GetDropData() = 0;
  virtual int32_t GetDropDataGold(const Soldier& row) = 0;
  virtual int32_t GetDropDataEquipExp(const Soldier& row) = 0;

  // The rules a mode gets from where it was entered.
  static std::unique_ptr<GameModeBase> Create(GameMode mode, BattleSource source);

 protected:
  // Whether the mode driver has its room generator yet, and its current room (0 without one).
  static bool HasGenerator();
  static int32_t CurrentRoom();
};

class GameModeLevel : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) override;
  int32_t GetTotalStageOfChapter() override;
  int64_t GetMapStandardDefence() override;
  std::optional<DropData> GetDropData() override;
  int32_t GetDropDataGold(const Soldier& row) override;
  int32_t GetDropDataEquipExp(const Soldier& row) override;
};

class GameModeGold1 : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) override;
  int32_t GetTotalStageOfChapter() override;
  int64_t GetMapStandardDefence() override;
  std::optional<DropData> GetDropData() override;
  int32_t GetDropDataGold(const Soldier& row) override;
  int32_t GetDropDataEquipExp(const Soldier& row) override;
};

class GameModeDaily : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) override;
  int32_t GetTotalStageOfChapter() override;
  int64_t GetMapStandardDefence() override { return 0; }
  std::optional<DropData> GetDropData() override;
  int32_t GetDropDataGold(const Soldier& row) override;
  int32_t GetDropDataEquipExp(const Soldier& row) override;
};

class GameModeTower : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override;
  std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) override;
  int32_t GetTotalStageOfChapter() override { return 1; }
  int64_t GetMapStandardDefence() override { return 0; }
  std::optional<DropData> GetDropData() override { return std::nullopt; }
  int32_t GetDropDataGold(const Soldier&) override { return -1; }
  int32_t GetDropDataEquipExp(const Soldier&) override { return -1; }
};

class GameModeTestHero : public GameModeBase {
 public:
  std::vector<std::string> GetMonsterTmxAttributes() override;
  std::vector<std::string> GetMapAttributes() override { return {}; }
  std::vector<std::string> GetTmxIds(int32_t roomid, int32_t roomcount) override;
  int32_t GetTotalStageOfChapter() override { return 1; }
  int64_t GetMapStandardDefence() override { return 0; }
  std::optional<DropData> GetDropData() override { return std::nullopt; }
  int32_t GetDropDataGold(const Soldier&) override { return -1; }
  int32_t GetDropDataEquipExp(const Soldier&) override { return -1; }
};
