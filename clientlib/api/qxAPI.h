// The client API: the internal settings, the API object that connects to the
// local trading system and logs a user in, the callback interfaces a program
// may pass to it, and qxInterface, the base of the API's interfaces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "qxAPIExport.h"
#include "qxClientConstants.h"
#include "qxApplicationEnums.h"
#include "qxErrorEnum.h"
#include "qxFunctionEnum.h"
#include "qxValueWrapper.h"

class QX_CLIENT_API qxAPIShutdownCallback {
 public:
  qxAPIShutdownCallback() = default;
  virtual ~qxAPIShutdownCallback();
  virtual void OnAPIShutdown() = 0;
};

class QX_CLIENT_API qxAPIHeartbeatCallback {
 public:
  qxAPIHeartbeatCallback() = default;
  virtual ~qxAPIHeartbeatCallback();
  virtual void OnAPIHeartbeat() = 0;
};

class QX_CLIENT_API qxAPIMessagingLayerDisconnectedCallback {
 public:
  qxAPIMessagingLayerDisconnectedCallback() = default;
  virtual ~qxAPIMessagingLayerDisconnectedCallback();
  virtual void OnMessagingLayerDisconnected() = 0;
};

class QX_CLIENT_API qxAPIChangeOfDateCallback {
 public:
  qxAPIChangeOfDateCallback() = default;
  virtual ~qxAPIChangeOfDateCallback();
  virtual void OnChangeOfDate() = 0;
};

// Settings that a program gives the API before creating it.
class QX_CLIENT_API qxInternalAPISettings {
 public:
  static qxInternalAPISettings& GetInstance();

  uint32_t GetAPIApplicationType() const { return _apiApplicationType; }
  void SetAPIApplicationType(uint32_t type) { _apiApplicationType = type; }
  qxValueWrapper<unsigned int, -1, -2> GetClientOrderTransactionThrottleLimit() const {
    return _clientOrderTransactionThrottleLimit;
  }
  bool GetClientOrderThrottlingDisabled() const { return _clientOrderThrottlingDisabled; }
  void SetClientOrderThrottlingDisabled(bool flag) { _clientOrderThrottlingDisabled = flag; }
  bool GetClientOrderThrottlingAllowPullsToUseBatchSizeOverride() const { return _allowPullsToUseBatchSizeOverride; }
  void SetClientOrderThrottlingAllowPullsToUseBatchSizeOverride(bool flag) { _allowPullsToUseBatchSizeOverride = flag; }
  bool GetClientOrderAccountFilteringDisabled() const { return _clientOrderAccountFilteringDisabled; }
  void SetClientOrderAccountFilteringDisabled(bool flag) { _clientOrderAccountFilteringDisabled = flag; }
  bool GetShouldSetOriginatingUserIDOnOrderTransactions() const { return _setOriginatingUserID; }
  void SetShouldSetOriginatingUserIDOnOrderTransactions(bool flag) { _setOriginatingUserID = flag; }
  qxValueWrapper<unsigned int, -1, -2> GetMaxBackTestingPricePlaybackSpeed() const { return _maxPlaybackSpeed; }
  bool GetCanSetAlgoPath() const { return _canSetAlgoPath; }
  void SetCanSetAlgoPath(bool flag) { _canSetAlgoPath = flag; }
  void SetPreMessageManagerCreationCallback(std::function<void()> callback) {
    _preMessageManagerCreationCallback = std::move(callback);
  }
  const std::function<void()>& GetPreMessageManagerCreationCallback() const {
    return _preMessageManagerCreationCallback;
  }

 protected:
  qxInternalAPISettings() = default;
  void SetClientOrderHistoriesThrottleLimit(const qxValueWrapper<unsigned int, -1, -2>& limit) {
    _clientOrderHistoriesThrottleLimit = limit;
  }
  void SetClientOrderTransactionThrottleLimit(const qxValueWrapper<unsigned int, -1, -2>& limit) {
    _clientOrderTransactionThrottleLimit = limit;
  }
  void SetMaxBackTestingPricePlaybackSpeed(const qxValueWrapper<unsigned int, -1, -2>& speed) {
    _maxPlaybackSpeed = speed;
  }

 private:
  uint32_t _apiApplicationType = 0;
  qxValueWrapper<unsigned int, -1, -2> _clientOrderHistoriesThrottleLimit;
  qxValueWrapper<unsigned int, -1, -2> _clientOrderTransactionThrottleLimit;
  bool _clientOrderThrottlingDisabled = false;
  bool _allowPullsToUseBatchSizeOverride = false;
  bool _clientOrderAccountFilteringDisabled = false;
  bool _setOriginatingUserID = false;
  qxValueWrapper<unsigned int, -1, -2> _maxPlaybackSpeed;
  bool _canSetAlgoPath = false;
  std::function<void()> _preMessageManagerCreationCallback;
};

// The API object: Create connects to the local trading system (the SQLite
// database named by the configuration key KVX_DB_CONNECTION), Login starts a
// user's session, Logout ends it, Destroy disconnects.
class QX_CLIENT_API qxAPI {
 public:
  static qxAPI& GetInstance();

  // Opens the database read-write without creating it. Fails with
  // QX_ERR_INVALID_PARAMETER for an unset key, a "file:" name or ":memory:",
  // QX_ERR_FAILED_TO_OPEN_FILE for a missing or unreadable file,
  // QX_ERR_DB_GENERAL_ERROR for a file that is no database,
  // QX_ERR_VER_NUM_CHECK_INVALID_VER_NUM for a schema of another version, and
  // QX_ERR_ALREADY_INITIALISED when already created.
  [[nodiscard]] qxErrorEnum Create(const std::string& applicationName, const qxApplicationTypeEnum& applicationType,
                                   qxAPIShutdownCallback* shutdownCallback, bool flag1,
                                   qxAPIHeartbeatCallback* heartbeatCallback, bool flag2,
                                   qxAPIMessagingLayerDisconnectedCallback* disconnectedCallback);
  // Success only for an active user with the log-in right whose non-empty
  // password matches. An unknown user, a wrong or empty password give the
  // same QX_ERR_SECURITY_AUTHENTICATION_ERROR.
  [[nodiscard]] qxErrorEnum Login(const std::string& userName, const std::string& password);
  qxErrorEnum Logout();
  qxErrorEnum Destroy();

  bool IsCreated() const;
  bool IsLoggedIn() const;

 private:
  qxAPI() = default;
};

// Base of the API's interfaces.
class QX_CLIENT_API qxInterface {
 public:
  virtual ~qxInterface();

  // The subject of a light subscription: the function's prefix ("KVX.P."
  // for price updates ...) followed by suffix. QX_ERR_INVALID_PARAMETER, with
  // subject unchanged, for an empty suffix or a function without a prefix.
  static qxErrorEnum GetLightSubscriptionSubject(std::string& subject, const qxFunctionEnum& function,
                                                 const std::string& suffix);
};
