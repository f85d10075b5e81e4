// Pelmora's check of one imported row, for each of the four limit kinds: the
// input is one line of the file, split as the CSV reader splits it. The row
// is valid exactly when every column passes its rule (an active owner ID, a
// product ID, numbers a column can hold, registered names, money columns in
// one currency); a valid row's limit holds the numbers and names of its
// columns; a failed one names its reasons, each ending with ", ".
#include <set>
#include <string>

#include "qxCSVFileReader.h"
#include "qxDecimal.h"
#include "qxFuzz.h"
#include "qxGenericProductID.h"
#include "qxLimit.h"
#include "qxLimitEnums.h"
#include "qxMoney.h"
#include "qxPelmoraRowCheck.h"

namespace {

// The owner IDs handed to the row check as active; ID() accepts only these. The largest is the top
// value Unsigned() allows.
const std::set<uint32_t> kActiveIDs = {1u, 21u, 106u, 4294967293u};

// Digits only, at most 4294967293 (the two numbers above are NULL and NO_CHANGE).
bool Unsigned(const std::string& text, uint32_t& value) {
  // Refuses empty text and any non-digit, so signs, spaces and separators fail.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // Leading zeros are stripped before the length test, so "00000000021" is read as 21; an all-zero
  // text becomes "0".
  const size_t first = text.find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : text.substr(first);
  // More than ten significant digits cannot fit in 32 bits; ten digits always fit in uint64_t, so
  // stoull cannot overflow here.
  if (digits.size() > 10) return false;
  const uint64_t number = std::stoull(digits);
  // 4294967294 and 4294967295 are refused; value is written only on success.
  if (number > 4294967293u) return false;
  value = static_cast<uint32_t>(number);
  return true;
}

// Needs both a valid unsigned text and membership in the active set, e.g. "021" passes as 21 while
// "22" fails.
bool ID(const std::string& text, uint32_t& value) { return Unsigned(text, value) && kActiveIDs.count(value) != 0; }

bool Product(const std::string& text) {
  qxGenericProductID id;
  return id.SetFromString(text);
}

// Accepts only a text the enumeration reads; value is set only on success.
template <typename EnumT>
bool Name(const std::string& text, uint32_t& value) {
  EnumT e;
  if (!e.SetFromString(text)) return false;
  value = e.GetValue();
  return true;
}

void CheckReason(const std::string& reason) {
  QX_FUZZ_CHECK(reason.empty() || (reason.size() >= 2 && reason.compare(reason.size() - 2, 2, ", ") == 0));
}

// The check's ID output must equal column 0 read as unsigned, or 0 if that fails, even when the ID
// is not active. Callers preset it to 7 so an untouched output is caught.
void CheckIDColumn(const std::string& text, uint32_t id) {
  uint32_t parsed = 0;
  QX_FUZZ_CHECK(id == (Unsigned(text, parsed) ? parsed : 0u));
}

// Columns: 0 owner, 2 product, 3 and 4 max long and short positions, 5 limit type, 6 wildcard
// aggregation; column 1 is not checked here.
void Account(const qxCSVFileRow& row) {
  qxLimitByAccount limit;
  uint32_t id = 7;
  const std::string reason = qxPelmoraRowCheck::CheckRow(row, kActiveIDs, false, limit, id);
  CheckReason(reason);
  CheckIDColumn(row.GetColValue(0), id);
  uint32_t owner = 0, maxLong = 0, maxShort = 0, type = 0, aggregation = 0;
  // The && chain stops at the first failed column, so later outputs may stay 0, but they are read
  // only when the row is valid.
  const bool valid = ID(row.GetColValue(0), owner) && Product(row.GetColValue(2)) &&
                     Unsigned(row.GetColValue(3), maxLong) && Unsigned(row.GetColValue(4), maxShort) &&
                     Name<qxLimitTypeEnum>(row.GetColValue(5), type) &&
                     Name<qxLimitWildcardAggregationEnum>(row.GetColValue(6), aggregation);
  QX_FUZZ_CHECK(reason.empty() == valid);
  if (!valid) return;
  QX_FUZZ_CHECK(limit.GetAccountID().GetID().GetValue() == owner);
  QX_FUZZ_CHECK(limit.GetProductID().GetAsString() == row.GetColValue(2));
  QX_FUZZ_CHECK(limit.GetMaxLongPosition().GetValue() == maxLong && limit.GetMaxShortPosition().GetValue() == maxShort);
  QX_FUZZ_CHECK(limit.GetLimitType().GetValue() == type);
  QX_FUZZ_CHECK(limit.GetLimitWildcardAggregation().GetValue() == aggregation);
}

// Columns: 0 owner, 2 product, 3 action, 4 day loss money, 5 day percent, 6 total loss money, 7
// spreads, 8 outrights, 9 limit type.
void AccountPAndL(const qxCSVFileRow& row) {
  qxLimitByAccountPAndL limit;
  uint32_t id = 7;
  const std::string reason = qxPelmoraRowCheck::CheckRow(row, kActiveIDs, false, limit, id);
  CheckReason(reason);
  CheckIDColumn(row.GetColValue(0), id);
  uint32_t owner = 0, action = 0, type = 0, spreads = 0, outrights = 0;
  bool valid = ID(row.GetColValue(0), owner) && Product(row.GetColValue(2)) &&
               Name<qxLimitActionEnum>(row.GetColValue(3), action) && Name<qxLimitTypeEnum>(row.GetColValue(9), type);
  // Columns 4 to 8 may stay empty; the two money columns share a currency.
  qxMoney day;
  qxMoney total;
  qxDecimal percent;
  const std::string dayText = row.GetColValue(4);
  const std::string percentText = row.GetColValue(5);
  const std::string totalText = row.GetColValue(6);
  // The &= form always parses the optional column, even after an earlier failure, so day and total
  // carry their parsed currencies into the later comparison.
  if (!dayText.empty()) valid &= day.SetFromString(dayText, '.').IsOK();
  if (!percentText.empty()) valid &= percent.SetFromString(percentText, '.').IsOK();
  if (!totalText.empty()) {
    // The total's currency must match the day's only when a day amount is given.
    valid &= total.SetFromString(totalText, '.').IsOK() &&
             (dayText.empty() || day.GetCurrency().GetValue() == total.GetCurrency().GetValue());
  }
  if (!row.GetColValue(7).empty()) valid &= Unsigned(row.GetColValue(7), spreads);
  if (!row.GetColValue(8).empty()) valid &= Unsigned(row.GetColValue(8), outrights);
  QX_FUZZ_CHECK(reason.empty() == valid);
  if (!valid) return;
  QX_FUZZ_CHECK(limit.GetAccountID().GetID().GetValue() == owner);
  QX_FUZZ_CHECK(limit.GetAction().GetValue() == action && limit.GetLimitType().GetValue() == type);
  // Optional columns left empty put no demand on the matching limit field.
  if (!percentText.empty()) QX_FUZZ_CHECK(limit.GetMaxLossTotalDayPercent().GetValue() == percent.GetValue());
  if (!row.GetColValue(7).empty()) QX_FUZZ_CHECK(limit.GetMaxSpreads().GetValue() == spreads);
  if (!row.GetColValue(8).empty()) QX_FUZZ_CHECK(limit.GetMaxOutrights().GetValue() == outrights);
  // The limit's currency follows whichever money column is present; with both present they are
  // already equal.
  if (!totalText.empty()) QX_FUZZ_CHECK(limit.GetCurrency().GetValue() == total.GetCurrency().GetValue());
  if (!dayText.empty()) QX_FUZZ_CHECK(limit.GetCurrency().GetValue() == day.GetCurrency().GetValue());
}

// Shared by the clip-by-account and by-user limits: column 0 owner, 2 product, 3 order clip, 4
// limit type; the owner is read through GetOwnerID.
template <typename LimitT>
void Clip(const qxCSVFileRow& row) {
  LimitT limit;
  uint32_t id = 7;
  const std::string reason = qxPelmoraRowCheck::CheckRow(row, kActiveIDs, false, limit, id);
  CheckReason(reason);
  CheckIDColumn(row.GetColValue(0), id);
  uint32_t owner = 0, clip = 0, type = 0;
  const bool valid = ID(row.GetColValue(0), owner) && Product(row.GetColValue(2)) &&
                     Unsigned(row.GetColValue(3), clip) && Name<qxLimitTypeEnum>(row.GetColValue(4), type);
  QX_FUZZ_CHECK(reason.empty() == valid);
  if (!valid) return;
  QX_FUZZ_CHECK(limit.GetOwnerID().GetValue() == owner);
  QX_FUZZ_CHECK(limit.GetOrderClipLimit().GetValue() == clip && limit.GetLimitType().GetValue() == type);
}

}  // namespace

// The first byte picks one of the four limit kinds; the rest is split at commas as one CSV row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  qxCSVFileRow row;
  row.SetRowData(qxFuzzText(data + 1, size - 1), ',');
  switch (data[0] % 4) {
    case 0:
      Account(row);
      break;
    case 1:
      AccountPAndL(row);
      break;
    case 2:
      Clip<qxLimitByAccountClip>(row);
      break;
    default:
      Clip<qxLimitByUser>(row);
      break;
  }
  return 0;
}
