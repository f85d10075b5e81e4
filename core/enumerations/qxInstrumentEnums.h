// Instrument and calendar enumerations: product types with their short codes,
// product identifier fields, strategy types, call and put, bond conventions,
// naming and search methods, and the months with their three-letter texts.
// Rows are in the enumeration tables.
#pragma once

#include <map>
#include <string>

#include "qxEnum.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxProductStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductStatusEnum)
};

class QX_CORE_API qxStrategyTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxStrategyTypeEnum)
  bool operator<(const qxStrategyTypeEnum& other) const;

  // True for the volatility strategies: VOL, VSPR to VDTSTD and VGUTS.
  bool IsVolStrategy() const;
};

class QX_CORE_API qxProductCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductCategoryEnum)
};

class QX_CORE_API qxSettlementTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSettlementTypeEnum)
};

class QX_CORE_API qxProductIDFieldEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductIDFieldEnum)
  // Stores the field's number (value - 501) in fieldNumber and answers true;
  // for UNDEFINED answers false and leaves fieldNumber untouched.
  bool GetFieldAsU32(uint32_t& fieldNumber) const;
};

class QX_CORE_API qxProductTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductTypeEnum)
  bool operator<(const qxProductTypeEnum& other) const;

  // The product type's code ("W", "FWD", "NDF", "E", "F", "O", "S", "C", "B");
  // "*" for UNDEFINED and NO_CHANGE. Product subscription keys begin with it.
  std::string GetAsCode() const;
  // Sets the product type whose code equals code exactly (case and length)
  // and answers success; any other text answers QX_ERR_INVALID_PARAMETER and
  // leaves the value unchanged.
  [[nodiscard]] qxErrorEnum SetFromCode(const std::string& code);
  // The product type whose code equals code exactly, else UNDEFINED.
  static qxEnumValue GetValueFromCode(const std::string& code);
  // The product type named by the first character of a product identifier;
  // UNDEFINED for an identifier shorter than two characters. Forwards and NDFs
  // have three-character codes and are not recognised: "FWD..." reads as a
  // future, "NDF..." as UNDEFINED.
  static qxEnumValue GetValueFromID(const std::string& productID);
};

class QX_CORE_API qxExchangeProductLevelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExchangeProductLevelEnum)
};

class QX_CORE_API qxMonthEnum : public qxEnum {
  QX_ENUM_PATTERN(qxMonthEnum)
  // Sets the month whose three-letter text ("JAN" ... "DEC") equals text
  // exactly; any other text sets UNDEFINED.
  void SetFrom3DigitString(const std::string& text);
  // The first three characters of the token: "JAN" ... "DEC", "UND" for
  // UNDEFINED, "NO_" for NO_CHANGE.
  std::string GetAs3DigitString() const;
  // For 1 to 12 sets the month and answers true; otherwise false, value kept.
  bool SetFromMonthNumber(uint32_t monthNumber);
  // value - 220 without a test: 1 to 12 for a month; other values wrap around
  // in unsigned 32-bit arithmetic.
  uint32_t GetAsMonthNumber() const;
  // The twelve three-letter texts to month numbers, "JAN" -> 1 ... "DEC" -> 12.
  static const std::map<std::string, uint32_t>& GetThreeDigitNameMap();

 private:
  static std::map<std::string, uint32_t>& _GetThreeDigitNameMap();

 public:
};

class QX_CORE_API qxCallPutEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCallPutEnum)
  // 'C' sets CALL, 'P' sets PUT and answers success; any other character
  // (lower case included) answers QX_ERR_INVALID_PARAMETER and leaves the value.
  [[nodiscard]] qxErrorEnum SetFromSingleCharacterCode(char code);
  // 'C' or 'P'; '*' for any other value.
  char GetAsSingleCharacterCode() const;
};

class QX_CORE_API qxOptionExerciseTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOptionExerciseTypeEnum)
};

class QX_CORE_API qxOptionPremiumEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOptionPremiumEnum)
};

class QX_CORE_API qxTreasuryTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTreasuryTypeEnum)
};

class QX_CORE_API qxBondFrequencyEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondFrequencyEnum)
};

class QX_CORE_API qxBondDayConventionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondDayConventionEnum)
};

class QX_CORE_API qxYieldCalculationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxYieldCalculationTypeEnum)
};

class QX_CORE_API qxBondCompoundingTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBondCompoundingTypeEnum)
};

class QX_CORE_API qxPointValueCalculationMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxPointValueCalculationMethodEnum)
};

class QX_CORE_API qxWarrantTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxWarrantTypeEnum)
};

class QX_CORE_API qxProductSearchTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductSearchTypeEnum)
  bool operator<(const qxProductSearchTypeEnum& other) const;
};

class QX_CORE_API qxTestProductCategoryEnum : public qxEnum {
  QX_ENUM_PATTERN(qxTestProductCategoryEnum)
};

class QX_CORE_API qxProductNamingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxProductNamingMethodEnum)
  bool operator<(const qxProductNamingMethodEnum& other) const;

  // True for the methods that name a product from its definition (exchange,
  // Bloomberg code, alias); false for KORVANE and every other value.
  bool RequiresProductDefinition() const;
};

class QX_CORE_API qxSeriesNamingMethodEnum : public qxEnum {
  QX_ENUM_PATTERN(qxSeriesNamingMethodEnum)
  bool operator<(const qxSeriesNamingMethodEnum& other) const;
};
