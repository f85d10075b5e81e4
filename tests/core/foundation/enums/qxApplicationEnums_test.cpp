/*
 * Table-driven tests pin the derived predicates of the application-type enum and of the
 * client/server enum it maps to, plus the application status, fault-tolerance state and API
 * connection type enums. Each kTypes row fixes one raw number and the expected answer of every
 * predicate, and one loop builds the enum from that number and checks them all. Other tests probe
 * the checked store. Numbers on or outside a block's edges fall back to 0 (UNDEFINED).
 * Unregistered numbers inside the block are kept and print as NOT_REGISTERED.
 */
#include "qxApplicationEnums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row per type, in the order: server, gateway, routed only, product, order,
// price, controlled shut-down and log file, log, heartbeats.
struct TypeCase {
  // Raw number given to the constructor, and also the number GetValue must return, so every row
  // holds a number the checked store keeps.
  uint32_t value;
  const char* shortCode;
  // The shutdown flag serves two predicates, RequiresControlledShutdown and RequiresLogFile,
  // because the expected answers of the two match in every row.
  bool server, gateway, routedOnly, product, order, price, shutdown, log, heartbeats;
};

// Rows 405 to 408 show log and heartbeats being switched off independently of everything else. The
// closing five rows all expect client defaults, where only shutdown, log and heartbeats are true.
constexpr TypeCase kTypes[] = {
    {401, "", true, false, false, false, false, false, true, true, true},
    {402, "P", true, true, false, true, false, true, true, true, true},
    {403, "O", true, true, false, false, true, false, true, true, true},
    {404, "OP", true, true, false, true, true, true, true, true, true},
    {405, "", false, false, false, false, false, false, false, true, true},
    {406, "", false, false, false, false, false, false, false, true, true},
    {407, "", false, false, false, false, false, false, false, true, false},
    {408, "", false, false, false, false, false, false, false, false, false},
    {409, "", false, false, false, false, false, false, true, true, false},
    {410, "Prd", true, true, false, true, false, false, true, true, true},
    {411, "Prc", true, true, false, false, false, true, true, true, true},
    {412, "OPrd", true, true, false, true, true, false, true, true, true},
    {413, "RP", true, true, true, false, false, true, true, true, true},
    {414, "DRAV", true, true, false, false, false, false, true, true, true},
    {415, "MBO", true, true, false, false, false, false, true, true, true},
    {416, "DR", true, true, false, false, false, false, true, true, true},
    // UNDEFINED, NO_CHANGE and numbers of the block without a row: a plain client.
    {0, "", false, false, false, false, false, false, true, true, true},
    {2, "", false, false, false, false, false, false, true, true, true},
    {417, "", false, false, false, false, false, false, true, true, true},
    {450, "", false, false, false, false, false, false, true, true, true},
    {498, "", false, false, false, false, false, false, true, true, true},
};

TEST(qxApplicationTypeEnum, PredicatesAndShortCodes) {
  for (const TypeCase& c : kTypes) {
    // Puts the row's number into any failure message, because one loop body serves every row.
    SCOPED_TRACE(c.value);
    const qxApplicationTypeEnum type(static_cast<qxEnumValue>(c.value));
    // ASSERT returns from the whole test, not just this iteration: a dropped number would make
    // every later check of the row meaningless.
    ASSERT_EQ(type.GetValue(), c.value);
    EXPECT_EQ(type.GetShortCode(), c.shortCode);
    EXPECT_EQ(type.IsServer(), c.server);
    // IsClient must be the exact complement of IsServer for every row, base values included.
    EXPECT_EQ(type.IsClient(), !c.server);
    EXPECT_EQ(type.GetClientServer().IsServer(), c.server);
    // The derived side is never UNDEFINED: it is SERVER for server types and CLIENT for all
    // others, including 0 and unregistered numbers.
    EXPECT_EQ(type.GetClientServer().GetValue(),
              static_cast<uint32_t>(c.server ? QX_CLIENT_SERVER_SERVER : QX_CLIENT_SERVER_CLIENT));
    EXPECT_EQ(type.IsExchangeGateway(), c.gateway);
    EXPECT_EQ(type.IsRoutedOnlyGateway(), c.routedOnly);
    EXPECT_EQ(type.HasExchangeProductFunctionality(), c.product);
    EXPECT_EQ(type.HasExchangeOrderFunctionality(), c.order);
    EXPECT_EQ(type.HasExchangePriceFunctionality(), c.price);
    EXPECT_EQ(type.RequiresControlledShutdown(), c.shutdown);
    EXPECT_EQ(type.RequiresLogFile(), c.shutdown);
    EXPECT_EQ(type.RequiresLog(), c.log);
    EXPECT_EQ(type.RequiresHeartbeats(), c.heartbeats);
  }
}

TEST(qxApplicationTypeEnum, BlockEdgesAndUnregisteredNumbers) {
  // 400 and 499 are refused, while the table keeps 401 and 498. The edges themselves therefore lie
  // outside the kept range.
  EXPECT_EQ(qxApplicationTypeEnum(static_cast<qxEnumValue>(499)).GetValue(), 0u);
  EXPECT_EQ(qxApplicationTypeEnum(static_cast<qxEnumValue>(400)).GetValue(), 0u);
  EXPECT_EQ(qxApplicationTypeEnum(static_cast<qxEnumValue>(399)).GetValue(), 0u);
  const qxApplicationTypeEnum unregistered(static_cast<qxEnumValue>(450));
  // Inside the block without a row, GetAsString gives the NOT_REGISTERED placeholder rather than
  // an empty string.
  EXPECT_EQ(unregistered.GetAsString(), "NOT_REGISTERED");
  qxApplicationTypeEnum tool;
  // SetFromString returns true only for an exact registered name and stores that name's number.
  ASSERT_TRUE(tool.SetFromString("UNLOGGED_APP_TRANSIENT"));
  EXPECT_EQ(tool.GetValue(), 408u);
  // Pins the registered long description text exactly as it stands, so any edit to the
  // registration breaks this line.
  EXPECT_EQ(qxApplicationTypeEnum(QX_APPLICATION_TYPE_APP_PRODUCT_AND_PRICE_GATEWAY).GetLongDescription(),
            "Exchange product+order gateway");
}

TEST(qxClientServerEnum, UndefinedCountsAsClient) {
  // Default construction gives UNDEFINED, which IsClient accepts and IsServer rejects.
  const qxClientServerEnum undefinedSide;
  EXPECT_TRUE(undefinedSide.IsClient());
  EXPECT_FALSE(undefinedSide.IsServer());
  EXPECT_TRUE(qxClientServerEnum(QX_CLIENT_SERVER_CLIENT).IsClient());
  EXPECT_TRUE(qxClientServerEnum(QX_CLIENT_SERVER_SERVER).IsServer());
  EXPECT_FALSE(qxClientServerEnum(QX_CLIENT_SERVER_SERVER).IsClient());
}

TEST(qxApplicationStatusEnum, ShuttingDownOrStopping) {
  // Walks the whole status range: only 204, 205 and 206 report shutting down or stopping.
  for (uint32_t v = 200; v <= 209; ++v) {
    SCOPED_TRACE(v);
    const bool expected = v == 204 || v == 205 || v == 206;
    EXPECT_EQ(qxApplicationStatusEnum(static_cast<qxEnumValue>(v)).IsShuttingDownOrStopping(), expected);
  }
  // The default UNDEFINED value is not treated as shutting down.
  EXPECT_FALSE(qxApplicationStatusEnum().IsShuttingDownOrStopping());
}

TEST(qxFTStateEnum, OnlyActiveIsActive) {
  EXPECT_TRUE(qxFTStateEnum(QX_FT_STATE_FT_ACTIVE).IsActive());
  EXPECT_FALSE(qxFTStateEnum(QX_FT_STATE_FT_INACTIVE).IsActive());
  EXPECT_FALSE(qxFTStateEnum().IsActive());
  // Only FT_ACTIVE is active; UNDEFINED and NO_CHANGE both answer false.
  EXPECT_FALSE(qxFTStateEnum(NO_CHANGE_VALUE).IsActive());
}

TEST(qxAPIConnectionTypeEnum, OrdersByNumberAndKeepsUnregisteredNumbers) {
  // operator< compares the stored numbers.
  EXPECT_TRUE(qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_MULTICAST) <
              qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_REMOTE_DAEMON));
  // The comparison is strict: a value is never less than itself.
  EXPECT_FALSE(qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_AWS) <
               qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_AWS));
  // UNDEFINED is 0, so it sorts before every registered connection type.
  EXPECT_TRUE(qxAPIConnectionTypeEnum() < qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_MULTICAST));
  // 17009 is kept though unregistered, while 17010 falls back to 0, so 17010 is the block's upper
  // edge.
  const qxAPIConnectionTypeEnum unregistered(static_cast<qxEnumValue>(17009));
  EXPECT_EQ(unregistered.GetValue(), 17009u);
  EXPECT_EQ(unregistered.GetAsString(), "NOT_REGISTERED");
  EXPECT_EQ(qxAPIConnectionTypeEnum(static_cast<qxEnumValue>(17010)).GetValue(), 0u);
  EXPECT_EQ(qxAPIConnectionTypeEnum(QX_API_CONNECTION_TYPE_AWS).GetLongDescription(), "AWS");
}

}  // namespace
