// Enumeration lookups by text: the token lookup of every class, the token
// factories and suffix lookups, and the code, month and FIX readers. A token
// of the class sets its value and prints back as itself; a token of another
// class gives 0; any other text leaves the value as it was (or, where the
// reader says so, UNDEFINED).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxApplicationEnums.h"
#include "qxBaseEnums.h"
#include "qxCurrencyEnums.h"
#include "qxDataEnums.h"
#include "qxEnum.h"
#include "qxEnumTable.h"
#include "qxErrorEnum.h"
#include "qxExchangeFIXEnums.h"
#include "qxFunctionEnum.h"
#include "qxFuzz.h"
#include "qxInstrumentEnums.h"
#include "qxLimitEnums.h"
#include "qxMessagingEnums.h"
#include "qxOrderTradeEnums.h"
#include "qxPriceMarketDataEnums.h"
#include "qxStringHelper.h"
#include "qxSyntheticOrderEnums.h"
#include "qxTradingScreenEnums.h"

namespace {

// Pairs a class's table entry with a factory that builds a shared enumeration of that class
// holding a given value, so one check can drive every class alike.
struct Class {
  const qxEnumTable::ClassInfo* info;
  std::function<std::shared_ptr<qxEnum>(qxEnumValue)> make;
};

// Built once from enum_classes.def, one entry per QX_ENUM_CLASS line in file order; that order
// decides which class a given first input byte selects. Each entry finds its table info by the
// class name as written.
const std::vector<Class>& Classes() {
  static const std::vector<Class> classes = {
#define QX_ENUM_CLASS(cls, lo, hi, text) \
  {&qxEnumTable::Find(#cls), [](qxEnumValue v) { return std::shared_ptr<qxEnum>(std::make_shared<cls>(v)); }},
#include "enum_classes.def"
#undef QX_ENUM_CLASS
  };
  return classes;
}

// Every token of the tables with its value, and the first value of each class.
const std::map<std::string, uint32_t>& Tokens() {
  // Starts with the three shared tokens (UNDEFINED 0, NOT_REGISTERED 1, NO_CHANGE 2) and adds
  // every table row; emplace keeps the first value seen, so a token repeated in later rows keeps
  // its earliest value.
  static const std::map<std::string, uint32_t> tokens = [] {
    std::map<std::string, uint32_t> t = {{"UNDEFINED", 0}, {"NOT_REGISTERED", 1}, {"NO_CHANGE", 2}};
    for (const qxEnumTable::Row& row : qxEnumTable::kRows) t.emplace(std::string(row.token), row.value);
    return t;
  }();
  return tokens;
}

// Scans the rows in table order and gives the value of the first row whose class name matches; a
// class with no rows gives 0.
uint32_t FirstValue(const qxEnumTable::ClassInfo& info) {
  for (const qxEnumTable::Row& row : qxEnumTable::kRows) {
    if (row.className == info.name) return row.value;
  }
  return 0;
}

// Values 0 and 2 count as members of every class; otherwise the value must lie strictly inside the
// bounds, e.g. with minValue 100 and maxValue 200, 150 is in but 100 and 200 are not. Value 1 is
// in only if the bounds enclose it.
bool InClass(uint32_t value, const qxEnumTable::ClassInfo& info) {
  return value == 0 || value == 2 || (info.minValue < value && value < info.maxValue);
}

// Starts from the class's first real value, so that a refused lookup that keeps the value can be
// told apart from one that resets it to 0.
void CheckLookup(const Class& cls, const std::string& token) {
  const uint32_t before = FirstValue(*cls.info);
  std::shared_ptr<qxEnum> e = cls.make(static_cast<qxEnumValue>(before));
  const bool found = e->SetFromShortDescriptionString(token);
  const auto known = Tokens().find(token);
  if (found) {
    QX_FUZZ_CHECK(InClass(e->GetValue(), *cls.info));
    QX_FUZZ_CHECK(e->GetShortDescription() == token);
  } else {
    QX_FUZZ_CHECK(e->GetValue() == before || e->GetValue() == 0u);
  }
  // A token from the tables must be found exactly when its value belongs to this class; a token of
  // another class leaves the value 0.
  if (known != Tokens().end()) {
    const bool ours = InClass(known->second, *cls.info);
    QX_FUZZ_CHECK(found == ours);
    QX_FUZZ_CHECK(e->GetValue() == (ours ? known->second : 0u));
  }
  // The string helper's reader answers alike.
  std::shared_ptr<qxEnum> viaHelper = cls.make(static_cast<qxEnumValue>(before));
  // A second object with the same start value goes through the string helper, which must match
  // both the success and the resulting value.
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(token, *viaHelper).IsOK() == found);
  QX_FUZZ_CHECK(viaHelper->GetValue() == e->GetValue());
}

// A factory's result is UNDEFINED or a value of its class whose token ends
// with the suffix.
void CheckFactory(const qxEnum& e, const std::string& suffix) {
  // An UNDEFINED result is allowed for any text and skips the suffix test.
  if (e.GetValue() == 0) return;
  const std::string& token = e.GetShortDescription();
  // The size test comes first so the compare offset cannot wrap below zero.
  QX_FUZZ_CHECK(token.size() >= suffix.size() && token.compare(token.size() - suffix.size(), suffix.size(), suffix) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Empty input is ignored. The first byte chooses both the class (modulo the class count) and the
  // branch below (modulo 8), so the two choices move together.
  if (size < 1) return 0;
  const std::vector<Class>& classes = Classes();
  const std::string text = qxFuzzText(data + 1, size - 1);
  CheckLookup(classes[data[0] % classes.size()], text);

  switch (data[0] % 8) {
    case 0:
      CheckFactory(qxOrderTypeEnum::CreateFromString(text), text);
      break;
    case 1:
      CheckFactory(qxTimeRestrictionEnum::CreateFromString(text), text);
      CheckFactory(qxExecutionRestrictionEnum::CreateFromString(text), text);
      break;
    case 2:
      CheckFactory(qxTradingSessionTypeEnum::CreateFromString(text), text);
      break;
    case 3: {
      qxSyntheticStrategyLegCalculationPriceTypeEnum e;
      if (!e.SetFromShortDescriptionStringSuffix(text)) {
        QX_FUZZ_CHECK(e.GetValue() == 0u);
      } else if (text != "LAST") {
        CheckFactory(e, text);
      }
      break;
    }
    case 4: {
      // Starts at FUTURE so a refused code is seen to leave the value unchanged.
      qxProductTypeEnum e(QX_PRODUCT_TYPE_FUTURE);
      const qxEnumValue byCode = qxProductTypeEnum::GetValueFromCode(text);
      const bool ok = e.SetFromCode(text).IsOK();
      QX_FUZZ_CHECK(ok == (byCode != UNDEFINED_VALUE));
      QX_FUZZ_CHECK(ok ? e.GetAsCode() == text && e.GetValue() == static_cast<uint32_t>(byCode)
                       : e.GetValue() == static_cast<uint32_t>(QX_PRODUCT_TYPE_FUTURE));
      const qxEnumValue byID = qxProductTypeEnum::GetValueFromID(text);
      // An ID shorter than two characters never resolves, and a resolved ID's code is its first
      // character.
      if (text.size() < 2) QX_FUZZ_CHECK(byID == UNDEFINED_VALUE);
      if (byID != UNDEFINED_VALUE) QX_FUZZ_CHECK(qxProductTypeEnum(byID).GetAsCode() == text.substr(0, 1));
      break;
    }
    case 5: {
      qxMonthEnum month;
      // The result is ignored; a nonzero month afterwards means the text was exactly its
      // three-character form and the month number is 1 to 12.
      month.SetFrom3DigitString(text);
      if (month.GetValue() != 0) {
        QX_FUZZ_CHECK(month.GetAs3DigitString() == text && text.size() == 3);
        QX_FUZZ_CHECK(month.GetAsMonthNumber() >= 1 && month.GetAsMonthNumber() <= 12);
      }
      break;
    }
    case 6: {
      qxMultiLegReportingTypeEnum e;
      const bool ok = e.SetFromFIXMultiLegReportingType(text).IsOK();
      std::string back;
      QX_FUZZ_CHECK(e.GetAsFIXMultiLegReportingType(back).IsOK() == ok);
      // On failure the printed text stays empty and the value is 0.
      QX_FUZZ_CHECK(ok ? back == text : back.empty() && e.GetValue() == 0u);
      break;
    }
    default: {
      // Starts at NULL; only "VALID", "NULL" and "NOCHANGE" are accepted, and any other text sets
      // the value to 0.
      qxValueStatusEnum status(QX_VALUE_STATUS_NULL);
      status.SetFromString(text);
      const bool ok = text == "VALID" || text == "NULL" || text == "NOCHANGE";
      QX_FUZZ_CHECK(ok ? status.GetShortDescription() == text : status.GetValue() == 0u);
      break;
    }
  }
  return 0;
}
