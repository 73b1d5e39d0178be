#include "src/save/SaveWriter.h"

#include <algorithm>

#include "src/core/SdkManager.h"

namespace {
// A failing file is tried again after 1 s, 2 s, 4 s ... up to a minute.
SaveWriter::Clock::duration RetryDelay(int failures) {
  const int shift = std::min(failures - 1, 6);
  return std::min<SaveWriter::Clock::duration>(std::chrono::seconds(1 << shift), std::chrono::seconds(60));
}
}  // namespace

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() { Stop(); }

void SaveWriter::Mark(int type, std::string path, std::string json, Clock::duration delay, Clock::duration maxDelay) {
  if (type < 0 || type >= kFiles) return;
  const auto now = Clock::now();
  {
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[type];
    if (!slot.waiting) slot.latest = now + maxDelay;
    slot.waiting = true;
    ++slot.generation;
    slot.path = std::move(path);
    slot.json = std::move(json);
    slot.maxDelay = maxDelay;
    slot.wanted = now + delay;
    slot.due = std::min(slot.wanted, slot.latest);
    if (delay != Clock::duration::zero()) ++wakes_;
  }
  // Plain marks wait for the idle sleep to end (so bursts fold into one write); a delayed one sets a time.
  if (delay != Clock::duration::zero()) wake_.notify_all();
}

bool SaveWriter::WriteSlot(int type, bool ignoreTimes, Clock::time_point now) {
  std::string path;
  std::string json;
  uint64_t generation;
  {
    std::lock_guard lock(mutex_);
    const Slot& slot = slots_[type];
    if (!slot.waiting) return true;
    if (!ignoreTimes && (slot.due > now || slot.retryAt > now)) return true;
    path = slot.path;
    json = slot.json;
    generation = slot.generation;
  }
  const bool ok = write_(path, json);
  std::lock_guard lock(mutex_);
  Slot& slot = slots_[type];
  if (ok) {
    slot.failures = 0;
    slot.retryAt = {};
    if (slot.generation == generation) {
      slot.waiting = false;
      slot.json.clear();
      slot.json.shrink_to_fit();
    } else {
      // Saved again during the write: the newer content starts a fresh wait, as a first save would.
      // (Keeping the old cap would make every later pass rewrite the file at once.)
      const auto after = Clock::now();
      slot.latest = after + slot.maxDelay;
      slot.due = std::min(slot.wanted, slot.latest);
      if (slot.maxDelay == Clock::duration::zero()) slot.due = std::max(slot.due, after + rewriteGap_);
    }
  } else {
    ++slot.failures;
    slot.retryAt = Clock::now() + RetryDelay(slot.failures);
    SdkManager::Bugly_Report("LocalSave", "the save writer could not write " + path + " (try " +
                                              std::to_string(slot.failures) + "); it stays waiting and is tried again");
  }
  return ok;
}

int SaveWriter::Pass() {
  auto files = LockFiles();
  const auto now = Clock::now();
  int chosen = -1;
  {
    std::lock_guard lock(mutex_);
    // The first due file in order; but a file saved again while it was being written waits behind the
    // others that are due, so that one record saved without pause never keeps the rest off the disk.
    int repeated = -1;
    for (int type : kOrder) {
      const Slot& slot = slots_[type];
      if (!slot.waiting || slot.due > now || slot.retryAt > now) continue;
      if (type == lastWritten_ && repeated < 0) {
        repeated = type;
        continue;
      }
      chosen = type;
      break;
    }
    if (chosen < 0) chosen = repeated;
    lastWritten_ = chosen;
  }
  if (chosen >= 0) WriteSlot(chosen, false, now);
  return chosen;
}

bool SaveWriter::FlushAll() {
  auto files = LockFiles();
  bool all = true;
  for (int type : kOrder) all = WriteSlot(type, true, Clock::now()) && all;
  return all;
}

bool SaveWriter::WriteNow(int type, const std::string& path, const std::string& json) {
  if (type < 0 || type >= kFiles) return false;
  Mark(type, path, json);
  auto files = LockFiles();
  return WriteSlot(type, true, Clock::now());
}

void SaveWriter::Discard(int type) {
  if (type < 0 || type >= kFiles) return;
  std::lock_guard lock(mutex_);
  Slot& slot = slots_[type];
  slot.waiting = false;
  ++slot.generation;
  slot.json.clear();
  slot.failures = 0;
  slot.retryAt = {};
}

bool SaveWriter::IsWaiting(int type) const {
  if (type < 0 || type >= kFiles) return false;
  std::lock_guard lock(mutex_);
  return slots_[type].waiting;
}

void SaveWriter::Start(int32_t idleMs) {
  if (thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = false;
    rewriteGap_ = std::chrono::milliseconds(idleMs);
  }
  thread_ = std::thread([this, idleMs] { Loop(idleMs); });
}

void SaveWriter::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SaveWriter::Loop(int32_t idleMs) {
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    if (Pass() >= 0) continue;
    std::unique_lock lock(mutex_);
    // Sleep the idle time, or less when a waiting file falls due sooner.
    auto until = Clock::now() + std::chrono::milliseconds(idleMs);
    for (const Slot& slot : slots_) {
      if (slot.waiting) until = std::min(until, std::max(slot.due, slot.retryAt));
    }
    const uint64_t seen = wakes_;
    wake_.wait_until(lock, until, [&] { return stop_ || wakes_ != seen; });
  }
}
