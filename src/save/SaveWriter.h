// The save writer, owned by LocalSave: the one background thread of the game. It gets each file's new
// content from the main thread (compact JSON taken at the save step) and enciphers and writes it
// atomically, one file per pass in a fixed order (a file saved again during its own write goes behind
// the others then due). A file stays waiting until its write succeeded: a failed write is reported and
// tried again later, while the other files go on.
#pragma once
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class SaveWriter {
 public:
  static constexpr int kFiles = 9;
  // The order files are served in (by their write type): the snapshot first, the request queue last.
  static constexpr std::array<int, kFiles> kOrder = {0, 1, 2, 5, 6, 4, 7, 8, 3};
  using Clock = std::chrono::steady_clock;
  // Writes one file (path, compact JSON); false when the write failed.
  using WriteFn = std::function<bool(const std::string& path, const std::string& json)>;

  explicit SaveWriter(WriteFn write);
  ~SaveWriter();  // ends the thread; does not write what is waiting (FlushAll does)
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // New content for a file; it replaces what was waiting, so many saves between passes cost one write.
  // A delay makes the file wait that long after its latest save (at most maxDelay after the first waiting one).
  void Mark(int type, std::string path, std::string json, Clock::duration delay = {}, Clock::duration maxDelay = {});
  // One pass: writes the first waiting file that is due; its type, or -1 when none was due.
  int Pass();
  // Writes every waiting file now, whatever its delay; false when one could not be written.
  bool FlushAll();
  // Writes this content now, superseding what was waiting for the file.
  bool WriteNow(int type, const std::string& path, const std::string& json);
  // Forgets what is waiting for a file (its content has been written some other way).
  void Discard(int type);
  bool IsWaiting(int type) const;

  // The thread: passes back to back while files are due, else sleeps idleMs (or until a delayed file is due).
  // A file saved again during its own write is next due idleMs later (a delayed file by its own rule).
  void Start(int32_t idleMs);
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // Held while a file is written; the cloud import holds it to replace files without the writer in between.
  std::unique_lock<std::mutex> LockFiles() { return std::unique_lock<std::mutex>(files_); }

 private:
  struct Slot {
    bool waiting = false;
    uint64_t generation = 0;  // raised by every Mark: a write settles its slot only when nothing newer came
    std::string path;
    std::string json;
    Clock::time_point due{};
    Clock::time_point latest{};  // the delay never pushes the write past this
    Clock::time_point wanted{};  // the latest save plus its delay
    Clock::duration maxDelay{};
    Clock::time_point retryAt{};
    int failures = 0;
  };
  // Writes one slot's content (files_ held); settles the slot by the outcome.
  bool WriteSlot(int type, bool ignoreTimes, Clock::time_point now);
  void Loop(int32_t idleMs);

  WriteFn write_;
  mutable std::mutex mutex_;  // guards slots_, stop_ and wakes_
  std::mutex files_;          // held while a file is being written
  std::condition_variable wake_;
  std::array<Slot, kFiles> slots_;
  bool stop_ = false;
  uint64_t wakes_ = 0;  // raised by delayed marks: the sleeping writer recomputes its wake time
  int lastWritten_ = -1;  // the file of the last pass (-1 when it wrote nothing)
  // A file without a delay saved again while it was being written waits this long (the idle sleep of
  // the running thread) before its next write: constant saving costs one write per idle period, not
  // one write after another.
  Clock::duration rewriteGap_{};
  std::thread thread_;
};
