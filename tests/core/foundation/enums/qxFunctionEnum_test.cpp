/*
 * Tests of the function (permission) enum. They cover block edges and gaps, the listing of the 442
 * registered permissions into a std::set, which permissions super users get automatically, which
 * requests need a receipt, the subject name cut from the identifier, and ordering by code.
 * Function wraps the raw code in the enum, so every case passes through the checked store. The
 * set-based tests rely on operator< ordering by code and on the listing emptying the set before
 * filling it.
 */
#include "qxFunctionEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qxErrorEnum.h"

namespace {

qxFunctionEnum Function(uint32_t code) { return qxFunctionEnum(static_cast<qxEnumValue>(code)); }

// 100000 and 199999 are refused as the block's edges, and every in-block number is kept,
// registered or not.
TEST(qxFunctionEnum, BlockBoundsEdgesAndGaps) {
  struct Case {
    uint32_t code;
    uint32_t kept;
    const char* name;
  } cases[] = {
      {100000, 0, "UNDEFINED"},
      {199999, 0, "UNDEFINED"},
      {1, 0, "UNDEFINED"},
      {199998, 199998, "NOT_REGISTERED"},
      {100001, 100001, "QX_FUNCTION_LOGIN"},
      {100033, 100033, "NOT_REGISTERED"},
      {100042, 100042, "NOT_REGISTERED"},
      {100093, 100093, "QX_FUNCTION_FORCE_LOGOUT_OTHER_SESSIONS"},
      {100094, 100094, "NOT_REGISTERED"},
      {100110, 100110, "NOT_REGISTERED"},
      {101205, 101205, "QX_FUNCTION_UI_KORVANE_PRICE_SHOW_GROUP_fORDERS"},
      {101207, 101207, "QX_FUNCTION_UI_PRVATE_PRICE_REPLAY"},
      {101301, 101301, "NOT_REGISTERED"},
      {101349, 101349, "NOT_REGISTERED"},
      {101900, 101900, "NOT_REGISTERED"},
      {102800, 102800, "NOT_REGISTERED"},
      {103000, 103000, "QX_FUNCTION_THEORETICAL_OPTION_PRICE_UPDATE"},
      {103001, 103001, "NOT_REGISTERED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Function(c.code).GetValue(), c.kept);
    EXPECT_EQ(Function(c.code).GetAsString(), c.name);
  }
}

TEST(qxFunctionEnum, AllRegisteredFunctionPermissions) {
  std::set<qxFunctionEnum> functions = {qxFunctionEnum(), Function(2), Function(199998)};
  // The set is emptied first, which removes UNDEFINED, NO_CHANGE and 199998, and then it is filled
  // with the 442 registered codes from 100001 to 103000.
  qxFunctionEnum().GetAllRegisteredFunctionPermissions(functions);
  ASSERT_EQ(functions.size(), 442u);
  EXPECT_EQ(functions.begin()->GetValue(), 100001u);
  EXPECT_EQ(functions.rbegin()->GetValue(), 103000u);
  EXPECT_EQ(functions.count(qxFunctionEnum()), 0u);
  EXPECT_EQ(functions.count(Function(2)), 0u);
  EXPECT_EQ(functions.count(Function(199998)), 0u);
}

// Asked of a code the set itself holds, the listing is that of an equal code.
TEST(qxFunctionEnum, AllRegisteredFunctionPermissionsOfACodeInTheSet) {
  std::set<qxFunctionEnum> own = {Function(100001), Function(199998)};
  // Called on an element of the very set it fills. The result is compared with the listing
  // produced through a separate equal object.
  own.begin()->GetAllRegisteredFunctionPermissions(own);
  std::set<qxFunctionEnum> copied = {Function(100001), Function(199998)};
  Function(100001).GetAllRegisteredFunctionPermissions(copied);
  EXPECT_EQ(own, copied);
  EXPECT_EQ(own.size(), 442u);
}

TEST(qxFunctionEnum, SuperUsersReceiveAllButThe35Switches) {
  // The switches a super user must be given explicitly, with their descriptions.
  struct Case {
    uint32_t code;
    const char* description;
  } notGranted[] = {
      {100075, "Requires 2FA authentication"},
      {100086, "Requires 2FA authentication with SSL connections"},
      {100091, "Pull orders when user disabled"},
      {100092, "Trading Disabled"},
      {100120, "Use group name for synthetic spread products"},
      {100121, "Use group name for synthetic spread specs"},
      {100257, "Prevent EUA DEA Orders"},
      {100258, "Enforce EUA Non-DEA Orders"},
      {100263, "Prevent EUA Synthetic Orders"},
      {100264, "Enforce EUA Order Speed Bump"},
      {100268, "Flag orders for dynamic mapping checks"},
      {100269, "Enforce EUA Order Speed Bump - IFEU"},
      {100270, "Enforce EUA Order Speed Bump - IFLL"},
      {100271, "Enforce EUA Order Speed Bump - LMEC"},
      {100272, "Enforce EUA Order Speed Bump - XEUE"},
      {100273, "Enforce EUA Order Speed Bump - XEUR"},
      {100274, "Enforce EUA Order Speed Bump - XMAT"},
      {100275, "Enforce EUA Order Speed Bump - XMON"},
      {100276, "Enforce EUA Order Speed Bump - XMRV"},
      {100279, "spreadMachine Iceberg orders"},
      {100284, "Direct Order API preserve child GTCs during disconnect"},
      {100336, "Rate-Limited Price update"},
      {100337, "Rate-Limited Price update with SSL"},
      {101202, "Server stored Workspaces"},
      {101203, "Hover Volume at Best"},
      {101204, "Market by Order Chart"},
      {101205, "KorvanePrice show group orders"},
      {101207, "Private Price Replay"},
      {101208, "Use Core Workspace Applications"},
      {101209, "Exchange format product names"},
      {101210, "User Text List"},
      {101211, "User Text List ( Validated )"},
      {101212, "Bloomberg format product names"},
      {101213, "Alias format product names"},
      {101215, "Enhanced Workspace selection"},
  };
  std::set<uint32_t> exceptions;
  for (const Case& c : notGranted) {
    SCOPED_TRACE(c.code);
    EXPECT_FALSE(Function(c.code).IsPermissionAutomaticallyGrantedToSuperUsers());
    EXPECT_EQ(Function(c.code).GetLongDescription(), c.description);
    exceptions.insert(c.code);
  }
  // The count guards against a code repeated in the table, which the set would hide.
  ASSERT_EQ(exceptions.size(), 35u);

  // Every other registered code is granted, and so are the base values and unregistered numbers.
  std::set<qxFunctionEnum> all;
  qxFunctionEnum().GetAllRegisteredFunctionPermissions(all);
  // Each registered code outside the 35 listed must be granted.
  for (const qxFunctionEnum& function : all) {
    if (exceptions.count(function.GetValue()) == 0) {
      SCOPED_TRACE(function.GetAsString());
      EXPECT_TRUE(function.IsPermissionAutomaticallyGrantedToSuperUsers());
    }
  }
  // 101206, 101214 and 101216 lie next to listed switches and are still granted, so the exceptions
  // are single codes, not ranges. Base values and unregistered codes are granted too.
  const uint32_t alwaysGranted[] = {0, 2, 100001, 101206, 101214, 101216, 199998};
  for (uint32_t code : alwaysGranted) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(Function(code).IsPermissionAutomaticallyGrantedToSuperUsers());
  }
}

TEST(qxFunctionEnum, OrderActionsNeedNoReceipt) {
  struct Case {
    uint32_t code;
    bool receipt;
  } cases[] = {{100200, true}, {100201, false}, {100202, false}, {100203, false},
               {100204, true}, {100214, true},  {0, true},       {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Function(c.code).RequestRequiresReceipt(), c.receipt);
  }
  EXPECT_EQ(Function(100201).GetLongDescription(), "Submit order");
}

// A fixed 12-character prefix, the length of "QX_FUNCTION_", is cut from GetAsString.
// "NOT_REGISTERED" has 14 characters, so 199998 keeps the last two, "ED".
TEST(qxFunctionEnum, SubjectNames) {
  struct Case {
    uint32_t code;
    const char* subject;
  } cases[] = {
      {100001, "LOGIN"},
      {100201, "SUBMIT_ORDER"},
      {100039, "ACCOUNT_NODE_TREE_UPDATE"},
      {101205, "UI_KORVANE_PRICE_SHOW_GROUP_fORDERS"},
      {199998, "ED"},  // an unregistered code keeps the tail of "NOT_REGISTERED"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Function(c.code).GetAsSubjectName(), c.subject);
  }
}

TEST(qxFunctionEnum, SubjectNameOfABaseValueIsEmpty) {
  // The base names are shorter than the prefix; cutting it must not fail.
  EXPECT_EQ(Function(0).GetAsSubjectName(), "");
  EXPECT_EQ(Function(2).GetAsSubjectName(), "");
}

TEST(qxFunctionEnum, OrdersByCode) {
  // Ordering is strict and by code, which is what lets std::set hold these values.
  EXPECT_TRUE(Function(100001) < Function(100002));
  EXPECT_FALSE(Function(100002) < Function(100001));
  EXPECT_FALSE(Function(100001) < Function(100001));
}

}  // namespace
