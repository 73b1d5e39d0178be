// The whole-game tests' careful player, for the benchmarks that play the real game: what they ask of it,
// compiled once in BenchPlayer.cpp. The player's header is a large part of a test program; each
// benchmark that included it took long to compile.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace benchgame {

class PlayerRun {
 public:
  // A player of a new run whose pictures go into the folder.
  explicit PlayerRun(const std::string& folder);
  ~PlayerRun();
  PlayerRun(const PlayerRun&) = delete;
  PlayerRun& operator=(const PlayerRun&) = delete;

  // Stop (quit) after walking through this many doors; 0: play on.
  void MaxRooms(int32_t rooms);
  // After the first level-up choice, walk into the monsters (else keep playing carefully).
  void RecklessAfterChoice(bool reckless);

  // Before and after each frame's step.
  void Tick(int64_t frame);
  void AfterFrame(int64_t frame);

  bool AtHome() const;
  bool Done() const;
  bool OnGameOver() const;
  // Whether AfterFrame takes one of the player's own pictures this frame.
  bool ShotDue(int64_t frame) const;
  int32_t Room() const;

  // What the run's record saw: a trace line holding part; a value by its key (otherwise when none).
  bool Saw(const std::string& part) const;
  int64_t Value(const std::string& key, int64_t otherwise = -1) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace benchgame
