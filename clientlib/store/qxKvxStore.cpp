/*
 * Keeps the local trading system's nodes, user rights and scopes, products and limits in an SQLite
 * file. CreateEmpty makes a new owner-only file and writes the schema and its version row in one
 * transaction. Open accepts an existing file only if it holds exactly that schema version, then
 * turns on WAL, full syncs and foreign keys. Most queries take a statement from the connection's
 * cache through _Prepared and wrap it in a Statement, whose destructor resets it so no read lock
 * or binding outlives the call. Close finalises every cached statement before closing the
 * connection.
 */
#include "qxKvxStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// Version 1 of the schema. Wrappers are stored as their raw numbers, decimals
// as mantissa, places and status, enumerations as their values.
const char* const kSchema = R"SQL(
CREATE TABLE schema_version (version INTEGER NOT NULL);
CREATE TABLE account_nodes (
  id INTEGER PRIMARY KEY CHECK (id > 0 AND id < 4294967294),
  parent_id INTEGER REFERENCES account_nodes(id),
  name TEXT NOT NULL,
  node_type INTEGER NOT NULL,
  state INTEGER NOT NULL);
CREATE TABLE user_nodes (
  id INTEGER PRIMARY KEY CHECK (id > 0 AND id < 4294967294),
  parent_id INTEGER REFERENCES user_nodes(id),
  name TEXT NOT NULL UNIQUE,
  node_type INTEGER NOT NULL,
  state INTEGER NOT NULL,
  super_user INTEGER NOT NULL DEFAULT 0,
  password_hash TEXT);
CREATE TABLE user_rights (
  user_id INTEGER NOT NULL REFERENCES user_nodes(id),
  function_code INTEGER NOT NULL,
  PRIMARY KEY (user_id, function_code));
CREATE TABLE user_account_scope (
  user_id INTEGER NOT NULL REFERENCES user_nodes(id),
  account_id INTEGER NOT NULL REFERENCES account_nodes(id),
  PRIMARY KEY (user_id, account_id));
CREATE TABLE user_user_scope (
  user_id INTEGER NOT NULL REFERENCES user_nodes(id),
  scope_user_id INTEGER NOT NULL REFERENCES user_nodes(id),
  PRIMARY KEY (user_id, scope_user_id));
CREATE TABLE products (
  product_id TEXT PRIMARY KEY,
  product_type INTEGER NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '');
CREATE INDEX products_by_name ON products (product_type, name, product_id, description);
CREATE TABLE limits (
  kind INTEGER NOT NULL,
  owner_id INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  limit_type INTEGER NOT NULL,
  max_long INTEGER NOT NULL, max_short INTEGER NOT NULL,
  wildcard_aggregation INTEGER NOT NULL, action INTEGER NOT NULL, currency INTEGER NOT NULL,
  day_mantissa INTEGER NOT NULL, day_places INTEGER NOT NULL, day_status INTEGER NOT NULL,
  pct_mantissa INTEGER NOT NULL, pct_places INTEGER NOT NULL, pct_status INTEGER NOT NULL,
  total_mantissa INTEGER NOT NULL, total_places INTEGER NOT NULL, total_status INTEGER NOT NULL,
  max_spreads INTEGER NOT NULL, max_outrights INTEGER NOT NULL, order_clip INTEGER NOT NULL,
  PRIMARY KEY (kind, owner_id, product_id));
)SQL";

// The column order here fixes both the bind order in WriteLimits and the column indexes 0 to 20
// that GetLimits reads; a change must be made in all three places.
const char* const kLimitColumns =
    "kind, owner_id, product_id, limit_type, max_long, max_short, wildcard_aggregation, action, currency, "
    "day_mantissa, day_places, day_status, pct_mantissa, pct_places, pct_status, "
    "total_mantissa, total_places, total_status, max_spreads, max_outrights, order_clip";

// One prepared statement: either its own, finalised when it goes, or one the
// store keeps for the session, reset and unbound when it goes so that it holds
// no read lock and no bound value between calls.
class Statement {
 public:
  // A failed prepare or a null db leaves _stmt null; every Bind then does nothing and Step returns
  // SQLITE_ERROR, so callers need to check only the Step result.
  Statement(sqlite3* db, const char* sql) : _owned(true) {
    if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) _stmt = nullptr;
  }
  // Wraps a cached statement from _Prepared, which may be null when preparing failed.
  explicit Statement(sqlite3_stmt* kept) : _stmt(kept), _owned(false) {}
  ~Statement() {
    if (_owned) {
      sqlite3_finalize(_stmt);
    } else if (_stmt != nullptr) {
      sqlite3_reset(_stmt);
      sqlite3_clear_bindings(_stmt);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return _stmt != nullptr; }
  // SQLite numbers parameters from 1, and the pre-increment puts the first Bind on ?1 and each
  // later one on the next, so the Bind calls must follow the order of the ? marks in the SQL.
  Statement& Bind(int64_t value) {
    if (_stmt != nullptr) sqlite3_bind_int64(_stmt, ++_index, value);
    return *this;
  }
  Statement& Bind(const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string may change or die after
    // binding; FindUser relies on this.
    if (_stmt != nullptr) sqlite3_bind_text(_stmt, ++_index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& BindNull() {
    if (_stmt != nullptr) sqlite3_bind_null(_stmt, ++_index);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return _stmt != nullptr ? sqlite3_step(_stmt) : SQLITE_ERROR; }
  // Column reads are meaningful only after Step has returned SQLITE_ROW.
  int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }
  // Keeps only the low 32 bits of the stored 64-bit integer.
  uint32_t U32(int column) const { return static_cast<uint32_t>(sqlite3_column_int64(_stmt, column)); }
  // The length comes from sqlite3_column_bytes, so embedded NUL bytes are kept; a NULL column
  // gives an empty string, so callers that must tell NULL from empty ask IsNullColumn first.
  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_stmt, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         static_cast<size_t>(sqlite3_column_bytes(_stmt, column)))
                           : std::string();
  }
  bool IsNullColumn(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

 private:
  sqlite3_stmt* _stmt = nullptr;
  bool _owned;
  int _index = 0;
};

// Takes three consecutive parameters, mantissa, places and status, matching for example
// day_mantissa, day_places and day_status.
void _BindDecimal(Statement& stmt, const qxKvxStoredDecimal& value) {
  stmt.Bind(value.mantissa).Bind(static_cast<int64_t>(value.places)).Bind(static_cast<int64_t>(value.status));
}

// Whether text is a field of one of the records.
bool _HeldBy(const std::string& text, const std::vector<qxKvxProductRecord>& records) {
  // std::less gives a total order even on pointers into unrelated objects, where a plain < would
  // be unspecified. For three records, the address of records[1].name lies in [data, data + 3) and
  // counts as held; with no records the range is empty and nothing is held.
  const std::less<const void*> before;
  const void* at = &text;
  return !before(at, records.data()) && before(at, records.data() + records.size());
}

// Reads the three columns starting at column: 9 gives the day mantissa, places and status from 9,
// 10 and 11.
qxKvxStoredDecimal _ReadDecimal(const Statement& stmt, int column) {
  qxKvxStoredDecimal value;
  value.mantissa = stmt.Int(column);
  value.places = stmt.U32(column + 1);
  value.status = stmt.U32(column + 2);
  return value;
}

}  // namespace

qxKvxStore::~qxKvxStore() { Close(); }

// Bytes from 0x00 to 0x1F, tab and newline among them, and DEL count; bytes of 0x80 and up pass,
// so UTF-8 names are accepted.
bool qxKvxStore::HoldsControlCharacter(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
  }
  return false;
}

// Calling again with a copy of the path lets error be cleared without losing the path when both
// name the same string.
bool qxKvxStore::CreateEmpty(const std::string& path, std::string& error) {
  // The path is read throughout, the error text written first.
  if (&path == &error) return CreateEmpty(std::string(path), error);
  error.clear();
  // Refuses a "file:" URI and the in-memory name, so the database is a plain file at the given
  // path.
  if (path.empty() || path.rfind("file:", 0) == 0 || path == ":memory:") {
    error = "invalid database path";
    return false;
  }
  // O_EXCL: an existing file, or a link in its place, is never overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = std::string("cannot create '") + path + "': " + std::strerror(errno);
    return false;
  }
  // open's mode is reduced by the umask; fchmod sets owner read and write exactly.
  const bool modeSet = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  // The file just created is removed, so a failed create leaves nothing behind.
  if (!modeSet) {
    error = "cannot set the file mode";
    ::unlink(path.c_str());
    return false;
  }
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE this opens the file created above.
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  char* message = nullptr;
  // Schema and version row are committed together; on any failure the file is removed below in any
  // case.
  if (ok) ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, &message) == SQLITE_OK;
  if (ok) ok = sqlite3_exec(db, kSchema, nullptr, nullptr, &message) == SQLITE_OK;
  // The statement lives only in this block, so it is finalised before sqlite3_close, which would
  // otherwise refuse to close the connection.
  if (ok) {
    Statement stmt(db, "INSERT INTO schema_version (version) VALUES (?)");
    stmt.Bind(static_cast<int64_t>(SCHEMA_VERSION));
    ok = stmt.Step() == SQLITE_DONE;
  }
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) {
    // The exec message is preferred; the fallback text applies when open gave no handle at all.
    error = message != nullptr ? message : (db != nullptr ? sqlite3_errmsg(db) : "cannot open the new database");
  }
  sqlite3_free(message);
  sqlite3_close(db);
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// Closes any open connection first, so a store can be reopened; every failing return closes again,
// leaving _db null.
qxKvxStore::OpenResult qxKvxStore::Open(const std::string& path) {
  Close();
  if (path.empty() || path.rfind("file:", 0) == 0 || path == ":memory:") return OpenResult::INVALID_PATH;
  // Without SQLITE_OPEN_CREATE a missing file fails here.
  if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even on failure; it carries the message and must still
    // be closed.
    _lastError = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    Close();
    return OpenResult::CANNOT_OPEN;
  }
  // A lock held by another connection is waited for up to five seconds before a call fails with a
  // busy error.
  sqlite3_busy_timeout(_db, 5000);
  {
    // The first read shows whether the file is a database at all. The
    // statements end with this block, so no read is left open below.
    Statement tables(_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    tables.Bind(std::string("schema_version"));
    const int rc = tables.Step();
    if (rc != SQLITE_ROW) {
      _lastError = sqlite3_errmsg(_db);
      // A statement that cannot even be prepared also counts as not a database.
      const bool notADatabase = rc == SQLITE_NOTADB || !tables.Ok();
      Close();
      return notADatabase ? OpenResult::NOT_A_DATABASE : OpenResult::CANNOT_OPEN;
    }
    // A count other than 1 means there is no schema_version table.
    if (tables.Int(0) != 1) {
      // SQLite takes a file of no bytes for an empty database.
      Statement pages(_db, "PRAGMA page_count");
      // A zero-byte file has a page count of 0 and gives EMPTY_FILE; a real database without the
      // table gives FOREIGN_SCHEMA.
      const bool empty = pages.Step() == SQLITE_ROW && pages.Int(0) == 0;
      Close();
      return empty ? OpenResult::EMPTY_FILE : OpenResult::FOREIGN_SCHEMA;
    }
    Statement version(_db, "SELECT version FROM schema_version");
    // Exactly one row holding SCHEMA_VERSION is accepted: the second Step must be SQLITE_DONE, so
    // two rows give WRONG_VERSION as well.
    if (version.Step() != SQLITE_ROW || version.Int(0) != SCHEMA_VERSION || version.Step() != SQLITE_DONE) {
      Close();
      return OpenResult::WRONG_VERSION;
    }
  }
  // A committed update stays durable: with synchronous FULL the write-ahead
  // log is synced at every commit, once, where the rollback journal needs
  // several syncs and a file created and removed per transaction. When the
  // mode cannot change (another connection has the file open in the other
  // mode) the store works on in the file's mode.
  (void)_Exec("PRAGMA journal_mode = WAL");
  if (!_Exec("PRAGMA synchronous = FULL")) {
    Close();
    return OpenResult::CANNOT_OPEN;
  }
  // The REFERENCES clauses of the schema are enforced only while this is on, and it holds only for
  // this connection.
  if (!_Exec("PRAGMA foreign_keys = ON")) {
    Close();
    return OpenResult::CANNOT_OPEN;
  }
  return OpenResult::OK;
}

// Cached statements are finalised before the close; sqlite3_close_v2 would otherwise only mark the
// connection to close once they are gone.
void qxKvxStore::Close() {
  for (auto& entry : _statements) sqlite3_finalize(entry.second);
  _statements.clear();
  if (_db != nullptr) sqlite3_close_v2(_db);
  _db = nullptr;
}

// Each SQL text is prepared once per connection and reused until Close.
sqlite3_stmt* qxKvxStore::_Prepared(const char* sql) {
  if (_db == nullptr) return nullptr;
  auto found = _statements.find(sql);
  if (found != _statements.end()) return found->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    _lastError = sqlite3_errmsg(_db);
    return nullptr;  // not kept: the next call tries again
  }
  _statements.emplace(sql, stmt);
  return stmt;
}

// Runs a statement without caching it; the exec message is preferred to the connection's message
// when both exist.
bool qxKvxStore::_Exec(const char* sql) {
  if (_db == nullptr) return false;
  char* message = nullptr;
  const bool ok = sqlite3_exec(_db, sql, nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) _lastError = message != nullptr ? message : sqlite3_errmsg(_db);
  sqlite3_free(message);
  return ok;
}

// Refuses when a transaction is already open. Plain BEGIN is deferred, so the read snapshot starts
// at the first read after it.
bool qxKvxStore::BeginRead() {
  if (_db == nullptr || sqlite3_get_autocommit(_db) == 0) return false;
  Statement stmt(_Prepared("BEGIN"));
  return stmt.Step() == SQLITE_DONE;
}

// The COMMIT statement ends its block, and so is reset, before any ROLLBACK; the ROLLBACK brings
// the connection back to autocommit when COMMIT failed.
void qxKvxStore::EndRead() {
  int rc = SQLITE_ERROR;
  {
    Statement stmt(_Prepared("COMMIT"));
    rc = stmt.Step();
  }
  if (rc != SQLITE_DONE) (void)_Exec("ROLLBACK");
}

// False both when no such user exists and when the query fails. A NULL password hash becomes an
// empty string.
bool qxKvxStore::FindUser(const std::string& name, qxKvxUserRecord& user) {
  Statement stmt(_Prepared("SELECT id, name, state, super_user, password_hash FROM user_nodes "
                 "WHERE name = ? AND node_type = 2501"));
  // Bound (SQLite keeps its own copy) before the record is reset: the name
  // may be the record's own.
  stmt.Bind(name);
  // Reset before stepping, so a failed lookup leaves a default record.
  user = qxKvxUserRecord();
  if (stmt.Step() != SQLITE_ROW) return false;
  user.id = stmt.U32(0);
  user.name = stmt.Text(1);
  user.state = stmt.U32(2);
  user.superUser = stmt.Int(3) != 0;
  user.passwordHash = stmt.IsNullColumn(4) ? std::string() : stmt.Text(4);
  return true;
}

// A query error answers false, the same as a missing right.
bool qxKvxStore::HasRight(uint32_t userID, uint32_t functionCode) {
  Statement stmt(_Prepared("SELECT 1 FROM user_rights WHERE user_id = ? AND function_code = ?"));
  stmt.Bind(userID).Bind(functionCode);
  return stmt.Step() == SQLITE_ROW;
}

// Clears the set first; on a query error it may still hold the rows read before the error.
bool qxKvxStore::_GetScope(const char* sql, uint32_t userID, std::set<uint32_t>& ids) {
  ids.clear();
  Statement stmt(_Prepared(sql));
  stmt.Bind(userID);
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) ids.insert(stmt.U32(0));
  return rc == SQLITE_DONE;
}

bool qxKvxStore::GetAccountScope(uint32_t userID, std::set<uint32_t>& accountIDs) {
  return _GetScope("SELECT account_id FROM user_account_scope WHERE user_id = ?", userID, accountIDs);
}

bool qxKvxStore::GetUserScope(uint32_t userID, std::set<uint32_t>& userIDs) {
  return _GetScope("SELECT scope_user_id FROM user_user_scope WHERE user_id = ?", userID, userIDs);
}

// A NULL parent becomes 0, matching how AddAccountNode and AddUserNode store parent 0 as NULL.
bool qxKvxStore::_GetNodes(const char* sql, std::vector<qxKvxNodeRecord>& nodes) {
  nodes.clear();
  Statement stmt(_Prepared(sql));
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
    qxKvxNodeRecord node;
    node.id = stmt.U32(0);
    node.parentID = stmt.IsNullColumn(1) ? 0 : stmt.U32(1);
    node.name = stmt.Text(2);
    node.nodeType = stmt.U32(3);
    node.state = stmt.U32(4);
    nodes.push_back(node);
  }
  return rc == SQLITE_DONE;
}

bool qxKvxStore::GetAccountNodes(std::vector<qxKvxNodeRecord>& nodes) {
  return _GetNodes("SELECT id, parent_id, name, node_type, state FROM account_nodes ORDER BY id", nodes);
}

bool qxKvxStore::GetUserNodes(std::vector<qxKvxNodeRecord>& nodes) {
  return _GetNodes("SELECT id, parent_id, name, node_type, state FROM user_nodes ORDER BY id", nodes);
}

// found is separate from the result: true with found false means no such row, false means the
// query failed.
bool qxKvxStore::_FindNode(const char* sql, uint32_t id, qxKvxNodeRecord& node, bool& found) {
  node = qxKvxNodeRecord();
  found = false;
  Statement stmt(_Prepared(sql));
  stmt.Bind(id);
  const int rc = stmt.Step();
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) {
    _lastError = sqlite3_errmsg(_db);
    return false;
  }
  node.id = stmt.U32(0);
  node.parentID = stmt.IsNullColumn(1) ? 0 : stmt.U32(1);
  node.name = stmt.Text(2);
  node.nodeType = stmt.U32(3);
  node.state = stmt.U32(4);
  found = true;
  return true;
}

bool qxKvxStore::FindAccountNode(uint32_t id, qxKvxNodeRecord& node, bool& found) {
  return _FindNode("SELECT id, parent_id, name, node_type, state FROM account_nodes WHERE id = ?", id, node, found);
}

bool qxKvxStore::FindUserNode(uint32_t id, qxKvxNodeRecord& node, bool& found) {
  return _FindNode("SELECT id, parent_id, name, node_type, state FROM user_nodes WHERE id = ?", id, node, found);
}

bool qxKvxStore::GetLimits(uint32_t kind, uint32_t ownerID, std::vector<qxKvxLimitRecord>& limits) {
  limits.clear();
  // Static, so the text is built once and its c_str() pointer stays the same on every call that
  // hands it to _Prepared.
  static const std::string sql =
      std::string("SELECT ") + kLimitColumns + " FROM limits WHERE kind = ? AND owner_id = ? ORDER BY product_id";
  Statement stmt(_Prepared(sql.c_str()));
  stmt.Bind(kind).Bind(ownerID);
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
    qxKvxLimitRecord limit;
    limit.kind = stmt.U32(0);
    limit.ownerID = stmt.U32(1);
    limit.productID = stmt.Text(2);
    limit.limitType = stmt.U32(3);
    limit.maxLong = stmt.U32(4);
    limit.maxShort = stmt.U32(5);
    limit.wildcardAggregation = stmt.U32(6);
    limit.action = stmt.U32(7);
    limit.currency = stmt.U32(8);
    limit.maxLossDay = _ReadDecimal(stmt, 9);
    limit.maxLossDayPercent = _ReadDecimal(stmt, 12);
    limit.maxLossTotal = _ReadDecimal(stmt, 15);
    limit.maxSpreads = stmt.U32(18);
    limit.maxOutrights = stmt.U32(19);
    limit.orderClip = stmt.U32(20);
    limits.push_back(limit);
  }
  return rc == SQLITE_DONE;
}

// Runs WriteLimits inside InTransaction, for callers not already in a transaction.
bool qxKvxStore::MergeLimits(const std::vector<qxKvxLimitRecord>& limits) {
  return InTransaction([&] { return WriteLimits(limits); });
}

// Opens no transaction of its own; it stops at the first failing row, and rows written before it
// stay unless the caller's transaction undoes them.
bool qxKvxStore::WriteLimits(const std::vector<qxKvxLimitRecord>& limits) {
  // A stored limit with the same kind, owner and product is replaced.
  static const std::string sql = std::string("INSERT OR REPLACE INTO limits (") + kLimitColumns +
                                 ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  sqlite3_stmt* const insert = _Prepared(sql.c_str());
  for (const qxKvxLimitRecord& limit : limits) {
    // A new Statement each pass resets the cached insert and clears its bindings at the end of the
    // pass, so each row starts binding at ?1. A null insert makes Step fail at the first row.
    Statement stmt(insert);
    stmt.Bind(limit.kind).Bind(limit.ownerID).Bind(limit.productID).Bind(limit.limitType);
    stmt.Bind(limit.maxLong).Bind(limit.maxShort).Bind(limit.wildcardAggregation).Bind(limit.action);
    stmt.Bind(limit.currency);
    _BindDecimal(stmt, limit.maxLossDay);
    _BindDecimal(stmt, limit.maxLossDayPercent);
    _BindDecimal(stmt, limit.maxLossTotal);
    stmt.Bind(limit.maxSpreads).Bind(limit.maxOutrights).Bind(limit.orderClip);
    if (stmt.Step() != SQLITE_DONE) {
      _lastError = sqlite3_errmsg(_db);
      return false;
    }
  }
  return true;
}

bool qxKvxStore::GetProducts(uint32_t productType, const std::string& name, std::vector<qxKvxProductRecord>& products) {
  // A name held by one of the records (a lookup by a product's own name) is
  // read from a copy, since the records are cleared first.
  std::string heldName;
  // Example: GetProducts(type, products[0].name, products) would otherwise read a name that
  // clear() has just destroyed.
  const bool held = _HeldBy(name, products);
  if (held) heldName = name;
  const std::string& asked = held ? heldName : name;
  products.clear();
  // Two statements, so that a lookup by name goes through the index on type
  // and name instead of reading every product of the type; that one reads
  // no type and name back, since every row it gives has the ones asked for,
  // and the index holds the columns it reads, so no row of the table is
  // looked up.
  // The rows are put in product ID order here rather than by the query: a
  // handful of rows sorts faster than SQLite sets up its sorter for each
  // call. Product IDs are unique, and std::string's order is SQLite's BINARY
  // collation.
  const bool byName = !asked.empty();
  // An empty name means every product of the type.
  Statement stmt(byName ? _Prepared("SELECT product_id, description FROM products WHERE product_type = ? AND name = ?")
                        : _Prepared("SELECT product_id, description, product_type, name FROM products "
                                    "WHERE product_type = ?"));
  stmt.Bind(productType);
  if (byName) stmt.Bind(asked);
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
    qxKvxProductRecord& product = products.emplace_back();
    product.productID = stmt.Text(0);
    product.description = stmt.Text(1);
    if (byName) {
      product.productType = productType;
      product.name = asked;
    } else {
      product.productType = stmt.U32(2);
      product.name = stmt.Text(3);
    }
  }
  if (rc != SQLITE_DONE) return false;
  // The comparison is on unique product IDs, so equal keys cannot occur.
  std::sort(products.begin(), products.end(),
            [](const qxKvxProductRecord& a, const qxKvxProductRecord& b) { return a.productID < b.productID; });
  return true;
}

// Parent 0 is stored as NULL for a root; any other parent must already exist, since foreign keys
// are on.
bool qxKvxStore::AddAccountNode(const qxKvxNodeRecord& node) {
  if (HoldsControlCharacter(node.name)) {
    _lastError = "a node name must not hold control characters";
    return false;
  }
  Statement stmt(_Prepared("INSERT INTO account_nodes (id, parent_id, name, node_type, state) VALUES (?, ?, ?, ?, ?)"));
  stmt.Bind(node.id);
  if (node.parentID == 0) stmt.BindNull(); else stmt.Bind(node.parentID);
  stmt.Bind(node.name).Bind(node.nodeType).Bind(node.state);
  if (stmt.Step() == SQLITE_DONE) return true;
  _lastError = sqlite3_errmsg(_db);
  return false;
}

bool qxKvxStore::AddUserNode(const qxKvxNodeRecord& node, bool superUser) {
  if (HoldsControlCharacter(node.name)) {
    _lastError = "a user name must not hold control characters";
    return false;
  }
  Statement stmt(_Prepared("INSERT INTO user_nodes (id, parent_id, name, node_type, state, super_user) VALUES (?, ?, ?, ?, ?, ?)"));
  stmt.Bind(node.id);
  if (node.parentID == 0) stmt.BindNull(); else stmt.Bind(node.parentID);
  stmt.Bind(node.name).Bind(node.nodeType).Bind(node.state).Bind(superUser ? 1 : 0);
  if (stmt.Step() == SQLITE_DONE) return true;
  _lastError = sqlite3_errmsg(_db);
  return false;
}

// Rows with the given name and node_type 2501 are changed; the name column is UNIQUE, so at most
// one row can match.
bool qxKvxStore::SetPasswordHash(const std::string& userName, const std::string& hash) {
  Statement stmt(_Prepared("UPDATE user_nodes SET password_hash = ? WHERE name = ? AND node_type = 2501"));
  stmt.Bind(hash).Bind(userName);
  if (stmt.Step() != SQLITE_DONE) {
    _lastError = sqlite3_errmsg(_db);
    return false;
  }
  // Zero changed rows means no matching user, which the UPDATE alone reports as success.
  if (sqlite3_changes(_db) != 1) {
    _lastError = "no such user";
    return false;
  }
  return true;
}

bool qxKvxStore::_InsertPair(const char* sql, uint32_t a, uint32_t b) {
  Statement stmt(_Prepared(sql));
  stmt.Bind(a).Bind(b);
  if (stmt.Step() == SQLITE_DONE) return true;
  _lastError = sqlite3_errmsg(_db);
  return false;
}

// OR IGNORE makes granting an existing pair succeed without adding a row, since each pair is a
// primary key.
bool qxKvxStore::GrantRight(uint32_t userID, uint32_t functionCode) {
  return _InsertPair("INSERT OR IGNORE INTO user_rights (user_id, function_code) VALUES (?, ?)", userID, functionCode);
}

bool qxKvxStore::GrantAccountScope(uint32_t userID, uint32_t accountID) {
  return _InsertPair("INSERT OR IGNORE INTO user_account_scope (user_id, account_id) VALUES (?, ?)", userID, accountID);
}

bool qxKvxStore::GrantUserScope(uint32_t userID, uint32_t userNodeID) {
  return _InsertPair("INSERT OR IGNORE INTO user_user_scope (user_id, scope_user_id) VALUES (?, ?)", userID, userNodeID);
}

// The description is not checked for control characters; only the ID and the name are.
bool qxKvxStore::AddProduct(const qxKvxProductRecord& product) {
  if (HoldsControlCharacter(product.productID) || HoldsControlCharacter(product.name)) {
    _lastError = "a product ID or name must not hold control characters";
    return false;
  }
  Statement stmt(_Prepared("INSERT INTO products (product_id, product_type, name, description) VALUES (?, ?, ?, ?)"));
  stmt.Bind(product.productID).Bind(product.productType).Bind(product.name).Bind(product.description);
  if (stmt.Step() == SQLITE_DONE) return true;
  _lastError = sqlite3_errmsg(_db);
  return false;
}

// Returns false without setting _lastError when the query fails, for example when no database is
// open.
bool qxKvxStore::CountNodes(int64_t& count) {
  Statement stmt(_Prepared("SELECT (SELECT count(*) FROM account_nodes) + (SELECT count(*) FROM user_nodes)"));
  if (stmt.Step() != SQLITE_ROW) return false;
  count = stmt.Int(0);
  return true;
}
