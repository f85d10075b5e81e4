/*
 * Serves limit snapshots and limit updates for account and user nodes from the session's store,
 * with the session's recursive mutex held throughout. Each public call picks a limit kind and a
 * required right, then hands off to one of two templates. _Snapshot checks the right, checks the
 * node and its ancestor chain through _CheckNode, and turns stored records into limit objects
 * owned by _snapshot. _Update runs the same checks, validates every limit, and merges them as
 * records in one store call. Overloaded helpers choose the per-kind conversion by the limit's
 * static type.
 */
#include "qxClientLimitInterface.h"

#include <map>
#include <set>
#include <utility>

#include "qxKvxSession.h"

namespace {

// Compared against a decimal's status in _KindValid to decide whether a P&L amount has actually
// been set.
constexpr uint32_t kValidStatus = QX_VALUE_STATUS_VALID;

// GetAsEncodedValues writes the places into an unsigned char local, which is then copied into the
// record. The status is stored next to mantissa and places so that _FromStored can tell null and
// no-change values apart from real ones.
qxKvxStoredDecimal _ToStored(const qxDecimal& value) {
  qxKvxStoredDecimal stored;
  unsigned char places = 0;
  value.GetAsEncodedValues(stored.mantissa, places);
  stored.places = places;
  stored.status = value.GetStatus().GetValue();
  return stored;
}

// Null and no-change statuses come back as the special decimals. Any other status is rebuilt from
// mantissa and places, and the stored status is not read again.
qxDecimal _FromStored(const qxKvxStoredDecimal& stored) {
  if (stored.status == QX_VALUE_STATUS_NULL) return qxDecimal::GetNullDecimal();
  if (stored.status == QX_VALUE_STATUS_NOCHANGE) return qxDecimal::GetNoChangeDecimal();
  qxDecimal value;
  value.SetFromEncodedValues(stored.mantissa, static_cast<unsigned char>(stored.places));
  return value;
}

// Kind by kind: the record a limit is stored as, and the limit a record gives.
void _Fill(const qxLimitByAccount& limit, qxKvxLimitRecord& record) {
  // A stored enum is kept as its raw value, and _Read turns it back with qxEnumValue casts.
  record.maxLong = limit.GetMaxLongPosition().GetValue();
  record.maxShort = limit.GetMaxShortPosition().GetValue();
  record.wildcardAggregation = limit.GetLimitWildcardAggregation().GetValue();
}
void _Fill(const qxLimitByAccountPAndL& limit, qxKvxLimitRecord& record) {
  record.action = limit.GetAction().GetValue();
  record.currency = limit.GetCurrency().GetValue();
  // The two P&L amounts are decimals taken from their fields, while the percent is already a
  // decimal. All three keep their status, so a null amount reads back as null.
  record.maxLossDay = _ToStored(limit.GetMaxLossTotalDayPAndL().GetDecimalValue());
  record.maxLossDayPercent = _ToStored(limit.GetMaxLossTotalDayPercent());
  record.maxLossTotal = _ToStored(limit.GetMaxLossTotalPAndL().GetDecimalValue());
  record.maxSpreads = limit.GetMaxSpreads().GetValue();
  record.maxOutrights = limit.GetMaxOutrights().GetValue();
}
void _Fill(const qxLimitByAccountClip& limit, qxKvxLimitRecord& record) {
  // Clip limits and user limits both store only the order clip, and in the same record field.
  record.orderClip = limit.GetOrderClipLimit().GetValue();
}
void _Fill(const qxLimitByUser& limit, qxKvxLimitRecord& record) {
  record.orderClip = limit.GetOrderClipLimit().GetValue();
}

void _Read(const qxKvxLimitRecord& record, qxLimitByAccount& limit) {
  limit.SetMaxLongPosition(record.maxLong);
  limit.SetMaxShortPosition(record.maxShort);
  limit.SetLimitWildcardAggregation(qxLimitWildcardAggregationEnum(static_cast<qxEnumValue>(record.wildcardAggregation)));
}
void _Read(const qxKvxLimitRecord& record, qxLimitByAccountPAndL& limit) {
  limit.SetAction(qxLimitActionEnum(static_cast<qxEnumValue>(record.action)));
  limit.SetCurrency(qxCurrencyEnum(static_cast<qxEnumValue>(record.currency)));
  limit.SetMaxLossTotalDayPAndL(_FromStored(record.maxLossDay));
  limit.SetMaxLossTotalDayPercent(_FromStored(record.maxLossDayPercent));
  limit.SetMaxLossTotalPAndL(_FromStored(record.maxLossTotal));
  limit.SetMaxSpreads(record.maxSpreads);
  limit.SetMaxOutrights(record.maxOutrights);
}
void _Read(const qxKvxLimitRecord& record, qxLimitByAccountClip& limit) { limit.SetOrderClipLimit(record.orderClip); }
void _Read(const qxKvxLimitRecord& record, qxLimitByUser& limit) { limit.SetOrderClipLimit(record.orderClip); }

// Every owner ID carries its node's name. For accounts this is an account ID, and for users (the
// overload below) a user ID.
void _SetOwner(qxLimitByAccount& limit, uint32_t id, const std::string& name) {
  qxAccountID accountID(id);
  accountID.SetAccountNodeName(name);
  limit.SetAccountID(accountID);
}
void _SetOwner(qxLimitByAccountPAndL& limit, uint32_t id, const std::string& name) {
  qxAccountID accountID(id);
  accountID.SetAccountNodeName(name);
  limit.SetAccountID(accountID);
}
void _SetOwner(qxLimitByAccountClip& limit, uint32_t id, const std::string& name) {
  qxAccountID accountID(id);
  accountID.SetAccountNodeName(name);
  limit.SetAccountID(accountID);
}
void _SetOwner(qxLimitByUser& limit, uint32_t id, const std::string& name) {
  qxUserID userID(id);
  userID.SetUserNodeName(name);
  limit.SetUserID(userID);
}

// This is the fallback for any limit kind without its own rule. Overload resolution picks it for
// every Limit except qxLimitByAccountPAndL.
bool _KindValid(const qxLimit&) { return true; }
// An amount limits a loss only in a currency.
bool _KindValid(const qxLimitByAccountPAndL& limit) {
  // An amount counts as set only when its status is valid. Example: a day loss of 500 with a valid
  // status and no specific currency makes anyAmount true and the limit invalid. If both amounts
  // are null, the currency is not checked.
  const bool anyAmount = limit.GetMaxLossTotalDayPAndL().GetDecimalValue().GetStatus().GetValue() == kValidStatus ||
                         limit.GetMaxLossTotalPAndL().GetDecimalValue().GetStatus().GetValue() == kValidStatus;
  return !anyAmount || limit.GetCurrency().IsSpecificTypeForInstance();
}

// With the session lock held: the error for a node the user may not reach,
// and the node's chain: the node, then each ancestor nearest first, ending at
// a root or where a cycle comes back. Only the chain is read, by ID, so the
// cost does not grow with the tree. A node is live when it and every
// ancestor have a live state (a cycle of live nodes counts as live, a missing
// parent does not); it is in scope when it or an ancestor is a scope root, or
// the user is a super user.
qxErrorEnum _CheckNode(qxKvxSession& session, bool user, uint32_t id, std::vector<qxKvxNodeRecord>& chain) {
  // The chain is cleared on entry and again on every error path, so a caller never sees a partial
  // chain.
  chain.clear();
  std::set<uint32_t> seen;
  bool live = true;
  // The loop stops when insert fails, that is, on an ID already walked. Example: 7 has parent 3
  // and 3 has parent 7. The walk reads 7, then 3, then fails to insert 7 and stops with live still
  // true and chain [7, 3].
  for (uint32_t current = id; seen.insert(current).second;) {
    qxKvxNodeRecord node;
    bool found = false;
    const bool read =
        user ? session.store.FindUserNode(current, node, found) : session.store.FindAccountNode(current, node, found);
    // A failed read is a store error, not a missing node. found=false means the read worked and no
    // node has this ID.
    if (!read) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
    if (!found) {
      live = false;
      break;
    }
    // For users, both active and disabled nodes are live. For accounts, only active nodes are.
    const bool liveState = user ? node.state == QX_USER_NODE_STATE_ACTIVE || node.state == QX_USER_NODE_STATE_DISABLED
                                : node.state == QX_ACCOUNT_NODE_STATE_ACTIVE;
    const uint32_t parentID = node.parentID;
    // The node is pushed before its state is judged. This does not matter when the node is not
    // live, because the chain is cleared before returning.
    chain.push_back(std::move(node));
    if (!liveState) {
      live = false;
      break;
    }
    // A parent ID of 0 marks a root, and the chain ends with this node.
    if (parentID == 0) break;
    current = parentID;
  }
  if (!live) {
    chain.clear();
    return qxErrorEnum(user ? QX_ERR_SECURITY_USER_NODE_DOES_NOT_EXIST : QX_ERR_SECURITY_ACCOUNT_NODE_DOES_NOT_EXIST);
  }
  // A super user skips the scope read entirely, so a store error there cannot affect a super user.
  bool inScope = session.superUser;
  if (!inScope) {
    std::set<uint32_t> roots;
    const bool read = user ? session.store.GetUserScope(session.userID, roots)
                           : session.store.GetAccountScope(session.userID, roots);
    // A scope that cannot be read says nothing about the node.
    if (!read) {
      chain.clear();
      return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
    }
    // The node is in scope as soon as it or any ancestor appears among the scope roots. Example:
    // chain [7, 3] with roots {3} passes through the ancestor 3.
    for (size_t i = 0; !inScope && i < chain.size(); ++i) inScope = roots.count(chain[i].id) != 0;
  }
  if (!inScope) {
    chain.clear();
    return qxErrorEnum(user ? QX_ERR_SECURITY_TARGET_USER_NOT_PERMISSIONED : QX_ERR_SECURITY_TARGET_ACCT_NOT_PERMISSIONED);
  }
  return qxErrorEnum();
}

}  // namespace

qxClientLimitInterface& qxClientLimitInterface::GetInstance() {
  // The instance is never deleted, so it stays usable for the whole life of the program.
  static qxClientLimitInterface* instance = new qxClientLimitInterface();
  return *instance;
}

void qxClientLimitInterface::_ReleaseSnapshot() {
  qxKvxSession& session = qxKvxSession::GetInstance();
  // _snapshot is guarded by the session mutex, like every other use of it in this file.
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  _snapshot.clear();
}

template <typename Limit>
qxErrorEnum qxClientLimitInterface::_Snapshot(uint32_t kind, uint32_t function, bool user, uint32_t id,
                                              std::vector<Limit*>& limits) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  limits.clear();
  // Pointers handed out by an earlier snapshot become invalid here, even if this call later fails.
  _snapshot.clear();
  // The right is checked before the read scope and the chain walk, so a caller without the right
  // causes no store reads.
  qxErrorEnum error = session.CheckRight(function);
  if (!error.IsOK()) return error;
  // The node's chain and its limits from one state of the database.
  qxKvxReadScope read(session.store);
  std::vector<qxKvxNodeRecord> chain;
  error = _CheckNode(session, user, id, chain);
  if (!error.IsOK()) return error;

  // The node itself, then each ancestor, nearest first.
  for (const qxKvxNodeRecord& node : chain) {
    const uint32_t owner = node.id;
    std::vector<qxKvxLimitRecord> stored;
    // A failure on any node of the chain discards every limit already built. The caller gets
    // either a complete list or nothing.
    if (!session.store.GetLimits(kind, owner, stored)) {
      limits.clear();
      _snapshot.clear();
      return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
    }
    for (const qxKvxLimitRecord& record : stored) {
      // The node's own limits are always kept, and an ancestor's only when they are inheritable.
      // Example: for chain [7, 3], a SIMPLE limit stored on 3 is skipped while an INHERITABLE one
      // is returned.
      if (owner != id && record.limitType != QX_LIMIT_TYPE_INHERITABLE) continue;
      auto limit = std::make_unique<Limit>();
      qxGenericProductID productID;
      (void)productID.SetFromString(record.productID);
      limit->SetProductID(productID);
      limit->SetLimitType(qxLimitTypeEnum(static_cast<qxEnumValue>(record.limitType)));
      // The owner is the node the record is stored on, so inherited limits show the ancestor's ID
      // and name, not the requested node's.
      _SetOwner(*limit, owner, node.name);
      _Read(record, *limit);
      // The caller receives a raw pointer, and _snapshot keeps ownership until it is next cleared.
      limits.push_back(limit.get());
      _snapshot.push_back(std::move(limit));
    }
  }
  return qxErrorEnum();
}

template <typename Limit>
qxErrorEnum qxClientLimitInterface::_Update(uint32_t kind, uint32_t function, bool user, uint32_t id,
                                            const std::vector<Limit*>& limits, std::vector<Limit*>* rejected) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  // rejected is cleared before any check, so it is also empty when the right or node check fails.
  if (rejected != nullptr) rejected->clear();
  // Right and node checks happen before validation. Their errors are returned with rejected left
  // empty.
  qxErrorEnum error = session.CheckRight(function);
  if (!error.IsOK()) return error;
  std::vector<qxKvxNodeRecord> chain;
  error = _CheckNode(session, user, id, chain);
  if (!error.IsOK()) return error;

  std::vector<qxKvxLimitRecord> toStore;
  bool anyRejected = false;
  for (Limit* limit : limits) {
    // A limit with no owner is taken as belonging to the target node. One owned by another node is
    // rejected rather than moved.
    const bool valid = limit != nullptr && !limit->GetProductID().IsEmpty() &&
                       limit->GetLimitType().IsSpecificTypeForInstance() &&
                       (limit->GetOwnerID().IsNull() || limit->GetOwnerID().GetValue() == id) && _KindValid(*limit);
    if (!valid) {
      anyRejected = true;
      // Null pointers are also reported in rejected, as null entries.
      if (rejected != nullptr) rejected->push_back(limit);
      // Validation continues after a rejection so that every invalid limit is collected in one
      // call.
      continue;
    }
    qxKvxLimitRecord record;
    record.kind = kind;
    // The record's owner and kind always come from the call, not from the limit.
    record.ownerID = id;
    record.productID = limit->GetProductID().GetAsString();
    record.limitType = limit->GetLimitType().GetValue();
    _Fill(*limit, record);
    toStore.push_back(record);
  }
  // Nothing is merged if even one limit is invalid: the update is all or nothing.
  if (anyRejected) return qxErrorEnum(QX_ERR_UPDATE_REJECTED);
  // All records go to the store in a single merge. An empty limits vector still reaches
  // MergeLimits.
  if (!session.store.MergeLimits(toStore)) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
  return qxErrorEnum();
}

qxErrorEnum qxClientLimitInterface::GetLimitByAccountSnapshot(const qxAccountID& accountID,
                                                              std::vector<qxLimitByAccount*>& limits) {
  return _Snapshot(QX_LIMIT_CATEGORY_BY_ACCOUNT, QX_FUNCTION_REQUEST_ACCOUNT_LIMIT_SNAPSHOT, false,
                   accountID.GetID().GetValue(), limits);
}

qxErrorEnum qxClientLimitInterface::GetLimitByAccountPAndLSnapshot(const qxAccountID& accountID,
                                                                   std::vector<qxLimitByAccountPAndL*>& limits) {
  return _Snapshot(QX_LIMIT_CATEGORY_BY_ACCOUNT_P_AND_L, QX_FUNCTION_REQUEST_ACCOUNT_P_AND_L_LIMIT_SNAPSHOT, false,
                   accountID.GetID().GetValue(), limits);
}

qxErrorEnum qxClientLimitInterface::GetLimitByAccountClipSnapshot(const qxAccountID& accountID,
                                                                  std::vector<qxLimitByAccountClip*>& limits) {
  return _Snapshot(QX_LIMIT_CATEGORY_BY_ACCOUNT_CLIP, QX_FUNCTION_REQUEST_ACCOUNT_CLIP_LIMIT_SNAPSHOT, false,
                   accountID.GetID().GetValue(), limits);
}

qxErrorEnum qxClientLimitInterface::GetLimitByUserSnapshot(const qxUserID& userID, std::vector<qxLimitByUser*>& limits) {
  return _Snapshot(QX_LIMIT_CATEGORY_BY_USER, QX_FUNCTION_REQUEST_USER_LIMIT_SNAPSHOT, true, userID.GetID().GetValue(),
                   limits);
}

qxErrorEnum qxClientLimitInterface::SetAccountLimits(const qxAccountID& accountID,
                                                     std::vector<qxLimitByAccount*> limits,
                                                     std::vector<qxLimitByAccount*>* rejected) {
  return _Update(QX_LIMIT_CATEGORY_BY_ACCOUNT, QX_FUNCTION_SET_ACCOUNT_LIMITS, false, accountID.GetID().GetValue(),
                 limits, rejected);
}

qxErrorEnum qxClientLimitInterface::SetAccountPAndLLimits(const qxAccountID& accountID,
                                                          std::vector<qxLimitByAccountPAndL*> limits,
                                                          std::vector<qxLimitByAccountPAndL*>* rejected) {
  return _Update(QX_LIMIT_CATEGORY_BY_ACCOUNT_P_AND_L, QX_FUNCTION_SET_ACCOUNT_P_AND_L_LIMITS, false,
                 accountID.GetID().GetValue(), limits, rejected);
}

qxErrorEnum qxClientLimitInterface::SetAccountClipLimits(const qxAccountID& accountID,
                                                         std::vector<qxLimitByAccountClip*> limits) {
  return _Update(QX_LIMIT_CATEGORY_BY_ACCOUNT_CLIP, QX_FUNCTION_SET_ACCOUNT_CLIP_LIMITS, false,
                 accountID.GetID().GetValue(), limits, static_cast<std::vector<qxLimitByAccountClip*>*>(nullptr));
}

qxErrorEnum qxClientLimitInterface::SetUserLimits(const qxUserID& userID, std::vector<qxLimitByUser*> limits) {
  return _Update(QX_LIMIT_CATEGORY_BY_USER, QX_FUNCTION_SET_USER_LIMITS, true, userID.GetID().GetValue(), limits,
                 static_cast<std::vector<qxLimitByUser*>*>(nullptr));
}
