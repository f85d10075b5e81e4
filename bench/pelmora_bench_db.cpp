// Builds the database of the Pelmora benchmark through the store: one account
// group with N accounts, an administrator (password from one line of
// standard input), P future products and L position limits per account.
//   pelmora_bench_db <database> <accounts> <products> <limits per account>
// Account IDs start at 1001; product k is "F.P<k/10>.2026<month k%10+1>".
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "qxEnum.h"
#include "qxFunctionEnum.h"
#include "qxKvxPassword.h"
#include "qxKvxStore.h"

namespace {

// Pads the quotient k/10 to four digits, so products 0 to 9 share the name P0000 and differ only
// in their month.
std::string ProductName(uint32_t k) {
  char name[16];
  std::snprintf(name, sizeof(name), "P%04u", k / 10);
  return name;
}

// For example, k = 23 gives name P0002 and month 23 % 10 + 1 = 4, which is printed as two digits:
// F.P0002.202604.
std::string ProductID(uint32_t k) {
  char id[32];
  std::snprintf(id, sizeof(id), "F.%s.2026%02u", ProductName(k).c_str(), k % 10 + 1);
  return id;
}

// Any text that std::stoul rejects, such as text with no leading digits or a value out of unsigned
// long range, throws and is caught here, so the caller only sees false.
bool ParseCount(const char* text, uint32_t& value) {
  try {
    value = static_cast<uint32_t>(std::stoul(text));
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t accounts = 0;
  uint32_t products = 0;
  uint32_t limitsPerAccount = 0;
  // Products must be nonzero because each limit picks its product with j % products. Zero accounts
  // or zero limits per account are accepted.
  if (argc != 5 || !ParseCount(argv[2], accounts) || !ParseCount(argv[3], products) ||
      !ParseCount(argv[4], limitsPerAccount) || products == 0) {
    std::cerr << "usage: pelmora_bench_db <database> <accounts> <products> <limits per account>\n";
    return 2;
  }
  std::string password;
  // Only the first line is read. An empty line or end of input leaves the password empty, and the
  // next check rejects that.
  std::getline(std::cin, password);
  std::string hash;
  if (password.empty() || !qxKvxPassword::Hash(password, hash)) {
    std::cerr << "pelmora_bench_db: a password is required on standard input\n";
    return 1;
  }
  qxKvxPassword::Wipe(password);

  std::string error;
  // The database is created empty first and then opened as a separate step; any open result other
  // than OK stops the program.
  if (!qxKvxStore::CreateEmpty(argv[1], error)) {
    std::cerr << "pelmora_bench_db: " << error << "\n";
    return 1;
  }
  qxKvxStore store;
  if (store.Open(argv[1]) != qxKvxStore::OpenResult::OK) {
    std::cerr << "pelmora_bench_db: cannot open " << argv[1] << "\n";
    return 1;
  }
  // All nodes, rights, products and limits are added inside this one InTransaction call. The
  // lambda's bool becomes ok, and each step runs only while every earlier step succeeded.
  const bool ok = store.InTransaction([&] {
    bool good = store.AddAccountNode({1, 0, "BENCH", QX_ACCOUNT_NODE_TYPE_ACCOUNT_GROUP_NODE,
                                      QX_ACCOUNT_NODE_STATE_ACTIVE});
    for (uint32_t i = 0; good && i < accounts; ++i) {
      // Accounts hang under group node 1. For example, accounts = 3 gives IDs 1001, 1002 and 1003,
      // named ACC1001 to ACC1003.
      good = store.AddAccountNode({1001 + i, 1, "ACC" + std::to_string(1001 + i), QX_ACCOUNT_NODE_TYPE_ACCOUNT_NODE,
                                   QX_ACCOUNT_NODE_STATE_ACTIVE});
    }
    good = good && store.AddUserNode({100, 0, "BENCH", QX_USER_NODE_TYPE_USER_GROUP_NODE, QX_USER_NODE_STATE_ACTIVE},
                                     false);
    // The administrator, user 101, is placed under user group 100 and is the only user granted the
    // rights below.
    good = good &&
           store.AddUserNode({101, 100, "admin", QX_USER_NODE_TYPE_USER_NODE, QX_USER_NODE_STATE_ACTIVE}, true);
    for (uint32_t right : {QX_FUNCTION_LOGIN, QX_FUNCTION_GET_ACTIVE_ACCOUNT_NODES, QX_FUNCTION_GET_ACTIVE_USER_NODES,
                           QX_FUNCTION_REQUEST_ACCOUNT_LIMIT_SNAPSHOT, QX_FUNCTION_SET_ACCOUNT_LIMITS}) {
      good = good && store.GrantRight(101, right);
    }
    for (uint32_t k = 0; good && k < products; ++k) {
      good = store.AddProduct({ProductID(k), QX_PRODUCT_TYPE_FUTURE, ProductName(k), "bench product"});
    }
    // The vector is reused and cleared for each account, so each account's limits go to the store
    // in one WriteLimits call.
    std::vector<qxKvxLimitRecord> limits;
    for (uint32_t i = 0; good && i < accounts; ++i) {
      limits.clear();
      for (uint32_t j = 0; j < limitsPerAccount; ++j) {
        qxKvxLimitRecord limit;
        limit.kind = QX_LIMIT_CATEGORY_BY_ACCOUNT;
        limit.ownerID = 1001 + i;
        // Products cycle when there are more limits than products. For example, with 4 products
        // and 6 limits, an account gets products 0, 1, 2, 3, 0, 1.
        limit.productID = ProductID(j % products);
        limit.limitType = QX_LIMIT_TYPE_SIMPLE;
        // The bounds grow with j, so limit j = 2 has maxLong 102 and maxShort 202.
        limit.maxLong = 100 + j;
        limit.maxShort = 200 + j;
        limit.wildcardAggregation = QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE;
        limits.push_back(limit);
      }
      good = store.WriteLimits(limits);
    }
    return good;
  });
  // The password hash is stored after the transaction has returned, keyed by the user name admin
  // rather than by ID 101. Either failure reports the store's last error.
  if (!ok || !store.SetPasswordHash("admin", hash)) {
    std::cerr << "pelmora_bench_db: " << store.GetLastError() << "\n";
    return 1;
  }
  qxKvxPassword::Wipe(hash);
  return 0;
}
