// Function codes of the trading system's services, which double as user permissions:
// which codes a super user receives automatically, which requests wait for a receipt,
// and the code's name as a message-subject piece.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <set>
#include <string>

#include "qxEnum.h"

class QX_CORE_API qxFunctionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFunctionEnum)
  // By code, so sets of function codes are ordered by code.
  bool operator<(const qxFunctionEnum& other) const;
  // Replaces the contents of functions with every registered function code.
  void GetAllRegisteredFunctionPermissions(std::set<qxFunctionEnum>& functions) const;
  // False for the permission switches and restrictions a super user must be
  // given explicitly; true for everything else, unregistered numbers included.
  bool IsPermissionAutomaticallyGrantedToSuperUsers() const;
  // False for submit, amend and pull order, which are answered without a receipt.
  bool RequestRequiresReceipt() const;
  // The name without its "QX_FUNCTION_" prefix: "LOGIN" for QX_FUNCTION_LOGIN
  // (an unregistered code gives "ED", the tail of "NOT_REGISTERED").
  // UNDEFINED and NO_CHANGE, whose names are shorter than the prefix, give "".
  std::string GetAsSubjectName() const;
};
