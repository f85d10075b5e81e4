// The rows of the price and market-data, synthetic-order and algorithm, and
// trading-screen enumeration classes as the system registers them, each class
// with its exclusive bounds and the name GetClassNameA answers. Written out
// here independently of the generated tables so that the walk checks them.
#pragma once

#include <cstdint>

#include "qxPriceMarketDataEnums.h"
#include "qxSyntheticOrderEnums.h"
#include "qxTradingScreenEnums.h"

namespace domain_enums_2 {

// One registered enumeration value as the walk expects it: its number, its token text and its
// description text.
struct Row {
  // Within each table the numbers rise and lie strictly between the class's minValue and maxValue.
  uint32_t value;
  const char* token;
  // Descriptions need not be unique across classes; "Decimal" appears in both the price format and
  // the supplemental value type tables.
  const char* description;
};

// A class's exclusive bounds and its name text. In every class here, minValue is one below the
// first row's number and maxValue is one above the last.
struct ClassInfo {
  uint32_t minValue;
  uint32_t maxValue;
  // Equals the C++ type name for every class except the spread child order state class, whose text
  // is "qxNonWorkingLegOrderStateEnum".
  const char* classNameText;
};

// qxPriceFormatEnum
inline constexpr ClassInfo kPriceFormatEnumInfo = {4500, 4529, "qxPriceFormatEnum"};
// 28 rows, 4501 to 4528 with no gap, so a value v is in range when 4500 < v < 4529. Being inline
// constexpr, each table has a single definition shared by every test file that includes this
// header.
inline constexpr Row kPriceFormatEnumRows[] = {
    {4501, "QX_PRICE_FORMAT_DECIMALS", "Decimal"},
    {4502, "QX_PRICE_FORMAT_FRACTION_FULL_TICK", "Whole ticks"},
    {4503, "QX_PRICE_FORMAT_FRACTION_HALF_TICK", "1/2 ticks"},
    {4504, "QX_PRICE_FORMAT_FRACTION_QUARTER_TICK", "1/4 ticks"},
    {4505, "QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_TICK", "Modified 1/4 ticks"},
    {4506, "QX_PRICE_FORMAT_FRACTION_8THS_TICK", "1/8th ticks"},
    {4507, "QX_PRICE_FORMAT_FRACTION_10THS_TICK", "1/10th ticks"},
    {4508, "QX_PRICE_FORMAT_FRACTION_16THS_TICK", "1/16th ticks"},
    {4509, "QX_PRICE_FORMAT_FRACTION_20THS_TICK", "1/20th ticks"},
    {4510, "QX_PRICE_FORMAT_FRACTION_32NDS_TICK", "1/32nd ticks"},
    {4511, "QX_PRICE_FORMAT_FRACTION_40THS_TICK", "1/40th ticks"},
    {4512, "QX_PRICE_FORMAT_FRACTION_64THS_TICK", "1/64th ticks"},
    {4513, "QX_PRICE_FORMAT_FRACTION_100THS_TICK", "1/100th ticks"},
    {4514, "QX_PRICE_FORMAT_FRACTION_HALF_32NDS_TICK", "Half 1/32nd ticks"},
    {4515, "QX_PRICE_FORMAT_FRACTION_QUARTER_32NDS_TICK", "Quarter 1/32nd ticks"},
    {4516, "QX_PRICE_FORMAT_FRACTION_HALF_64THS_TICK", "Half 1/64th ticks"},
    {4517, "QX_PRICE_FORMAT_FRACTION_FIVE_1000THS_TICK", "5/1000th ticks"},
    {4518, "QX_PRICE_FORMAT_MODIFIED_DECIMALS_100THS", "Decimal 100th ticks"},
    {4519, "QX_PRICE_FORMAT_MODIFIED_DECIMALS_10000THS", "Decimal 10,000th ticks"},
    {4520, "QX_PRICE_FORMAT_FRACTION_TENTH_32NDS_TICK", "Tenth 1/32nd ticks"},
    {4521, "QX_PRICE_FORMAT_FRACTION_MODIFIED_HALF_32NDS_TICK", "Modified Half 1/32nd ticks"},
    {4522, "QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_32NDS_TICK", "Modified Quarter 1/32nd ticks"},
    {4523, "QX_PRICE_FORMAT_FRACTION_MODIFIED_QUARTER_100THS_TICK", "Modified Quarter 100th ticks"},
    {4524, "QX_PRICE_FORMAT_FRACTION_12THS_TICK", "1/12th ticks"},
    {4525, "QX_PRICE_FORMAT_FRACTION_EIGHTH_32NDS_TICK", "Eighth 1/32nd ticks"},
    {4526, "QX_PRICE_FORMAT_FRACTION_SIXTEENTH_32NDS_TICK", "Sixteenth 1/32nd ticks"},
    {4527, "QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK", "Modified Eighth 1/32nd ticks"},
    {4528, "QX_PRICE_FORMAT_FRACTION_MODIFIED_EIGHTH_32NDS_TICK_ALT", "Modified Eighth 1/32nd ticks (Alt.)"},
};

// qxPriceTypeEnum
inline constexpr ClassInfo kPriceTypeEnumInfo = {5800, 5827, "qxPriceTypeEnum"};
// 25 rows: 5801 to 5818, then 5820 to 5826. 5819 lies inside the bounds 5800 and 5827 but has no
// row. The two workup rows are described as "TAK" and "HIT".
inline constexpr Row kPriceTypeEnumRows[] = {
    {5801, "QX_PRICE_TYPE_IMPLIED", "Implied"},
    {5802, "QX_PRICE_TYPE_BLOCK", "Block"},
    {5803, "QX_PRICE_TYPE_BASIS", "Basis"},
    {5804, "QX_PRICE_TYPE_AGAINST_ACTUAL", "Against Actual"},
    {5805, "QX_PRICE_TYPE_EXCHANGE_FOR_SWAP", "Exchange For Swap"},
    {5806, "QX_PRICE_TYPE_EXCHANGE_FOR_PHYSICAL", "Exchange For Physical"},
    {5807, "QX_PRICE_TYPE_GUARANTEED_CROSS", "Guaranteed Cross"},
    {5808, "QX_PRICE_TYPE_INDICATIVE_OPENING", "Indicative Opening"},
    {5809, "QX_PRICE_TYPE_ASSET_ALLOCATION", "Asset Allocation"},
    {5810, "QX_PRICE_TYPE_EXTERNAL_MATCH", "External Match"},
    {5811, "QX_PRICE_TYPE_PROF_TRADE", "Prof Trade"},
    {5812, "QX_PRICE_TYPE_BLOCK_CONTRA", "Block Contra"},
    {5813, "QX_PRICE_TYPE_BLOCK_CROSS_CONTRA", "Block Cross Contra"},
    {5814, "QX_PRICE_TYPE_BLOCK_EFP_CCX", "Block EFP CCX"},
    {5815, "QX_PRICE_TYPE_BLOCK_EFS_EFP", "Block EFS EFP"},
    {5816, "QX_PRICE_TYPE_BLOCK_EFS_EFP_CONTRA", "Block EFS EFP Contra"},
    {5817, "QX_PRICE_TYPE_BLOCK_OFF_EXCHANGE", "Block Off Exchange"},
    {5818, "QX_PRICE_TYPE_VOLA", "Block Vola"},
    {5820, "QX_PRICE_TYPE_WORKUP_BUY", "TAK"},
    {5821, "QX_PRICE_TYPE_WORKUP_SELL", "HIT"},
    {5822, "QX_PRICE_TYPE_EFR", "EFR"},
    {5823, "QX_PRICE_TYPE_EFM", "EFM"},
    {5824, "QX_PRICE_TYPE_EOO", "EOO"},
    {5825, "QX_PRICE_TYPE_EFF", "EFF"},
    {5826, "QX_PRICE_TYPE_INTERNAL_MATCH", "Internal"},
};

// qxSupplementalPriceTypeEnum
inline constexpr ClassInfo kSupplementalPriceTypeEnumInfo = {11200, 11219, "qxSupplementalPriceTypeEnum"};
// 18 rows, 11201 to 11218 without gaps; the last nine are user-defined types numbered 1 to 9.
inline constexpr Row kSupplementalPriceTypeEnumRows[] = {
    {11201, "QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_BID_YIELD", "Exchange Bid Yield"},
    {11202, "QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_ASK_YIELD", "Exchange Ask Yield"},
    {11203, "QX_SUPPLEMENTAL_PRICE_TYPE_EXCHANGE_LAST_YIELD", "Exchange Last Yield"},
    {11204, "QX_SUPPLEMENTAL_PRICE_TYPE_BID_YIELD", "Bid Yield"},
    {11205, "QX_SUPPLEMENTAL_PRICE_TYPE_ASK_YIELD", "Ask Yield"},
    {11206, "QX_SUPPLEMENTAL_PRICE_TYPE_LAST_YIELD", "Last Yield"},
    {11207, "QX_SUPPLEMENTAL_PRICE_TYPE_BID_DV01", "Bid DV01"},
    {11208, "QX_SUPPLEMENTAL_PRICE_TYPE_ASK_DV01", "Ask DV01"},
    {11209, "QX_SUPPLEMENTAL_PRICE_TYPE_LAST_DV01", "Last DV01"},
    {11210, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_1", "User Defined 1"},
    {11211, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_2", "User Defined 2"},
    {11212, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_3", "User Defined 3"},
    {11213, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_4", "User Defined 4"},
    {11214, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_5", "User Defined 5"},
    {11215, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_6", "User Defined 6"},
    {11216, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_7", "User Defined 7"},
    {11217, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_8", "User Defined 8"},
    {11218, "QX_SUPPLEMENTAL_PRICE_TYPE_USER_DEFINED_9", "User Defined 9"},
};

// qxSupplementalPriceValueTypeEnum
inline constexpr ClassInfo kSupplementalPriceValueTypeEnumInfo = {12000, 12008, "qxSupplementalPriceValueTypeEnum"};
// Seven rows, 12001 to 12007, between the bounds 12000 and 12008.
inline constexpr Row kSupplementalPriceValueTypeEnumRows[] = {
    {12001, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_DECIMAL", "Decimal"},
    {12002, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_U32", "U32"},
    {12003, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_I32", "I32"},
    {12004, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_U64", "U64"},
    {12005, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_I64", "I64"},
    {12006, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_STRING", "String"},
    {12007, "QX_SUPPLEMENTAL_PRICE_VALUE_TYPE_DATE_TIME", "DateTime"},
};

// qxImpliedPricingMethodEnum
inline constexpr ClassInfo kImpliedPricingMethodEnumInfo = {7800, 7807, "qxImpliedPricingMethodEnum"};
// Six rows, 7801 to 7806. The descriptions keep their parentheses and the "x100" suffix exactly as
// registered.
inline constexpr Row kImpliedPricingMethodEnumRows[] = {
    {7801, "QX_IMPLIED_PRICING_METHOD_STANDARD", "Standard"},
    {7802, "QX_IMPLIED_PRICING_METHOD_NET_TOTAL_CHANGE", "Net Total Change"},
    {7803, "QX_IMPLIED_PRICING_METHOD_NET_TOTAL_CHANGE_AVG", "Net Total Change(Avg)"},
    {7804, "QX_IMPLIED_PRICING_METHOD_NET_TOTAL_CHANGE_AVG_X100", "Net Total Change(Avg)x100"},
    {7805, "QX_IMPLIED_PRICING_METHOD_AVERAGE_DIFFERENCE_CHANGE", "Average Difference Change"},
    {7806, "QX_IMPLIED_PRICING_METHOD_AVERAGE", "Average"},
};

// qxPriceChangeDirectionEnum
inline constexpr ClassInfo kPriceChangeDirectionEnumInfo = {7300, 7304, "qxPriceChangeDirectionEnum"};
// Three rows, 7301 to 7303. These tokens lack the QX_ prefix, and their descriptions are lower
// case.
inline constexpr Row kPriceChangeDirectionEnumRows[] = {
    {7301, "PRICE_CHANGE_DIRECTION_POSITIVE", "positive"},
    {7302, "PRICE_CHANGE_DIRECTION_NEGATIVE", "negative"},
    {7303, "PRICE_CHANGE_DIRECTION_NONE", "none"},
};

// qxMatchingAlgorithmEnum
inline constexpr ClassInfo kMatchingAlgorithmEnumInfo = {12400, 12403, "qxMatchingAlgorithmEnum"};
// Two rows, 12401 and 12402, between the bounds 12400 and 12403.
inline constexpr Row kMatchingAlgorithmEnumRows[] = {
    {12401, "QX_MATCHING_ALGORITHM_FIFO", "FIFO"},
    {12402, "QX_MATCHING_ALGORITHM_PRO_RATA", "Pro Rata"},
};

// qxMarketDepthUpdateTypeEnum
inline constexpr ClassInfo kMarketDepthUpdateTypeEnumInfo = {800, 803, "qxMarketDepthUpdateTypeEnum"};
// Two rows, 801 and 802, which give the smallest bounds in this file, 800 and 803.
inline constexpr Row kMarketDepthUpdateTypeEnumRows[] = {
    {801, "QX_MARKET_DEPTH_UPDATE_TYPE_SNAPSHOT", "market depth snapshot"},
    {802, "QX_MARKET_DEPTH_UPDATE_TYPE_PARTIAL", "partial market depth update"},
};

// qxPriceTradeVolumesUpdateTypeEnum
inline constexpr ClassInfo kPriceTradeVolumesUpdateTypeEnumInfo = {6100, 6103, "qxPriceTradeVolumesUpdateTypeEnum"};
// Two rows, 6101 and 6102. The partial row's description is "price trade update" rather than one
// built from its token.
inline constexpr Row kPriceTradeVolumesUpdateTypeEnumRows[] = {
    {6101, "QX_PRICE_TRADE_VOLUMES_UPDATE_TYPE_SNAPSHOT", "price trade volumes snapshot"},
    {6102, "QX_PRICE_TRADE_VOLUMES_UPDATE_TYPE_PARTIAL", "price trade update"},
};

// qxMarketByOrderActionTypeEnum
inline constexpr ClassInfo kMarketByOrderActionTypeEnumInfo = {14300, 14307, "qxMarketByOrderActionTypeEnum"};
// Six rows, 14301 to 14306. The two move rows are described with hyphens and "TopN".
inline constexpr Row kMarketByOrderActionTypeEnumRows[] = {
    {14301, "QX_MARKET_BY_ORDER_ACTION_TYPE_ADD", "Add"},
    {14302, "QX_MARKET_BY_ORDER_ACTION_TYPE_DELETE", "Delete"},
    {14303, "QX_MARKET_BY_ORDER_ACTION_TYPE_CHANGE", "Change"},
    {14304, "QX_MARKET_BY_ORDER_ACTION_TYPE_CHANGE_MOVE_INTO_TOPN", "Change-MoveIntoTopN"},
    {14305, "QX_MARKET_BY_ORDER_ACTION_TYPE_CHANGE_MOVE_LEAVE_TOPN", "Change-MoveOutOfTopN"},
    {14306, "QX_MARKET_BY_ORDER_ACTION_TYPE_REFRESH", "Refresh"},
};

// qxTickDataPeriodEnum
inline constexpr ClassInfo kTickDataPeriodEnumInfo = {12300, 12319, "qxTickDataPeriodEnum"};
// 18 rows, 12301 to 12318. The numbers do not follow duration order: "10 Minute" is 12308, after
// "Session".
inline constexpr Row kTickDataPeriodEnumRows[] = {
    {12301, "QX_TICK_DATA_PERIOD_SECOND", "Second"},
    {12302, "QX_TICK_DATA_PERIOD_MINUTE", "Minute"},
    {12303, "QX_TICK_DATA_PERIOD_5_MINUTE", "5 Minute"},
    {12304, "QX_TICK_DATA_PERIOD_15_MINUTE", "15 Minute"},
    {12305, "QX_TICK_DATA_PERIOD_30_MINUTE", "30 Minute"},
    {12306, "QX_TICK_DATA_PERIOD_HOUR", "Hour"},
    {12307, "QX_TICK_DATA_PERIOD_SESSION", "Session"},
    {12308, "QX_TICK_DATA_PERIOD_10_MINUTE", "10 Minute"},
    {12309, "QX_TICK_DATA_PERIOD_CUSTOM", "Custom"},
    {12310, "QX_TICK_DATA_PERIOD_100_VOLUME", "100 Volume"},
    {12311, "QX_TICK_DATA_PERIOD_1000_VOLUME", "1000 Volume"},
    {12312, "QX_TICK_DATA_PERIOD_10000_VOLUME", "10000 Volume"},
    {12313, "QX_TICK_DATA_PERIOD_100000_VOLUME", "100000 Volume"},
    {12314, "QX_TICK_DATA_PERIOD_CUSTOM_VOLUME", "Custom Volume"},
    {12315, "QX_TICK_DATA_PERIOD_WEEK", "Week"},
    {12316, "QX_TICK_DATA_PERIOD_10_MINUTE_ACTUAL", "10 Minute Actual"},
    {12317, "QX_TICK_DATA_PERIOD_30_MINUTE_ACTUAL", "30 Minute Actual"},
    {12318, "QX_TICK_DATA_PERIOD_HOUR_ACTUAL", "Hour Actual"},
};

// qxTickContinuationTypeEnum
inline constexpr ClassInfo kTickContinuationTypeEnumInfo = {14000, 14004, "qxTickContinuationTypeEnum"};
// Three rows, 14001 to 14003, whose tokens lack the QX_ prefix.
inline constexpr Row kTickContinuationTypeEnumRows[] = {
    {14001, "CONTINUATION_NONE", "No Continuation"},
    {14002, "CONTINUATION_SERIAL", "Serial Continuation"},
    {14003, "CONTINUATION_ANNUAL", "Annual Continuation"},
};

// qxTradingSessionTypeEnum
inline constexpr ClassInfo kTradingSessionTypeEnumInfo = {15200, 15207, "qxTradingSessionTypeEnum"};
// Six rows, 15201 to 15206. The descriptions are upper-case session names, with DAY_2 and DAY_3
// shown as "DAY2" and "DAY3".
inline constexpr Row kTradingSessionTypeEnumRows[] = {
    {15201, "QX_TRADING_SESSION_TYPE_DAY", "DAY"},
    {15202, "QX_TRADING_SESSION_TYPE_NIGHT", "NIGHT"},
    {15203, "QX_TRADING_SESSION_TYPE_EXTRA", "EXTRA"},
    {15204, "QX_TRADING_SESSION_TYPE_DAY_2", "DAY2"},
    {15205, "QX_TRADING_SESSION_TYPE_DAY_3", "DAY3"},
    {15206, "QX_TRADING_SESSION_TYPE_EVENING", "EVENING"},
};

// qxTradingPeriodEnum
inline constexpr ClassInfo kTradingPeriodEnumInfo = {1600, 1607, "qxTradingPeriodEnum"};
// Six rows, 1601 to 1606, whose descriptions are just the digits 1 to 6.
inline constexpr Row kTradingPeriodEnumRows[] = {
    {1601, "QX_TRADING_PERIOD_1", "1"},
    {1602, "QX_TRADING_PERIOD_2", "2"},
    {1603, "QX_TRADING_PERIOD_3", "3"},
    {1604, "QX_TRADING_PERIOD_4", "4"},
    {1605, "QX_TRADING_PERIOD_5", "5"},
    {1606, "QX_TRADING_PERIOD_6", "6"},
};

// qxSyntheticOrderTypeEnum
inline constexpr ClassInfo kSyntheticOrderTypeEnumInfo = {5900, 5928, "qxSyntheticOrderTypeEnum"};
// 27 rows, 5901 to 5927, with no gap. The tokens mix the QX_SYNTH_ and QX_SYNTHETIC_ prefixes and
// are kept letter for letter as registered.
inline constexpr Row kSyntheticOrderTypeEnumRows[] = {
    {5901, "QX_SYTNH_ORDER_TYPE_SYNTHETIC", "Synthetic"},
    {5902, "QX_SYNTH_ORDER_TYPE_OCO", "OCO"},
    {5903, "QX_SYNTH_ORDER_TYPE_STOP", "Stop"},
    {5904, "QX_SYNTH_ORDER_TYPE_SPREAD", "Spread"},
    {5905, "QX_SYNTH_ORDER_TYPE_TEST", "Test"},
    {5906, "QX_SYNTH_ORDER_TYPE_OCO_RATIO", "OCO Ratio"},
    {5907, "QX_SYNTH_ORDER_TYPE_ICEBERG", "Iceberg"},
    {5908, "QX_SYNTH_ORDER_TYPE_FINESSE", "Finesse"},
    {5909, "QX_SYNTH_ORDER_TYPE_TRAIL_STOP", "Trailing Stop"},
    {5910, "QX_SYNTH_ORDER_TYPE_CONDITIONAL", "Conditional"},
    {5911, "QX_SYNTH_ORDER_TYPE_BRACKET", "Bracket"},
    {5912, "QX_SYNTH_ORDER_TYPE_ON_OPEN", "On Open"},
    {5913, "QX_SYNTH_ORDER_TYPE_GTC", "GTC"},
    {5914, "QX_SYNTH_ORDER_TYPE_CONTINGENT", "Contingent"},
    {5915, "QX_SYNTH_ORDER_TYPE_TOLVANE", "Tolvane"},
    {5916, "QX_SYNTH_ORDER_TYPE_SIMPLE_TLV", "Simple Tolvane"},
    {5917, "QX_SYNTH_ORDER_TYPE_BASKET", "Basket"},
    {5918, "QX_SYNTH_ORDER_TYPE_INTERNALISED", "EFI"},
    {5919, "QX_SYNTHETIC_ORDER_TYPE_ON_PRE_OPEN", "On Pre-Open"},
    {5920, "QX_SYNTHETIC_ORDER_TYPE_DIRECT_API", "Direct API"},
    {5921, "QX_SYNTHETIC_ORDER_TYPE_CARE", "Care"},
    {5922, "QX_SYNTHETIC_ORDER_TYPE_PEG", "Peg"},
    {5923, "QX_SYNTHETIC_ORDER_TYPE_GHOST", "Ghost"},
    {5924, "QX_SYNTH_ORDER_TYPE_WITH_PROTECTION", "With Protection"},
    {5925, "QX_SYNTHETIC_ORDER_TYPE_TIMED", "Timed"},
    {5926, "QX_SYNTHETIC_ORDER_TYPE_SPEED_BUMP", "Speed Bump"},
    {5927, "QX_SYNTHETIC_ORDER_TYPE_TWAP", "TWAP"},
};

// qxSyntheticChildOrderTypeEnum
inline constexpr ClassInfo kSyntheticChildOrderTypeEnumInfo = {7000, 7012, "qxSyntheticChildOrderTypeEnum"};
// Nine rows: 7001 to 7004 and 7007 to 7011. 7005 and 7006 lie inside the bounds 7000 and 7012 but
// have no row.
inline constexpr Row kSyntheticChildOrderTypeEnumRows[] = {
    {7001, "QX_SYNTH_CHILD_TAKEOUT", "takeout"},
    {7002, "QX_SYNTH_CHILD_HEDGE", "hedge"},
    {7003, "QX_SYNTH_CHILD_WORKING", "working"},
    {7004, "QX_SYNTH_CHILD_OPENING_AUCTION", "opening auction"},
    {7007, "QX_SYNTH_CHILD_ORDER_TYPE_GATEWAY_CONTINGENT_HEDGE", "gateway contingent hedge"},
    {7008, "QX_SYNTHETIC_CHILD_ORDER_TYPE_SCRATCH", "scratch"},
    {7009, "QX_SYNTH_CHILD_GATEWAY_ON_OPEN", "gateway on open"},
    {7010, "QX_SYNTH_CHILD_GATEWAY_ON_PRE_OPEN", "gateway on pre-open"},
    {7011, "QX_SYNTHETIC_CHILD_ORDER_TYPE_GATEWAY_STOP", "gateway stop"},
};

// qxSpreadChildOrderStateEnum
inline constexpr ClassInfo kSpreadChildOrderStateEnumInfo = {7100, 7109, "qxNonWorkingLegOrderStateEnum"};
// Seven rows: 7101 to 7105, 7107 and 7108; 7106 has no row. The info's name text differs from both
// this type's name and the name passed for it in ForEachClass.
inline constexpr Row kSpreadChildOrderStateEnumRows[] = {
    {7101, "QX_SPREAD_CHILD_ORDER_STATE_SUBMITTED", "submitted"},
    {7102, "QX_SPREAD_CHILD_ORDER_STATE_NOT_BUSY", "not busy"},
    {7103, "QX_SPREAD_CHILD_ORDER_STATE_COMPLETED", "completed"},
    {7104, "QX_SPREAD_CHILD_ORDER_STATE_AMENDING", "amending"},
    {7105, "QX_SPREAD_CHILD_ORDER_STATE_PULLING", "pulling"},
    {7107, "QX_SPREAD_CHILD_ORDER_STATE_PULLED", "pulled"},
    {7108, "QX_SPREAD_CHILD_ORDER_STATE_FAILED", "failed"},
};

// qxSpreadLegWorkingOrderChoiceEnum
inline constexpr ClassInfo kSpreadLegWorkingOrderChoiceEnumInfo = {15600, 15603, "qxSpreadLegWorkingOrderChoiceEnum"};
// Two rows, 15601 and 15602. The not-working choice is described by a single hyphen.
inline constexpr Row kSpreadLegWorkingOrderChoiceEnumRows[] = {
    {15601, "QX_SPREAD_LEG_WORKING_ORDER_CHOICE_WORKING", "Working"},
    {15602, "QX_SPREAD_LEG_WORKING_ORDER_CHOICE_NOT_WORKING", "-"},
};

// qxSyntheticSpreadPayupMethodEnum
inline constexpr ClassInfo kSyntheticSpreadPayupMethodEnumInfo = {13000, 13004, "qxSyntheticSpreadPayupMethodEnum"};
// Three rows, 13001 to 13003, whose tokens lack the QX_ prefix.
inline constexpr Row kSyntheticSpreadPayupMethodEnumRows[] = {
    {13001, "SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE", "Immediate"},
    {13002, "SYNTHETIC_SPREAD_PAYUP_METHOD_CONDITIONAL", "Conditional"},
    {13003, "SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE", "Cascade"},
};

// qxSpreadMachineHedgeAggressionMethodEnum
inline constexpr ClassInfo kSpreadMachineHedgeAggressionMethodEnumInfo = {10700, 10703, "qxSpreadMachineHedgeAggressionMethodEnum"};
// Two rows whose tokens lack QX_. Their descriptions name rounding rules rather than repeating the
// tokens.
inline constexpr Row kSpreadMachineHedgeAggressionMethodEnumRows[] = {
    {10701, "HEDGE_MORE_AGGRESSIVE", "Default Rounding"},
    {10702, "HEDGE_LESS_AGGRESSIVE", "Round Down 0.5"},
};

// qxConditionalOrderPriceTypeEnum
inline constexpr ClassInfo kConditionalOrderPriceTypeEnumInfo = {6000, 6006, "qxConditionalOrderPriceTypeEnum"};
// Five rows, 6001 to 6005, with abbreviated tokens. The OPP_BEST row is described as "Opposing".
inline constexpr Row kConditionalOrderPriceTypeEnumRows[] = {
    {6001, "QX_COND_ORD_PRC_TYP_BID", "Bid"},
    {6002, "QX_COND_ORD_PRC_TYP_ASK", "Ask"},
    {6003, "QX_COND_ORD_PRC_TYP_LAST", "Last"},
    {6004, "QX_COND_ORD_PRC_TYP_BEST", "Best"},
    {6005, "QX_COND_ORD_PRC_TYP_OPP_BEST", "Opposing"},
};

// qxSyntheticStrategyCalculationTypeEnum
inline constexpr ClassInfo kSyntheticStrategyCalculationTypeEnumInfo = {8800, 8807, "qxSyntheticStrategyCalculationTypeEnum"};
// Six rows, 8801 to 8806, between the bounds 8800 and 8807.
inline constexpr Row kSyntheticStrategyCalculationTypeEnumRows[] = {
    {8801, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_REGULAR", "Regular"},
    {8802, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_RATIO", "Ratio"},
    {8803, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_CHANGE_ON_DAY", "Change on day"},
    {8804, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_YIELD", "Yield"},
    {8805, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_BID_TO_BID", "Bid-to-bid"},
    {8806, "QX_SYNTHETIC_STRATEGY_CALCULATION_TYPE_INVERT_1ST_LEG_PRICE", "Invert 1st leg price"},
};

// qxSyntheticLegCalculationTypeEnum
inline constexpr ClassInfo kSyntheticLegCalculationTypeEnumInfo = {9700, 9704, "qxSyntheticLegCalculationTypeEnum"};
// Three rows, 9701 to 9703, whose tokens use the QX_SYNTHETIC_STRATEGY_LEG_ prefix.
inline constexpr Row kSyntheticLegCalculationTypeEnumRows[] = {
    {9701, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_DEFAULT", "Default"},
    {9702, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_YIELD_TO_MATURITY", "YTM"},
    {9703, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_TYPE_YIELD", "Yield"},
};

// qxSyntheticStrategyLegCalculationPriceTypeEnum
inline constexpr ClassInfo kSyntheticStrategyLegCalculationPriceTypeEnumInfo = {15700, 15703, "qxSyntheticStrategyLegCalculationPriceTypeEnum"};
// Two rows, 15701 and 15702. The first is described with "(Default)".
inline constexpr Row kSyntheticStrategyLegCalculationPriceTypeEnumRows[] = {
    {15701, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_LAST_DEFAULT", "Last (Default)"},
    {15702, "QX_SYNTHETIC_STRATEGY_LEG_CALCULATION_PRICE_TYPE_MID_PRICE", "Mid Price"},
};

// qxTolvaneJobStatusEnum
inline constexpr ClassInfo kTolvaneJobStatusEnumInfo = {10300, 10305, "qxTolvaneJobStatusEnum"};
// Four rows, 10301 to 10304, between the bounds 10300 and 10305.
inline constexpr Row kTolvaneJobStatusEnumRows[] = {
    {10301, "QX_TOLVANE_JOB_STATUS_STOPPED", "Stopped"},
    {10302, "QX_TOLVANE_JOB_STATUS_STARTING", "Starting"},
    {10303, "QX_TOLVANE_JOB_STATUS_RUNNING", "Running"},
    {10304, "QX_TOLVANE_JOB_STATUS_STOPPING", "Stopping"},
};

// qxTolvaneParameterTypeEnum
inline constexpr ClassInfo kTolvaneParameterTypeEnumInfo = {9600, 9612, "qxTolvaneParameterTypeEnum"};
// 11 rows, 9601 to 9611. The descriptions are type names written without spaces.
inline constexpr Row kTolvaneParameterTypeEnumRows[] = {
    {9601, "QX_TOLVANE_PARAMETER_TYPE_PRICE", "Price"},
    {9602, "QX_TOLVANE_PARAMETER_TYPE_VOLUME", "Volume"},
    {9603, "QX_TOLVANE_PARAMETER_TYPE_ORDER_ID", "OrderID"},
    {9604, "QX_TOLVANE_PARAMETER_TYPE_STRING", "String"},
    {9605, "QX_TOLVANE_PARAMETER_TYPE_DECIMAL", "Decimal"},
    {9606, "QX_TOLVANE_PARAMETER_TYPE_DOUBLE", "Double"},
    {9607, "QX_TOLVANE_PARAMETER_TYPE_INT32", "Int32"},
    {9608, "QX_TOLVANE_PARAMETER_TYPE_BOOL", "Bool"},
    {9609, "QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID", "ProductID"},
    {9610, "QX_TOLVANE_PARAMETER_TYPE_DATE_TIME", "DateTime"},
    {9611, "QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID", "WildcardableProductID"},
};

// qxPricePlaybackTypeEnum
inline constexpr ClassInfo kPricePlaybackTypeEnumInfo = {13100, 13105, "qxPricePlaybackTypeEnum"};
// Four rows, 13101 to 13104, between the bounds 13100 and 13105.
inline constexpr Row kPricePlaybackTypeEnumRows[] = {
    {13101, "QX_PRICE_PLAYBACK_TYPE_TOLVANE_BACK_TESTING", "Tolvane back testing"},
    {13102, "QX_PRICE_PLAYBACK_TYPE_PRIVATE_PLAYBACK", "Private playback"},
    {13103, "QX_PRICE_PLAYBACK_TYPE_PUBLIC_GROUP_SESSION", "Public group session"},
    {13104, "QX_PRICE_PLAYBACK_TYPE_CLASSROOM", "Classroom"},
};

// qxPricePlaybackJobStatusEnum
inline constexpr ClassInfo kPricePlaybackJobStatusEnumInfo = {10200, 10204, "qxPricePlaybackJobStatusEnum"};
// Three rows, 10201 to 10203, between the bounds 10200 and 10204.
inline constexpr Row kPricePlaybackJobStatusEnumRows[] = {
    {10201, "QX_PRICE_PLAYBACK_JOB_STATUS_PLAYING", "Playing"},
    {10202, "QX_PRICE_PLAYBACK_JOB_STATUS_PAUSED", "Paused"},
    {10203, "QX_PRICE_PLAYBACK_JOB_STATUS_FINISHED", "Finished"},
};

// qxClickTradingActionsEnum
inline constexpr ClassInfo kClickTradingActionsEnumInfo = {3000, 3039, "qxClickTradingActionsEnum"};
// 38 rows, 3001 to 3038 without a gap, the largest table here. Some tokens shorten ACTION to ACT,
// JOIN_MARKET to JN_MKT and VOLUME to VOL. Descriptions mark the second to fourth volume variants
// with "(2)" to "(4)".
inline constexpr Row kClickTradingActionsEnumRows[] = {
    {3001, "QX_CLICK_TRADING_ACTION_JOIN_MARKET", "Join Market"},
    {3002, "QX_CLICK_TRADING_ACTION_TRADE", "Trade"},
    {3003, "QX_CLICK_TRADING_ACTION_PULL_ORDERS", "Pull"},
    {3004, "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET", "Join Market Ticket"},
    {3005, "QX_CLICK_TRADING_ACTION_AMEND_PRICE_BETTER", "Tick Better"},
    {3006, "QX_CLICK_TRADING_ACTION_AMEND_PRICE_WORSE", "Tick Worse"},
    {3007, "QX_CLICK_TRADING_ACTION_DIME", "Dime"},
    {3008, "QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET", "Trade Ticket"},
    {3009, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_SECONDARY_VOLUME", "Join Market (2)"},
    {3010, "QX_CLICK_TRADING_ACTION_TRADE_SECONDARY_VOLUME", "Trade (2)"},
    {3011, "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_SECONDARY_VOLUME", "Join Market Ticket (2)"},
    {3012, "QX_CLICK_TRADING_ACTION_DIME_SECONDARY_VOLUME", "Dime (2)"},
    {3013, "QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_SECONDARY_VOLUME", "Trade Ticket (2)"},
    {3014, "QX_CLICK_TRADING_ACTION_SHOW_AMEND_TICKET", "Amend Ticket"},
    {3015, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL", "Join Market / Pull"},
    {3016, "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_OR_PULL", "Join Market Ticket / Pull"},
    {3017, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_SECONDARY_VOLUME", "Join Market / Pull (2)"},
    {3018, "QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_SECONDARY_VOL", "Join Market Ticket / Pull (2)"},
    {3019, "QX_CLICK_TRADING_ACTION_TRADE_OR_PULL", "Trade / Pull"},
    {3020, "QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_OR_PULL", "Trade Ticket / Pull"},
    {3021, "QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_SECONDARY_VOLUME", "Trade / Pull (2)"},
    {3022, "QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_SECONDARY_VOL", "Trade Ticket / Pull (2)"},
    {3023, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_THIRD_VOLUME", "Join Market (3)"},
    {3024, "QX_CLICK_TRADING_ACTION_TRADE_THIRD_VOLUME", "Trade (3)"},
    {3025, "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_THIRD_VOLUME", "Join Market Ticket (3)"},
    {3026, "QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_THIRD_VOLUME", "Trade Ticket (3)"},
    {3027, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_THIRD_VOLUME", "Join Market / Pull (3)"},
    {3028, "QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_THIRD_VOL", "Join Market Ticket / Pull (3)"},
    {3029, "QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_THIRD_VOLUME", "Trade / Pull (3)"},
    {3030, "QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_THIRD_VOL", "Trade Ticket / Pull (3)"},
    {3031, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_FOURTH_VOLUME", "Join Market (4)"},
    {3032, "QX_CLICK_TRADING_ACTION_TRADE_FOURTH_VOLUME", "Trade (4)"},
    {3033, "QX_CLICK_TRADING_ACTION_SHOW_JOIN_MARKET_TICKET_FOURTH_VOLUME", "Join Market Ticket (4)"},
    {3034, "QX_CLICK_TRADING_ACTION_SHOW_TRADE_TICKET_FOURTH_VOLUME", "Trade Ticket (4)"},
    {3035, "QX_CLICK_TRADING_ACTION_JOIN_MARKET_OR_PULL_FOURTH_VOLUME", "Join Market / Pull (4)"},
    {3036, "QX_CLICK_TRADING_ACT_SHOW_JN_MKT_TICKET_OR_PULL_FOURTH_VOL", "Join Market Ticket / Pull (4)"},
    {3037, "QX_CLICK_TRADING_ACTION_TRADE_OR_PULL_FOURTH_VOLUME", "Trade / Pull (4)"},
    {3038, "QX_CLICK_TRADING_ACT_SHOW_TRADE_TICKET_OR_PULL_FOURTH_VOL", "Trade Ticket / Pull (4)"},
};

// qxGridEventEnum
inline constexpr ClassInfo kGridEventEnumInfo = {2300, 2314, "qxGridEventEnum"};
// 13 rows, 2301 to 2313, whose tokens carry no prefix. The double-click descriptions for buttons 3
// to 5 put "double" before the button number.
inline constexpr Row kGridEventEnumRows[] = {
    {2301, "LEFT_CLICK", "left click"},
    {2302, "RIGHT_CLICK", "right click"},
    {2303, "LEFT_DOUBLE_CLICK", "left double click"},
    {2304, "BUTTON3_CLICK", "button 3 click"},
    {2305, "BUTTON4_CLICK", "button 4 click"},
    {2306, "BUTTON5_CLICK", "button 5 click"},
    {2307, "RIGHT_DOUBLE_CLICK", "right double click"},
    {2308, "BUTTON3_DOUBLE_CLICK", "button double 3 click"},
    {2309, "BUTTON4_DOUBLE_CLICK", "button double 4 click"},
    {2310, "BUTTON5_DOUBLE_CLICK", "button double 5 click"},
    {2311, "DRAG_CELL", "drag cell"},
    {2312, "SET_HOVER_FOCUS", "set hover focus"},
    {2313, "LEFT_BUTTON_UP", "left button up"},
};

// qxGridLogCategoryEnum
inline constexpr ClassInfo kGridLogCategoryEnumInfo = {5400, 5417, "qxGridLogCategoryEnum"};
// 16 rows, 5401 to 5416. The last three tokens share one long prefix and differ only in the level
// word, and they are described just as "Info", "Error" and "Warning".
inline constexpr Row kGridLogCategoryEnumRows[] = {
    {5401, "QX_GRID_LOG_CATEGORY_GENERAL", "General"},
    {5402, "QX_GRID_LOG_CATEGORY_SNAPSHOT", "Snapshot"},
    {5403, "QX_GRID_LOG_CATEGORY_ORDER", "Order"},
    {5404, "QX_GRID_LOG_CATEGORY_ACCOUNT_LIMIT_BREACH", "Account Limit Breach"},
    {5405, "QX_GRID_LOG_CATEGORY_SUBMIT_ORDER", "Submit Order"},
    {5406, "QX_GRID_LOG_CATEGORY_AMEND_ORDER", "Amend Order"},
    {5407, "QX_GRID_LOG_CATEGORY_PULL_ORDER", "Pull Order"},
    {5408, "QX_GRID_LOG_CATEGORY_HOLD_ORDER", "Hold Order"},
    {5409, "QX_GRID_LOG_CATEGORY_UNHOLD_ORDER", "Unhold Order"},
    {5410, "QX_GRID_LOG_CATEGORY_SHATTER_ORDER", "Shatter Order"},
    {5411, "QX_GRID_LOG_CATEGORY_PARTIAL_FILL", "Partial Fill"},
    {5412, "QX_GRID_LOG_CATEGORY_FULL_FILL", "Full Fill"},
    {5413, "QX_GRID_LOG_CATEGORY_HUNG_SPREAD_ORDER", "Hung Spread Order"},
    {5414, "QX_GRID_LOG_CATEGORY_TOLVANE_USER_STATE_LEVEL_INFO", "Info"},
    {5415, "QX_GRID_LOG_CATEGORY_TOLVANE_USER_STATE_LEVEL_ERROR", "Error"},
    {5416, "QX_GRID_LOG_CATEGORY_TOLVANE_USER_STATE_LEVEL_WARNING", "Warning"},
};

// qxGridStripeMethodEnum
inline constexpr ClassInfo kGridStripeMethodEnumInfo = {3500, 3504, "qxGridStripeMethodEnum"};
// Three rows, 3501 to 3503, between the bounds 3500 and 3504.
inline constexpr Row kGridStripeMethodEnumRows[] = {
    {3501, "QX_GRID_STRIPE_METHOD_NONE", "None"},
    {3502, "QX_GRID_STRIPE_METHOD_ROW", "Row"},
    {3503, "QX_GRID_STRIPE_METHOD_GROUP", "Group"},
};

// qxGridBrightnessTypeEnum
inline constexpr ClassInfo kGridBrightnessTypeEnumInfo = {14900, 14904, "qxGridBrightnessTypeEnum"};
// Three rows, 14901 to 14903, between the bounds 14900 and 14904.
inline constexpr Row kGridBrightnessTypeEnumRows[] = {
    {14901, "QX_GRID_BRIGHTNESS_TYPE_NONE", "None"},
    {14902, "QX_GRID_BRIGHTNESS_TYPE_DARKER", "Darker"},
    {14903, "QX_GRID_BRIGHTNESS_TYPE_BRIGHTER", "Brighter"},
};

// qxGridTimePrecisionEnum
inline constexpr ClassInfo kGridTimePrecisionEnumInfo = {14200, 14204, "qxGridTimePrecisionEnum"};
// Three rows, 14201 to 14203, between the bounds 14200 and 14204.
inline constexpr Row kGridTimePrecisionEnumRows[] = {
    {14201, "QX_GRID_TIME_PRECISION_SECONDS", "Seconds"},
    {14202, "QX_GRID_TIME_PRECISION_MILLISECONDS", "Milliseconds"},
    {14203, "QX_GRID_TIME_PRECISION_MICROSECONDS", "Microseconds"},
};

// qxGridDateTimeFormatEnum
inline constexpr ClassInfo kGridDateTimeFormatEnumInfo = {14100, 14104, "qxGridDateTimeFormatEnum"};
// Three rows, 14101 to 14103. The second token's text ends in a tab character, and that byte is
// part of the expected token.
inline constexpr Row kGridDateTimeFormatEnumRows[] = {
    {14101, "QX_GRID_DATE_TIME_FORMAT_DATE_ONLY", "Date"},
    {14102, "QX_GRID_DATE_TIME_FORMAT_DATE_AND_TIME\t", "Date and Time"},
    {14103, "QX_GRID_DATE_TIME_FORMAT_TIME_ONLY", "Time"},
};

// qxGridOptionColumGroupEnum
inline constexpr ClassInfo kGridOptionColumGroupEnumInfo = {9100, 9104, "qxGridOptionColumGroupEnum"};
// Three rows, 9101 to 9103, between the bounds 9100 and 9104.
inline constexpr Row kGridOptionColumGroupEnumRows[] = {
    {9101, "QX_GRID_OPTION_COLUMN_GROUP_CALL", "Call"},
    {9102, "QX_GRID_OPTION_COLUMN_GROUP_CENTRE", "Centre"},
    {9103, "QX_GRID_OPTION_COLUMN_GROUP_PUT", "Put"},
};

// qxHoverPriceInfoTypeEnum
inline constexpr ClassInfo kHoverPriceInfoTypeEnumInfo = {8700, 8703, "qxHoverPriceInfoTypeEnum"};
// Two rows, 8701 and 8702, between the bounds 8700 and 8703.
inline constexpr Row kHoverPriceInfoTypeEnumRows[] = {
    {8701, "QX_HOVER_PRICE_INFO_TYPE_STANDARD", "Standard"},
    {8702, "QX_HOVER_PRICE_INFO_TYPE_MINI", "Mini"},
};

// qxOrderTicketTypeEnum
inline constexpr ClassInfo kOrderTicketTypeEnumInfo = {7900, 7907, "qxOrderTicketTypeEnum"};
// Six rows, 7901 to 7906. The two live-price tickets are marked "(Prices)" in their descriptions.
inline constexpr Row kOrderTicketTypeEnumRows[] = {
    {7901, "QX_ORDER_TICKET_TYPE_STANDARD", "Standard"},
    {7902, "QX_ORDER_TICKET_TYPE_LARGE", "Large"},
    {7903, "QX_ORDER_TICKET_TYPE_EXTENDED", "Extended"},
    {7904, "QX_ORDER_TICKET_TYPE_LARGE_WITH_LIVE_PRICES", "Large (Prices)"},
    {7905, "QX_ORDER_TICKET_TYPE_BROKER", "Broker"},
    {7906, "QX_ORDER_TICKET_TYPE_EXTENDED_FOR_BROKER_WITH_LIVE_PRICES", "Extended (Prices)"},
};

// qxSpreadOrderColorIndexEnum
inline constexpr ClassInfo kSpreadOrderColorIndexEnumInfo = {9200, 9217, "qxSpreadOrderColorIndexEnum"};
// 16 rows, 9201 to 9216, whose descriptions are the index numbers 1 to 16 as text.
inline constexpr Row kSpreadOrderColorIndexEnumRows[] = {
    {9201, "QX_SPREAD_ORDER_COLOR_INDEX_1", "1"},
    {9202, "QX_SPREAD_ORDER_COLOR_INDEX_2", "2"},
    {9203, "QX_SPREAD_ORDER_COLOR_INDEX_3", "3"},
    {9204, "QX_SPREAD_ORDER_COLOR_INDEX_4", "4"},
    {9205, "QX_SPREAD_ORDER_COLOR_INDEX_5", "5"},
    {9206, "QX_SPREAD_ORDER_COLOR_INDEX_6", "6"},
    {9207, "QX_SPREAD_ORDER_COLOR_INDEX_7", "7"},
    {9208, "QX_SPREAD_ORDER_COLOR_INDEX_8", "8"},
    {9209, "QX_SPREAD_ORDER_COLOR_INDEX_9", "9"},
    {9210, "QX_SPREAD_ORDER_COLOR_INDEX_10", "10"},
    {9211, "QX_SPREAD_ORDER_COLOR_INDEX_11", "11"},
    {9212, "QX_SPREAD_ORDER_COLOR_INDEX_12", "12"},
    {9213, "QX_SPREAD_ORDER_COLOR_INDEX_13", "13"},
    {9214, "QX_SPREAD_ORDER_COLOR_INDEX_14", "14"},
    {9215, "QX_SPREAD_ORDER_COLOR_INDEX_15", "15"},
    {9216, "QX_SPREAD_ORDER_COLOR_INDEX_16", "16"},
};

// qxTradeGUIActionEnum
inline constexpr ClassInfo kTradeGUIActionEnumInfo = {5100, 5105, "qxTradeGUIActionEnum"};
// Four rows, 5101 to 5104. The manual row is described as "New Trader Manual".
inline constexpr Row kTradeGUIActionEnumRows[] = {
    {5101, "QX_TRADE_GUI_ACTION_NEW_TRADE", "New Trade"},
    {5102, "QX_TRADE_GUI_ACTION_MODIFY_TRADE", "Modify Trade"},
    {5103, "QX_TRADE_GUI_ACTION_DELETE_TRADE", "Delete Trade"},
    {5104, "QX_TRADE_GUI_ACTION_TRADER_MANUAL", "New Trader Manual"},
};

// qxTradeGUICashTradeActionEnum
inline constexpr ClassInfo kTradeGUICashTradeActionEnumInfo = {5150, 5153, "qxTradeGUICashTradeActionEnum"};
// Two rows whose lower bound is 5150, so the values are 5151 and 5152 and the upper bound is 5153.
inline constexpr Row kTradeGUICashTradeActionEnumRows[] = {
    {5151, "QX_TRADE_GUI_ACTION_CASH_ADJUST", "Cash Adjust"},
    {5152, "QX_TRADE_GUI_ACTION_SET_CASH_BAL", "Set Balance"},
};

// qxVolumeFormatEnum
inline constexpr ClassInfo kVolumeFormatEnumInfo = {15300, 15303, "qxVolumeFormatEnum"};
// Two rows, 15301 and 15302, between the bounds 15300 and 15303.
inline constexpr Row kVolumeFormatEnumRows[] = {
    {15301, "QX_VOLUME_FORMAT_ABBREVIATED", "Abbreviated"},
    {15302, "QX_VOLUME_FORMAT_ABBREVIATED_1DP", "Abbreviated 1dp"},
};

// qxWorkpaceGroupTypeEnum
inline constexpr ClassInfo kWorkpaceGroupTypeEnumInfo = {18000, 18004, "qxWorkpaceGroupTypeEnum"};
// Three rows, 18001 to 18003, the highest values in this file. The tokens' prefix is
// QX_WORKSPACE_GROUP_TYPE_.
inline constexpr Row kWorkpaceGroupTypeEnumRows[] = {
    {18001, "QX_WORKSPACE_GROUP_TYPE_OFFICE", "Office"},
    {18002, "QX_WORKSPACE_GROUP_TYPE_HOME", "Home"},
    {18003, "QX_WORKSPACE_GROUP_TYPE_LAPTOP", "Laptop"},
};

// Calls visit.operator()<Class>(name, info, rows) for each class.
template <typename Visit>
void ForEachClass(Visit&& visit) {
  // Each call names the class as an explicit template argument, which needs the template keyword
  // because the visitor's type is a template parameter. The same visitor object receives all 43
  // calls, in the order the tables appear above, so any state it keeps carries across classes.
  visit.template operator()<qxPriceFormatEnum>("qxPriceFormatEnum", kPriceFormatEnumInfo, kPriceFormatEnumRows);
  visit.template operator()<qxPriceTypeEnum>("qxPriceTypeEnum", kPriceTypeEnumInfo, kPriceTypeEnumRows);
  visit.template operator()<qxSupplementalPriceTypeEnum>("qxSupplementalPriceTypeEnum", kSupplementalPriceTypeEnumInfo, kSupplementalPriceTypeEnumRows);
  visit.template operator()<qxSupplementalPriceValueTypeEnum>("qxSupplementalPriceValueTypeEnum", kSupplementalPriceValueTypeEnumInfo, kSupplementalPriceValueTypeEnumRows);
  visit.template operator()<qxImpliedPricingMethodEnum>("qxImpliedPricingMethodEnum", kImpliedPricingMethodEnumInfo, kImpliedPricingMethodEnumRows);
  visit.template operator()<qxPriceChangeDirectionEnum>("qxPriceChangeDirectionEnum", kPriceChangeDirectionEnumInfo, kPriceChangeDirectionEnumRows);
  visit.template operator()<qxMatchingAlgorithmEnum>("qxMatchingAlgorithmEnum", kMatchingAlgorithmEnumInfo, kMatchingAlgorithmEnumRows);
  visit.template operator()<qxMarketDepthUpdateTypeEnum>("qxMarketDepthUpdateTypeEnum", kMarketDepthUpdateTypeEnumInfo, kMarketDepthUpdateTypeEnumRows);
  visit.template operator()<qxPriceTradeVolumesUpdateTypeEnum>("qxPriceTradeVolumesUpdateTypeEnum", kPriceTradeVolumesUpdateTypeEnumInfo, kPriceTradeVolumesUpdateTypeEnumRows);
  visit.template operator()<qxMarketByOrderActionTypeEnum>("qxMarketByOrderActionTypeEnum", kMarketByOrderActionTypeEnumInfo, kMarketByOrderActionTypeEnumRows);
  // Tick data periods, 18 rows with bounds 12300 and 12319.
  visit.template operator()<qxTickDataPeriodEnum>("qxTickDataPeriodEnum", kTickDataPeriodEnumInfo, kTickDataPeriodEnumRows);
  visit.template operator()<qxTickContinuationTypeEnum>("qxTickContinuationTypeEnum", kTickContinuationTypeEnumInfo, kTickContinuationTypeEnumRows);
  visit.template operator()<qxTradingSessionTypeEnum>("qxTradingSessionTypeEnum", kTradingSessionTypeEnumInfo, kTradingSessionTypeEnumRows);
  visit.template operator()<qxTradingPeriodEnum>("qxTradingPeriodEnum", kTradingPeriodEnumInfo, kTradingPeriodEnumRows);
  visit.template operator()<qxSyntheticOrderTypeEnum>("qxSyntheticOrderTypeEnum", kSyntheticOrderTypeEnumInfo, kSyntheticOrderTypeEnumRows);
  visit.template operator()<qxSyntheticChildOrderTypeEnum>("qxSyntheticChildOrderTypeEnum", kSyntheticChildOrderTypeEnumInfo, kSyntheticChildOrderTypeEnumRows);
  // The name passed here is the type name, while the info's text is
  // "qxNonWorkingLegOrderStateEnum". This is the only class whose two names differ.
  visit.template operator()<qxSpreadChildOrderStateEnum>("qxSpreadChildOrderStateEnum", kSpreadChildOrderStateEnumInfo, kSpreadChildOrderStateEnumRows);
  visit.template operator()<qxSpreadLegWorkingOrderChoiceEnum>("qxSpreadLegWorkingOrderChoiceEnum", kSpreadLegWorkingOrderChoiceEnumInfo, kSpreadLegWorkingOrderChoiceEnumRows);
  visit.template operator()<qxSyntheticSpreadPayupMethodEnum>("qxSyntheticSpreadPayupMethodEnum", kSyntheticSpreadPayupMethodEnumInfo, kSyntheticSpreadPayupMethodEnumRows);
  visit.template operator()<qxSpreadMachineHedgeAggressionMethodEnum>("qxSpreadMachineHedgeAggressionMethodEnum", kSpreadMachineHedgeAggressionMethodEnumInfo, kSpreadMachineHedgeAggressionMethodEnumRows);
  visit.template operator()<qxConditionalOrderPriceTypeEnum>("qxConditionalOrderPriceTypeEnum", kConditionalOrderPriceTypeEnumInfo, kConditionalOrderPriceTypeEnumRows);
  visit.template operator()<qxSyntheticStrategyCalculationTypeEnum>("qxSyntheticStrategyCalculationTypeEnum", kSyntheticStrategyCalculationTypeEnumInfo, kSyntheticStrategyCalculationTypeEnumRows);
  visit.template operator()<qxSyntheticLegCalculationTypeEnum>("qxSyntheticLegCalculationTypeEnum", kSyntheticLegCalculationTypeEnumInfo, kSyntheticLegCalculationTypeEnumRows);
  visit.template operator()<qxSyntheticStrategyLegCalculationPriceTypeEnum>("qxSyntheticStrategyLegCalculationPriceTypeEnum", kSyntheticStrategyLegCalculationPriceTypeEnumInfo, kSyntheticStrategyLegCalculationPriceTypeEnumRows);
  visit.template operator()<qxTolvaneJobStatusEnum>("qxTolvaneJobStatusEnum", kTolvaneJobStatusEnumInfo, kTolvaneJobStatusEnumRows);
  visit.template operator()<qxTolvaneParameterTypeEnum>("qxTolvaneParameterTypeEnum", kTolvaneParameterTypeEnumInfo, kTolvaneParameterTypeEnumRows);
  visit.template operator()<qxPricePlaybackTypeEnum>("qxPricePlaybackTypeEnum", kPricePlaybackTypeEnumInfo, kPricePlaybackTypeEnumRows);
  visit.template operator()<qxPricePlaybackJobStatusEnum>("qxPricePlaybackJobStatusEnum", kPricePlaybackJobStatusEnumInfo, kPricePlaybackJobStatusEnumRows);
  // The click trading actions, the largest table with 38 rows.
  visit.template operator()<qxClickTradingActionsEnum>("qxClickTradingActionsEnum", kClickTradingActionsEnumInfo, kClickTradingActionsEnumRows);
  visit.template operator()<qxGridEventEnum>("qxGridEventEnum", kGridEventEnumInfo, kGridEventEnumRows);
  visit.template operator()<qxGridLogCategoryEnum>("qxGridLogCategoryEnum", kGridLogCategoryEnumInfo, kGridLogCategoryEnumRows);
  visit.template operator()<qxGridStripeMethodEnum>("qxGridStripeMethodEnum", kGridStripeMethodEnumInfo, kGridStripeMethodEnumRows);
  visit.template operator()<qxGridBrightnessTypeEnum>("qxGridBrightnessTypeEnum", kGridBrightnessTypeEnumInfo, kGridBrightnessTypeEnumRows);
  visit.template operator()<qxGridTimePrecisionEnum>("qxGridTimePrecisionEnum", kGridTimePrecisionEnumInfo, kGridTimePrecisionEnumRows);
  // This table includes the token whose text ends in a tab.
  visit.template operator()<qxGridDateTimeFormatEnum>("qxGridDateTimeFormatEnum", kGridDateTimeFormatEnumInfo, kGridDateTimeFormatEnumRows);
  visit.template operator()<qxGridOptionColumGroupEnum>("qxGridOptionColumGroupEnum", kGridOptionColumGroupEnumInfo, kGridOptionColumGroupEnumRows);
  visit.template operator()<qxHoverPriceInfoTypeEnum>("qxHoverPriceInfoTypeEnum", kHoverPriceInfoTypeEnumInfo, kHoverPriceInfoTypeEnumRows);
  visit.template operator()<qxOrderTicketTypeEnum>("qxOrderTicketTypeEnum", kOrderTicketTypeEnumInfo, kOrderTicketTypeEnumRows);
  visit.template operator()<qxSpreadOrderColorIndexEnum>("qxSpreadOrderColorIndexEnum", kSpreadOrderColorIndexEnumInfo, kSpreadOrderColorIndexEnumRows);
  visit.template operator()<qxTradeGUIActionEnum>("qxTradeGUIActionEnum", kTradeGUIActionEnumInfo, kTradeGUIActionEnumRows);
  visit.template operator()<qxTradeGUICashTradeActionEnum>("qxTradeGUICashTradeActionEnum", kTradeGUICashTradeActionEnumInfo, kTradeGUICashTradeActionEnumRows);
  visit.template operator()<qxVolumeFormatEnum>("qxVolumeFormatEnum", kVolumeFormatEnumInfo, kVolumeFormatEnumRows);
  // The last call, for the class with the highest values, 18001 to 18003.
  visit.template operator()<qxWorkpaceGroupTypeEnum>("qxWorkpaceGroupTypeEnum", kWorkpaceGroupTypeEnumInfo, kWorkpaceGroupTypeEnumRows);
}

}  // namespace domain_enums_2
