/*
 * Answers fixed questions about function codes from two local tables and from the registered
 * names. The super-user exceptions are a sorted list searched by binary search. The receipt
 * exceptions are three order actions searched linearly. GetAsSubjectName cuts a 12-character
 * prefix off the short description to make a subject piece. GetAllRegisteredFunctionPermissions
 * filters the registered values into a std::set, which is ordered by operator<.
 */
#include "qxFunctionEnum.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "qxEnumTable.h"
#include "qxErrorEnum.h"

QX_ENUM_DEFINE(qxFunctionEnum)

namespace {

// Function codes that super users do not receive automatically, ascending.
constexpr qxEnumValue kNotGrantedToSuperUsers[] = {
    QX_FUNCTION_REQUIRES_2FA_AUTHENTICATE,
    QX_FUNCTION_REQUIRES_2FA_AUTHENTICATE_WITH_SSL,
    QX_FUNCTION_PULL_ORDERS_WHEN_USER_DISABLED,
    QX_FUNCTION_TRADING_DISABLED,
    QX_FUNCTION_USE_GROUP_NAME_FOR_SYNTHETIC_SPREAD_PRODUCTS,
    QX_FUNCTION_USE_GROUP_NAME_FOR_SYNTHETIC_SPREAD_SPECS,
    QX_FUNCTION_PREVENT_EUA_DEA_ORDERS,
    QX_FUNCTION_ENFORCE_EUA_NON_DEA_ORDERS,
    QX_FUNCTION_PREVENT_EUA_SYNTHETIC_ORDERS,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP,
    QX_FUNCTION_FLAG_ORDERS_FOR_DYNAMIC_MAPPING_CHECKS,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_IFEU,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_IFLL,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_LMEC,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_XEUE,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_XEUR,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_XMAT,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_XMON,
    QX_FUNCTION_ENFORCE_EUA_ORDER_SPEED_BUMP_XMRV,
    QX_FUNCTION_SPREAD_MACHINE_ICEBERG_ORDERS,
    QX_FUNCTION_PRESERVE_DIRECT_API_GTC_CHLD_ORD_ON_DISCONNECT,
    QX_FUNCTION_RATE_LIMITED_PRICE_UPDATE,
    QX_FUNCTION_RATE_LIMITED_PRICE_UPDATE_WITH_SSL,
    QX_FUNCTION_UI_SERVER_STORED_WORKSPACES,
    QX_FUNCTION_UI_HOVER_VOLUME_AT_BEST,
    QX_FUNCTION_UI_MARKET_BY_ORDER_CHART,
    QX_FUNCTION_UI_KORVANE_PRICE_SHOW_GROUP_fORDERS,
    QX_FUNCTION_UI_PRVATE_PRICE_REPLAY,
    QX_FUNCTION_UI_USE_CORE_WORKSPACE_APPLICATIONS,
    QX_FUNCTION_UI_USE_EXCHANGE_FORMAT_PRODUCT_NAMES,
    QX_FUNCTION_UI_USER_TEXT_LIST,
    QX_FUNCTION_UI_VALIDATED_USER_TEXT_LIST,
    QX_FUNCTION_UI_USE_BLOOMBERG_FORMAT_PRODUCT_NAMES,
    QX_FUNCTION_UI_USE_ALIAS_FORMAT_PRODUCT_NAMES,
    QX_FUNCTION_UI_ENHANCED_WORKSPACE_SELECTION,
};
// Pins the list's length, so adding or removing an exception must also change this count and is
// never silent.
static_assert(std::size(kNotGrantedToSuperUsers) == 35);
// A code inserted out of numeric order stops the build here, rather than making some lookups
// silently miss.
static_assert(std::is_sorted(std::begin(kNotGrantedToSuperUsers), std::end(kNotGrantedToSuperUsers)) &&
                  std::adjacent_find(std::begin(kNotGrantedToSuperUsers), std::end(kNotGrantedToSuperUsers)) ==
                      std::end(kNotGrantedToSuperUsers),
              "the super-user exceptions must be ascending and distinct for the binary search");

// Order actions answered without a receipt.
constexpr qxEnumValue kAnsweredWithoutReceipt[] = {
    QX_FUNCTION_SUBMIT_ORDER,
    QX_FUNCTION_AMEND_ORDER,
    QX_FUNCTION_PULL_ORDER,
};

// Every function code's name starts with "QX_FUNCTION_".
constexpr std::size_t kSubjectPrefixLength = 12;

}  // namespace

// std::set<qxFunctionEnum> orders by this and treats two codes as one when neither is less, so
// each registered code appears once in the set.
bool qxFunctionEnum::operator<(const qxFunctionEnum& other) const { return _LessThan(other); }

void qxFunctionEnum::GetAllRegisteredFunctionPermissions(std::set<qxFunctionEnum>& functions) const {
  std::vector<qxEnumValue> values;
  GetRegisteredEnumValuesForInstance(values);
  // Emptied only now: this object may be one of the set's own.
  functions.clear();
  for (qxEnumValue value : values) {
    qxFunctionEnum function(value);
    // The listing includes the block's bounds, which are no function codes.
    if (function.IsSpecificTypeForInstance()) functions.insert(function);
  }
}

bool qxFunctionEnum::IsPermissionAutomaticallyGrantedToSuperUsers() const {
  // Found among the exceptions means not granted: QX_FUNCTION_TRADING_DISABLED gives false, while
  // QX_FUNCTION_LOGIN, which is absent from the list, gives true.
  return !std::binary_search(std::begin(kNotGrantedToSuperUsers), std::end(kNotGrantedToSuperUsers),
                             static_cast<qxEnumValue>(_value));
}

bool qxFunctionEnum::RequestRequiresReceipt() const {
  // A linear search over three codes; reaching the end means not found, so the request waits for a
  // receipt.
  return std::find(std::begin(kAnsweredWithoutReceipt), std::end(kAnsweredWithoutReceipt),
                   static_cast<qxEnumValue>(_value)) == std::end(kAnsweredWithoutReceipt);
}

std::string qxFunctionEnum::GetAsSubjectName() const {
  const std::string& name = GetShortDescription();
  // UNDEFINED and NO_CHANGE are shorter than the prefix and name no subject.
  if (name.size() < kSubjectPrefixLength) return std::string();
  // Cuts the first 12 characters without checking what they are. The length test above keeps
  // substr's start inside the string, where it would otherwise throw std::out_of_range.
  return name.substr(kSubjectPrefixLength);
}
