/*
 * Keeps accounts, identities, tickets, player data, pushes, gift codes and receipts in one SQLite
 * database. A query or update opens a Session, which takes the lock, gets cached statements from
 * Prepare and copies rows into plain values before returning. Writes run inside InTransaction,
 * which commits when its body returns and rolls back when it throws. Open must succeed before the
 * data methods are used, since it makes the connection they share and brings the tables up to
 * date. SQLite's failures leave as exceptions, except from Open, which returns false with a
 * message.
 */
#include "backend/BackendStore.h"

#include <sqlite3.h>

#include <cctype>
#include <stdexcept>
#include <type_traits>

#include "backend/Credentials.h"

namespace backend {
namespace {

// Each entry moves the schema from its index to the next version; entries are never edited once shipped,
// only appended, so every file on every machine walks the same steps.
const char* const kMigrations[] = {
    // 1: accounts, identities, tickets, data, title data, switches, pushes, events.
    R"SQL(
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  created_at BIGINT NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0,
  ban_reason TEXT NOT NULL DEFAULT '',
  ban_until TEXT NOT NULL DEFAULT '');
CREATE TABLE identities (
  kind TEXT NOT NULL,
  external_id TEXT NOT NULL,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  secret_hash TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (kind, external_id));
CREATE INDEX identities_by_account ON identities(account_id);
CREATE INDEX identities_by_email ON identities(kind, email);
CREATE TABLE tickets (
  hash TEXT PRIMARY KEY,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  expires_at BIGINT NOT NULL);
CREATE TABLE used_codes (
  hash TEXT PRIMARY KEY,
  expires_at BIGINT NOT NULL);
CREATE TABLE player_data (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_at BIGINT NOT NULL,
  PRIMARY KEY (account_id, data_key));
CREATE TABLE read_only_data (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  updated_at BIGINT NOT NULL,
  revision BIGINT NOT NULL,
  seen_revision BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (account_id, data_key));
CREATE TABLE statistics (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  value BIGINT NOT NULL,
  PRIMARY KEY (account_id, name));
CREATE TABLE title_data (
  data_key TEXT PRIMARY KEY,
  value TEXT NOT NULL);
CREATE TABLE switches (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL);
CREATE TABLE push_tokens (
  account_id TEXT PRIMARY KEY REFERENCES accounts(id),
  token TEXT NOT NULL,
  updated_at BIGINT NOT NULL);
CREATE TABLE pushes (
  offer_id TEXT PRIMARY KEY,
  account_id TEXT NOT NULL DEFAULT '',
  push_type TEXT NOT NULL DEFAULT '',
  duration TEXT NOT NULL,
  rewards TEXT NOT NULL,
  text_id TEXT NOT NULL,
  title_id TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE TABLE push_claims (
  offer_id TEXT NOT NULL REFERENCES pushes(offer_id),
  account_id TEXT NOT NULL REFERENCES accounts(id),
  PRIMARY KEY (offer_id, account_id));
CREATE TABLE player_events (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  name TEXT NOT NULL,
  body TEXT NOT NULL,
  at BIGINT NOT NULL);
)SQL",
    // 2: the last copies of each player's data, one row per key of a copy, so that an operator can put an
    // earlier one back.
    R"SQL(
CREATE TABLE player_data_copies (
  account_id TEXT NOT NULL REFERENCES accounts(id),
  copy_seq BIGINT NOT NULL,
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  saved_at BIGINT NOT NULL,
  PRIMARY KEY (account_id, copy_seq, data_key));
)SQL",
    // 3: gift codes, kept on the server only, and who redeemed which.
    R"SQL(
CREATE TABLE gift_codes (
  code TEXT PRIMARY KEY,
  rewards TEXT NOT NULL,
  use_limit BIGINT NOT NULL,
  expires_at BIGINT NOT NULL,
  used BIGINT NOT NULL DEFAULT 0);
CREATE TABLE gift_code_redemptions (
  code TEXT NOT NULL REFERENCES gift_codes(code),
  account_id TEXT NOT NULL REFERENCES accounts(id),
  redeemed_at BIGINT NOT NULL,
  PRIMARY KEY (code, account_id));
)SQL",
    // 4: the store transactions whose receipts were accepted, each once across all accounts.
    R"SQL(
CREATE TABLE store_receipts (
  transaction_id TEXT PRIMARY KEY,
  account_id TEXT NOT NULL REFERENCES accounts(id),
  product_id TEXT NOT NULL,
  recorded_at BIGINT NOT NULL);
)SQL",
};

// Local to this file, so callers can catch it only as a standard exception; BackendService::Handle
// turns it into an internal error answer.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

// A prepared statement, reset and cleared of its bindings each time it is handed out.
class BackendStore::Statement {
 public:
  // Compiles the first statement of the text only; scripts of several go through Exec. If
  // preparing fails, stmt_ is null and nothing is left to finalize.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
      throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  void Reset() {
    // The result is ignored because it repeats the failure of the last step, which Step has
    // already thrown. Bindings survive a reset, hence the separate clearing.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    next_ = 1;
  }
  // Fills the next ? from left to right, so calls must follow the order of the SQL.
  // SQLITE_TRANSIENT makes SQLite copy the text, which may therefore be a temporary.
  Statement& Bind(const std::string& text) {
    Check(sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(int64_t value) {
    Check(sqlite3_bind_int64(stmt_, next_++, value));
    return *this;
  }
  // true while a row is there.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(std::string("step: ") + sqlite3_errmsg(db_));
  }
  void Run() {
    while (Step()) {
    }
  }
  std::string Text(int column) {
    // Fetched before the length, because sqlite3_column_text may convert the value and change its
    // byte count. SQL NULL becomes an empty string.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }
  // Counts the rows of the connection's latest INSERT, UPDATE or DELETE, not of this statement in
  // particular, so read it right after Run and before another write.
  int Changes() { return sqlite3_changes(db_); }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw StoreError(std::string("bind: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int next_ = 1;
};

// One public call: holds the store's lock and leaves no statement running when it ends.
class BackendStore::Session {
 public:
  // The lock is held before depth_ changes. The mutex is recursive because methods call one
  // another: RestorePlayerDataCopy holds a Session while PlayerDataCopies opens a second, making
  // depth_ 2.
  explicit Session(BackendStore& store) : store_(store), lock_(store.mutex_) { ++store_.depth_; }
  ~Session() {
    // Waits for the outermost Session, so that the end of an inner one does not reset statements
    // its caller still reads. lock_ is released after this body.
    if (--store_.depth_ == 0) store_.ResetActive();
  }

 private:
  BackendStore& store_;
  std::lock_guard<std::recursive_mutex> lock_;
};

BackendStore::BackendStore() = default;

// A SELECT left on a row keeps its read open, so statements are ended here rather than at their
// next use. One prepared twice is listed twice, and a second reset does no harm.
void BackendStore::ResetActive() {
  for (Statement* statement : active_) statement->Reset();
  active_.clear();
}

BackendStore::~BackendStore() {
  // Order matters: active_ points into statements_, and sqlite3_close refuses a connection that
  // still has unfinalized statements.
  active_.clear();
  statements_.clear();
  if (db_) sqlite3_close(db_);
}

int BackendStore::LatestSchemaVersion() { return static_cast<int>(std::size(kMigrations)); }

// Compiles a SQL text at its first use and hands out the cached statement afterwards. Preparing it
// again drops the row an earlier reference was on, so two reads through one statement cannot run
// side by side.
BackendStore::Statement& BackendStore::Prepare(const char* sql) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) found = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
  found->second->Reset();
  active_.push_back(found->second.get());
  return *found->second;
}

void BackendStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreError(text);
  }
}

// A plain return from the body commits, even when it reports a refusal; an exception rolls back.
// Calls cannot be nested, since SQLite refuses a BEGIN inside a transaction. The caller's active
// statements are reset too, so rows needed afterwards must be copied first.
template <typename Body>
auto BackendStore::InTransaction(Body body) -> decltype(body()) {
  // IMMEDIATE takes the write lock at once, so no other connection can change what the body reads
  // before it writes. Outside the try, because a failed BEGIN leaves nothing to roll back.
  Exec("BEGIN IMMEDIATE");
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      ResetActive();
      Exec("COMMIT");
    } else {
      // The result must own its data, as the statements it came from are reset next. Resetting
      // before COMMIT keeps an unfinished SELECT from holding its read open beyond it.
      auto result = body();
      ResetActive();
      Exec("COMMIT");
      return result;
    }
  } catch (...) {
    ResetActive();
    // Not through Exec: SQLite may already have rolled back by itself, and that second failure
    // must not replace the exception being rethrown.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Opens or creates the file, sets up the connection and runs the outstanding migrations. On
// failure *error is filled and the store is left closed, with db_ null.
bool BackendStore::Open(const std::string& path, std::string* error) {
  Session session(*this);
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    *error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    // WAL with a sync on every commit: a commit that returned is on the disk before the answer goes out.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    // A setting of the connection, not of the file, and without effect inside a transaction, so it
    // is made at each opening before the migrations.
    Exec("PRAGMA foreign_keys=ON");
    Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    int version = SchemaVersion();
    if (version > LatestSchemaVersion())
      throw StoreError("the database has schema version " + std::to_string(version) + ", newer than this server's " +
                       std::to_string(LatestSchemaVersion()));
    // The version is also the index of the next script: a file at 2 runs kMigrations[2] and
    // records 3, then runs kMigrations[3] and records 4. A new file starts at 0.
    for (int next = version; next < LatestSchemaVersion(); ++next) {
      // Script and version number commit together, so after a failure the next Open resumes from
      // the last completed step.
      InTransaction([&] {
        Exec(kMigrations[next]);
        Exec("DELETE FROM schema_version");
        Prepare("INSERT INTO schema_version (version) VALUES (?)").Bind(int64_t{next + 1}).Run();
      });
    }
  } catch (const std::exception& e) {
    *error = path + ": " + e.what();
    // Cleared before the connection closes, and active_ too, because this call's Session still
    // runs ResetActive on its way out and would otherwise touch freed statements.
    active_.clear();
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

int BackendStore::SchemaVersion() {
  Session session(*this);
  auto& s = Prepare("SELECT version FROM schema_version");
  return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::string BackendStore::IntegrityCheck() {
  Session session(*this);
  auto& s = Prepare("PRAGMA integrity_check");
  std::string result;
  while (s.Step()) result += (result.empty() ? "" : "; ") + s.Text(0);
  return result;
}

std::optional<BackendStore::Identity> BackendStore::FindIdentity(const std::string& kind,
                                                                 const std::string& externalId) {
  Session session(*this);
  auto& s = Prepare(
      "SELECT kind, external_id, account_id, secret_hash, email FROM identities WHERE kind = ? AND external_id = ?");
  s.Bind(kind).Bind(externalId);
  if (!s.Step()) return std::nullopt;
  return Identity{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)};
}

// Identities of one kind may share an e-mail, as its index is not unique. The ordering makes the
// choice repeatable: the lowest external id wins.
std::optional<BackendStore::Identity> BackendStore::FindIdentityByEmail(const std::string& kind,
                                                                        const std::string& email) {
  Session session(*this);
  auto& s = Prepare(
      "SELECT kind, external_id, account_id, secret_hash, email FROM identities WHERE kind = ? AND email = ? "
      "ORDER BY external_id");
  s.Bind(kind).Bind(email);
  if (!s.Step()) return std::nullopt;
  return Identity{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)};
}

std::vector<BackendStore::Identity> BackendStore::Identities(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare(
      "SELECT kind, external_id, account_id, secret_hash, email FROM identities WHERE account_id = ? "
      "ORDER BY kind, external_id");
  s.Bind(accountId);
  std::vector<Identity> out;
  while (s.Step()) out.push_back({s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4)});
  return out;
}

// Returns the account holding the identity, or creates one. A known identity stays as stored, with
// its old secret hash and e-mail. Search and inserts share a transaction, so two first log-ins
// with one identity end with one account. Read *created only after a normal return, as it is set
// before the commit.
std::string BackendStore::CreateAccountFor(const Identity& identity, int64_t now, bool* created) {
  Session session(*this);
  return InTransaction([&] {
    auto& find = Prepare("SELECT account_id FROM identities WHERE kind = ? AND external_id = ?");
    find.Bind(identity.kind).Bind(identity.externalId);
    if (find.Step()) {
      *created = false;
      return find.Text(0);
    }
    std::string id;
    for (;;) {
      id = Credentials::RandomHex(8);
      for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      auto& taken = Prepare("SELECT 1 FROM accounts WHERE id = ?");
      taken.Bind(id);
      if (!taken.Step()) break;
    }
    // The account goes in first, because the foreign key of the identity row is checked when that
    // row is inserted.
    Prepare("INSERT INTO accounts (id, created_at) VALUES (?, ?)").Bind(id).Bind(now).Run();
    Prepare("INSERT INTO identities (kind, external_id, account_id, secret_hash, email) VALUES (?, ?, ?, ?, ?)")
        .Bind(identity.kind)
        .Bind(identity.externalId)
        .Bind(id)
        .Bind(identity.secretHash)
        .Bind(identity.email)
        .Run();
    *created = true;
    return id;
  });
}

// Refuses when another account holds the identity and force is false. With force the identity
// moves, and the former account stays, possibly without identities.
BackendStore::LinkResult BackendStore::Link(const std::string& accountId, const Identity& identity, bool force) {
  Session session(*this);
  return InTransaction([&] {
    auto& find = Prepare("SELECT account_id FROM identities WHERE kind = ? AND external_id = ?");
    find.Bind(identity.kind).Bind(identity.externalId);
    if (find.Step() && find.Text(0) != accountId && !force) return LinkResult::LinkedElsewhere;
    // Covers three cases: a new identity is inserted, one already on this account gets its secret
    // hash and e-mail refreshed, and a forced one changes its account as well.
    Prepare(
        "INSERT INTO identities (kind, external_id, account_id, secret_hash, email) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (kind, external_id) DO UPDATE SET account_id = excluded.account_id, "
        "secret_hash = excluded.secret_hash, email = excluded.email")
        .Bind(identity.kind)
        .Bind(identity.externalId)
        .Bind(accountId)
        .Bind(identity.secretHash)
        .Bind(identity.email)
        .Run();
    return LinkResult::Linked;
  });
}

bool BackendStore::Unlink(const std::string& accountId, const std::string& kind, const std::string& externalId) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare("DELETE FROM identities WHERE account_id = ? AND kind = ? AND external_id = ?");
    s.Bind(accountId).Bind(kind).Bind(externalId).Run();
    return s.Changes() > 0;
  });
}

std::optional<BackendStore::Account> BackendStore::FindAccount(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare("SELECT id, created_at, banned, ban_reason, ban_until FROM accounts WHERE id = ?");
  s.Bind(accountId);
  if (!s.Step()) return std::nullopt;
  return Account{s.Text(0), s.Int(1), s.Int(2) != 0, s.Text(3), s.Text(4)};
}

// Returns false for an unknown account. SQLite counts matched rows even if their values stay the
// same, so a repeated ban returns true. Lifting a ban does not bring deleted tickets back.
bool BackendStore::SetBan(const std::string& accountId, bool banned, const std::string& reason,
                          const std::string& until) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare("UPDATE accounts SET banned = ?, ban_reason = ?, ban_until = ? WHERE id = ?");
    s.Bind(int64_t{banned ? 1 : 0}).Bind(reason).Bind(until).Bind(accountId).Run();
    if (s.Changes() == 0) return false;
    // A banned player's open tickets end with the ban.
    if (banned) Prepare("DELETE FROM tickets WHERE account_id = ?").Bind(accountId).Run();
    return true;
  });
}

// The hash must be made as Handle makes it, with Sha256Hex, or FindTicket will not match. A
// repeated hash or an unknown account breaks a constraint and throws.
void BackendStore::AddTicket(const std::string& hash, const std::string& accountId, int64_t expiresAt) {
  Session session(*this);
  InTransaction([&] {
    Prepare("INSERT INTO tickets (hash, account_id, expires_at) VALUES (?, ?, ?)")
        .Bind(hash)
        .Bind(accountId)
        .Bind(expiresAt)
        .Run();
  });
}

// Returns expired tickets too, until DropExpired removes them; that lets Handle tell an expired
// ticket from an unknown one.
std::optional<BackendStore::Ticket> BackendStore::FindTicket(const std::string& hash) {
  Session session(*this);
  auto& s = Prepare("SELECT account_id, expires_at FROM tickets WHERE hash = ?");
  s.Bind(hash);
  if (!s.Step()) return std::nullopt;
  return Ticket{s.Text(0), s.Int(1)};
}

void BackendStore::DropExpired(int64_t now) {
  Session session(*this);
  InTransaction([&] {
    Prepare("DELETE FROM tickets WHERE expires_at <= ?").Bind(now).Run();
    Prepare("DELETE FROM used_codes WHERE expires_at <= ?").Bind(now).Run();
  });
}

// Returns true for the first use only: the insert is test and mark in one. Once DropExpired
// removes the row the hash counts as new again, so expiresAt must not come before the code's own
// end.
bool BackendStore::UseCode(const std::string& hash, int64_t expiresAt) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare("INSERT INTO used_codes (hash, expires_at) VALUES (?, ?) ON CONFLICT (hash) DO NOTHING");
    s.Bind(hash).Bind(expiresAt).Run();
    return s.Changes() > 0;
  });
}

std::map<std::string, BackendStore::DataRecord> BackendStore::PlayerData(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare("SELECT data_key, value, updated_at FROM player_data WHERE account_id = ?");
  s.Bind(accountId);
  std::map<std::string, DataRecord> out;
  while (s.Step()) out[s.Text(0)] = {s.Text(1), s.Int(2)};
  return out;
}

// Writes the given keys, leaves the others alone, then saves a numbered copy of the result and
// trims old ones. One transaction covers it, so no copy shows half an update.
void BackendStore::UpdatePlayerData(const std::string& accountId, const std::map<std::string, std::string>& values,
                                    int64_t now, int copiesKept) {
  Session session(*this);
  InTransaction([&] {
    for (const auto& [key, value] : values) {
      Prepare(
          "INSERT INTO player_data (account_id, data_key, value, updated_at) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (account_id, data_key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at")
          .Bind(accountId)
          .Bind(key)
          .Bind(value)
          .Bind(now)
          .Run();
    }
    // Leaves just the lambda, so the values written above are still committed.
    if (copiesKept <= 0) return;
    // The copy is the whole player data after the update: what the player would get back.
    auto& last = Prepare("SELECT COALESCE(MAX(copy_seq), 0) FROM player_data_copies WHERE account_id = ?");
    last.Bind(accountId);
    // An account without copies starts at 1. The newest copy survives the trimming below, so the
    // numbers keep rising.
    const int64_t seq = (last.Step() ? last.Int(0) : 0) + 1;
    last.Reset();
    Prepare(
        "INSERT INTO player_data_copies (account_id, copy_seq, data_key, value, saved_at) "
        "SELECT account_id, ?, data_key, value, ? FROM player_data WHERE account_id = ?")
        .Bind(seq)
        .Bind(now)
        .Bind(accountId)
        .Run();
    // With copiesKept 3 and a new copy 6 the bound is 3, so copies 4, 5 and 6 remain. For copy 1
    // the bound is -2 and nothing is deleted.
    Prepare("DELETE FROM player_data_copies WHERE account_id = ? AND copy_seq <= ?")
        .Bind(accountId)
        .Bind(seq - copiesKept)
        .Run();
  });
}

std::vector<BackendStore::DataCopy> BackendStore::PlayerDataCopies(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare(
      "SELECT copy_seq, saved_at, data_key, value FROM player_data_copies WHERE account_id = ? "
      "ORDER BY copy_seq, data_key");
  s.Bind(accountId);
  std::vector<DataCopy> out;
  while (s.Step()) {
    // Comparing with the last copy is enough because rows come sorted by copy_seq: (4, a), (4, b),
    // (5, a) give copy 4 with two keys and copy 5 with one.
    if (out.empty() || out.back().seq != s.Int(0)) out.push_back({s.Int(0), s.Int(1), {}});
    out.back().values[s.Text(2)] = s.Text(3);
  }
  return out;
}

// The restore goes through UpdatePlayerData and so becomes a new copy itself. With copies 4, 5, 6
// and copiesKept 3, restoring 4 adds 7 and trims 4, whose values live on in 7. The Session keeps
// other threads out between the read and the write.
bool BackendStore::RestorePlayerDataCopy(const std::string& accountId, int64_t seq, int64_t now, int copiesKept) {
  Session session(*this);
  std::optional<DataCopy> chosen;
  for (auto& copy : PlayerDataCopies(accountId))
    if (copy.seq == seq) chosen = std::move(copy);
  if (!chosen) return false;
  // Keys the copy lacks are left as they are: the cloud save's sections are only ever replaced.
  UpdatePlayerData(accountId, chosen->values, now, copiesKept);
  return true;
}

// Reading has a side effect: it marks the current revision of the account's entries as seen. Both
// steps share a transaction, so a write from another connection cannot be marked without having
// been returned.
std::map<std::string, BackendStore::DataRecord> BackendStore::ReadOnlyData(const std::string& accountId) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare("SELECT data_key, value, updated_at FROM read_only_data WHERE account_id = ?");
    s.Bind(accountId);
    std::map<std::string, DataRecord> out;
    while (s.Step()) out[s.Text(0)] = {s.Text(1), s.Int(2)};
    Prepare("UPDATE read_only_data SET seen_revision = revision WHERE account_id = ?").Bind(accountId).Run();
    return out;
  });
}

// A new entry has revision 1 and seen_revision 0. Each later write adds 1 and leaves seen_revision
// alone, so the entry counts as unseen until the next ReadOnlyData.
void BackendStore::SetReadOnlyData(const std::string& accountId, const std::string& key, const std::string& value,
                                   int64_t now) {
  Session session(*this);
  InTransaction([&] {
    Prepare(
        "INSERT INTO read_only_data (account_id, data_key, value, updated_at, revision) VALUES (?, ?, ?, ?, 1) "
        "ON CONFLICT (account_id, data_key) DO UPDATE SET value = excluded.value, updated_at = excluded.updated_at, "
        "revision = read_only_data.revision + 1")
        .Bind(accountId)
        .Bind(key)
        .Bind(value)
        .Bind(now)
        .Run();
  });
}

// Deletes an entry only if its latest revision has been read. Read at revision 1 and then written
// again, it has revision 2 against seen_revision 1 and stays; the answer is false, as for a
// missing entry.
bool BackendStore::RemoveReadOnlyDataSeen(const std::string& accountId, const std::string& key) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare("DELETE FROM read_only_data WHERE account_id = ? AND data_key = ? AND revision = seen_revision");
    s.Bind(accountId).Bind(key).Run();
    return s.Changes() > 0;
  });
}

std::vector<std::pair<std::string, int64_t>> BackendStore::Statistics(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare("SELECT name, value FROM statistics WHERE account_id = ? ORDER BY name");
  s.Bind(accountId);
  std::vector<std::pair<std::string, int64_t>> out;
  while (s.Step()) out.emplace_back(s.Text(0), s.Int(1));
  return out;
}

void BackendStore::SetStatistic(const std::string& accountId, const std::string& name, int64_t value) {
  Session session(*this);
  InTransaction([&] {
    Prepare(
        "INSERT INTO statistics (account_id, name, value) VALUES (?, ?, ?) "
        "ON CONFLICT (account_id, name) DO UPDATE SET value = excluded.value")
        .Bind(accountId)
        .Bind(name)
        .Bind(value)
        .Run();
  });
}

std::map<std::string, std::string> BackendStore::TitleData() {
  Session session(*this);
  auto& s = Prepare("SELECT data_key, value FROM title_data");
  std::map<std::string, std::string> out;
  while (s.Step()) out[s.Text(0)] = s.Text(1);
  return out;
}

// Swaps the whole set: keys absent from documents disappear, and an empty map empties the table.
// If an insert fails, the rollback brings the old set back.
void BackendStore::ReplaceTitleData(const std::map<std::string, std::string>& documents) {
  Session session(*this);
  InTransaction([&] {
    Prepare("DELETE FROM title_data").Run();
    for (const auto& [key, value] : documents)
      Prepare("INSERT INTO title_data (data_key, value) VALUES (?, ?)").Bind(key).Bind(value).Run();
  });
}

std::map<std::string, std::string> BackendStore::Switches() {
  Session session(*this);
  auto& s = Prepare("SELECT name, value FROM switches");
  std::map<std::string, std::string> out;
  while (s.Step()) out[s.Text(0)] = s.Text(1);
  return out;
}

void BackendStore::ReplaceSwitches(const std::map<std::string, std::string>& values) {
  Session session(*this);
  InTransaction([&] {
    Prepare("DELETE FROM switches").Run();
    for (const auto& [name, value] : values)
      Prepare("INSERT INTO switches (name, value) VALUES (?, ?)").Bind(name).Bind(value).Run();
  });
}

void BackendStore::SetPushToken(const std::string& accountId, const std::string& token, int64_t now) {
  Session session(*this);
  InTransaction([&] {
    Prepare(
        "INSERT INTO push_tokens (account_id, token, updated_at) VALUES (?, ?, ?) "
        "ON CONFLICT (account_id) DO UPDATE SET token = excluded.token, updated_at = excluded.updated_at")
        .Bind(accountId)
        .Bind(token)
        .Bind(now)
        .Run();
  });
}

std::optional<std::string> BackendStore::PushToken(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare("SELECT token FROM push_tokens WHERE account_id = ?");
  s.Bind(accountId);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

// Returns false when the offer id is taken; the stored push stays as it was, so a repeated call
// makes no second offer.
bool BackendStore::AddPush(const Push& push) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare(
        "INSERT INTO pushes (offer_id, account_id, push_type, duration, rewards, text_id, title_id, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (offer_id) DO NOTHING");
    s.Bind(push.offerId)
        .Bind(push.accountId)
        .Bind(push.type)
        .Bind(push.duration)
        .Bind(push.rewards)
        .Bind(push.text)
        .Bind(push.title)
        .Bind(push.createdAt)
        .Run();
    return s.Changes() > 0;
  });
}

// Claims are kept per account, so one player's claim does not hide a push stored without an
// account from the others. The duration is handed back as stored and leaves no push out.
std::vector<BackendStore::Push> BackendStore::PendingPushes(const std::string& accountId) {
  Session session(*this);
  auto& s = Prepare(
      "SELECT offer_id, account_id, push_type, duration, rewards, text_id, title_id, created_at FROM pushes p "
      "WHERE (p.account_id = '' OR p.account_id = ?) AND NOT EXISTS "
      "(SELECT 1 FROM push_claims c WHERE c.offer_id = p.offer_id AND c.account_id = ?) "
      "ORDER BY created_at, offer_id");
  s.Bind(accountId).Bind(accountId);
  std::vector<Push> out;
  while (s.Step())
    out.push_back({s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), s.Text(6), s.Int(7)});
  return out;
}

// A push for another account answers NotFound, as an unknown id does, and leaves *push untouched.
// AlreadyClaimed still fills *push, so callers must go by the result, not by the filled push.
BackendStore::ClaimResult BackendStore::ClaimPush(const std::string& accountId, const std::string& offerId,
                                                  Push* push) {
  Session session(*this);
  return InTransaction([&] {
    auto& s = Prepare(
        "SELECT offer_id, account_id, push_type, duration, rewards, text_id, title_id, created_at FROM pushes "
        "WHERE offer_id = ? AND (account_id = '' OR account_id = ?)");
    s.Bind(offerId).Bind(accountId);
    if (!s.Step()) return ClaimResult::NotFound;
    *push = {s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), s.Text(6), s.Int(7)};
    auto& claim = Prepare(
        "INSERT INTO push_claims (offer_id, account_id) VALUES (?, ?) ON CONFLICT (offer_id, account_id) DO NOTHING");
    claim.Bind(offerId).Bind(accountId).Run();
    return claim.Changes() > 0 ? ClaimResult::Claimed : ClaimResult::AlreadyClaimed;
  });
}

// The table has no key, so equal events are kept as separate rows and EventCount counts each of
// them.
void BackendStore::LogEvent(const std::string& accountId, const std::string& name, const std::string& body,
                            int64_t now) {
  Session session(*this);
  InTransaction([&] {
    Prepare("INSERT INTO player_events (account_id, name, body, at) VALUES (?, ?, ?, ?)")
        .Bind(accountId)
        .Bind(name)
        .Bind(body)
        .Bind(now)
        .Run();
  });
}

int64_t BackendStore::EventCount(const std::string& accountId, const std::string& name) {
  Session session(*this);
  auto& s = Prepare("SELECT COUNT(*) FROM player_events WHERE account_id = ? AND name = ?");
  s.Bind(accountId).Bind(name);
  return s.Step() ? s.Int(0) : 0;
}

// Adds a code or changes its terms. The used count is not updated, so earlier redemptions still
// count: a code used 100 times whose limit rises from 100 to 150 has 50 left.
void BackendStore::PutGiftCode(const GiftCode& code) {
  Session session(*this);
  InTransaction([&] {
    Prepare(
        "INSERT INTO gift_codes (code, rewards, use_limit, expires_at) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (code) DO UPDATE SET rewards = excluded.rewards, use_limit = excluded.use_limit, "
        "expires_at = excluded.expires_at")
        .Bind(code.code)
        .Bind(code.rewards)
        .Bind(code.useLimit)
        .Bind(code.expiresAt)
        .Run();
  });
}

std::optional<BackendStore::GiftCode> BackendStore::FindGiftCode(const std::string& code) {
  Session session(*this);
  auto& s = Prepare("SELECT code, rewards, use_limit, expires_at, used FROM gift_codes WHERE code = ?");
  s.Bind(code);
  if (!s.Step()) return std::nullopt;
  return GiftCode{s.Text(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4)};
}

// The order of the checks decides the answer: a player who has redeemed the code gets
// AlreadyRedeemed even after it has expired or run out. *rewards is written for Redeemed alone.
BackendStore::RedeemResult BackendStore::RedeemGiftCode(const std::string& accountId, const std::string& code,
                                                        int64_t now, std::string* rewards) {
  Session session(*this);
  // One transaction: two redemptions racing for the last use, or two devices of one account, cannot
  // both pass the checks.
  return InTransaction([&] {
    auto& s = Prepare("SELECT rewards, use_limit, expires_at, used FROM gift_codes WHERE code = ?");
    s.Bind(code);
    if (!s.Step()) return RedeemResult::NotFound;
    const std::string found = s.Text(0);
    const int64_t limit = s.Int(1), expiresAt = s.Int(2), used = s.Int(3);
    auto& mine = Prepare("SELECT 1 FROM gift_code_redemptions WHERE code = ? AND account_id = ?");
    mine.Bind(code).Bind(accountId);
    if (mine.Step()) return RedeemResult::AlreadyRedeemed;
    // An expiry or limit of 0 or less means none. At now equal to expiresAt the code is over; with
    // limit 2 it passes at used 0 and 1 and is refused at 2.
    if (expiresAt > 0 && now >= expiresAt) return RedeemResult::Expired;
    if (limit > 0 && used >= limit) return RedeemResult::Exhausted;
    Prepare("INSERT INTO gift_code_redemptions (code, account_id, redeemed_at) VALUES (?, ?, ?)")
        .Bind(code)
        .Bind(accountId)
        .Bind(now)
        .Run();
    Prepare("UPDATE gift_codes SET used = used + 1 WHERE code = ?").Bind(code).Run();
    *rewards = found;
    return RedeemResult::Redeemed;
  });
}

// Tells a repeat by the same account from one by another, so a caller can treat a retry
// differently. The first account keeps the transaction, and a repeat leaves the stored product and
// time unchanged.
BackendStore::ReceiptResult BackendStore::RecordReceipt(const std::string& accountId, const std::string& transactionId,
                                                        const std::string& productId, int64_t now) {
  Session session(*this);
  // One transaction: the same receipt shown by two accounts at once is recorded for one of them only.
  return InTransaction([&] {
    auto& s = Prepare("SELECT account_id FROM store_receipts WHERE transaction_id = ?");
    s.Bind(transactionId);
    if (s.Step()) return s.Text(0) == accountId ? ReceiptResult::SameAccount : ReceiptResult::OtherAccount;
    Prepare("INSERT INTO store_receipts (transaction_id, account_id, product_id, recorded_at) VALUES (?, ?, ?, ?)")
        .Bind(transactionId)
        .Bind(accountId)
        .Bind(productId)
        .Bind(now)
        .Run();
    return ReceiptResult::Recorded;
  });
}

}  // namespace backend
