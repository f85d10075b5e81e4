// Base system enumerations: value status, log level, bool, case sensitivity and the
// vocabularies for building database statements, whose GetAsOperator gives the keyword.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxBoolEnum : public qxEnum {
  QX_ENUM_PATTERN(qxBoolEnum)
  // TRUE (5001) for true, FALSE (5002) for false.
  qxBoolEnum(bool value);
  qxBoolEnum& operator=(bool value);
};

// Inline members: every decimal, money and value type copies its status, so
// the copies and stores must not cross the library boundary.
class QX_CORE_API qxValueStatusEnum : public qxEnum {
  QX_ENUM_PATTERN_INLINE(qxValueStatusEnum, 240u, 244u)
  // Exactly "VALID", "NULL" or "NOCHANGE"; any other text, the base names
  // included, leaves the status UNDEFINED. Hides the registry lookup.
  void SetFromString(const std::string& text);
};

class QX_CORE_API qxCaseSensitivityEnum : public qxEnum {
  QX_ENUM_PATTERN(qxCaseSensitivityEnum)
};

class QX_CORE_API qxLogLevelEnum : public qxEnum {
  QX_ENUM_PATTERN(qxLogLevelEnum)
  // Severity order: DBG < INF < PB1 < PB2 < PB3 < WRN < ERR < FTL.
  bool operator<(const qxLogLevelEnum& other) const;
  // Level counted from 0 (DBG) to 7 (FTL); any other level gives UNDEFINED
  // (the sum wraps, so 2^32 - 29 lands on NO_CHANGE).
  void SetFromNumericLogLevel(uint32_t level);
};

class QX_CORE_API qxOrderingEnum : public qxEnum {
  QX_ENUM_PATTERN(qxOrderingEnum)
};

class QX_CORE_API qxComparisonEnum : public qxEnum {
  QX_ENUM_PATTERN(qxComparisonEnum)
  // The statement operator ("=", "!=", ...); empty for UNDEFINED and NO_CHANGE.
  std::string GetAsOperator() const;
};

class QX_CORE_API qxUsingEnum : public qxEnum {
  QX_ENUM_PATTERN(qxUsingEnum)
  // "USING TIMESTAMP" or "USING TTL"; empty for UNDEFINED and NO_CHANGE.
  std::string GetAsOperator() const;
};

class QX_CORE_API qxAddOrSubtractEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAddOrSubtractEnum)
  // "+" or "-"; empty for UNDEFINED and NO_CHANGE.
  std::string GetAsOperator() const;
};

class QX_CORE_API qxDatabaseStatementAggregateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxDatabaseStatementAggregateEnum)
  // "COUNT", "MAX", "MIN", "SUM" or "AVG"; empty for UNDEFINED and NO_CHANGE.
  std::string GetAsOperator() const;
};
