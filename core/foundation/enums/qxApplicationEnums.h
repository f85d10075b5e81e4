// Application and fault-tolerance enumerations: application type with its predicates,
// client/server, application status, fault-tolerance state and action, API connection type.
// Each class follows the enumeration pattern; its rows are in the enumeration tables.
#pragma once

#include <string>

#include "qxEnum.h"

class QX_CORE_API qxClientServerEnum : public qxEnum {
  QX_ENUM_PATTERN(qxClientServerEnum)
  bool IsServer() const { return _value == QX_CLIENT_SERVER_SERVER; }
  // Anything but SERVER, so an undefined object counts as a client.
  bool IsClient() const { return !IsServer(); }
};

// What a process of a type needs and, for an exchange gateway, what it handles.
// Numbers of the block without a row, UNDEFINED and NO_CHANGE answer as a plain
// client that logs, keeps a log file, sends heartbeats and shuts down under control.
class QX_CORE_API qxApplicationTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxApplicationTypeEnum)
  // "P", "O", "OP", "Prd", ...; empty for types without one.
  std::string GetShortCode() const;
  // SERVER where IsServer holds, CLIENT otherwise.
  qxClientServerEnum GetClientServer() const;
  bool IsClient() const { return !IsServer(); }
  bool IsServer() const;
  bool IsExchangeGateway() const;
  bool IsRoutedOnlyGateway() const;
  bool HasExchangeProductFunctionality() const;
  bool HasExchangeOrderFunctionality() const;
  bool HasExchangePriceFunctionality() const;
  bool RequiresControlledShutdown() const;
  bool RequiresLogFile() const;
  bool RequiresLog() const;
  bool RequiresHeartbeats() const;
};

class QX_CORE_API qxApplicationStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxApplicationStatusEnum)
  // SHUTTING_DOWN, DESTROYING_API or REQ_SHUTDOWN.
  bool IsShuttingDownOrStopping() const;
};

class QX_CORE_API qxFTStateEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFTStateEnum)
  bool IsActive() const { return _value == QX_FT_STATE_FT_ACTIVE; }
};

class QX_CORE_API qxFTActionEnum : public qxEnum {
  QX_ENUM_PATTERN(qxFTActionEnum)
};

class QX_CORE_API qxExpectedApplicationStatusEnum : public qxEnum {
  QX_ENUM_PATTERN(qxExpectedApplicationStatusEnum)
};

class QX_CORE_API qxAPIConnectionTypeEnum : public qxEnum {
  QX_ENUM_PATTERN(qxAPIConnectionTypeEnum)
  bool operator<(const qxAPIConnectionTypeEnum& other) const;
};
