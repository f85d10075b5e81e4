// The rows of the instrument, order and trade, and exchange, FIX and MiFID
// enumeration classes as the system registers them, class by class in
// registration order, with each class's exclusive bounds. Written out here
// independently of the generated tables so that the walk checks them.
#pragma once

#include <cstdint>

#include "qxExchangeFIXEnums.h"
#include "qxInstrumentEnums.h"
#include "qxOrderTradeEnums.h"

namespace domain_enums_1 {

// One registered value of an enumeration class. A table of these, together with its two-element
// bounds array, is what ForEachClass hands to the visitor for one class. Rows hold only pointers
// to string literals, so every table is a constexpr array with static storage and nothing to free.
struct Row {
  // The numeric value as registered. Within its class it lies strictly between the two exclusive
  // bounds: for example, 1001 to 1010 for qxOrderTypeEnum's bounds 1000 and 1011. No two classes'
  // bound ranges in this header overlap, so a value here belongs to at most one class.
  uint32_t value;
  // The token text is kept exactly as the system registers it, character for character and with
  // its spelling as it stands. Case and punctuation vary between classes, for example "BUY",
  // "QX_OPEN", "2x1" and "CSvP", so no token can be rebuilt from a class-wide pattern.
  const char* token;
  // The human-readable description. It is not unique across classes: "Natural person" appears in
  // three qualifier classes, and "Confirmed" and "Failed" appear in both order status tables. A
  // description alone therefore never identifies a class; only the value or the token does.
  const char* description;
};

// qxOrderTypeEnum, bounds 1000 and 1011
inline constexpr uint32_t kOrderTypeEnumBounds[] = {1000, 1011};
// There are ten contiguous rows, 1001 through 1010. Each exclusive bound is one step outside the
// extreme values: 1000 = 1001 - 1 and 1011 = 1010 + 1. The same rule holds for every table below.
inline constexpr Row kOrderTypeEnumRows[] = {
    {1001, "QX_ORDER_TYPE_LIMIT", "Limit"},
    {1002, "QX_ORDER_TYPE_MARKET", "Market"},
    {1003, "QX_ORDER_TYPE_BLOCK_TRADE", "Block Trade"},
    {1004, "QX_ORDER_TYPE_GUARANTEED_CROSS", "Guaranteed Cross"},
    {1005, "QX_ORDER_TYPE_PROF_TRADE", "Prof Trade"},
    {1006, "QX_ORDER_TYPE_BASIS_TRADE", "Basis Trade"},
    {1007, "QX_ORDER_TYPE_AGAINST_ACTUAL", "Against Actual"},
    {1008, "QX_ORDER_TYPE_ASSET_ALLOCATION", "Asset Allocation"},
    {1009, "QX_ORDER_TYPE_EXCHANGE_FOR_SWAP", "Exchange for Swap"},
    {1010, "QX_ORDER_TYPE_EXCHANGE_FOR_PHYSICAL", "Exchange for Physical"},
};

// qxTimeRestrictionEnum, bounds 1030 and 1040
inline constexpr uint32_t kTimeRestrictionEnumBounds[] = {1030, 1040};
// There are nine contiguous rows, 1031 to 1039, inside the bounds 1030 and 1040. Two tokens use
// the shorter QX_TIME_RES_ prefix instead of QX_TIME_RESTRICTION_, so a token must always be read
// from its row rather than formed from a prefix.
inline constexpr Row kTimeRestrictionEnumRows[] = {
    {1031, "QX_TIME_RESTRICTION_GFD", "GFD"},
    {1032, "QX_TIME_RESTRICTION_GTD", "GTD"},
    {1033, "QX_TIME_RESTRICTION_GTC", "GTC"},
    {1034, "QX_TIME_RESTRICTION_GFS", "GFS"},
    {1035, "QX_TIME_RESTRICTION_ON_OPEN", "OPN"},
    {1036, "QX_TIME_RESTRICTION_ON_PRE_OPEN", "PRE"},
    {1037, "QX_TIME_RES_ON_OPEN_GTC", "OPN+GTC"},
    {1038, "QX_TIME_RES_ON_PRE_OPEN_GTC", "PRE+GTC"},
    {1039, "QX_TIME_RESTRICTION_TIMED", "TIMED"},
};

// qxExecutionRestrictionEnum, bounds 1050 and 1057
inline constexpr uint32_t kExecutionRestrictionEnumBounds[] = {1050, 1057};
// There are six rows, 1051 to 1056. The first three tokens use the QX_EXECUTION_ prefix and the
// last three use QX_EXEC_. Descriptions such as "TSTP" and "BRKT" are abbreviations not found in
// their tokens, so both strings are stated per row.
inline constexpr Row kExecutionRestrictionEnumRows[] = {
    {1051, "QX_EXECUTION_RESTRICTION_IOC", "IOC"},
    {1052, "QX_EXECUTION_RESTRICTION_FOK", "FOK"},
    {1053, "QX_EXECUTION_RESTRICTION_STOP", "STOP"},
    {1054, "QX_EXEC_RESTRICTION_ICEBERG", "ICEBERG"},
    {1055, "QX_EXEC_RESTRICTION_TRAIL_STOP", "TSTP"},
    {1056, "QX_EXEC_RESTRICTION_BRACKET", "BRKT"},
};

// qxOpenCloseEnum, bounds 1060 and 1064
inline constexpr uint32_t kOpenCloseEnumBounds[] = {1060, 1064};
// There are three rows, 1061 to 1063, so the bounds are 1060 and 1063 + 1 = 1064. The token
// "QX_OPEN" has no further class word after the prefix, unlike most QX_ tokens.
inline constexpr Row kOpenCloseEnumRows[] = {
    {1061, "QX_OPEN", "Open"},
    {1062, "QX_CLOSE", "Close"},
    {1063, "QX_CLOSE_TODAY", "Cls Today"},
};

// qxBuySellEnum, bounds 10 and 13
inline constexpr uint32_t kBuySellEnumBounds[] = {10, 13};
// This is the smallest value range in the header: only 11 and 12 lie between the bounds 10 and 13.
// The tokens "BUY" and "SELL" carry no prefix at all.
inline constexpr Row kBuySellEnumRows[] = {
    {11, "BUY", "Buy"},
    {12, "SELL", "Sell"},
};

// qxOrderStatusEnum, bounds 1100 and 1111
inline constexpr uint32_t kOrderStatusEnumBounds[] = {1100, 1111};
// There are ten contiguous rows, 1101 to 1110, with bounds 1100 and 1111. The descriptions
// "Confirmed" and "Failed" reappear in qxOrderTransactionStatusEnum, whose values start at 1201,
// so only the value or the token tells the two classes apart.
inline constexpr Row kOrderStatusEnumRows[] = {
    {1101, "ORDER_PROCESSING", "Processing"},
    {1102, "ORDER_HELD", "Held"},
    {1103, "ORDER_CONFIRMED", "Confirmed"},
    {1104, "ORDER_FAILED", "Failed"},
    {1105, "ORDER_DELETED", "Deleted"},
    {1106, "ORDER_FILLED", "Filled"},
    {1107, "ORDER_UNKNOWN", "Unknown"},
    {1108, "ORDER_COMPLETED_UNKNOWN", "Completed unknown"},
    {1109, "ORDER_STATUS_EXCHANGE_TIMED_OUT", "Exchange timed out"},
    {1110, "ORDER_STATUS_GATEWAY_HELD", "Gateway held"},
};

// qxOrderTransactionStatusEnum, bounds 1200 and 1222
inline constexpr uint32_t kOrderTransactionStatusEnumBounds[] = {1200, 1222};
// There are twenty-one rows, 1201 through 1221. This is the longest table after
// qxStrategyTypeEnum, and its upper bound is 1221 + 1 = 1222. None of the tokens share a prefix,
// so each is copied as written, spelling included.
inline constexpr Row kOrderTransactionStatusEnumRows[] = {
    {1201, "TRANSACTION_CONFIRMED", "Confirmed"},
    {1202, "TRANSACTION_FAILED", "Failed"},
    {1203, "ALLOCATING_TRANSACTION_ID", "Allocating transaction ID"},
    {1204, "VALIDATING_ORDER", "Validating order"},
    {1205, "ALLOCATING_ORDER_ID", "Allocating order ID"},
    {1206, "CHECKING_SECURITY", "Checking security"},
    {1207, "CHECKING_RISK", "Checking risk"},
    {1208, "LIMIT_SEND_TIMED_OUT", "Limit check send timed out"},
    {1209, "BREACHED_LIMITS", "Breached limits"},
    {1210, "SENDING_TO_EXCHANGE", "Sending to exchange"},
    {1211, "EXCHANGE_SEND_TIMED_OUT", "Exchange send timed out"},
    {1212, "WAITING_EXCH_RESP", "Waiting for exchange response"},
    {1213, "WAITING_EXCH_CONF", "Waiting for exchange confirmation"},
    {1214, "FINDING_ORIGINAL_ORDER", "Finding original order"},
    {1215, "APPLYING_ORDER_FILL", "Applying order fill"},
    {1216, "APPLYING_EX_ORDER_DEL", "Applying exchange order delete"},
    {1217, "AWAITNG_USER_APPROVAL", "Awaiting user approval"},
    {1218, "USER_APPROVED", "User approved"},
    {1219, "TRANSACTION_CANCELLED", "Cancelled"},
    {1220, "PRICE_REASONABILITY_FALIED", "Price reasonability failed"},
    {1221, "GW_UNHOLD_FAILED_FAIL_ORDER", "Gateway unhold failed, need to fail order"},
};

// qxOrderRoutingTypeEnum, bounds 8300 and 8304
inline constexpr uint32_t kOrderRoutingTypeEnumBounds[] = {8300, 8304};
// There are three rows, 8301 to 8303, between the bounds 8300 and 8304. The tokens use the
// abbreviated QX_ORD_RTNG_ prefix.
inline constexpr Row kOrderRoutingTypeEnumRows[] = {
    {8301, "QX_ORD_RTNG_USER_APPROVED", "User Approved"},
    {8302, "QX_ORD_RTNG_BYPASS", "Order Bypass"},
    {8303, "QX_ORD_RTNG_PRE_ALLOC_IDS", "Pre-allocated IDs"},
};

// qxOrderVolumeAmendMethodEnum, bounds 8100 and 8103
inline constexpr uint32_t kOrderVolumeAmendMethodEnumBounds[] = {8100, 8103};
// There are two rows, 8101 and 8102, so the bounds are 8100 and 8103.
inline constexpr Row kOrderVolumeAmendMethodEnumRows[] = {
    {8101, "QX_ORDER_VOLUME_AMEND_METHOD_ORIGINAL_VOLUME", "Amend Original Volume"},
    {8102, "QX_ORDER_VOLUME_AMEND_METHOD_RESIDUAL_VOLUME", "Amend Residual Volume"},
};

// qxOrderFlagEnum, bounds 8000 and 8002
inline constexpr uint32_t kOrderFlagEnumBounds[] = {8000, 8002};
// This table has a single row: the bounds 8000 and 8002 leave room only for 8001. It is the only
// one-row table in this header, and the visitor sees it as an array of extent one.
inline constexpr Row kOrderFlagEnumRows[] = {
    {8001, "QX_ORDER_FLAG_SPREAD_UNBALANCED", "Spread unbalanced"},
};

// qxOrderEndOfDayTypeEnum, bounds 15500 and 15503
inline constexpr uint32_t kOrderEndOfDayTypeEnumBounds[] = {15500, 15503};
// There are two rows, 15501 and 15502, so the bounds are 15500 and 15503.
inline constexpr Row kOrderEndOfDayTypeEnumRows[] = {
    {15501, "QX_EOD_TYPE_PROCESS_ORDERS", "EOD type process orders"},
    {15502, "QX_EOD_TYPE_RESET_COUNTERS", "EOD type reset counters"},
};

// qxTradeTypeEnum, bounds 2000 and 2011
inline constexpr uint32_t kTradeTypeEnumBounds[] = {2000, 2011};
// The rows are not in ascending value order: 2002 is listed before 2001, keeping registration
// order. Code reading this table must not assume sorted values. The bounds still follow from the
// extremes: 2001 - 1 = 2000 and 2010 + 1 = 2011.
inline constexpr Row kTradeTypeEnumRows[] = {
    {2002, "EXCHANGE_TRADE", "Exchange trade"},
    {2001, "MANUAL_TRADE", "Manual trade"},
    {2003, "SET_CASH_BALANCE", "Set cash balance"},
    {2004, "ADJUST_CASH_BALANCE", "Adjust cash balance"},
    {2005, "EXCHANGE_FAST_FILL", "Exchange fast fill"},
    {2006, "EXCHANGE_TRADE_REVERSAL", "Exchange reversal"},
    {2007, "CASH_SETTLEMENT_TRADE", "Cash settlement trade"},
    {2008, "STOCK_SETTLEMENT_TRADE", "Stock settlement trade"},
    {2009, "STOCK_UNDERLYING_SETTLEMENT_TRADE", "Stock underlying settlement trade"},
    {2010, "TRADER_MANUAL_TRADE", "Manual trade by a trader"},
};

// qxTradeStatusEnum, bounds 1800 and 1808
inline constexpr uint32_t kTradeStatusEnumBounds[] = {1800, 1808};
// There are seven contiguous rows, 1801 to 1807, with bounds 1800 and 1808. Every token shares the
// TRADE_STATUS_ prefix.
inline constexpr Row kTradeStatusEnumRows[] = {
    {1801, "TRADE_STATUS_NEW_TRADE", "New trade"},
    {1802, "TRADE_STATUS_DELETED", "Deleted"},
    {1803, "TRADE_STATUS_UNDELETED", "Undeleted"},
    {1804, "TRADE_STATUS_MOVED_FROM_ACCOUNT", "Moved from account"},
    {1805, "TRADE_STATUS_MOVED_TO_ACCOUNT", "Moved to account"},
    {1806, "TRADE_STATUS_MODIFIED", "Modified"},
    {1807, "TRADE_STATUS_ENRICHED", "Enriched"},
};

// qxTradeTransactionTypeEnum, bounds 1900 and 1906
inline constexpr uint32_t kTradeTransactionTypeEnumBounds[] = {1900, 1906};
// There are five rows, 1901 to 1905, inside 1900 and 1906. The next class starts at 1950, so 1907
// through 1949 belong to no class in this header.
inline constexpr Row kTradeTransactionTypeEnumRows[] = {
    {1901, "NEW_TRADE", "New trade"},
    {1902, "DELETE_TRADE", "Delete trade"},
    {1903, "UNDELETE_TRADE", "Undelete trade"},
    {1904, "MODIFY_ROLLBACK", "Modify (rollback old)"},
    {1905, "MODIFY_APPLY", "Modify (apply new)"},
};

// qxExchangeTradeTransactionSendReasonEnum, bounds 1950 and 1955
inline constexpr uint32_t kExchangeTradeTransactionSendReasonEnumBounds[] = {1950, 1955};
// This is a second out-of-order table: 1954 is listed before 1953, as registered. All four values
// from 1951 to 1954 are present, so the bounds 1950 and 1955 enclose no gap.
inline constexpr Row kExchangeTradeTransactionSendReasonEnumRows[] = {
    {1951, "SEND_REASON_CORE_INFRASTRUCTURE_RECONNECT", "Core infrastructure reconnect"},
    {1952, "SEND_REASON_RESPONSE_TO_RECOVERY_REQUEST", "Response to recovery request"},
    {1954, "SEND_REASON_RESPONSE_TO_RESEND_REQUEST", "Response to resend request"},
    {1953, "SEND_REASON_RESPONSE_TO_REFRESH_REQUEST", "Response to refresh request"},
};

// qxTradeInputSourceEnum, bounds 10900 and 10904
inline constexpr uint32_t kTradeInputSourceEnumBounds[] = {10900, 10904};
// There are three contiguous rows, 10901 to 10903, with bounds 10900 and 10904.
inline constexpr Row kTradeInputSourceEnumRows[] = {
    {10901, "QX_TRADE_INPUT_SOURCE_MANUAL", "Manual"},
    {10902, "QX_TRADE_INPUT_SOURCE_AUTOMATED", "Automated"},
    {10903, "QX_TRADE_INPUT_SOURCE_GENERATED", "Generated"},
};

// qxFillSourceEnum, bounds 12500 and 12503
inline constexpr uint32_t kFillSourceEnumBounds[] = {12500, 12503};
// There are two rows, 12501 and 12502, so the bounds are 12500 and 12503.
inline constexpr Row kFillSourceEnumRows[] = {
    {12501, "QX_FILL_SOURCE_EXCHANGE", "Exchange"},
    {12502, "QX_FILL_SOURCE_INTERNALISATION_SERVER", "Internalisation server"},
};

// qxAggressorIndicatorEnum, bounds 9400 and 9403
inline constexpr uint32_t kAggressorIndicatorEnumBounds[] = {9400, 9403};
// There are two rows, 9401 and 9402. The tokens "AGGRESSOR" and "PASSIVE" have no prefix naming
// their class.
inline constexpr Row kAggressorIndicatorEnumRows[] = {
    {9401, "AGGRESSOR", "Aggressor"},
    {9402, "PASSIVE", "Passive"},
};

// qxProfTradeOrderCapacityEnum, bounds 10800 and 10803
inline constexpr uint32_t kProfTradeOrderCapacityEnumBounds[] = {10800, 10803};
// There are two rows, 10801 and 10802, so the bounds are 10800 and 10803.
inline constexpr Row kProfTradeOrderCapacityEnumRows[] = {
    {10801, "INITIATOR", "Initiator"},
    {10802, "REACTOR", "Reactor"},
};

// qxAllocationPartyTypeEnum, bounds 10600 and 10603
inline constexpr uint32_t kAllocationPartyTypeEnumBounds[] = {10600, 10603};
// There are two rows, 10601 and 10602. The bare tokens "TRADER" and "MEMBER" do not show which
// class they belong to, so a lookup by token needs the class as well.
inline constexpr Row kAllocationPartyTypeEnumRows[] = {
    {10601, "TRADER", "Trader"},
    {10602, "MEMBER", "Member"},
};

// qxPostingCodeEnum, bounds 2900 and 2906
inline constexpr uint32_t kPostingCodeEnumBounds[] = {2900, 2906};
// There are five contiguous rows, 2901 to 2905, with bounds 2900 and 2906. Two of the descriptions
// contain a "+" sign.
inline constexpr Row kPostingCodeEnumRows[] = {
    {2901, "QX_POSTING_CODE_MANUAL", "Manual"},
    {2902, "QX_POSTING_CODE_AUTOMATIC", "Automatic"},
    {2903, "QX_POSTING_CODE_GIVE_UP", "Give Up"},
    {2904, "QX_POSTING_CODE_AUTO_AND_ACT_AUTH", "Automatic + Acct Authorisation"},
    {2905, "QX_POSTING_CODE_MANUAL_AND_ACT_AUTH", "Manual + Acct Authorisation"},
};

// qxPositionTypeEnum, bounds 8900 and 8903
inline constexpr uint32_t kPositionTypeEnumBounds[] = {8900, 8903};
// There are two rows, 8901 and 8902, so the bounds are 8900 and 8903.
inline constexpr Row kPositionTypeEnumRows[] = {
    {8901, "QX_POSITION_TYPE_REAL", "Real"},
    {8902, "QX_POSITION_TYPE_USER", "User"},
};

// qxPandLDataPeriodEnum, bounds 15000 and 15008
inline constexpr uint32_t kPandLDataPeriodEnumBounds[] = {15000, 15008};
// There are seven contiguous rows, 15001 to 15007, with bounds 15000 and 15008. Two tokens contain
// digits inside the name, for example QX_PANDL_DATA_PERIOD_5_MINUTE.
inline constexpr Row kPandLDataPeriodEnumRows[] = {
    {15001, "QX_PANDL_DATA_PERIOD_MINUTE", "Minute"},
    {15002, "QX_PANDL_DATA_PERIOD_5_MINUTE", "5 Minute"},
    {15003, "QX_PANDL_DATA_PERIOD_15_MINUTE", "15 Minute"},
    {15004, "QX_PANDL_DATA_PERIOD_HOUR", "Hour"},
    {15005, "QX_PANDL_DATA_PERIOD_DAILY", "Daily"},
    {15006, "QX_PANDL_DATA_PERIOD_WEEK", "Week"},
    {15007, "QX_PANDL_DATA_PERIOD_CUSTOM", "Custom"},
};

// qxProfitAndLossHistoryEntryTypeEnum, bounds 9500 and 9504
inline constexpr uint32_t kProfitAndLossHistoryEntryTypeEnumBounds[] = {9500, 9504};
// There are three rows, 9501 to 9503, so the bounds are 9500 and 9504.
inline constexpr Row kProfitAndLossHistoryEntryTypeEnumRows[] = {
    {9501, "QX_PROFIT_AND_LOSS_HISTORY_ENTRY_TYPE_TIMER", "Timer"},
    {9502, "QX_PROFIT_AND_LOSS_HISTORY_ENTRY_TYPE_RESET", "Reset"},
    {9503, "QX_PROFIT_AND_LOSS_HISTORY_ENTRY_TYPE_REVERT", "Revert"},
};

// qxProfitAndLossCalculationPriceTypeEnum, bounds 8400 and 8410
inline constexpr uint32_t kProfitAndLossCalculationPriceTypeEnumBounds[] = {8400, 8410};
// Value 8404 has no row, because the list jumps from 8403 to 8405. Eight rows therefore fill nine
// of the values strictly between 8400 and 8410. A walk that uses only the rows and the two bounds
// never touches 8404.
inline constexpr Row kProfitAndLossCalculationPriceTypeEnumRows[] = {
    {8401, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_LAST_DEFAULT", "Last (Default)"},
    {8402, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_SETTLEMENT", "Settlement"},
    {8403, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_PREV_SETTLEMENT", "Prev Settlement"},
    {8405, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_MID_PRICE", "Mid Price"},
    {8406, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_LAST_WITH_MID_PRICE", "Last With Mid"},
    {8407, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_THEO_1", "Theoretical"},
    {8408, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_THEO_2", "Theoretical 2"},
    {8409, "QX_PROFIT_AND_LOSS_CALCULATION_PRICE_TYPE_SETTLEMENT_OR_PREV", "Settlement or Prev"},
};

// qxOpenAveragePriceRoundingMethodEnum, bounds 12100 and 12103
inline constexpr uint32_t kOpenAveragePriceRoundingMethodEnumBounds[] = {12100, 12103};
// There are two rows, 12101 and 12102, so the bounds are 12100 and 12103.
inline constexpr Row kOpenAveragePriceRoundingMethodEnumRows[] = {
    {12101, "QX_OPEN_AVERAGE_PRICE_ROUNDING_METHOD_WORST_CASE", "Worst case"},
    {12102, "QX_OPEN_AVERAGE_PRICE_ROUNDING_METHOD_NEAREST_TICK", "Nearest tick"},
};

// qxFIXConnectionStateEnum, bounds 8600 and 8609
inline constexpr uint32_t kFIXConnectionStateEnumBounds[] = {8600, 8609};
// There are eight contiguous rows, 8601 to 8608, with bounds 8600 and 8609. Every token shares the
// FIX_CONNECTION_STATE_ prefix.
inline constexpr Row kFIXConnectionStateEnumRows[] = {
    {8601, "FIX_CONNECTION_STATE_INACTIVE", "Inactive"},
    {8602, "FIX_CONNECTION_STATE_LOGGING_IN", "Logging in"},
    {8603, "FIX_CONNECTION_STATE_SECOND_LEVEL_LOGGING_IN", "Second-level logging in"},
    {8604, "FIX_CONNECTION_STATE_ACTIVE", "Active"},
    {8605, "FIX_CONNECTION_STATE_LOGGING_OUT", "Logging out"},
    {8606, "FIX_CONNECTION_STATE_SECOND_LEVEL_LOGGING_OUT", "Second-level logging out"},
    {8607, "FIX_CONNECTION_STATE_PAUSED", "Paused"},
    {8608, "FIX_CONNECTION_STATE_LOGGED_OUT", "Logged out"},
};

// qxFIXMessageTypeEnum, bounds 5200 and 5214
inline constexpr uint32_t kFIXMessageTypeEnumBounds[] = {5200, 5214};
// There are thirteen contiguous rows, 5201 to 5213, with bounds 5200 and 5214. Each description
// begins with the same three words, so the description carries little beyond the token.
inline constexpr Row kFIXMessageTypeEnumRows[] = {
    {5201, "QX_FIX_MESSAGE_NEW_ORDER_SINGLE", "FIX message new order single"},
    {5202, "QX_FIX_MESSAGE_ORDER_CANCEL_REQUEST", "FIX message order cancel request"},
    {5203, "QX_FIX_MESSAGE_ORDER_CANCEL_REPLACE_REQUEST", "FIX message order cancel replace request"},
    {5204, "QX_FIX_MESSAGE_ORDER_STATUS_REQUEST", "FIX message order status request"},
    {5205, "QX_FIX_MESSAGE_ORDER_CANCEL_REJECT", "FIX message order cancel reject"},
    {5206, "QX_FIX_MESSAGE_ORDER_EXECUTION_REPORT", "FIX message order execution report"},
    {5207, "QX_FIX_MESSAGE_LOGON", "FIX message logon"},
    {5208, "QX_FIX_MESSAGE_HEARBEAT", "FIX message heartbeat"},
    {5209, "QX_FIX_MESSAGE_TEST_REQUEST", "FIX message test request"},
    {5210, "QX_FIX_MESSAGE_SEQUENCE_RESET", "FIX message sequence reset"},
    {5211, "QX_FIX_MESSAGE_RESEND_REQUEST", "FIX message resend request"},
    {5212, "QX_FIX_MESSAGE_REJECT_SESSION_LEVEL", "FIX message reject - session level"},
    {5213, "QX_FIX_MESSAGE_LOGOUT", "FIX message logout"},
};

// qxFIXMessageSectionEnum, bounds 8500 and 8504
inline constexpr uint32_t kFIXMessageSectionEnumBounds[] = {8500, 8504};
// There are three rows, 8501 to 8503. Unlike most tables, the descriptions here are all lower
// case, and they are compared as written.
inline constexpr Row kFIXMessageSectionEnumRows[] = {
    {8501, "QX_FIX_MESSAGE_SECTION_HEADER", "header"},
    {8502, "QX_FIX_MESSAGE_SECTION_BODY", "body"},
    {8503, "QX_FIX_MESSAGE_SECTION_TRAILER", "trailer"},
};

// qxFIXProductIDMethodEnum, bounds 10400 and 10404
inline constexpr uint32_t kFIXProductIDMethodEnumBounds[] = {10400, 10404};
// There are three rows, 10401 to 10403, so the bounds are 10400 and 10404.
inline constexpr Row kFIXProductIDMethodEnumRows[] = {
    {10401, "FIX_PRODUCT_ID_METHOD_FIX", "FIX"},
    {10402, "FIX_PRODUCT_ID_METHOD_KORVANE", "Korvane product ID"},
    {10403, "FIX_PRODUCT_ID_METHOD_ISIN", "ISIN"},
};

// qxExchangeStateEnum, bounds 5300 and 5309
inline constexpr uint32_t kExchangeStateEnumBounds[] = {5300, 5309};
// There are eight contiguous rows, 5301 to 5308, with bounds 5300 and 5309. Every description
// repeats the words "exchange state" before the state itself.
inline constexpr Row kExchangeStateEnumRows[] = {
    {5301, "QX_EXCHANGE_STATE_UNINITIALIZED", "exchange state uninitialized"},
    {5302, "QX_EXCHANGE_STATE_UNINITIALIZING", "exchange state uninitializing"},
    {5303, "QX_EXCHANGE_STATE_INITIALIZING", "exchange state initializing"},
    {5304, "QX_EXCHANGE_STATE_INITIALIZED", "exchange state initialized"},
    {5305, "QX_EXCHANGE_STATE_LOGGING_ON", "exchange state logging on"},
    {5306, "QX_EXCHANGE_STATE_LOGGED_ON", "exchange state logged on"},
    {5307, "QX_EXCHANGE_STATE_LOGGING_OFF", "exchange state logging off"},
    {5308, "QX_EXCHANGE_STATE_LOGGED_OFF", "exchange state logged off"},
};

// qxCMEMarketDataModeEnum, bounds 3150 and 3154
inline constexpr uint32_t kCMEMarketDataModeEnumBounds[] = {3150, 3154};
// There are three rows, 3151 to 3153, so the bounds are 3150 and 3154. Two of the descriptions
// contain a comma.
inline constexpr Row kCMEMarketDataModeEnumRows[] = {
    {3151, "QX_CME_MD_PROD_DATA_FEED_PROD_ENVIRONMENT", "CME production data feed, production environment"},
    {3152, "QX_CME_MD_PROD_DATA_FEED_CERT_ENVIRONMENT", "CME production data feed, certification environment"},
    {3153, "QX_CME_MD_CERTIFICATION_DATA_FEED_CERT_ENVIRONMENT", "Certification data feed, certification environment"},
};

// qxCTICodeEnum, bounds 9000 and 9005
inline constexpr uint32_t kCTICodeEnumBounds[] = {9000, 9005};
// There are four rows, 9001 to 9004, so the bounds are 9000 and 9005. Each token ends in the same
// digit as its value: 9003 is QX_CTI_CODE_3.
inline constexpr Row kCTICodeEnumRows[] = {
    {9001, "QX_CTI_CODE_1", "CTI Code 1"},
    {9002, "QX_CTI_CODE_2", "CTI Code 2"},
    {9003, "QX_CTI_CODE_3", "CTI Code 3"},
    {9004, "QX_CTI_CODE_4", "CTI Code 4"},
};

// qxTradingCapacityEnum, bounds 14400 and 14404
inline constexpr uint32_t kTradingCapacityEnumBounds[] = {14400, 14404};
// There are three rows, 14401 to 14403, so the bounds are 14400 and 14404.
inline constexpr Row kTradingCapacityEnumRows[] = {
    {14401, "QX_TRADING_CAPACITY_DEALING_ON_OWN_ACCOUNT", "Dealing on own account"},
    {14402, "QX_TRADING_CAPACITY_MATCHED_PRINCIPAL", "Matched principal"},
    {14403, "QX_TRADING_CAPACITY_ANY_OTHER_CAPACITY", "Any other capacity"},
};

// qxClientIDQualifierEnum, bounds 14500 and 14503
inline constexpr uint32_t kClientIDQualifierEnumBounds[] = {14500, 14503};
// There are two rows, 14501 and 14502. The description "Natural person" here matches the one in
// the next two qualifier tables.
inline constexpr Row kClientIDQualifierEnumRows[] = {
    {14501, "QX_CLIENT_ID_QUALIFIER_LEGAL_IDENTITY", "Legal identity"},
    {14502, "QX_CLIENT_ID_QUALIFIER_NATURAL_PERSON", "Natural person"},
};

// qxExecutionDecisionQualifierEnum, bounds 14600 and 14603
inline constexpr uint32_t kExecutionDecisionQualifierEnumBounds[] = {14600, 14603};
// There are two rows, 14601 and 14602. The descriptions are identical to those of
// qxInvestmentDecisionQualifierEnum; only the values and the tokens differ.
inline constexpr Row kExecutionDecisionQualifierEnumRows[] = {
    {14601, "QX_EXECUTION_DECISION_QUALIFIER_ALGORITHM", "Algorithm"},
    {14602, "QX_EXECUTION_DECISION_QUALIFIER_NATURAL_PERSON", "Natural person"},
};

// qxInvestmentDecisionQualifierEnum, bounds 14700 and 14703
inline constexpr uint32_t kInvestmentDecisionQualifierEnumBounds[] = {14700, 14703};
// There are two rows, 14701 and 14702, so the bounds are 14700 and 14703.
inline constexpr Row kInvestmentDecisionQualifierEnumRows[] = {
    {14701, "QX_INVESTMENT_DECISION_QUALIFIER_ALGORITHM", "Algorithm"},
    {14702, "QX_INVESTMENT_DECISION_QUALIFIER_NATURAL_PERSON", "Natural person"},
};

// qxMultiLegReportingTypeEnum, bounds 14800 and 14804
inline constexpr uint32_t kMultiLegReportingTypeEnumBounds[] = {14800, 14804};
// There are three rows, 14801 to 14803, so the bounds are 14800 and 14804.
inline constexpr Row kMultiLegReportingTypeEnumRows[] = {
    {14801, "QX_MULTI_LEG_REPORTING_TYPE_SINGLE", "Single"},
    {14802, "QX_MULTI_LEG_REPORTING_TYPE_INDIVIDUAL_LEG", "Individual leg"},
    {14803, "QX_MULTI_LEG_REPORTING_TYPE_MULTI_LEG", "Multi-leg"},
};

// qxProductTypeEnum, bounds 77 and 87
inline constexpr uint32_t kProductTypeEnumBounds[] = {77, 87};
// There are nine contiguous rows, 78 to 86, so the bounds are 77 and 87. The range is not aligned
// to a round number.
inline constexpr Row kProductTypeEnumRows[] = {
    {78, "WARRANT", "Warrant"},
    {79, "FORWARD", "Forward"},
    {80, "NDF", "NDF"},
    {81, "EQUITY", "Equity"},
    {82, "FUTURE", "Future"},
    {83, "OPTION", "Option"},
    {84, "STRATEGY", "Strategy"},
    {85, "CURRENCY", "Currency"},
    {86, "BOND", "Bond"},
};

// qxProductCategoryEnum, bounds 900 and 904
inline constexpr uint32_t kProductCategoryEnumBounds[] = {900, 904};
// There are three rows, 901 to 903, with lower-case descriptions, so the bounds are 900 and 904.
inline constexpr Row kProductCategoryEnumRows[] = {
    {901, "CATEGORY_INDEX", "index"},
    {902, "CATEGORY_EQUITY", "equity"},
    {903, "CATEGORY_RATE", "rate"},
};

// qxProductStatusEnum, bounds 4000 and 4005
inline constexpr uint32_t kProductStatusEnumBounds[] = {4000, 4005};
// There are four rows, 4001 to 4004, so the bounds are 4000 and 4005. Each description contains
// single quotes inside the string literal.
inline constexpr Row kProductStatusEnumRows[] = {
    {4001, "PRODUCT_STATUS_ACTIVE", "product status 'active'"},
    {4002, "PRODUCT_STATUS_EXPIRED", "product status 'expired'"},
    {4003, "PRODUCT_STATUS_INACTIVE", "product status 'inactive'"},
    {4004, "PRODUCT_STATUS_REPORTING", "product status 'reporting'"},
};

// qxProductIDFieldEnum, bounds 500 and 512
inline constexpr uint32_t kProductIDFieldEnumBounds[] = {500, 512};
// There are eleven contiguous rows, 501 to 511, with bounds 500 and 512. Tokens such as "NAME" and
// "SERIES" carry no prefix.
inline constexpr Row kProductIDFieldEnumRows[] = {
    {501, "PRODUCT_TYPE", "Product type"},
    {502, "NAME", "Name"},
    {503, "SERIES", "Series"},
    {504, "STRIKE", "Strike"},
    {505, "CALL_PUT", "Call/Put"},
    {506, "VERSION_NUMBER", "Version"},
    {507, "STRATEGY_LEG_PRODUCT_TYPE", "Strategy Leg Product Type"},
    {508, "STRATEGY_TYPE", "Strategy Type"},
    {509, "STRATEGY_FULL_NAME", "Strategy Full Name"},
    {510, "WARRANT_TYPE", "Warrant Type"},
    {511, "WARRANT_NAME", "Warrant Name"},
};

// qxSettlementTypeEnum, bounds 1300 and 1303
inline constexpr uint32_t kSettlementTypeEnumBounds[] = {1300, 1303};
// There are two rows, 1301 and 1302, so the bounds are 1300 and 1303.
inline constexpr Row kSettlementTypeEnumRows[] = {
    {1301, "SETTLEMENT_TYPE_CASH", "cash settlement"},
    {1302, "SETTLEMENT_TYPE_PHYSICAL", "physical settlement"},
};

// qxStrategyTypeEnum, bounds 5500 and 5574
inline constexpr uint32_t kStrategyTypeEnumBounds[] = {5500, 5574};
// There are seventy-three contiguous rows, 5501 through 5573, making this the largest table. Its
// bounds are 5500 and 5573 + 1 = 5574. The tokens are short codes, some starting with a digit
// ("2x1", "1x2") or mixing case ("CSvP", "TSPRrt"), and each is stored exactly as registered.
inline constexpr Row kStrategyTypeEnumRows[] = {
    {5501, "SPR", "Call Put Spread"},
    {5502, "CMB", "Combo"},
    {5503, "STD", "Straddle"},
    {5504, "STG", "Strangle"},
    {5505, "GUTS", "Guts"},
    {5506, "FLY", "Butterfly"},
    {5507, "CND", "Condor"},
    {5508, "ICND", "Iron Condor"},
    {5509, "IFLY", "Iron Butterfly"},
    {5510, "STRP", "Strip"},
    {5511, "TSPR", "Calendar Spread"},
    {5512, "DTSPR", "Diagonal Calendar Spread"},
    {5513, "TSTD", "Straddle Calendar Spread"},
    {5514, "DTSTD", "Diagonal Straddle Calendar Spread"},
    {5515, "JROLL", "Jelly Roll"},
    {5516, "BOX", "Box"},
    {5517, "2x1", "Two By One Ratio Spread"},
    {5518, "LAD", "Ladder"},
    {5519, "SYNTH", "Synthetic Underlying"},
    {5520, "CSvP", "Call Spread vs Put"},
    {5521, "PSvC", "Put Spread vs Call"},
    {5522, "STDvCP", "Straddle vs Call Put"},
    {5523, "CNV", "Conversion"},
    {5524, "IPS", "Inter Product Spread"},
    {5525, "PACK", "Pack"},
    {5526, "BND", "Bundle"},
    {5527, "VOL", "Volatility Trade"},
    {5528, "TSPRrt", "Calendar Spread (reduced tick)"},
    {5529, "CUSTOM", "Synthetic Spread"},
    {5530, "PFLY", "Pack Butterfly"},
    {5531, "PSPR", "Pack Spread"},
    {5532, "CSPR", "Condor Spread"},
    {5533, "VSPR", "Vol Call Put Spread"},
    {5534, "VSTD", "Vol Straddle"},
    {5535, "VSTG", "Vol Strangle"},
    {5536, "VCSvP", "Vol Call Spread vs Put"},
    {5537, "VPSvC", "Vol Put Spread vs Call"},
    {5538, "VLAD", "Vol Ladder"},
    {5539, "VCMB", "Vol Combo"},
    {5540, "VTSPR", "Vol Calendar Spread"},
    {5541, "V2x1", "Vol Two By One Ratio Spread"},
    {5542, "VDTSPR", "Vol Diagonal Calendar Spread"},
    {5543, "VFLY", "Vol Butterfly"},
    {5544, "VICND", "Vol Iron Condor"},
    {5545, "VCND", "Vol Condor"},
    {5546, "VIFLY", "Vol Iron Butterfly"},
    {5547, "VTSTD", "Vol Straddle Calendar Spread"},
    {5548, "VDTSTD", "Vol Diagonal Straddle Calendar Spread"},
    {5549, "CAB", "Cabinet"},
    {5550, "MPACK", "Month Pack"},
    {5551, "DFLY", "Double Butterfly"},
    {5552, "BNDSPR", "Bundle Spread"},
    {5553, "VGUTS", "Vol Guts"},
    {5554, "AGGREGATED", "Aggregated Product"},
    {5555, "BASKET", "Basket"},
    {5556, "TSPRrtR", "Calendar Spread (reduced tick Ratio)"},
    {5557, "TSPRR", "Calendar Spread (ratio)"},
    {5558, "XMAS", "XMAS Tree"},
    {5559, "INVS", "Invoice Swap"},
    {5560, "INVTSPR", "Invoice Swap Calendar Spread"},
    {5561, "INVSW", "Invoice Switch Spread"},
    {5562, "STRPSPR", "Strip Spread"},
    {5563, "IPSSTRP", "IPS Strip"},
    {5564, "IPSTSPR", "IPS Calendar Spread"},
    {5565, "BALMO", "BALMO"},
    {5566, "BATCH", "Batch"},
    {5567, "1x2", "One By Two Ratio Spread"},
    {5568, "1x3", "One By Three Ratio Spread"},
    {5569, "2x3", "Two By Three Ratio Spread"},
    {5570, "STDvC", "Straddle vs Call"},
    {5571, "STDvP", "Straddle vs Put"},
    {5572, "STDSTRP", "Straddle Strip"},
    {5573, "RR", "Risk Reversal"},
};

// qxWarrantTypeEnum, bounds 13300 and 13309
inline constexpr uint32_t kWarrantTypeEnumBounds[] = {13300, 13309};
// There are eight rows, 13301 to 13308, so the bounds are 13300 and 13309. All tokens are two or
// three capital letters.
inline constexpr Row kWarrantTypeEnumRows[] = {
    {13301, "TS", "Turbo Short"},
    {13302, "TL", "Turbo Long"},
    {13303, "BS", "Booster Short"},
    {13304, "BL", "Booster Long"},
    {13305, "SPS", "Sprinter Short"},
    {13306, "SPL", "Sprinter Long"},
    {13307, "SC", "Share Call"},
    {13308, "SP", "Share Put"},
};

// qxCallPutEnum, bounds 20 and 23
inline constexpr uint32_t kCallPutEnumBounds[] = {20, 23};
// There are two rows, 21 and 22, so the bounds are 20 and 23.
inline constexpr Row kCallPutEnumRows[] = {
    {21, "CALL", "Call"},
    {22, "PUT", "Put"},
};

// qxOptionExerciseTypeEnum, bounds 90 and 93
inline constexpr uint32_t kOptionExerciseTypeEnumBounds[] = {90, 93};
// There are two rows, 91 and 92, with lower-case descriptions. The bounds are 90 and 93.
inline constexpr Row kOptionExerciseTypeEnumRows[] = {
    {91, "EUROPEAN", "european"},
    {92, "AMERICAN", "american"},
};

// qxOptionPremiumEnum, bounds 551 and 554
inline constexpr uint32_t kOptionPremiumEnumBounds[] = {551, 554};
// The bounds 551 and 554 are offset from a round number, leaving 552 and 553 as the only values.
inline constexpr Row kOptionPremiumEnumRows[] = {
    {552, "PREMIUM_FULL", "full premium"},
    {553, "PREMIUM_MARGIN", "margin premium"},
};

// qxBondCompoundingTypeEnum, bounds 10100 and 10103
inline constexpr uint32_t kBondCompoundingTypeEnumBounds[] = {10100, 10103};
// There are two rows, 10101 and 10102, so the bounds are 10100 and 10103.
inline constexpr Row kBondCompoundingTypeEnumRows[] = {
    {10101, "QX_BOND_COMPOUNDING_TYPE_SIMPLE", "Simple"},
    {10102, "QX_BOND_COMPOUNDING_TYPE_COMPOUNDED", "Compounded"},
};

// qxBondFrequencyEnum, bounds 9800 and 9804
inline constexpr uint32_t kBondFrequencyEnumBounds[] = {9800, 9804};
// There are three rows, 9801 to 9803, so the bounds are 9800 and 9804.
inline constexpr Row kBondFrequencyEnumRows[] = {
    {9801, "QX_BOND_FREQUENCY_ANNUAL", "Annual"},
    {9802, "QX_BOND_FREQUENCY_SEMI_ANNUAL", "Semi Annual"},
    {9803, "QX_BOND_FREQUENCY_QUARTERLY", "Quarterly"},
};

// qxBondDayConventionEnum, bounds 9900 and 9906
inline constexpr uint32_t kBondDayConventionEnumBounds[] = {9900, 9906};
// There are five rows, 9901 to 9905, so the bounds are 9900 and 9906. The descriptions contain
// slashes and digits, such as "30/360", which the tokens spell with underscores.
inline constexpr Row kBondDayConventionEnumRows[] = {
    {9901, "QX_BOND_DAY_CONVENTION_30_360", "30/360"},
    {9902, "QX_BOND_DAY_CONVENTION_ACTUAL_ACTUAL", "Actual/Actual"},
    {9903, "QX_BOND_DAY_CONVENTION_ACTUAL_360", "Actual/360"},
    {9904, "QX_BOND_DAY_CONVENTION_EURO_30_360", "Euro 30/360"},
    {9905, "QX_BOND_DAY_CONVENTION_ACTUAL_365", "Actual/365"},
};

// qxYieldCalculationTypeEnum, bounds 10000 and 10004
inline constexpr uint32_t kYieldCalculationTypeEnumBounds[] = {10000, 10004};
// There are three rows, 10001 to 10003, so the bounds are 10000 and 10004.
inline constexpr Row kYieldCalculationTypeEnumRows[] = {
    {10001, "QX_YIELD_CALCULATION_TYPE_STIR", "STIR"},
    {10002, "QX_YIELD_CALCULATION_TYPE_MATURITY", "Maturity"},
    {10003, "QX_YIELD_CALCULATION_TYPE_NONE", "None"},
};

// qxTreasuryTypeEnum, bounds 9300 and 9304
inline constexpr uint32_t kTreasuryTypeEnumBounds[] = {9300, 9304};
// There are three rows, 9301 to 9303, so the bounds are 9300 and 9304.
inline constexpr Row kTreasuryTypeEnumRows[] = {
    {9301, "TREASURY_BENCHMARK", "Benchmark"},
    {9302, "TREASURY_WI", "WI"},
    {9303, "TREASURY_OFF_THE_RUN", "Off The Run"},
};

// qxPointValueCalculationMethodEnum, bounds 12200 and 12205
inline constexpr uint32_t kPointValueCalculationMethodEnumBounds[] = {12200, 12205};
// There are four rows, 12201 to 12204. The first token uses the abbreviated QX_PT_VAL_CALC_METHOD_
// prefix while the other three spell it out, so tokens share no common prefix.
inline constexpr Row kPointValueCalculationMethodEnumRows[] = {
    {12201, "QX_PT_VAL_CALC_METHOD_BRAZILIAN_DI", "Brazilian DI"},
    {12202, "QX_POINT_VALUE_CALCULATION_METHOD_ASX_90_DAY_BB", "ASX 90 Day Bank Bill"},
    {12203, "QX_POINT_VALUE_CALCULATION_METHOD_ASX_3_YEAR_BOND", "ASX 3 Year Bond"},
    {12204, "QX_POINT_VALUE_CALCULATION_METHOD_ASX_10_YEAR_BOND", "ASX 10 Year Bond"},
};

// qxProductNamingMethodEnum, bounds 15900 and 15905
inline constexpr uint32_t kProductNamingMethodEnumBounds[] = {15900, 15905};
// There are four rows, 15901 to 15904, so the bounds are 15900 and 15905.
inline constexpr Row kProductNamingMethodEnumRows[] = {
    {15901, "QX_PRODUCT_NAMING_METHOD_KORVANE", "Korvane"},
    {15902, "QX_PRODUCT_NAMING_METHOD_EXCHANGE", "Exchange"},
    {15903, "QX_PRODUCT_NAMING_METHOD_BLOOMBERG_CODE", "Bloomberg Code"},
    {15904, "QX_PRODUCT_NAMING_METHOD_ALIAS", "Alias"},
};

// qxSeriesNamingMethodEnum, bounds 16000 and 16004
inline constexpr uint32_t kSeriesNamingMethodEnumBounds[] = {16000, 16004};
// There are three rows, 16001 to 16003, so the bounds are 16000 and 16004.
inline constexpr Row kSeriesNamingMethodEnumRows[] = {
    {16001, "QX_SERIES_NAMING_METHOD_MONTH_AND_YEAR", "Month and Year"},
    {16002, "QX_SERIES_NAMING_METHOD_MONTH_CODES", "Month Codes"},
    {16003, "QX_SERIES_NAMING_METHOD_BLOOKBERG_CODE", "Bloomberg Code"},
};

// qxProductSearchTypeEnum, bounds 15100 and 15105
inline constexpr uint32_t kProductSearchTypeEnumBounds[] = {15100, 15105};
// There are four rows, 15101 to 15104, so the bounds are 15100 and 15105. The second token is
// copied exactly as registered.
inline constexpr Row kProductSearchTypeEnumRows[] = {
    {15101, "QX_PRODUCT_SEARCH_TYPE_STANDARD", "Standard"},
    {15102, "QX_PRODUCT_SEARCH_TYPE_CASE_INSENSITVE_EXACT_PRODUCT_ID", "Case-insensitive exact productID"},
    {15103, "QX_PRODUCT_SEARCH_TYPE_EXCHANGE_SYMBOL", "Exchange symbol"},
    {15104, "QX_PRODUCT_SEARCH_TYPE_EXCHANGE_FORMAT", "Exchange format"},
};

// qxTestProductCategoryEnum, bounds 15400 and 15404
inline constexpr uint32_t kTestProductCategoryEnumBounds[] = {15400, 15404};
// There are three rows, 15401 to 15403, so the bounds are 15400 and 15404.
inline constexpr Row kTestProductCategoryEnumRows[] = {
    {15401, "QX_TEST_PRODUCT_CATEGORY_CLASSROOM", "Classroom"},
    {15402, "QX_TEST_PRODUCT_CATEGORY_BACKTESTING", "Backtesting"},
    {15403, "QX_TEST_PRODUCT_CATEGORY_KVX", "KVX"},
};

// qxExchangeProductLevelEnum, bounds 1700 and 1704
inline constexpr uint32_t kExchangeProductLevelEnumBounds[] = {1700, 1704};
// There are three rows, 1701 to 1703, so the bounds are 1700 and 1704.
inline constexpr Row kExchangeProductLevelEnumRows[] = {
    {1701, "QX_EXCHANGE_PRODUCT_LEVEL_PRODUCT", "product level"},
    {1702, "QX_EXCHANGE_PRODUCT_LEVEL_SERIES", "series level"},
    {1703, "QX_EXCHANGE_PRODUCT_LEVEL_OUTRIGHT", "outright level"},
};

// qxMonthEnum, bounds 220 and 233
inline constexpr uint32_t kMonthEnumBounds[] = {220, 233};
// There are twelve contiguous rows, 221 to 232, so the bounds are 220 and 233. The value minus 220
// gives the month's position in the year: 223 - 220 = 3 for "MARCH".
inline constexpr Row kMonthEnumRows[] = {
    {221, "JANUARY", "january"},
    {222, "FEBRUARY", "february"},
    {223, "MARCH", "march"},
    {224, "APRIL", "april"},
    {225, "MAY", "may"},
    {226, "JUNE", "june"},
    {227, "JULY", "july"},
    {228, "AUGUST", "august"},
    {229, "SEPTEMBER", "september"},
    {230, "OCTOBER", "october"},
    {231, "NOVEMBER", "november"},
    {232, "DECEMBER", "december"},
};

// Calls visit.template operator()<Class>(name, bounds, rows) for every class.
template <typename Visit>
void ForEachClass(Visit&& visit) {
  // Each call names the enumeration type explicitly in angle brackets, because nothing in the
  // arguments lets the compiler deduce it. Since Visit is a dependent type, the template keyword
  // is needed for the parser to read the following < as a template argument list. The bounds and
  // rows arrays are passed as lvalues, so a visitor parameter declared as a reference to array
  // recovers the row count as a template argument.
  visit.template operator()<qxOrderTypeEnum>("qxOrderTypeEnum", kOrderTypeEnumBounds, kOrderTypeEnumRows);
  // The same named visitor object receives every call in turn, so any state it keeps, such as
  // counters, accumulates across all sixty visits. The calls run in the same order as the tables
  // above.
  visit.template operator()<qxTimeRestrictionEnum>("qxTimeRestrictionEnum", kTimeRestrictionEnumBounds, kTimeRestrictionEnumRows);
  visit.template operator()<qxExecutionRestrictionEnum>("qxExecutionRestrictionEnum", kExecutionRestrictionEnumBounds, kExecutionRestrictionEnumRows);
  visit.template operator()<qxOpenCloseEnum>("qxOpenCloseEnum", kOpenCloseEnumBounds, kOpenCloseEnumRows);
  // qxBuySellEnum is visited between qxOpenCloseEnum and qxOrderStatusEnum even though its values
  // are far smaller. The sequence follows registration order, not numeric order.
  visit.template operator()<qxBuySellEnum>("qxBuySellEnum", kBuySellEnumBounds, kBuySellEnumRows);
  visit.template operator()<qxOrderStatusEnum>("qxOrderStatusEnum", kOrderStatusEnumBounds, kOrderStatusEnumRows);
  visit.template operator()<qxOrderTransactionStatusEnum>("qxOrderTransactionStatusEnum", kOrderTransactionStatusEnumBounds, kOrderTransactionStatusEnumRows);
  visit.template operator()<qxOrderRoutingTypeEnum>("qxOrderRoutingTypeEnum", kOrderRoutingTypeEnumBounds, kOrderRoutingTypeEnumRows);
  visit.template operator()<qxOrderVolumeAmendMethodEnum>("qxOrderVolumeAmendMethodEnum", kOrderVolumeAmendMethodEnumBounds, kOrderVolumeAmendMethodEnumRows);
  visit.template operator()<qxOrderFlagEnum>("qxOrderFlagEnum", kOrderFlagEnumBounds, kOrderFlagEnumRows);
  visit.template operator()<qxOrderEndOfDayTypeEnum>("qxOrderEndOfDayTypeEnum", kOrderEndOfDayTypeEnumBounds, kOrderEndOfDayTypeEnumRows);
  // This table's rows are out of value order, and the visitor receives them as listed, with 2002
  // first.
  visit.template operator()<qxTradeTypeEnum>("qxTradeTypeEnum", kTradeTypeEnumBounds, kTradeTypeEnumRows);
  visit.template operator()<qxTradeStatusEnum>("qxTradeStatusEnum", kTradeStatusEnumBounds, kTradeStatusEnumRows);
  visit.template operator()<qxTradeTransactionTypeEnum>("qxTradeTransactionTypeEnum", kTradeTransactionTypeEnumBounds, kTradeTransactionTypeEnumRows);
  // The visitor receives 1954 before 1953, as the table lists them.
  visit.template operator()<qxExchangeTradeTransactionSendReasonEnum>("qxExchangeTradeTransactionSendReasonEnum", kExchangeTradeTransactionSendReasonEnumBounds, kExchangeTradeTransactionSendReasonEnumRows);
  visit.template operator()<qxTradeInputSourceEnum>("qxTradeInputSourceEnum", kTradeInputSourceEnumBounds, kTradeInputSourceEnumRows);
  visit.template operator()<qxFillSourceEnum>("qxFillSourceEnum", kFillSourceEnumBounds, kFillSourceEnumRows);
  visit.template operator()<qxAggressorIndicatorEnum>("qxAggressorIndicatorEnum", kAggressorIndicatorEnumBounds, kAggressorIndicatorEnumRows);
  visit.template operator()<qxProfTradeOrderCapacityEnum>("qxProfTradeOrderCapacityEnum", kProfTradeOrderCapacityEnumBounds, kProfTradeOrderCapacityEnumRows);
  visit.template operator()<qxAllocationPartyTypeEnum>("qxAllocationPartyTypeEnum", kAllocationPartyTypeEnumBounds, kAllocationPartyTypeEnumRows);
  visit.template operator()<qxPostingCodeEnum>("qxPostingCodeEnum", kPostingCodeEnumBounds, kPostingCodeEnumRows);
  visit.template operator()<qxPositionTypeEnum>("qxPositionTypeEnum", kPositionTypeEnumBounds, kPositionTypeEnumRows);
  visit.template operator()<qxPandLDataPeriodEnum>("qxPandLDataPeriodEnum", kPandLDataPeriodEnumBounds, kPandLDataPeriodEnumRows);
  visit.template operator()<qxProfitAndLossHistoryEntryTypeEnum>("qxProfitAndLossHistoryEntryTypeEnum", kProfitAndLossHistoryEntryTypeEnumBounds, kProfitAndLossHistoryEntryTypeEnumRows);
  // The rows passed here do not include 8404, although that value lies between the bounds.
  visit.template operator()<qxProfitAndLossCalculationPriceTypeEnum>("qxProfitAndLossCalculationPriceTypeEnum", kProfitAndLossCalculationPriceTypeEnumBounds, kProfitAndLossCalculationPriceTypeEnumRows);
  visit.template operator()<qxOpenAveragePriceRoundingMethodEnum>("qxOpenAveragePriceRoundingMethodEnum", kOpenAveragePriceRoundingMethodEnumBounds, kOpenAveragePriceRoundingMethodEnumRows);
  visit.template operator()<qxFIXConnectionStateEnum>("qxFIXConnectionStateEnum", kFIXConnectionStateEnumBounds, kFIXConnectionStateEnumRows);
  visit.template operator()<qxFIXMessageTypeEnum>("qxFIXMessageTypeEnum", kFIXMessageTypeEnumBounds, kFIXMessageTypeEnumRows);
  visit.template operator()<qxFIXMessageSectionEnum>("qxFIXMessageSectionEnum", kFIXMessageSectionEnumBounds, kFIXMessageSectionEnumRows);
  visit.template operator()<qxFIXProductIDMethodEnum>("qxFIXProductIDMethodEnum", kFIXProductIDMethodEnumBounds, kFIXProductIDMethodEnumRows);
  visit.template operator()<qxExchangeStateEnum>("qxExchangeStateEnum", kExchangeStateEnumBounds, kExchangeStateEnumRows);
  visit.template operator()<qxCMEMarketDataModeEnum>("qxCMEMarketDataModeEnum", kCMEMarketDataModeEnumBounds, kCMEMarketDataModeEnumRows);
  visit.template operator()<qxCTICodeEnum>("qxCTICodeEnum", kCTICodeEnumBounds, kCTICodeEnumRows);
  visit.template operator()<qxTradingCapacityEnum>("qxTradingCapacityEnum", kTradingCapacityEnumBounds, kTradingCapacityEnumRows);
  visit.template operator()<qxClientIDQualifierEnum>("qxClientIDQualifierEnum", kClientIDQualifierEnumBounds, kClientIDQualifierEnumRows);
  visit.template operator()<qxExecutionDecisionQualifierEnum>("qxExecutionDecisionQualifierEnum", kExecutionDecisionQualifierEnumBounds, kExecutionDecisionQualifierEnumRows);
  visit.template operator()<qxInvestmentDecisionQualifierEnum>("qxInvestmentDecisionQualifierEnum", kInvestmentDecisionQualifierEnumBounds, kInvestmentDecisionQualifierEnumRows);
  visit.template operator()<qxMultiLegReportingTypeEnum>("qxMultiLegReportingTypeEnum", kMultiLegReportingTypeEnumBounds, kMultiLegReportingTypeEnumRows);
  // The first of the instrument classes, whose values 78 to 86 are among the smallest in the
  // header.
  visit.template operator()<qxProductTypeEnum>("qxProductTypeEnum", kProductTypeEnumBounds, kProductTypeEnumRows);
  visit.template operator()<qxProductCategoryEnum>("qxProductCategoryEnum", kProductCategoryEnumBounds, kProductCategoryEnumRows);
  visit.template operator()<qxProductStatusEnum>("qxProductStatusEnum", kProductStatusEnumBounds, kProductStatusEnumRows);
  visit.template operator()<qxProductIDFieldEnum>("qxProductIDFieldEnum", kProductIDFieldEnumBounds, kProductIDFieldEnumRows);
  visit.template operator()<qxSettlementTypeEnum>("qxSettlementTypeEnum", kSettlementTypeEnumBounds, kSettlementTypeEnumRows);
  // This is the largest table, so the visitor sees an array of extent 73.
  visit.template operator()<qxStrategyTypeEnum>("qxStrategyTypeEnum", kStrategyTypeEnumBounds, kStrategyTypeEnumRows);
  visit.template operator()<qxWarrantTypeEnum>("qxWarrantTypeEnum", kWarrantTypeEnumBounds, kWarrantTypeEnumRows);
  visit.template operator()<qxCallPutEnum>("qxCallPutEnum", kCallPutEnumBounds, kCallPutEnumRows);
  visit.template operator()<qxOptionExerciseTypeEnum>("qxOptionExerciseTypeEnum", kOptionExerciseTypeEnumBounds, kOptionExerciseTypeEnumRows);
  visit.template operator()<qxOptionPremiumEnum>("qxOptionPremiumEnum", kOptionPremiumEnumBounds, kOptionPremiumEnumRows);
  visit.template operator()<qxBondCompoundingTypeEnum>("qxBondCompoundingTypeEnum", kBondCompoundingTypeEnumBounds, kBondCompoundingTypeEnumRows);
  visit.template operator()<qxBondFrequencyEnum>("qxBondFrequencyEnum", kBondFrequencyEnumBounds, kBondFrequencyEnumRows);
  visit.template operator()<qxBondDayConventionEnum>("qxBondDayConventionEnum", kBondDayConventionEnumBounds, kBondDayConventionEnumRows);
  visit.template operator()<qxYieldCalculationTypeEnum>("qxYieldCalculationTypeEnum", kYieldCalculationTypeEnumBounds, kYieldCalculationTypeEnumRows);
  visit.template operator()<qxTreasuryTypeEnum>("qxTreasuryTypeEnum", kTreasuryTypeEnumBounds, kTreasuryTypeEnumRows);
  visit.template operator()<qxPointValueCalculationMethodEnum>("qxPointValueCalculationMethodEnum", kPointValueCalculationMethodEnumBounds, kPointValueCalculationMethodEnumRows);
  visit.template operator()<qxProductNamingMethodEnum>("qxProductNamingMethodEnum", kProductNamingMethodEnumBounds, kProductNamingMethodEnumRows);
  visit.template operator()<qxSeriesNamingMethodEnum>("qxSeriesNamingMethodEnum", kSeriesNamingMethodEnumBounds, kSeriesNamingMethodEnumRows);
  visit.template operator()<qxProductSearchTypeEnum>("qxProductSearchTypeEnum", kProductSearchTypeEnumBounds, kProductSearchTypeEnumRows);
  visit.template operator()<qxTestProductCategoryEnum>("qxTestProductCategoryEnum", kTestProductCategoryEnumBounds, kTestProductCategoryEnumRows);
  visit.template operator()<qxExchangeProductLevelEnum>("qxExchangeProductLevelEnum", kExchangeProductLevelEnumBounds, kExchangeProductLevelEnumRows);
  // The last visit. After it returns, all sixty tables have been passed to the visitor exactly
  // once.
  visit.template operator()<qxMonthEnum>("qxMonthEnum", kMonthEnumBounds, kMonthEnumRows);
}

}  // namespace domain_enums_1
