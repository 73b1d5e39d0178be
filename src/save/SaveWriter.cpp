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

SaveWriter::SaveWriter(WriteFn write, WriteSetFn writeSet)
    : write_(std::move(write)), writeSet_(std::move(writeSet)) {}

bool SaveWriter::Set::Holds(int type) const {
  return std::any_of(files.begin(), files.end(), [type](const File& f) { return f.type == type; });
}

SaveWriter::~SaveWriter() { Stop(); }

void SaveWriter::Mark(int type, std::string path, std::string json, Clock::duration delay, Clock::duration maxDelay) {
  if (type < 0 || type >= kFiles || Closed()) return;
  const auto now = Clock::now();
  bool wake = delay != Clock::duration::zero();
  {
    std::lock_guard lock(mutex_);
    if (set_.waiting && set_.Holds(type)) {
      // The file waits in a set: its newer content goes with the set, never ahead of it.
      JoinSetLocked({File{type, std::move(path), std::move(json)}});
      wake = true;
    } else {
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
  }
  // Plain marks wait for the idle sleep to end (so bursts fold into one write); a delayed one sets a time.
  if (wake) wake_.notify_all();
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

void SaveWriter::JoinSetLocked(std::vector<File> files) {
  for (File& file : files) {
    if (file.type < 0 || file.type >= kFiles) continue;
    // What waited for the file alone is older than the set's content: it is not written.
    Slot& slot = slots_[file.type];
    slot.waiting = false;
    ++slot.generation;
    slot.json.clear();
    slot.failures = 0;
    slot.retryAt = {};
    auto same = std::find_if(set_.files.begin(), set_.files.end(), [&](const File& f) { return f.type == file.type; });
    if (same != set_.files.end()) {
      *same = std::move(file);
    } else {
      set_.files.push_back(std::move(file));
    }
  }
  if (!set_.files.empty()) set_.waiting = true;
  ++wakes_;
}

void SaveWriter::MarkTogether(std::vector<File> files) {
  if (Closed()) return;
  {
    std::lock_guard lock(mutex_);
    JoinSetLocked(std::move(files));
  }
  wake_.notify_all();
}

bool SaveWriter::WriteTogetherNow(std::vector<File> files) {
  if (Closed()) return true;  // dropped on purpose
  {
    std::lock_guard lock(mutex_);
    JoinSetLocked(std::move(files));
  }
  auto held = LockFiles();
  return WriteSet(true, Clock::now());
}

bool SaveWriter::WriteSet(bool ignoreTimes, Clock::time_point now) {
  std::vector<File> files;
  {
    std::lock_guard lock(mutex_);
    if (!set_.waiting) return true;
    if (!ignoreTimes && set_.retryAt > now) return true;
    files = set_.files;
    set_.waiting = false;
    set_.writing = true;  // saves of its files from now on are newer: they wait in their own slots
  }
  bool ok = true;
  if (writeSet_) {
    ok = writeSet_(files);
  } else {
    for (const File& f : files) ok = ok && write_(f.path, f.json);
  }
  std::lock_guard lock(mutex_);
  set_.writing = false;
  if (ok) {
    set_.files.clear();
    set_.failures = 0;
    set_.retryAt = {};
    return true;
  }
  // Still all old on disk: the set waits again, and what was saved of its files meanwhile joins it.
  set_.waiting = true;
  ++set_.failures;
  set_.retryAt = Clock::now() + RetryDelay(set_.failures);
  for (File& f : set_.files) {
    Slot& slot = slots_[f.type];
    if (!slot.waiting) continue;
    f.path = std::move(slot.path);
    f.json = std::move(slot.json);
    slot.waiting = false;
    ++slot.generation;
    slot.json.clear();
  }
  std::string names;
  for (const File& f : files) names += (names.empty() ? "" : ", ") + f.path;
  SdkManager::Bugly_Report("LocalSave", "the save writer could not write the files " + names + " together (try " +
                                            std::to_string(set_.failures) + "); they stay waiting and are tried again");
  return false;
}

int SaveWriter::Pass() {
  auto files = LockFiles();
  const auto now = Clock::now();
  bool setDue = false;
  {
    std::lock_guard lock(mutex_);
    setDue = set_.waiting && set_.retryAt <= now;
  }
  // A set goes before every single file: a file saved after it must not reach the disk first.
  if (setDue) {
    WriteSet(false, now);
    return kSet;
  }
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
  bool all = WriteSet(true, Clock::now());
  for (int type : kOrder) all = WriteSlot(type, true, Clock::now()) && all;
  return all;
}

bool SaveWriter::WriteNow(int type, const std::string& path, const std::string& json) {
  if (type < 0 || type >= kFiles) return false;
  if (Closed()) return true;  // dropped on purpose
  Mark(type, path, json);
  auto files = LockFiles();
  bool inSet = false;
  {
    std::lock_guard lock(mutex_);
    inSet = set_.waiting && set_.Holds(type);
  }
  // The content joined a waiting set: the whole set is written now.
  if (inSet) return WriteSet(true, Clock::now());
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
  if (set_.waiting) {
    std::erase_if(set_.files, [type](const File& f) { return f.type == type; });
    if (set_.files.empty()) set_.waiting = false;
  }
}

bool SaveWriter::IsWaiting(int type) const {
  if (type < 0 || type >= kFiles) return false;
  std::lock_guard lock(mutex_);
  return slots_[type].waiting || ((set_.waiting || set_.writing) && set_.Holds(type));
}

void SaveWriter::Close() {
  Stop();
  auto held = LockFiles();
  std::lock_guard lock(mutex_);
  closed_ = true;
  for (Slot& slot : slots_) {
    slot.waiting = false;
    ++slot.generation;
    slot.json.clear();
  }
  set_.waiting = false;
  set_.files.clear();
}

bool SaveWriter::Closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void SaveWriter::Start(int32_t idleMs) {
  if (thread_.joinable() || Closed()) return;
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
    if (set_.waiting) until = std::min(until, set_.retryAt);
    const uint64_t seen = wakes_;
    wake_.wait_until(lock, until, [&] { return stop_ || wakes_ != seen; });
  }
}
