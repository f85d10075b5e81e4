/*
 * Expands QX_ENUM_DEFINE for each enum type and answers every application-type question from one
 * constexpr table keyed by value. Each predicate finds its value with qxEnumTable::FindEntry and
 * reads one column. A number without a row gets kOtherApplicationType, which has no short code, no
 * server, gateway or exchange functionality, but requires controlled shutdown, a log file, a log
 * and heartbeats.
 */
#include "qxApplicationEnums.h"

#include <string_view>

#include "qxEnumTable.h"

QX_ENUM_DEFINE(qxClientServerEnum)
QX_ENUM_DEFINE(qxApplicationTypeEnum)
QX_ENUM_DEFINE(qxApplicationStatusEnum)
QX_ENUM_DEFINE(qxFTStateEnum)
QX_ENUM_DEFINE(qxFTActionEnum)
QX_ENUM_DEFINE(qxExpectedApplicationStatusEnum)
QX_ENUM_DEFINE(qxAPIConnectionTypeEnum)

namespace {

// The short code and predicates of each application type, one line per type.
// RequiresControlledShutdown and RequiresLogFile are the same test.
struct ApplicationTypeRow {
  uint32_t value;
  std::string_view shortCode;
  bool server;
  bool gateway;
  bool routedOnly;
  bool product;
  bool order;
  bool price;
  bool shutdownAndLogFile;
  bool log;
  bool heartbeats;
};

// Columns follow the struct's field order: the order gateway row gives code "O", with server,
// gateway and order true and product and price false. Only the routed price gateway is
// routed-only. The transient types send no heartbeats. Only the unlogged transient needs no log.
// Among non-servers, only the transient with a log file needs controlled shutdown and a log file.
constexpr ApplicationTypeRow kApplicationTypes[] = {
    // value                                           code    srv    gway   routed product order  price  shut   log    heartbeats
    {QX_APPLICATION_TYPE_APP_SERVER,                    "",     true,  false, false, false, false, false, true,  true,  true},
    {QX_APPLICATION_TYPE_APP_PRICE_GATEWAY,             "P",    true,  true,  false, true,  false, true,  true,  true,  true},
    {QX_APPLICATION_TYPE_APP_ORDER_GATEWAY,             "O",    true,  true,  false, false, true,  false, true,  true,  true},
    {QX_APPLICATION_TYPE_APP_PRICE_ORDER_GATEWAY,       "OP",   true,  true,  false, true,  true,  true,  true,  true,  true},
    {QX_APPLICATION_TYPE_APP_GUI,                       "",     false, false, false, false, false, false, false, true,  true},
    {QX_APPLICATION_TYPE_APP_UTILITY,                   "",     false, false, false, false, false, false, false, true,  true},
    {QX_APPLICATION_TYPE_APP_TRANSIENT,                 "",     false, false, false, false, false, false, false, true,  false},
    {QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT,        "",     false, false, false, false, false, false, false, false, false},
    {QX_APPLICATION_TYPE_APP_TRANSIENT_WITH_LOG_FILE,   "",     false, false, false, false, false, false, true,  true,  false},
    {QX_APPLICATION_TYPE_APP_PRODUCT_ONLY_GATEWAY,      "Prd",  true,  true,  false, true,  false, false, true,  true,  true},
    {QX_APPLICATION_TYPE_APP_PRICE_ONLY_GATEWAY,        "Prc",  true,  true,  false, false, false, true,  true,  true,  true},
    // Named product and price, but a product and order gateway by its description and code.
    {QX_APPLICATION_TYPE_APP_PRODUCT_AND_PRICE_GATEWAY, "OPrd", true,  true,  false, true,  true,  false, true,  true,  true},
    {QX_APPLICATION_TYPE_APP_ROUTED_PRICE_ONLY_GATEWAY, "RP",   true,  true,  true,  false, false, true,  true,  true,  true},
    {QX_APPLICATION_TYPE_DRAV_GATEWAY,                  "DRAV", true,  true,  false, false, false, false, true,  true,  true},
    {QX_APPLICATION_TYPE_MBO_GATEWAY,                   "MBO",  true,  true,  false, false, false, false, true,  true,  true},
    {QX_APPLICATION_TYPE_DR_DROP_COPY,                  "DR",   true,  true,  false, false, false, false, true,  true,  true},
};
// Checked at compile time, so an edit to the table that breaks the rule fails to build.
static_assert(qxEnumTable::EntriesUnique(kApplicationTypes));

// Every other number: a client that needs everything and handles nothing.
constexpr ApplicationTypeRow kOtherApplicationType = {
    UNDEFINED_VALUE, "", false, false, false, false, false, false, true, true, true};

// Returns a reference to a row in static storage, so it stays valid after the call; any number
// without a row answers from kOtherApplicationType.
const ApplicationTypeRow& ApplicationType(uint32_t value) {
  const ApplicationTypeRow* row = qxEnumTable::FindEntry(kApplicationTypes, value);
  return row != nullptr ? *row : kOtherApplicationType;
}

}  // namespace

// Copies the view into a string; types without a code and unknown numbers give an empty string.
std::string qxApplicationTypeEnum::GetShortCode() const { return std::string(ApplicationType(_value).shortCode); }

qxClientServerEnum qxApplicationTypeEnum::GetClientServer() const {
  // Derived from the server column: a price gateway gives SERVER, while a GUI or an unknown number
  // gives CLIENT.
  return qxClientServerEnum(IsServer() ? QX_CLIENT_SERVER_SERVER : QX_CLIENT_SERVER_CLIENT);
}

bool qxApplicationTypeEnum::IsServer() const { return ApplicationType(_value).server; }
bool qxApplicationTypeEnum::IsExchangeGateway() const { return ApplicationType(_value).gateway; }
bool qxApplicationTypeEnum::IsRoutedOnlyGateway() const { return ApplicationType(_value).routedOnly; }
bool qxApplicationTypeEnum::HasExchangeProductFunctionality() const { return ApplicationType(_value).product; }
bool qxApplicationTypeEnum::HasExchangeOrderFunctionality() const { return ApplicationType(_value).order; }
bool qxApplicationTypeEnum::HasExchangePriceFunctionality() const { return ApplicationType(_value).price; }
bool qxApplicationTypeEnum::RequiresControlledShutdown() const { return ApplicationType(_value).shutdownAndLogFile; }
bool qxApplicationTypeEnum::RequiresLogFile() const { return ApplicationType(_value).shutdownAndLogFile; }
bool qxApplicationTypeEnum::RequiresLog() const { return ApplicationType(_value).log; }
bool qxApplicationTypeEnum::RequiresHeartbeats() const { return ApplicationType(_value).heartbeats; }

// Exactly three statuses count; any other value, including an unknown number, gives false.
bool qxApplicationStatusEnum::IsShuttingDownOrStopping() const {
  return _value == QX_APPLICATION_STATUS_SHUTTING_DOWN || _value == QX_APPLICATION_STATUS_DESTROYING_API ||
         _value == QX_APPLICATION_STATUS_REQ_SHUTDOWN;
}

// Delegates to the shared _LessThan comparison.
bool qxAPIConnectionTypeEnum::operator<(const qxAPIConnectionTypeEnum& other) const { return _LessThan(other); }
