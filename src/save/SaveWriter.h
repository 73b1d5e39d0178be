// The save writer, owned by LocalSave: the one background thread of the game. It gets each file's new
// content from the main thread (compact JSON taken at the save step) and enciphers and writes it
// atomically, one file per pass in a fixed order (a file saved again during its own write goes behind
// the others then due). A file stays waiting until its write succeeded: a failed write is reported and
// tried again later, while the other files go on. Files that make one change together (a settlement:
// the wallet, the bag and the cleared battle snapshot) are written as one set: the disk holds all of
// them or none, and no later save of one of them reaches the disk before the set.
#pragma once
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SaveWriter {
 public:
  static constexpr int kFiles = 9;
  // The order files are served in (by their write type): the snapshot first, the request queue last.
  static constexpr std::array<int, kFiles> kOrder = {0, 1, 2, 5, 6, 4, 7, 8, 3};
  using Clock = std::chrono::steady_clock;
  // Writes one file (path, compact JSON); false when the write failed.
  using WriteFn = std::function<bool(const std::string& path, const std::string& json)>;
  struct File {
    int type = -1;
    std::string path;
    std::string json;
  };
  // Writes several files so that after a crash at any moment the disk holds every new one or every old
  // one; false when it could not (the old files are then all still there).
  using WriteSetFn = std::function<bool(const std::vector<File>& files)>;

  // Without writeSet a set's files are written one after the other (for tests of the rest).
  explicit SaveWriter(WriteFn write, WriteSetFn writeSet = nullptr);
  ~SaveWriter();  // ends the thread; does not write what is waiting (FlushAll does)
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // New content for a file; it replaces what was waiting, so many saves between passes cost one write.
  // A delay makes the file wait that long after its latest save (at most maxDelay after the first waiting one).
  void Mark(int type, std::string path, std::string json, Clock::duration delay = {}, Clock::duration maxDelay = {});
  // What Pass returns when it wrote the waiting set.
  static constexpr int kSet = kFiles;
  // One pass: writes the waiting set when there is one and it is due, else the first waiting file that is
  // due; kSet or the file's type, or -1 when nothing was due.
  int Pass();
  // Writes every waiting file now, whatever its delay; false when one could not be written.
  bool FlushAll();
  // Writes this content now, superseding what was waiting for the file (and a waiting set holding it
  // goes with it, so that the file never gets ahead of the rest of its set).
  bool WriteNow(int type, const std::string& path, const std::string& json);
  // Files that must reach the disk together. They replace what was waiting for them; a save of one of
  // them while the set waits joins the set. The set is written before any single file.
  void MarkTogether(std::vector<File> files);
  // The same, written now on the calling thread; false when it failed (the set then stays waiting and is
  // tried again like a single file).
  bool WriteTogetherNow(std::vector<File> files);
  // Forgets what is waiting for a file (its content has been written some other way).
  void Discard(int type);
  bool IsWaiting(int type) const;

  // The thread: passes back to back while files are due, else sleeps idleMs (or until a delayed file is due).
  // A file saved again during its own write is next due idleMs later (a delayed file by its own rule).
  void Start(int32_t idleMs);
  void Stop();
  // Ends the writer for good: the thread stops (a write under way finishes first), what is waiting is
  // dropped, and every later save is dropped too. The developer's reset of all records, which writes
  // its defaults itself, uses it so that no pending or quit-time write comes after them.
  void Close();
  bool Closed() const;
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
  struct Set {
    bool waiting = false;
    bool writing = false;
    std::vector<File> files;  // one per type
    Clock::time_point retryAt{};
    int failures = 0;
    bool Holds(int type) const;
  };
  // Writes one slot's content (files_ held); settles the slot by the outcome.
  bool WriteSlot(int type, bool ignoreTimes, Clock::time_point now);
  // Puts files into the waiting set (mutex_ held): each replaces that type's waiting content.
  void JoinSetLocked(std::vector<File> files);
  // Writes the waiting set (files_ held); true when there was none.
  bool WriteSet(bool ignoreTimes, Clock::time_point now);
  void Loop(int32_t idleMs);

  WriteFn write_;
  WriteSetFn writeSet_;
  mutable std::mutex mutex_;  // guards slots_, set_, stop_ and wakes_
  std::mutex files_;          // held while a file is being written
  std::condition_variable wake_;
  std::array<Slot, kFiles> slots_;
  Set set_;
  bool stop_ = false;
  bool closed_ = false;
  uint64_t wakes_ = 0;  // raised by delayed marks: the sleeping writer recomputes its wake time
  int lastWritten_ = -1;  // the file of the last pass (-1 when it wrote nothing)
  // A file without a delay saved again while it was being written waits this long (the idle sleep of
  // the running thread) before its next write: constant saving costs one write per idle period, not
  // one write after another.
  Clock::duration rewriteGap_{};
  std::thread thread_;
};
