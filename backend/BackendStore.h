// The backend's records on one SQLite file: accounts and their linked identities (install, game-services,
// social), tickets, player data, read-only player data, statistics, title data, remote switches, push
// offers and their claims, push tokens, player events, and gift codes with their redemptions. Written
// ahead (WAL) and synced on every commit, so an answered change survives a killed server; every change is
// one transaction. The schema moves forward by numbered migrations run at open. The SQL stays portable (ON CONFLICT upserts, no SQLite-only
// functions) so that a shared database server can take the same statements later.
// One BackendStore serves every request thread: calls are serialised on its own lock.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

class BackendStore {
 public:
  struct Account {
    std::string id;
    int64_t createdAt = 0;  // Unix seconds
    bool banned = false;
    std::string banReason;  // both empty for a ban given without them
    std::string banUntil;
  };
  // A way of logging into an account: kind "install" (external id the install id, secretHash the hash
  // of its install secret), "gameservices" (the signed-in player's id, email), "social" (the user id).
  struct Identity {
    std::string kind;
    std::string externalId;
    std::string accountId;
    std::string secretHash;
    std::string email;
  };
  struct DataRecord {
    std::string value;
    int64_t updatedAt = 0;  // Unix seconds
  };
  struct Push {
    std::string offerId;
    std::string accountId;  // empty: every account may claim it once
    std::string type;       // empty: no "Type" in the message
    std::string duration;
    std::string rewards;
    std::string text;
    std::string title;
    int64_t createdAt = 0;
  };
  enum class LinkResult { Linked, LinkedElsewhere };
  enum class ClaimResult { Claimed, NotFound, AlreadyClaimed };

  BackendStore();
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // Opens (creating) the database file and runs the migrations it lacks. false with the reason in *error
  // for a file that cannot be opened, is no database, or holds a schema newer than this build knows.
  bool Open(const std::string& path, std::string* error);
  bool IsOpen() const { return db_ != nullptr; }
  int SchemaVersion();
  // The newest schema this build writes.
  static int LatestSchemaVersion();
  // "ok" for a sound file, else what SQLite found.
  std::string IntegrityCheck();

  // Accounts and identities.
  std::optional<Identity> FindIdentity(const std::string& kind, const std::string& externalId);
  std::optional<Identity> FindIdentityByEmail(const std::string& kind, const std::string& email);
  std::vector<Identity> Identities(const std::string& accountId);
  // A new account holding the identity, or the account that already holds it when another request made
  // it first (the identity is the key). Sets *created.
  std::string CreateAccountFor(const Identity& identity, int64_t now, bool* created);
  // Gives the identity to accountId. An identity of another account moves only with force.
  LinkResult Link(const std::string& accountId, const Identity& identity, bool force);
  // false when accountId holds no such identity.
  bool Unlink(const std::string& accountId, const std::string& kind, const std::string& externalId);
  std::optional<Account> FindAccount(const std::string& accountId);
  bool SetBan(const std::string& accountId, bool banned, const std::string& reason, const std::string& until);

  // Tickets by the hash of their text; expiry in Unix seconds.
  void AddTicket(const std::string& hash, const std::string& accountId, int64_t expiresAt);
  struct Ticket {
    std::string accountId;
    int64_t expiresAt = 0;
  };
  std::optional<Ticket> FindTicket(const std::string& hash);
  // Forgets tickets and used sign-in codes that ended before now.
  void DropExpired(int64_t now);
  // Records a one-time code by its hash; false when it was used before.
  bool UseCode(const std::string& hash, int64_t expiresAt);

  // Player data: all keys, and an update of several keys at once (all or none). With copiesKept above 0
  // the player data after the update are kept as a numbered copy, and only the newest copiesKept stay.
  std::map<std::string, DataRecord> PlayerData(const std::string& accountId);
  void UpdatePlayerData(const std::string& accountId, const std::map<std::string, std::string>& values, int64_t now,
                        int copiesKept = 0);
  // A kept copy of a player's data: its number (rising per player), when it was made, its values by key.
  struct DataCopy {
    int64_t seq = 0;
    int64_t savedAt = 0;  // Unix seconds
    std::map<std::string, std::string> values;
  };
  // The player's kept copies, oldest first.
  std::vector<DataCopy> PlayerDataCopies(const std::string& accountId);
  // Writes a kept copy back over the player data (itself a new copy); false when there is no such copy.
  bool RestorePlayerDataCopy(const std::string& accountId, int64_t seq, int64_t now, int copiesKept);
  // Read-only player data (written by the operators only). Reading marks what was handed out, so that a
  // removal after it takes only what the player has seen.
  std::map<std::string, DataRecord> ReadOnlyData(const std::string& accountId);
  void SetReadOnlyData(const std::string& accountId, const std::string& key, const std::string& value, int64_t now);
  // Removes the key unless the operators wrote it again after the player's last read; true when removed.
  bool RemoveReadOnlyDataSeen(const std::string& accountId, const std::string& key);

  std::vector<std::pair<std::string, int64_t>> Statistics(const std::string& accountId);
  void SetStatistic(const std::string& accountId, const std::string& name, int64_t value);

  std::map<std::string, std::string> TitleData();
  // Replaces the whole title data by documents (the operators' files are the truth).
  void ReplaceTitleData(const std::map<std::string, std::string>& documents);
  std::map<std::string, std::string> Switches();
  void ReplaceSwitches(const std::map<std::string, std::string>& values);

  void SetPushToken(const std::string& accountId, const std::string& token, int64_t now);
  std::optional<std::string> PushToken(const std::string& accountId);
  // false when a push of that offer id exists already.
  bool AddPush(const Push& push);
  // Pushes the account may still claim, oldest first.
  std::vector<Push> PendingPushes(const std::string& accountId);
  ClaimResult ClaimPush(const std::string& accountId, const std::string& offerId, Push* push);

  // A gift code: its upper-case text, its rewards (reward texts joined by ";"), how many accounts may
  // redeem it (0: any number), when it stops (Unix seconds; 0: never) and how often it was redeemed.
  struct GiftCode {
    std::string code;
    std::string rewards;
    int64_t useLimit = 0;
    int64_t expiresAt = 0;
    int64_t used = 0;
  };
  enum class RedeemResult { Redeemed, NotFound, Expired, Exhausted, AlreadyRedeemed };
  // Adds the code or replaces its rewards, limit and expiry; its redemptions stay.
  void PutGiftCode(const GiftCode& code);
  std::optional<GiftCode> FindGiftCode(const std::string& code);
  // Checks and records one redemption by the account in one transaction; *rewards gets the code's
  // rewards when redeemed.
  RedeemResult RedeemGiftCode(const std::string& accountId, const std::string& code, int64_t now, std::string* rewards);

  // A store transaction is accepted once: the first account to show its receipt keeps it.
  enum class ReceiptResult { Recorded, SameAccount, OtherAccount };
  ReceiptResult RecordReceipt(const std::string& accountId, const std::string& transactionId,
                              const std::string& productId, int64_t now);

  void LogEvent(const std::string& accountId, const std::string& name, const std::string& body, int64_t now);
  int64_t EventCount(const std::string& accountId, const std::string& name);

 private:
  class Statement;
  class Session;
  Statement& Prepare(const char* sql);
  // Resets the statements used since the last reset: a statement left on a row keeps a read snapshot
  // open, and a later write of this connection would then fail against another process's commit.
  void ResetActive();
  void Exec(const char* sql);
  // Runs body inside BEGIN IMMEDIATE ... COMMIT; a throw rolls back and goes on to the caller.
  template <typename Body>
  auto InTransaction(Body body) -> decltype(body());

  std::recursive_mutex mutex_;
  sqlite3* db_ = nullptr;
  // Prepared once per statement text and reused; the texts are literals, so their addresses key them.
  std::map<const char*, std::unique_ptr<Statement>> statements_;
  std::vector<Statement*> active_;
  int depth_ = 0;  // sessions open on this thread (the lock is recursive)
};

}  // namespace backend
