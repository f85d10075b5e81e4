/*
 * Exercises the node lists and the limit snapshots and updates of the client limit interface. Each
 * case logs in through the fixture's LoginAs as admin, riskmgr, viewer or norights, and that
 * user's rights and scope decide what comes back. The tests cover who may read and change which
 * owner, how snapshots add ancestors' inheritable limits, and that the tree is read anew on each
 * call. They also cover how updates merge by limit key, and that one invalid limit makes a whole
 * update store nothing. Some tests change the database through a second SQLite connection to show
 * what the API then sees.
 */
#include "qxClientLimitInterface.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

#include "qxKvxTestDatabase.h"
#include "qxSecurityInterface.h"

namespace {

using qxClientLimitInterfaceTest = qxKvxTestDatabase;

// The IDs of the nodes in flattened order, and the root IDs in the order the call returned them.
struct Flat {
  std::vector<uint32_t> ids;
  std::vector<uint32_t> rootIDs;
};

// Fetches the account (or user) trees, flattens and frees them the way the
// limit tool does.
template <typename Node>
Flat TakeTrees(qxErrorEnum& error, bool users) {
  std::vector<Node*> roots;
  std::vector<Node*> flat;
  // The node type selects the account or the user calls at compile time; either way error holds
  // the fetch result.
  if constexpr (std::is_same_v<Node, qxAccountNodeDefinition>) {
    error = qxSecurityInterface::GetInstance().GetActiveAccountNodes(roots);
    (void)qxSecurityInterface::FlattenAccountNodeTree(roots, flat);
  } else {
    error = qxSecurityInterface::GetInstance().GetActiveUserNodes(roots, false);
    (void)qxSecurityInterface::FlattenUserNodeTree(roots, flat);
  }
  (void)users;
  Flat result;
  // Root IDs are read before anything is freed.
  for (Node* root : roots) result.rootIDs.push_back(root->GetID());
  for (Node* node : flat) {
    result.ids.push_back(node->GetID());
    // Every node has its children cleared before the first delete, so the delete loop frees each
    // node once, through the flat list alone.
    node->ClearChildNodes();
  }
  for (Node* node : flat) delete node;
  return result;
}

// The expected lists follow from each user's scope. riskmgr sees account 20 with 21 below it and
// user 106, viewer sees accounts 10 to 12 but may not list users, and norights may list neither.
TEST_F(qxClientLimitInterfaceTest, NodeListsFollowRightsAndScope) {
  struct Case {
    const char* user;
    uint32_t accountError;
    std::vector<uint32_t> accountRoots;
    std::vector<uint32_t> accounts;
    uint32_t userError;
    std::vector<uint32_t> users;
  };
  const Case cases[] = {
      // The deleted account 22 and the disabled user 105 never appear.
      {"admin", 0, {1, 30}, {1, 10, 11, 12, 20, 21, 30, 31}, 0, {100, 101, 102, 103, 104, 106}},
      {"riskmgr", 0, {20}, {20, 21}, 0, {106}},
      {"viewer", 0, {10}, {10, 11, 12}, QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED, {}},
      {"norights", QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED, {}, {}, QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    // LoginAs opens each case's session, and the Destroy at the end of the loop body ends it
    // before the next user logs in.
    LoginAs(c.user);
    qxErrorEnum error;
    // Account and user lists are fetched separately, so a user may be given one and refused the
    // other.
    const Flat accounts = TakeTrees<qxAccountNodeDefinition>(error, false);
    EXPECT_EQ(error.GetValue(), c.accountError);
    EXPECT_EQ(accounts.rootIDs, c.accountRoots);
    EXPECT_EQ(accounts.ids, c.accounts);
    const Flat users = TakeTrees<qxUserNodeDefinition>(error, true);
    EXPECT_EQ(error.GetValue(), c.userError);
    EXPECT_EQ(users.ids, c.users);
    (void)qxAPI::GetInstance().Destroy();
  }
}

// A user's scope that cannot be read is a database error, never an empty
// scope: not "no nodes" from the node lists, nor "not permissioned" from the
// snapshots and updates. A super user's calls read no scope.
TEST_F(qxClientLimitInterfaceTest, AScopeThatCannotBeReadIsADatabaseError) {
  {
    // A second connection drops both scope tables out from under the API, and closer closes that
    // connection when the block ends.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(_path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE user_account_scope; DROP TABLE user_user_scope;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
  }
  struct Case {
    const char* user;
    uint32_t error;
  };
  // With the scope tables gone, every call riskmgr makes fails with the database error, and every
  // call admin makes succeeds.
  const Case cases[] = {
      {"riskmgr", QX_ERR_DB_GENERAL_ERROR},
      {"admin", 0},
  };
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    LoginAs(c.user);
    qxErrorEnum error;
    const Flat accounts = TakeTrees<qxAccountNodeDefinition>(error, false);
    EXPECT_EQ(error.GetValue(), c.error);
    // On the database error each list is empty; on success it is not.
    EXPECT_EQ(accounts.ids.empty(), c.error != 0);
    const Flat users = TakeTrees<qxUserNodeDefinition>(error, true);
    EXPECT_EQ(error.GetValue(), c.error);
    EXPECT_EQ(users.ids.empty(), c.error != 0);
    std::vector<qxLimitByAccount*> snapshot;
    EXPECT_EQ(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).GetValue(), c.error);
    EXPECT_EQ(snapshot.empty(), c.error != 0);
    std::vector<qxLimitByAccount*> rejected;
    // An update carrying no limits still reports the scope error rather than success.
    EXPECT_EQ(limits.SetAccountLimits(qxAccountID(21u), {}, &rejected).GetValue(), c.error);
    EXPECT_EQ(limits.SetUserLimits(qxUserID(106u), {}).GetValue(), c.error);
    (void)qxAPI::GetInstance().Destroy();
  }
}

// Without a log-in, both the node list and the snapshot answer that the session ID is invalid, and
// they fill nothing.
TEST_F(qxClientLimitInterfaceTest, NothingWithoutLogin) {
  std::vector<qxAccountNodeDefinition*> roots;
  EXPECT_EQ(qxSecurityInterface::GetInstance().GetActiveAccountNodes(roots).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_SESSION_ID_INVALID));
  std::vector<qxLimitByAccount*> limits;
  EXPECT_EQ(qxClientLimitInterface::GetInstance().GetLimitByAccountSnapshot(qxAccountID(21u), limits).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_SESSION_ID_INVALID));
  EXPECT_TRUE(roots.empty());
  EXPECT_TRUE(limits.empty());
}

// For account 21 the snapshot lists its own limits first, then the inheritable limits of 20 and of
// 1 going up the tree; the P&L and user snapshots follow the same pattern.
TEST_F(qxClientLimitInterfaceTest, SnapshotsAddInheritableLimitsOfAncestors) {
  LoginAs("riskmgr");
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  std::vector<qxLimitByAccount*> position;
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(21u), position).IsOK());
  struct Row {
    uint32_t owner;
    const char* name;
    const char* product;
    uint32_t type;
    uint32_t maxLong;
    uint32_t maxShort;
  };
  // A maximum short position read as 0xFFFFFFFF is the unset value: the update test below logs the
  // same F.FDAX limit's short maximum as NULL.
  const Row expected[] = {
      {21, "FUT-DESK-A", "F.FDAX", QX_LIMIT_TYPE_SIMPLE, 50, 0xFFFFFFFFu},
      {21, "FUT-DESK-A", "F.FGBL.202606", QX_LIMIT_TYPE_SIMPLE, 100, 100},
      {20, "FUTURES", "F.FGBL", QX_LIMIT_TYPE_INHERITABLE, 500, 500},
      {1, "KORVANE", "F.*", QX_LIMIT_TYPE_INHERITABLE, 1000, 1000},  // above the user's scope, still applies
  };
  ASSERT_EQ(position.size(), std::size(expected));
  for (size_t i = 0; i < position.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(position[i]->GetAccountID().GetID().GetValue(), expected[i].owner);
    EXPECT_EQ(position[i]->GetAccountID().GetAccountNodeName(), expected[i].name);
    EXPECT_EQ(position[i]->GetProductID().GetAsString(), expected[i].product);
    EXPECT_EQ(position[i]->GetLimitType().GetValue(), expected[i].type);
    EXPECT_EQ(position[i]->GetMaxLongPosition().GetValue(), expected[i].maxLong);
    EXPECT_EQ(position[i]->GetMaxShortPosition().GetValue(), expected[i].maxShort);
  }

  std::vector<qxLimitByAccountPAndL*> pAndL;
  ASSERT_TRUE(limits.GetLimitByAccountPAndLSnapshot(qxAccountID(21u), pAndL).IsOK());
  ASSERT_EQ(pAndL.size(), 2u);
  // The first P&L limit holds a day loss of 20000.50 in EUR, written with '.' as separator, and no
  // total loss; the second belongs to account 1.
  EXPECT_EQ(pAndL[0]->GetMaxLossTotalDayPAndL().GetAsString('.'), "20000.50EUR");
  EXPECT_TRUE(pAndL[0]->GetMaxLossTotalPAndL().GetDecimalValue().IsNull());
  EXPECT_EQ(pAndL[1]->GetAccountID().GetID().GetValue(), 1u);
  EXPECT_EQ(pAndL[1]->GetMaxLossTotalDayPercent().GetAsString('.'), "5.5");
  EXPECT_EQ(pAndL[1]->GetMaxSpreads().GetValue(), 100u);

  std::vector<qxLimitByUser*> user;
  ASSERT_TRUE(limits.GetLimitByUserSnapshot(qxUserID(106u), user).IsOK());
  ASSERT_EQ(user.size(), 2u);
  // User 106's own clip limit of 25 comes first, then 100 from the group TRADING above it.
  EXPECT_EQ(user[0]->GetUserID().GetUserNodeName(), "trader1");
  EXPECT_EQ(user[0]->GetOrderClipLimit().GetValue(), 25u);
  EXPECT_EQ(user[1]->GetUserID().GetUserNodeName(), "TRADING");
  EXPECT_EQ(user[1]->GetOrderClipLimit().GetValue(), 100u);
}

TEST_F(qxClientLimitInterfaceTest, SnapshotsAndUpdatesOutsideTheScopeAreRefused) {
  // viewer may read position limits inside its scope of accounts 10 to 12, and nothing outside it;
  // it gets no clip limits and no updates.
  LoginAs("viewer");
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  std::vector<qxLimitByAccount*> snapshot;
  EXPECT_EQ(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_TARGET_ACCT_NOT_PERMISSIONED));
  EXPECT_TRUE(snapshot.empty());
  // A deleted account and a default, unset account ID both count as nonexistent.
  EXPECT_EQ(limits.GetLimitByAccountSnapshot(qxAccountID(22u), snapshot).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_ACCOUNT_NODE_DOES_NOT_EXIST));
  EXPECT_EQ(limits.GetLimitByAccountSnapshot(qxAccountID(), snapshot).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_ACCOUNT_NODE_DOES_NOT_EXIST));
  std::vector<qxLimitByAccountClip*> clip;
  // Clip snapshots need a right viewer lacks, even for account 11 inside its scope.
  EXPECT_EQ(limits.GetLimitByAccountClipSnapshot(qxAccountID(11u), clip).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED));
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(11u), snapshot).IsOK());
  ASSERT_EQ(snapshot.size(), 2u);

  // The viewer may not update, even inside the scope; nothing changes.
  qxLimitByAccount limit;
  // The parsed product ID is copied into the limit, and the parse result is freed at the end of
  // the statement.
  limit.SetProductID(*std::unique_ptr<qxGenericProductID>(qxGenericProductID::CreateFromVariableLengthString("E.VOD")));
  limit.SetLimitType(qxLimitTypeEnum(QX_LIMIT_TYPE_SIMPLE));
  limit.SetMaxLongPosition(1u);
  std::vector<qxLimitByAccount*> rejected;
  EXPECT_EQ(limits.SetAccountLimits(qxAccountID(11u), {&limit}, &rejected).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_FUNCTION_NOT_PERMISSIONED));
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(11u), snapshot).IsOK());
  // The first limit of account 11 keeps its long maximum of 10000, not the 1 that was offered.
  EXPECT_EQ(snapshot[0]->GetMaxLongPosition().GetValue(), 10000u);
}

// Parses a product ID and returns a copy, or a default ID when parsing yields null; the parsed
// object is freed on return.
qxGenericProductID Product(const char* text) {
  std::unique_ptr<qxGenericProductID> id(qxGenericProductID::CreateFromVariableLengthString(text));
  return id != nullptr ? *id : qxGenericProductID();
}

// Nothing of the tree is kept between calls: a node renamed, moved or
// deleted by another connection during one session shows in the next call.
TEST_F(qxClientLimitInterfaceTest, EachCallSeesTheTreeAsItIsNow) {
  LoginAs("riskmgr");
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  std::vector<qxLimitByAccount*> snapshot;
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).IsOK());
  ASSERT_EQ(snapshot.size(), 4u);
  // Index 2 is the first ancestor limit, owned by 20, so its name shows the rename.
  EXPECT_EQ(snapshot[2]->GetAccountID().GetAccountNodeName(), "FUTURES");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(_path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(other, sqlite3_close);
  // Waits up to five seconds for a lock instead of failing at once with SQLITE_BUSY while the
  // API's connection holds one.
  sqlite3_busy_timeout(other, 5000);
  auto exec = [other](const std::string& sql) {
    return sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  ASSERT_TRUE(exec("UPDATE account_nodes SET name = 'FUTURES-EU' WHERE id = 20"));
  // Deleting owner 1's limits drops the F.* limit from the snapshot, so the count goes from 4 to
  // 3.
  ASSERT_TRUE(exec("DELETE FROM limits WHERE owner_id = 1"));
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).IsOK());
  ASSERT_EQ(snapshot.size(), 3u);
  EXPECT_EQ(snapshot[2]->GetAccountID().GetAccountNodeName(), "FUTURES-EU");

  struct Case {
    std::string change;
    uint32_t error;
  };
  // The states are written into the SQL as the numbers of the enum values.
  const std::string deleted = std::to_string(QX_ACCOUNT_NODE_STATE_DELETED);
  const std::string active = std::to_string(QX_ACCOUNT_NODE_STATE_ACTIVE);
  // Each change builds on the one before it; the last one deletes 21 outright, so no later case
  // needs the node.
  const Case cases[] = {
      // Moved out of the user's scope (its root is 20), then back.
      {"UPDATE account_nodes SET parent_id = 1 WHERE id = 21", QX_ERR_SECURITY_TARGET_ACCT_NOT_PERMISSIONED},
      {"UPDATE account_nodes SET parent_id = 20 WHERE id = 21", 0},
      // An ancestor deleted, then the node itself.
      {"UPDATE account_nodes SET state = " + deleted + " WHERE id = 20",
       QX_ERR_SECURITY_ACCOUNT_NODE_DOES_NOT_EXIST},
      {"UPDATE account_nodes SET state = " + active + " WHERE id = 20", 0},
      {"UPDATE account_nodes SET state = " + deleted + " WHERE id = 21",
       QX_ERR_SECURITY_ACCOUNT_NODE_DOES_NOT_EXIST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_TRUE(exec(c.change));
    EXPECT_EQ(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).GetValue(), c.error);
    // A refused snapshot is empty, and an empty update is refused with the same code.
    EXPECT_EQ(snapshot.empty(), c.error != 0);
    std::vector<qxLimitByAccount*> rejected;
    EXPECT_EQ(limits.SetAccountLimits(qxAccountID(21u), {}, &rejected).GetValue(), c.error);
  }
}

TEST_F(qxClientLimitInterfaceTest, UpdatesMergeByKey) {
  LoginAs("riskmgr");
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  // replaced names F.FGBL.202606, which 21 already holds, without setting an owner, and added
  // brings F.FGBM with owner 21; both are accepted.
  qxLimitByAccount replaced;
  replaced.SetProductID(Product("F.FGBL.202606"));
  replaced.SetLimitType(qxLimitTypeEnum(QX_LIMIT_TYPE_SIMPLE));
  replaced.SetMaxLongPosition(7u);
  replaced.SetMaxShortPosition(8u);
  qxLimitByAccount added;
  added.SetAccountID(qxAccountID(21u));
  added.SetProductID(Product("F.FGBM"));
  added.SetLimitType(qxLimitTypeEnum(QX_LIMIT_TYPE_INHERITABLE));
  added.SetMaxLongPosition(3u);
  std::vector<qxLimitByAccount*> rejected;
  ASSERT_TRUE(limits.SetAccountLimits(qxAccountID(21u), {&replaced, &added}, &rejected).IsOK());
  EXPECT_TRUE(rejected.empty());

  std::vector<qxLimitByAccount*> snapshot;
  ASSERT_TRUE(limits.GetLimitByAccountSnapshot(qxAccountID(21u), snapshot).IsOK());
  std::vector<std::string> own;
  // Only 21's own limits are collected, leaving out the ones inherited from 20 and 1.
  for (qxLimitByAccount* limit : snapshot)
    if (limit->GetAccountID().GetID().GetValue() == 21u)
      own.push_back(limit->GetProductID().GetAsString() + "=" + limit->GetMaxLongPosition().GetAsLogString() + "/" +
                    limit->GetMaxShortPosition().GetAsLogString());
  // F.FDAX is not in the update and stays. F.FGBL.202606 goes from 100/100 to 7/8, and F.FGBM is
  // added with its unset short maximum shown as NULL.
  EXPECT_EQ(own, (std::vector<std::string>{"F.FDAX=50/NULL", "F.FGBL.202606=7/8", "F.FGBM=3/NULL"}));
}

TEST_F(qxClientLimitInterfaceTest, AnInvalidLimitStoresNothingAndIsRejected) {
  LoginAs("riskmgr");
  qxClientLimitInterface& limits = qxClientLimitInterface::GetInstance();
  // The update holds one valid P&L limit and four limits each broken in one field: no currency, no
  // limit type, another owner, and no product.
  qxLimitByAccountPAndL good;
  good.SetProductID(Product("F.FGBL"));
  good.SetLimitType(qxLimitTypeEnum(QX_LIMIT_TYPE_SIMPLE));
  good.SetMaxLossTotalDayPAndL(qxDecimal(int64_t{1}, 0));
  good.SetCurrency(qxCurrencyEnum(QX_CURRENCY_USD));
  // Each bad limit copies good and then breaks one field, so each rejection has a single cause.
  qxLimitByAccountPAndL noCurrency = good;
  noCurrency.SetProductID(Product("F.FDAX"));
  noCurrency.SetCurrency(qxCurrencyEnum());
  qxLimitByAccountPAndL noType = good;
  noType.SetProductID(Product("F.FGBM"));
  noType.SetLimitType(qxLimitTypeEnum());
  qxLimitByAccountPAndL otherOwner = good;
  otherOwner.SetAccountID(qxAccountID(20u));
  qxLimitByAccountPAndL noProduct = good;
  noProduct.SetProductID(qxGenericProductID());

  std::vector<qxLimitByAccountPAndL*> rejected;
  // A single bad limit fails the whole call with QX_ERR_UPDATE_REJECTED.
  EXPECT_EQ(limits.SetAccountPAndLLimits(qxAccountID(21u), {&good, &noCurrency, &noType, &otherOwner, &noProduct},
                                         &rejected)
                .GetValue(),
            static_cast<uint32_t>(QX_ERR_UPDATE_REJECTED));
  // rejected holds the caller's own objects, in input order, and leaves out the good one.
  EXPECT_EQ(rejected, (std::vector<qxLimitByAccountPAndL*>{&noCurrency, &noType, &otherOwner, &noProduct}));
  // With no owner set, the key carries NULL, not the target account.
  EXPECT_EQ(rejected[0]->GetLimitKey(), "BY_ACCOUNT_P_AND_L|NULL|F.FDAX");

  std::vector<qxLimitByAccountPAndL*> snapshot;
  ASSERT_TRUE(limits.GetLimitByAccountPAndLSnapshot(qxAccountID(21u), snapshot).IsOK());
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0]->GetMaxLossTotalDayPAndL().GetAsString('.'), "20000.50EUR");  // the good one not stored

  // Without a rejected vector (clip and user kinds) the refusal is the same.
  qxLimitByUser badUser;
  // badUser sets only a product, and that alone gets it rejected.
  badUser.SetProductID(Product("F.FGBL"));
  EXPECT_EQ(limits.SetUserLimits(qxUserID(106u), {&badUser}).GetValue(), static_cast<uint32_t>(QX_ERR_UPDATE_REJECTED));
  // User 103 lies outside riskmgr's user scope, so even an empty update is refused.
  EXPECT_EQ(limits.SetUserLimits(qxUserID(103u), {}).GetValue(),
            static_cast<uint32_t>(QX_ERR_SECURITY_TARGET_USER_NOT_PERMISSIONED));
}

TEST_F(qxClientLimitInterfaceTest, LimitKeysIdentifyKindOwnerAndProduct) {
  // Keys are built from the object alone, joining kind, owner and product with bars and writing
  // NULL for an unset owner, so no log-in is needed.
  qxLimitByAccount a;
  a.SetAccountID(qxAccountID(17u));
  a.SetProductID(Product("F.FGBL.202606"));
  qxLimitByAccountClip c;
  c.SetAccountID(qxAccountID(17u));
  c.SetProductID(Product("F.FGBL.202606"));
  qxLimitByUser u;
  u.SetProductID(Product("*.*"));
  EXPECT_EQ(a.GetLimitKey(), "BY_ACCOUNT|17|F.FGBL.202606");
  EXPECT_EQ(c.GetLimitKey(), "BY_ACCOUNT_CLIP|17|F.FGBL.202606");
  EXPECT_EQ(u.GetLimitKey(), "BY_USER|NULL|*.*");
}

}  // namespace
