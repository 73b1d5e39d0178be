// The must-deliver queue: requests that must reach the game server in the end, kept per server user in
// "{id}-netcache.txt" of the save folder (enciphered like every save file: it holds store receipts). It
// is polled every 0.2 s of scaled time and sends its head, one entry at a time, outside battles and
// while online, through the request client (SaveLinks::SendCache). When it has drained, a log-in
// follows. Main thread only; the save writer gets the queue's text serialised on the main thread.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/save/LocalSaveBase.h"

class CProtocolBase;

// One queued request: its message type, the failed tries counted so far and the request itself.
class NetCacheOne {
 public:
  uint16_t sendcode = 0;
  int32_t trycount = 0;
  std::shared_ptr<CProtocolBase> data;
};

class NetCaches : public LocalSaveBase {
 public:
  // Tries past this many send an entry to the dead-letter file instead of the queue.
  static constexpr int32_t kMaxTries = 20;
  static constexpr float mCheckDelay = 0.1f;
  static constexpr float kPollSeconds = 0.2f;

  uint64_t serveruserid = 0;
  std::vector<NetCacheOne> mList;

  // The queue of the run, made on first use: the entries stored for server user 0 (queued before the
  // account had an id) first, then those of the save's server user; user 0's file is deleted and the
  // current user's file rewritten with all of them.
  static NetCaches* Make();
  // The queue of the run, nullptr before Make.
  static NetCaches* Live();
  // Drops the live queue; puts another in its place (tests).
  static void ResetForTest();
  static void SetLiveForTest(std::unique_ptr<NetCaches> queue);

  // "{id}-netcache.txt"; the dead-letter file "{id}-netcache-dead.txt".
  static std::string GetFileName(uint64_t serveruserid);
  static std::string GetDeadFileName(uint64_t serveruserid);
  static void DeleteFile(uint64_t serveruserid);
  // The readable entries of one user's file, try counts reset to 0. Entries of the codes the queue
  // cannot read back (anything but 7, 13 and 15) are skipped; unreadable requests are reported and
  // skipped; a missing, empty or broken file gives nothing.
  static std::vector<NetCacheOne> LoadEntries(uint64_t serveruserid);

  // The record's JSON text ("serveruserid", "mList", "ForceRefresh"), and a list read back from one.
  virtual std::string Serialize() const;
  static std::vector<NetCacheOne> ParseEntries(const std::string& json);

  // Starts the endless 0.2 s poll (once).
  void Init();
  // One poll; the timer calls it.
  void Poll();
  // Queues a request that failed. One past kMaxTries goes to the dead-letter file (reported). After a
  // change of server user the queue switches to the new user and the entry is kept in the file of the
  // user it was queued for.
  void Add(NetCacheOne data, bool reduce_count);
  bool IsEmpty() const { return mList.empty(); }
  void Remove(const NetCacheOne& data);
  void Copy(NetCaches& data) const { data.mList = mList; }

  // The poll's memory, not stored.
  float mTime = -1.1f;
  size_t mCount = 0;
  NetCacheOne mCurrent;
  bool bCurrentSendOver = true;
  bool bSendLogin = false;
  float mSendLoginStartTime = 0.0f;

 protected:
  void OnRefresh() override;

 private:
  // Switches to the save's current server user: the previous user's entries are written to its file
  // now, and the queue holds the new user's stored entries.
  void Clear();
  // The queue made before the account had an id takes it: the new user's stored entries follow its own.
  void AdoptUser(uint64_t id);
  // Writes the entries to that user's file now, past the save writer's queue of pending texts.
  static void WriteNow(uint64_t serveruserid, const std::vector<NetCacheOne>& list);
  static void DeadLetter(uint64_t serveruserid, const NetCacheOne& data);

  int32_t timer_ = 0;
};
