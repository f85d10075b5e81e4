/*
 * Implements the client API over one process-wide session, whose every step holds the session's
 * recursive mutex. The qxAPI singleton moves that session from created (store opened) to logged in
 * and back. Create opens the store named by the environment, Login checks a user's password, state
 * and log-in right, Logout resets the user, and Destroy logs out, closes the store and empties the
 * product cache. The session answers right checks and works out which node IDs lie in a user's
 * scope or in live states, from flat records linked by parentID. A static table maps functions to
 * the prefixes of light-subscription subjects.
 */
#include "qxAPI.h"

#include <map>

#include "qxClientLimitInterface.h"
#include "qxClientLog.h"
#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxKvxPassword.h"
#include "qxKvxSession.h"
#include "qxLog.h"
#include "qxProductCache.h"

// Defining these virtual destructors out of line in this file gives each class's vtable a home in
// this library.
qxAPIShutdownCallback::~qxAPIShutdownCallback() = default;
qxAPIHeartbeatCallback::~qxAPIHeartbeatCallback() = default;
qxAPIMessagingLayerDisconnectedCallback::~qxAPIMessagingLayerDisconnectedCallback() = default;
qxAPIChangeOfDateCallback::~qxAPIChangeOfDateCallback() = default;
qxInterface::~qxInterface() = default;

// ---- session ----

qxKvxSession& qxKvxSession::GetInstance() {
  // Never deleted, so no static destructor running at exit can meet a destroyed session.
  static qxKvxSession* session = new qxKvxSession();  // lives until the process ends
  return *session;
}

qxErrorEnum qxKvxSession::CheckRight(uint32_t functionCode) {
  // A session that is not created or not logged in fails before any store lookup.
  if (!created || !loggedIn) return qxErrorEnum(QX_ERR_SECURITY_SESSION_ID_INVALID);
  // A super user passes for every function code without asking the store.
  if (superUser || store.HasRight(userID, functionCode)) return qxErrorEnum();
  return qxErrorEnum(QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED);
}

// Returns the roots and every node beneath them. With nodes 1 (parentID 0), 2 (parent 1) and 3
// (parent 2) and roots {2}, the result is {2, 3}. A root missing from nodes is still returned, and
// parentID 0 adds no edge.
std::set<uint32_t> qxKvxSession::_Below(const std::vector<qxKvxNodeRecord>& nodes, const std::set<uint32_t>& roots) {
  std::multimap<uint32_t, uint32_t> children;
  for (const qxKvxNodeRecord& node : nodes)
    if (node.parentID != 0) children.emplace(node.parentID, node.id);
  std::set<uint32_t> result;
  std::vector<uint32_t> pending(roots.begin(), roots.end());
  while (!pending.empty()) {
    const uint32_t id = pending.back();
    pending.pop_back();
    // insert fails for an ID already seen, so a node reached twice, as in a cycle, is expanded
    // once and the walk ends.
    if (!result.insert(id).second) continue;  // a cycle is walked once
    auto range = children.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) pending.push_back(it->second);
  }
  return result;
}

bool qxKvxSession::AccountIDsInScope(const std::vector<qxKvxNodeRecord>& nodes, std::set<uint32_t>& ids) {
  std::set<uint32_t> roots;
  // A super user's scope is every node, since each node becomes its own root.
  if (superUser) {
    for (const qxKvxNodeRecord& node : nodes) roots.insert(node.id);
  } else if (!store.GetAccountScope(userID, roots)) {
    ids.clear();
    return false;
  }
  ids = _Below(nodes, roots);
  return true;
}

// Works as AccountIDsInScope does, but takes its roots from the user scope.
bool qxKvxSession::UserIDsInScope(const std::vector<qxKvxNodeRecord>& nodes, std::set<uint32_t>& ids) {
  std::set<uint32_t> roots;
  if (superUser) {
    for (const qxKvxNodeRecord& node : nodes) roots.insert(node.id);
  } else if (!store.GetUserScope(userID, roots)) {
    ids.clear();
    return false;
  }
  ids = _Below(nodes, roots);
  return true;
}

// A node is live when its own state and that of each ancestor up to a parentless node are in
// states. With node 3 under 2 under 1, all three states must be in states for 3 to be live. If 2's
// is not, neither 2 nor 3 is live.
std::set<uint32_t> qxKvxSession::LiveNodes(const std::vector<qxKvxNodeRecord>& nodes,
                                           const std::set<uint32_t>& states) {
  std::map<uint32_t, const qxKvxNodeRecord*> byID;
  for (const qxKvxNodeRecord& node : nodes) byID[node.id] = &node;
  std::set<uint32_t> live;
  for (const qxKvxNodeRecord& node : nodes) {
    bool ok = true;
    const qxKvxNodeRecord* current = &node;
    // Bounded walk up: a broken tree (cycle) cannot hang it.
    for (size_t steps = 0; current != nullptr && steps <= nodes.size(); ++steps) {
      if (states.count(current->state) == 0) {
        ok = false;
        break;
      }
      if (current->parentID == 0) break;
      auto parent = byID.find(current->parentID);
      current = parent != byID.end() ? parent->second : nullptr;
      // A parentID with no record makes the node not live, and the loop then ends on the null
      // pointer.
      if (current == nullptr) ok = false;  // parent missing
    }
    if (ok) live.insert(node.id);
  }
  return live;
}

// ---- settings ----

qxInternalAPISettings& qxInternalAPISettings::GetInstance() {
  // The same never-freed singleton pattern as the session.
  static qxInternalAPISettings* settings = new qxInternalAPISettings();
  return *settings;
}

// ---- API ----

namespace {

// The one Error line that says why the API cannot be created, written out
// before the caller reports the failure; answers the error.
qxErrorEnum _RefuseCreate(const std::string& reason, qxEnumValue error) {
  qxClientLog::_Write(QX_LOG_LEVEL_ERR, reason, "qxAPI", __LINE__);
  // Only when Error lines are logged, it waits, bounded by 5.0, for the writer thread to put the
  // queue on disk. That way the reason is written before the caller sees the failure.
  if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
    qxLogManager::GetInstance().WaitForWriteThreadToWriteQueueToDisk(qxDoubleValueWrapper(5.0));
  }
  return qxErrorEnum(error);
}

}  // namespace

qxAPI& qxAPI::GetInstance() {
  static qxAPI* api = new qxAPI();
  return *api;
}

qxErrorEnum qxAPI::Create(const std::string& applicationName, const qxApplicationTypeEnum& /*applicationType*/,
                          qxAPIShutdownCallback* /*shutdownCallback*/, bool /*flag1*/,
                          qxAPIHeartbeatCallback* /*heartbeatCallback*/, bool /*flag2*/,
                          qxAPIMessagingLayerDisconnectedCallback* /*disconnectedCallback*/) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  // The lock is held through the open, so two calls to Create cannot both open the store.
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  if (session.created) return qxErrorEnum(QX_ERR_ALREADY_INITIALISED);
  const std::string path = qxCmdLineArgs::GetInstance().GetEnvValue(KVX_DB_CONNECTION);
  // Used in messages: the key followed by the path in single quotes.
  const std::string setting = std::string(KVX_DB_CONNECTION) + " '" + path + "'";
  // A default-constructed value reads as success; only the failing cases replace it.
  qxErrorEnum refused;
  // An empty value counts as INVALID_PATH and never reaches Open.
  switch (path.empty() ? qxKvxStore::OpenResult::INVALID_PATH : session.store.Open(path)) {
    case qxKvxStore::OpenResult::OK:
      break;
    case qxKvxStore::OpenResult::INVALID_PATH:
      refused = _RefuseCreate(path.empty() ? std::string(KVX_DB_CONNECTION) + " is not set"
                                           : setting + " is not a plain file path",
                              QX_ERR_INVALID_PARAMETER);
      break;
    case qxKvxStore::OpenResult::CANNOT_OPEN:
      refused = _RefuseCreate(setting + " cannot be opened: " + session.store.GetLastError(),
                              QX_ERR_FAILED_TO_OPEN_FILE);
      break;
    // Empty file, foreign schema and wrong version share one error code and differ only in the
    // logged text.
    case qxKvxStore::OpenResult::EMPTY_FILE:
      refused = _RefuseCreate(setting + " is an empty file, not a Korvane database",
                              QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM);
      break;
    case qxKvxStore::OpenResult::NOT_A_DATABASE:
      refused = _RefuseCreate(setting + " is not a database", QX_ERR_DB_GENERAL_ERROR);
      break;
    case qxKvxStore::OpenResult::FOREIGN_SCHEMA:
      refused = _RefuseCreate(setting + " is not a Korvane database", QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM);
      break;
    case qxKvxStore::OpenResult::WRONG_VERSION:
      refused = _RefuseCreate(setting + " holds a Korvane database of another schema version (this library reads " +
                                  std::to_string(qxKvxStore::SCHEMA_VERSION) + ")",
                              QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM);
      break;
  }
  if (!refused.IsOK()) return refused;
  // created is set only after a successful open, so a failed Create leaves the session free for
  // another try.
  session.created = true;
  qxClientLog::Debug("API created for " + applicationName);
  return qxErrorEnum();
}

qxErrorEnum qxAPI::Login(const std::string& userName, const std::string& password) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  // Whether the API is created is checked before whether a user is logged in.
  if (!session.created) return qxErrorEnum(QX_ERR_NOT_INITIALISED);
  if (session.loggedIn) return qxErrorEnum(QX_ERR_ALREADY_INITIALISED);
  qxKvxUserRecord user;
  const bool found = session.store.FindUser(userName, user);
  // Hashes in every case, so an unknown user takes as long as a wrong password.
  const bool verified = qxKvxPassword::Verify(password, found ? user.passwordHash : std::string());
  // The hash is wiped right after the check, whatever its outcome.
  qxKvxPassword::Wipe(user.passwordHash);
  if (!found || !verified) {
    qxClientLog::Debug("Login refused for " + userName);
    return qxErrorEnum(QX_ERR_SECURITY_AUTHENTICATION_ERROR);
  }
  // The state is looked at only after the password matched, so only a caller with the right
  // password learns that a user is inactive.
  if (user.state != QX_USER_NODE_STATE_ACTIVE) {
    qxClientLog::Debug("Login refused for " + userName + ": user not active");
    return qxErrorEnum(QX_ERR_SECURITY_INVALID_USER_NODE_STATE);
  }
  // A super user needs no log-in right.
  if (!user.superUser && !session.store.HasRight(user.id, QX_FUNCTION_LOGIN)) {
    qxClientLog::Debug("Login refused for " + userName + ": no log-in right");
    return qxErrorEnum(QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED);
  }
  session.loggedIn = true;
  session.userID = user.id;
  session.superUser = user.superUser;
  qxClientLog::Debug("Logged in " + userName);
  return qxErrorEnum();
}

qxErrorEnum qxAPI::Logout() {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  if (!session.loggedIn) return qxErrorEnum(QX_ERR_SECURITY_SESSION_ID_INVALID);
  // The limit snapshot is released before the user's identity is cleared.
  qxClientLimitInterface::GetInstance()._ReleaseSnapshot();
  session.loggedIn = false;
  session.userID = 0;
  session.superUser = false;
  return qxErrorEnum();
}

qxErrorEnum qxAPI::Destroy() {
  qxKvxSession& session = qxKvxSession::GetInstance();
  {
    std::lock_guard<std::recursive_mutex> guard(session.mutex);
    if (!session.created) return qxErrorEnum(QX_ERR_NOT_INITIALISED);
    // Logout locks the same mutex again, which the recursive mutex allows.
    if (session.loggedIn) (void)Logout();
  }
  {
    std::lock_guard<std::recursive_mutex> guard(session.mutex);
    session.store.Close();
  }
  // Ending the cache's subscriptions needs nothing of the store; emptying
  // the cache last frees its many small blocks after the store's large ones,
  // which spares the allocator merging them. The cache takes its own locks,
  // so the session lock is not held here.
  qxProductCache::GetInstance().Destroy();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  // created goes false only after the store and the cache are gone.
  session.created = false;
  return qxErrorEnum();
}

bool qxAPI::IsCreated() const {
  qxKvxSession& session = qxKvxSession::GetInstance();
  // Reads take the lock too, so they wait for a Create in progress to finish.
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  return session.created;
}

bool qxAPI::IsLoggedIn() const {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  return session.loggedIn;
}

// ---- light subscriptions ----

qxErrorEnum qxInterface::GetLightSubscriptionSubject(std::string& subject, const qxFunctionEnum& function,
                                                     const std::string& suffix) {
  // An empty suffix fails before the lookup. On any failure, subject keeps its old value.
  if (suffix.empty()) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  // Built once on the first call. Functions absent from this table have no light-subscription
  // subject.
  static const std::map<uint32_t, const char*> prefixes = {
      {QX_FUNCTION_MARKET_DEPTH_UPDATE, "KVX.D."},
      {QX_FUNCTION_PRICE_UPDATE, "KVX.P."},
      {QX_FUNCTION_RATE_LIMITED_PRICE_UPDATE, "KVX.RLP."},
      {QX_FUNCTION_LX_ORD, "KVX.EO."},
      {QX_FUNCTION_LX_ORD_TRANS, "KVX.EOT."},
      {QX_FUNCTION_SUPPLEMENTAL_DEPTH_UPDATE, "KVX.SD."},
      {QX_FUNCTION_EXCHANGE_INTRA_DAY_PRODUCT_UPDATE, "KVX.IDU."},
      {QX_FUNCTION_MARKET_BY_ORDER_UPDATE, "KVX.MBO."},
      {QX_FUNCTION_DIRECT_EOW_LEANING_PRICES, "KVX.EOWP."},
      {QX_FUNCTION_TOLVANE_CLIENT_PARAMETER, "KVX.TLP."},
      {QX_FUNCTION_PRICE_LEVEL_VOLUME_AT_BEST_UPDATE, "KVX.PLV."},
      {QX_FUNCTION_NEWS_UPDATE, "KVX.N."},
      {QX_FUNCTION_THEO_PRICE_UPDATE, "KVX.THEO."},
  };
  auto found = prefixes.find(function.GetValue());
  if (found == prefixes.end()) return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  // For example, the price-update function with suffix "ABC" gives "KVX.P.ABC".
  subject = std::string(found->second) + suffix;
  return qxErrorEnum();
}
