/*
 * Fills an empty store with a fixed demo set of account nodes, user nodes, rights, scopes,
 * products and limits. Load first checks through CountNodes that no node exists yet. It then makes
 * every write inside one lambda passed to store.InTransaction, whose result becomes Load's answer.
 * The file-local builders turn short argument lists into qxKvxLimitRecord values of the three
 * limit shapes that WriteLimits takes.
 */
#include "qxKvxDemoData.h"

#include <cstdint>
#include <initializer_list>

#include "qxEnum.h"

namespace qxKvxDemoData {

namespace {

// All 32 bits set, the largest uint32_t; passed below in place of a count for fields such as
// maxShort, maxSpreads and maxOutrights.
constexpr uint32_t kNull = 0xFFFFFFFFu;
// The status stamped by Dec on every decimal it builds; the empty qxKvxStoredDecimal{} passed
// below carries whatever status default construction gives.
constexpr uint32_t kValid = 241;

// Taking places as digits after the point, Dec(55, 1) reads as 5.5 and Dec(2000050, 2) as
// 20000.50.
qxKvxStoredDecimal Dec(int64_t mantissa, uint32_t places) { return qxKvxStoredDecimal{mantissa, places, kValid}; }

// Position limits set only the long and short maxima and the wildcard aggregation; every other
// field keeps the default of qxKvxLimitRecord, which WriteLimits still writes, since every limits
// column is NOT NULL.
qxKvxLimitRecord Position(uint32_t owner, const char* product, uint32_t type, uint32_t maxLong, uint32_t maxShort,
                          uint32_t aggregation) {
  qxKvxLimitRecord limit;
  limit.kind = QX_LIMIT_CATEGORY_BY_ACCOUNT;
  limit.ownerID = owner;
  limit.productID = product;
  limit.limitType = type;
  limit.maxLong = maxLong;
  limit.maxShort = maxShort;
  limit.wildcardAggregation = aggregation;
  return limit;
}

// P&L limits carry an action, a currency, three loss decimals (day, day percent, total) and the
// spread and outright counts.
qxKvxLimitRecord PAndL(uint32_t owner, const char* product, uint32_t type, uint32_t action, uint32_t currency,
                       qxKvxStoredDecimal day, qxKvxStoredDecimal percent, qxKvxStoredDecimal total,
                       uint32_t spreads, uint32_t outrights) {
  qxKvxLimitRecord limit;
  limit.kind = QX_LIMIT_CATEGORY_BY_ACCOUNT_P_AND_L;
  limit.ownerID = owner;
  limit.productID = product;
  limit.limitType = type;
  limit.action = action;
  limit.currency = currency;
  limit.maxLossDay = day;
  limit.maxLossDayPercent = percent;
  limit.maxLossTotal = total;
  limit.maxSpreads = spreads;
  limit.maxOutrights = outrights;
  return limit;
}

// The kind is a parameter because the same shape serves both account clip limits and user limits
// below.
qxKvxLimitRecord Clip(uint32_t kind, uint32_t owner, const char* product, uint32_t type, uint32_t clip) {
  qxKvxLimitRecord limit;
  limit.kind = kind;
  limit.ownerID = owner;
  limit.productID = product;
  limit.limitType = type;
  limit.orderClip = clip;
  return limit;
}

}  // namespace

bool Load(qxKvxStore& store, std::string& error) {
  // Cleared first, so a successful load leaves error empty.
  error.clear();
  int64_t nodes = 0;
  if (!store.CountNodes(nodes)) {
    error = "cannot read the database: " + store.GetLastError();
    return false;
  }
  // The count covers account and user nodes together, so a second load after a successful one is
  // refused here instead of failing on duplicate IDs.
  if (nodes != 0) {
    error = "the database already holds nodes; the demo data set goes into an empty database";
    return false;
  }
  const uint32_t group = QX_ACCOUNT_NODE_TYPE_ACCOUNT_GROUP_NODE;
  const uint32_t account = QX_ACCOUNT_NODE_TYPE_ACCOUNT_NODE;
  const uint32_t active = QX_ACCOUNT_NODE_STATE_ACTIVE;
  const uint32_t userGroup = QX_USER_NODE_TYPE_USER_GROUP_NODE;
  const uint32_t user = QX_USER_NODE_TYPE_USER_NODE;
  const uint32_t userActive = QX_USER_NODE_STATE_ACTIVE;

  // Each step is chained with good && ..., so after the first failure no further store call runs
  // and the store's last error still describes that failure when it is read at the end.
  const bool ok = store.InTransaction([&] {
    bool good = true;
    // Parents come before their children: Open turns foreign keys on, so a node whose parent row
    // does not exist yet would be rejected. Node 22 is stored in the deleted state.
    for (const qxKvxNodeRecord& node : {
             qxKvxNodeRecord{1, 0, "KORVANE", group, active},
             qxKvxNodeRecord{10, 1, "EQUITIES", group, active},
             qxKvxNodeRecord{11, 10, "EQ-DESK-A", account, active},
             qxKvxNodeRecord{12, 10, "EQ-DESK-B", account, active},
             qxKvxNodeRecord{20, 1, "FUTURES", group, active},
             qxKvxNodeRecord{21, 20, "FUT-DESK-A", account, active},
             qxKvxNodeRecord{22, 20, "FUT-DESK-OLD", account, QX_ACCOUNT_NODE_STATE_DELETED},
             qxKvxNodeRecord{30, 0, "CLIENTS", group, active},
             qxKvxNodeRecord{31, 30, "CLIENT-X", account, active},
         }) {
      good = good && store.AddAccountNode(node);
    }
    // Pairs each node with its super-user flag, which AddUserNode takes as a separate argument.
    struct DemoUser {
      qxKvxNodeRecord node;
      bool superUser;
    };
    // Only 101 ("admin") is a super user; 105 is stored in the disabled state.
    for (const DemoUser& demo : {
             DemoUser{{100, 0, "TRADING", userGroup, userActive}, false},
             DemoUser{{101, 100, "admin", user, userActive}, true},
             DemoUser{{102, 100, "riskmgr", user, userActive}, false},
             DemoUser{{103, 100, "viewer", user, userActive}, false},
             DemoUser{{104, 100, "norights", user, userActive}, false},
             DemoUser{{105, 100, "disabled", user, QX_USER_NODE_STATE_DISABLED}, false},
             DemoUser{{106, 100, "trader1", user, userActive}, false},
         }) {
      good = good && store.AddUserNode(demo.node, demo.superUser);
    }
    // Every right the stand-in checks; the super user holds them too, so a
    // plain right check never needs to know about super users.
    const std::initializer_list<uint32_t> allRights = {
        QX_FUNCTION_LOGIN,
        QX_FUNCTION_GET_ACTIVE_ACCOUNT_NODES,
        QX_FUNCTION_GET_ACTIVE_USER_NODES,
        QX_FUNCTION_REQUEST_ACCOUNT_LIMIT_SNAPSHOT,
        QX_FUNCTION_REQUEST_ACCOUNT_P_AND_L_LIMIT_SNAPSHOT,
        QX_FUNCTION_REQUEST_ACCOUNT_CLIP_LIMIT_SNAPSHOT,
        QX_FUNCTION_REQUEST_USER_LIMIT_SNAPSHOT,
        QX_FUNCTION_SET_ACCOUNT_LIMITS,
        QX_FUNCTION_SET_ACCOUNT_P_AND_L_LIMITS,
        QX_FUNCTION_SET_ACCOUNT_CLIP_LIMITS,
        QX_FUNCTION_SET_USER_LIMITS,
    };
    // Users 101 and 102 each get all eleven rights in the list.
    for (uint32_t right : allRights) good = good && store.GrantRight(101, right) && store.GrantRight(102, right);
    // User 103 gets only login, the account node list and the account limit snapshot.
    for (uint32_t right : {QX_FUNCTION_LOGIN, QX_FUNCTION_GET_ACTIVE_ACCOUNT_NODES,
                           QX_FUNCTION_REQUEST_ACCOUNT_LIMIT_SNAPSHOT}) {
      good = good && store.GrantRight(103, right);
    }
    // Users 104 and 105 may only log in.
    good = good && store.GrantRight(104, QX_FUNCTION_LOGIN) && store.GrantRight(105, QX_FUNCTION_LOGIN);
    // 102 is scoped to account group 20 and user 106, and 103 to account group 10.
    good = good && store.GrantAccountScope(102, 20) && store.GrantUserScope(102, 106);
    good = good && store.GrantAccountScope(103, 10);

    // Each product ID starts with a type letter and a dot; the limit product patterns below, such
    // as "F.*" and "F.FGBL", use the same form.
    const qxKvxProductRecord products[] = {
        {"F.FGBL.202606", QX_PRODUCT_TYPE_FUTURE, "FGBL", "Euro-Bund Future Jun 2026"},
        {"F.FGBL.202609", QX_PRODUCT_TYPE_FUTURE, "FGBL", "Euro-Bund Future Sep 2026"},
        {"F.FDAX.202606", QX_PRODUCT_TYPE_FUTURE, "FDAX", "DAX Future Jun 2026"},
        {"O.ODAX.202606.C.18000", QX_PRODUCT_TYPE_OPTION, "ODAX", "DAX Option Jun 2026 Call 18000"},
        {"E.VOD", QX_PRODUCT_TYPE_EQUITY, "VOD", "Vodafone Group"},
        {"S.FGBL.202606-202609", QX_PRODUCT_TYPE_STRATEGY, "FGBL", "Euro-Bund calendar spread Jun/Sep 2026"},
        {"C.EURUSD", QX_PRODUCT_TYPE_CURRENCY, "EURUSD", "Euro / US Dollar"},
    };
    for (const qxKvxProductRecord& product : products) good = good && store.AddProduct(product);

    const uint32_t simple = QX_LIMIT_TYPE_SIMPLE;
    const uint32_t inheritable = QX_LIMIT_TYPE_INHERITABLE;
    const uint32_t eur = QX_CURRENCY_EUR;
    // WriteLimits writes directly, since this already runs inside InTransaction; MergeLimits would
    // wrap the same write in another InTransaction call.
    good = good && store.WriteLimits({
        Position(1, "F.*", inheritable, 1000, 1000, QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE),
        Position(20, "F.FGBL", inheritable, 500, 500, QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE),
        Position(21, "F.FGBL.202606", simple, 100, 100, QX_LIMIT_WILDCARD_AGGREGATION_WORST_CASE),
        Position(21, "F.FDAX", simple, 50, kNull, QX_LIMIT_WILDCARD_AGGREGATION_WORST_CASE),
        Position(11, "E.VOD", simple, 10000, 0, QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE),
        PAndL(1, "*.*", inheritable, QX_LIMIT_ACTION_SEND_WARNING, eur, Dec(100000, 0), Dec(55, 1), Dec(250000, 0),
              100, 200),
        PAndL(21, "F.FGBL", simple, QX_LIMIT_ACTION_RESTRICT_ACCOUNT, eur, Dec(2000050, 2), qxKvxStoredDecimal{},
              qxKvxStoredDecimal{}, kNull, kNull),
        Clip(QX_LIMIT_CATEGORY_BY_ACCOUNT_CLIP, 20, "F.*", inheritable, 200),
        Clip(QX_LIMIT_CATEGORY_BY_ACCOUNT_CLIP, 21, "F.FGBL", simple, 50),
        Clip(QX_LIMIT_CATEGORY_BY_USER, 100, "*.*", inheritable, 100),
        Clip(QX_LIMIT_CATEGORY_BY_USER, 106, "F.FGBL", simple, 25),
    });
    // The lambda's result is what InTransaction is given to decide on, and what ok becomes.
    return good;
  });
  // The message is read only on failure; the chained steps above leave it as set by the first step
  // that failed.
  if (!ok) error = "cannot load the demo data set: " + store.GetLastError();
  return ok;
}

}  // namespace qxKvxDemoData
