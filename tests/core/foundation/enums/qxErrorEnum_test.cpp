/*
 * Tests of the error enum and of qxException. In the error enum, 0 means success, the block's
 * edges and everything outside them are refused, gaps between codes are kept as NOT_REGISTERED,
 * and the registry lists 581 codes in ascending order. The tests also pin fixed messages, parsing,
 * comparison with raw values, and the two range predicates IsSecurityError and IsTimeout.
 * qxException pairs an error code with an optional description and keeps both through copy,
 * assignment, setters and throwing.
 */
#include "qxErrorEnum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(qxErrorEnum, SuccessAndBlockBounds) {
  struct Case {
    uint32_t in;
    uint32_t kept;
    const char* name;
  } cases[] = {
      {0, 0, "UNDEFINED"},           {1, 0, "UNDEFINED"},          {2, 2, "NO_CHANGE"},
      {3, 0, "UNDEFINED"},           {999999, 0, "UNDEFINED"},     {1000000, 0, "UNDEFINED"},
      {1999999, 0, "UNDEFINED"},     {2000000, 0, "UNDEFINED"},    {4294967295u, 0, "UNDEFINED"},
      {1999998, 1999998, "NOT_REGISTERED"},
  };
  // 1 and 3 are refused like numbers outside the block, 1000000 and 1999999 are the edges, and
  // only 2 and 1999998 survive besides 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const qxErrorEnum error(static_cast<qxEnumValue>(c.in));
    EXPECT_EQ(error.GetValue(), c.kept);
    // IsOK holds exactly when the stored value is 0, so NO_CHANGE (2) and unregistered codes are
    // not OK.
    EXPECT_EQ(error.IsOK(), c.kept == 0);
    EXPECT_EQ(error.GetAsString(), c.name);
  }
  EXPECT_TRUE(qxErrorEnum().IsOK());
  EXPECT_EQ(qxErrorEnum().GetLongDescription(), "undefined");
}

TEST(qxErrorEnum, BlockEdgesAndGaps) {
  struct Case {
    uint32_t code;
    const char* name;
  } cases[] = {
      {1000001, "QX_ERR_NOT_FOUND"},
      {1000029, "QX_ERR_FAILED_TO_DECODE_MESSAGE"},
      {1000030, "NOT_REGISTERED"},
      {1000034, "NOT_REGISTERED"},
      {1000035, "QX_ERR_FAILED_TO_GET_EMAIL_ADDRESS"},
      {1000036, "NOT_REGISTERED"},
      {1000099, "NOT_REGISTERED"},
      {1000112, "NOT_REGISTERED"},
      {1000113, "QX_ERR_THR_FAILED_TO_SET_SCHEDULER_PARAMATERS"},
      {1000231, "QX_ERR_MSG_NVALID_ASP_CONNECTION_VALUE"},
      {1001000, "QX_ERR_SECURITY_CHECKS_FAILED"},
      {1010700, "QX_ERR_LIFFE_FAILED_TO_NOMINATE_REPLCEMENT_TRADER"},
      {1010211, "QX_ERR_SOCKET_SELECT_FAILED"},
      {1010212, "NOT_REGISTERED"},
      {1022008, "NOT_REGISTERED"},
      {1023008, "NOT_REGISTERED"},
      {1023022, "NOT_REGISTERED"},
      {1026000, "NOT_REGISTERED"},
      {1027000, "QX_ERR_API_INVALID_APPLICATION_NAME"},
      {1027001, "NOT_REGISTERED"},
  };
  // Every listed code is kept unchanged. Between registered codes the name is NOT_REGISTERED, for
  // example 1000030 to 1000034 just before 1000035.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const qxErrorEnum error(static_cast<qxEnumValue>(c.code));
    EXPECT_EQ(error.GetValue(), c.code);
    EXPECT_EQ(error.GetAsString(), c.name);
  }
  std::vector<qxEnumValue> codes;
  qxErrorEnum().GetRegisteredEnumValuesForInstance(codes);
  // The listing holds registered codes only, in ascending order, from 1000001 up to 1027000.
  ASSERT_EQ(codes.size(), 581u);
  EXPECT_EQ(codes.front(), 1000001u);
  EXPECT_EQ(codes.back(), 1027000u);
}

// Two different codes may share one message, as the two route codes do here.
TEST(qxErrorEnum, FixedMessages) {
  struct Case {
    qxEnumValue code;
    const char* message;
  } cases[] = {
      {QX_ERR_INVALID_PARAMETER, "invalid parameter"},
      {QX_ERR_ROUTES_NOT_ENABLED, "Direct routes not enabled"},
      {QX_ERR_DIRECT_ROUTES_NOT_ENABLED, "Direct routes not enabled"},
      {QX_ERR_THR_FAILED_TO_SET_SCHEDULER_PARAMATERS, "fail to set scheduler parameters"},
      {QX_ERR_MSG_RECEIPT_TIMED_OUT, "timeout waiting for initial receipt"},
      {QX_ERR_MSG_READ_FROM_STREAM_NOT_SUPPORTED, "reading from stream not supported"},
      {QX_ERR_CSV_FILE_READ_ERROR, "csv file read error"},
      {QX_ERR_XML_FILE_NOT_FOUND, "xml file not found"},
      {QX_ERR_SOCKET_SELECT_FAILED, "Socket select failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(qxErrorEnum(c.code).GetLongDescription(), c.message);
  }
}

TEST(qxErrorEnum, ParsingAndComparison) {
  qxErrorEnum error;
  EXPECT_TRUE(error.SetFromString("QX_ERR_NOT_FOUND"));
  // The enum compares directly against a raw code constant.
  EXPECT_EQ(error, QX_ERR_NOT_FOUND);
  EXPECT_NE(error, QX_ERR_INVALID_PARAMETER);
  // A function name is refused by the error block's store, and the value resets to 0, which reads
  // as OK.
  EXPECT_FALSE(error.SetFromString("QX_FUNCTION_LOGIN"));
  EXPECT_TRUE(error.IsOK());
  EXPECT_FALSE(qxErrorEnum(NO_CHANGE_VALUE).IsOK());
  EXPECT_EQ(qxErrorEnum(NO_CHANGE_VALUE).GetAsString(), "NO_CHANGE");
}

// Per the table, IsTimeout holds only for 1000213 and 1000214, and IsSecurityError only for
// 1000999 < code < 1001049. 0 answers false to both.
TEST(qxErrorEnum, PredicatesAtTheirRangeEdges) {
  struct Case {
    uint32_t code;
    bool security;
    bool timeout;
  } cases[] = {
      {1000212, false, false}, {1000213, false, true},  {1000214, false, true},  {1000215, false, false},
      {1000999, false, false}, {1001000, true, false},  {1001048, true, false},  {1001049, false, false},
      {0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const qxErrorEnum error(static_cast<qxEnumValue>(c.code));
    EXPECT_EQ(error.IsSecurityError(), c.security);
    EXPECT_EQ(error.IsTimeout(), c.timeout);
  }
}

TEST(qxException, KeepsCodeAndDescription) {
  // Without a description, the description is empty.
  const qxException bare{qxErrorEnum(QX_ERR_INVALID_PARAMETER)};
  EXPECT_EQ(bare.GetError(), QX_ERR_INVALID_PARAMETER);
  EXPECT_TRUE(bare.GetDescription().empty());

  const qxException described(qxErrorEnum(QX_ERR_NOT_FOUND), "no such product");
  qxException copy(described);
  EXPECT_EQ(copy.GetError(), QX_ERR_NOT_FOUND);
  EXPECT_EQ(copy.GetDescription(), "no such product");
  // Assignment replaces both parts, so the earlier description is cleared.
  copy = bare;
  EXPECT_EQ(copy.GetError(), QX_ERR_INVALID_PARAMETER);
  EXPECT_TRUE(copy.GetDescription().empty());
  copy.SetError(qxErrorEnum(QX_ERR_INTERNAL));
  copy.SetDescription("changed");
  EXPECT_EQ(copy.GetError(), QX_ERR_INTERNAL);
  EXPECT_EQ(copy.GetDescription(), "changed");

  try {
    // Thrown by value and caught by const reference, the exception keeps its code and text.
    throw qxException(qxErrorEnum(QX_ERR_VALUE_OUT_OF_RANGE), "thrown");
  } catch (const qxException& caught) {
    EXPECT_EQ(caught.GetError(), QX_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(caught.GetDescription(), "thrown");
  }
}

}  // namespace
