// The local trading system's store: one SQLite database holding users with
// their rights and scope, the account and user node trees, products and the
// limits of the four kinds. Every statement binds its values as parameters.
// The connection serves one thread at a time (the API holds its session lock
// around every use), so SQLite's own per-call locking is left out.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One node of the account or user tree.
struct qxKvxNodeRecord {
  uint32_t id = 0;
  uint32_t parentID = 0;  // 0: a root
  std::string name;
  uint32_t nodeType = 0;  // qxAccountNodeTypeEnum / qxUserNodeTypeEnum
  uint32_t state = 0;     // qxAccountNodeStateEnum / qxUserNodeStateEnum
};

// A user who may log in: a user node with its log-in fields.
struct qxKvxUserRecord {
  uint32_t id = 0;
  std::string name;
  uint32_t state = 0;
  bool superUser = false;
  std::string passwordHash;  // empty: no password set, log-in impossible
};

// A decimal as stored: mantissa, places and qxValueStatusEnum status.
struct qxKvxStoredDecimal {
  int64_t mantissa = 0;
  uint32_t places = 0;
  uint32_t status = 242;  // NULL
};

// One limit of any kind; the fields a kind does not use stay as they are.
struct qxKvxLimitRecord {
  uint32_t kind = 0;  // qxLimitCategoryEnum: BY_ACCOUNT, BY_USER, BY_ACCOUNT_P_AND_L, BY_ACCOUNT_CLIP
  uint32_t ownerID = 0;
  std::string productID;
  uint32_t limitType = 0;
  uint32_t maxLong = 0xFFFFFFFFu;
  uint32_t maxShort = 0xFFFFFFFFu;
  uint32_t wildcardAggregation = 0;
  uint32_t action = 0;
  uint32_t currency = 0;
  qxKvxStoredDecimal maxLossDay;
  qxKvxStoredDecimal maxLossDayPercent;
  qxKvxStoredDecimal maxLossTotal;
  uint32_t maxSpreads = 0xFFFFFFFFu;
  uint32_t maxOutrights = 0xFFFFFFFFu;
  uint32_t orderClip = 0xFFFFFFFFu;
};

struct qxKvxProductRecord {
  std::string productID;  // full text form, "<type code>.<name>[.<parts>]"
  uint32_t productType = 0;
  std::string name;
  std::string description;
};

class qxKvxStore {
 public:
  static constexpr int32_t SCHEMA_VERSION = 1;

  // EMPTY_FILE: a file of no bytes; FOREIGN_SCHEMA: a database without this
  // store's schema; WRONG_VERSION: this store's schema of another version.
  enum class OpenResult { OK, INVALID_PATH, CANNOT_OPEN, EMPTY_FILE, NOT_A_DATABASE, FOREIGN_SCHEMA, WRONG_VERSION };

  // True when the text holds a control character (C0 or DEL). Such names are
  // refused: written into a line of text they could start a new line or
  // drive a terminal.
  static bool HoldsControlCharacter(const std::string& text);

  qxKvxStore() = default;
  ~qxKvxStore();
  qxKvxStore(const qxKvxStore&) = delete;
  qxKvxStore& operator=(const qxKvxStore&) = delete;

  // Creates a new database with the schema: file mode 0600, never replacing
  // an existing file. False with a reason in error otherwise.
  static bool CreateEmpty(const std::string& path, std::string& error);

  // Opens an existing database read-write; never creates one. Refuses an
  // empty path and URI names ("file:..."), a file that is no database and a
  // schema of another version.
  OpenResult Open(const std::string& path);
  void Close();
  bool IsOpen() const { return _db != nullptr; }
  // The last SQLite message (never holds a bound value).
  const std::string& GetLastError() const { return _lastError; }

  // Users, rights and scope.
  bool FindUser(const std::string& name, qxKvxUserRecord& user);
  bool HasRight(uint32_t userID, uint32_t functionCode);
  bool GetAccountScope(uint32_t userID, std::set<uint32_t>& accountIDs);
  bool GetUserScope(uint32_t userID, std::set<uint32_t>& userIDs);

  // Node trees, every node whatever its state.
  bool GetAccountNodes(std::vector<qxKvxNodeRecord>& nodes);
  bool GetUserNodes(std::vector<qxKvxNodeRecord>& nodes);
  // One node by ID, whatever its state; found tells whether it exists.
  // False only when the read fails.
  bool FindAccountNode(uint32_t id, qxKvxNodeRecord& node, bool& found);
  bool FindUserNode(uint32_t id, qxKvxNodeRecord& node, bool& found);

  // Limits of one kind stored for one owner, ordered by product ID.
  bool GetLimits(uint32_t kind, uint32_t ownerID, std::vector<qxKvxLimitRecord>& limits);
  // Stores the limits in one transaction, replacing those with the same
  // kind, owner and product; nothing is stored when any statement fails.
  bool MergeLimits(const std::vector<qxKvxLimitRecord>& limits);
  // The same writes without a transaction of their own, for use inside
  // InTransaction.
  bool WriteLimits(const std::vector<qxKvxLimitRecord>& limits);

  // Products of one type and name (all of them for an empty name).
  bool GetProducts(uint32_t productType, const std::string& name, std::vector<qxKvxProductRecord>& products);

  // Administration. Node and product names holding a control character are
  // refused (false, with the reason in GetLastError).
  bool AddAccountNode(const qxKvxNodeRecord& node);
  bool AddUserNode(const qxKvxNodeRecord& node, bool superUser);
  bool SetPasswordHash(const std::string& userName, const std::string& hash);
  bool GrantRight(uint32_t userID, uint32_t functionCode);
  bool GrantAccountScope(uint32_t userID, uint32_t accountID);
  bool GrantUserScope(uint32_t userID, uint32_t userNodeID);
  bool AddProduct(const qxKvxProductRecord& product);
  bool CountNodes(int64_t& count);

  // Reads between BeginRead and EndRead see one state of the database and
  // take its lock once. False (nothing to end) when none could start, also
  // inside another transaction; the reads then run one by one.
  bool BeginRead();
  void EndRead();

  // Runs fn inside one transaction; rolled back when it answers false.
  template <typename F>
  bool InTransaction(F fn) {
    if (!_Exec("BEGIN IMMEDIATE")) return false;
    if (!fn()) {
      _Exec("ROLLBACK");
      return false;
    }
    if (!_Exec("COMMIT")) {
      _Exec("ROLLBACK");
      return false;
    }
    return true;
  }

 private:
  bool _Exec(const char* sql);
  // The statement prepared once per open database and kept until Close;
  // null when it does not prepare.
  sqlite3_stmt* _Prepared(const char* sql);
  bool _GetNodes(const char* sql, std::vector<qxKvxNodeRecord>& nodes);
  bool _FindNode(const char* sql, uint32_t id, qxKvxNodeRecord& node, bool& found);
  bool _GetScope(const char* sql, uint32_t userID, std::set<uint32_t>& ids);
  bool _InsertPair(const char* sql, uint32_t a, uint32_t b);

  sqlite3* _db = nullptr;
  std::string _lastError;
  std::unordered_map<std::string, sqlite3_stmt*> _statements;  // owned, by SQL text
};

// A read transaction for the scope's lifetime, when one can start.
class qxKvxReadScope {
 public:
  explicit qxKvxReadScope(qxKvxStore& store) : _store(store), _open(store.BeginRead()) {}
  ~qxKvxReadScope() {
    if (_open) _store.EndRead();
  }
  qxKvxReadScope(const qxKvxReadScope&) = delete;
  qxKvxReadScope& operator=(const qxKvxReadScope&) = delete;

 private:
  qxKvxStore& _store;
  bool _open;
};
