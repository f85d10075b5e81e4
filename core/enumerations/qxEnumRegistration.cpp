// Registers the rows of every enumeration class while core loads, class by
// class in the documented order. qxEnum's own source file has registered the
// base values 0, 1 and 2 before this file's initialisers run.
#include "qxApplicationEnums.h"
#include "qxBaseEnums.h"
#include "qxCurrencyEnums.h"
#include "qxDataEnums.h"
#include "qxEnumTable.h"
#include "qxErrorEnum.h"
#include "qxExchangeFIXEnums.h"
#include "qxFunctionEnum.h"
#include "qxInstrumentEnums.h"
#include "qxLimitEnums.h"
#include "qxMessagingEnums.h"
#include "qxOrderTradeEnums.h"
#include "qxPriceMarketDataEnums.h"
#include "qxSyntheticOrderEnums.h"
#include "qxTradingScreenEnums.h"

namespace {
// Calls register for each row of one class, in table order.
template <typename Register>
void ForEachRow(std::string_view className, Register registerRow) {
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className != className) continue;
    const std::string_view description = row.open ? qxEnumTable::OpenDescription(row.value) : row.description;
    registerRow(row.value, std::string(row.token), std::string(description));
  }
}
}  // namespace

#define QX_ENUM_CLASS(X, lo, hi, text)                                          \
  bool X::_RegisterValues() {                                                   \
    ForEachRow(#X, [](uint32_t value, const std::string& token,                 \
                      const std::string& description) { _Register(value, token, description); }); \
    return true;                                                                \
  }
#include "enum_classes.def"
#undef QX_ENUM_CLASS

#define QX_ENUM_REGISTER(X) bool X::_registered = X::_RegisterValues();
#include "enum_registration_order.def"
#undef QX_ENUM_REGISTER
