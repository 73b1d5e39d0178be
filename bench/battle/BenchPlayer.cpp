/*
 * Runs the whole-game test player for the benchmarks. Each PlayerRun owns a State that joins the
 * player to its record, and the methods forward to one or the other.
 */
#include "bench/battle/BenchPlayer.h"

#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace benchgame {

struct PlayerRun::State {
  explicit State(const std::string& folder)
      : player(record, [folder](const std::string& name) { return (std::filesystem::path(folder) / name).string(); }) {}
  // Must stay declared before player: members are built in this order, and player's constructor is
  // given record.
  wholegame::Record record;
  wholegame::Player player;
};

PlayerRun::PlayerRun(const std::string& folder) : state_(std::make_unique<State>(folder)) {}
// Defined here, where State is complete, because unique_ptr needs the full type to delete it.
PlayerRun::~PlayerRun() = default;

void PlayerRun::MaxRooms(int32_t rooms) { state_->player.maxRooms = rooms; }
void PlayerRun::RecklessAfterChoice(bool reckless) { state_->player.recklessAfterChoice = reckless; }
void PlayerRun::Tick(int64_t frame) { state_->player.Tick(frame); }
void PlayerRun::AfterFrame(int64_t frame) { state_->player.AfterFrame(frame); }
bool PlayerRun::AtHome() const { return state_->player.phase() == wholegame::Player::Phase::kHome; }
bool PlayerRun::Done() const { return state_->player.Done(); }
bool PlayerRun::OnGameOver() const { return state_->player.OnGameOver(); }
bool PlayerRun::ShotDue(int64_t frame) const { return state_->player.ShotDue(frame); }
int32_t PlayerRun::Room() const { return state_->player.room(); }
bool PlayerRun::Saw(const std::string& part) const { return state_->record.Has(part); }
int64_t PlayerRun::Value(const std::string& key, int64_t otherwise) const { return state_->record.Int(key, otherwise); }

}  // namespace benchgame
