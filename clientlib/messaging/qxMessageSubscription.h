// A subscription of the messaging layer: subject, channel and an untyped
// user-data pointer that the subscriber gets back with each message.
#pragma once

#include <cstdint>
#include <string>

#include "qxMessagingExport.h"

class QX_MESSAGING_API qxMessageSubscription {
 public:
  qxMessageSubscription() = default;
  qxMessageSubscription(const std::string& subject, const std::string& channel, void* userData = nullptr)
      : _subject(subject), _channel(channel), _userData(userData) {}
  qxMessageSubscription(const qxMessageSubscription& other) = default;
  qxMessageSubscription& operator=(const qxMessageSubscription& other) = default;
  virtual ~qxMessageSubscription();

  const std::string& GetSubject() const { return _subject; }
  void SetSubject(const std::string& subject) { _subject = subject; }
  const std::string& GetChannel() const { return _channel; }
  void SetChannel(const std::string& channel) { _channel = channel; }
  // The pointer is not owned.
  void* UserData() const { return _userData; }
  void UserData(void* userData) { _userData = userData; }

 private:
  std::string _subject;
  std::string _channel;
  void* _userData = nullptr;
};

// How a broadcast is sent.
struct QX_MESSAGING_API qxBroadcastSendContext {
  qxBroadcastSendContext() = default;
  bool flag = false;
};

// How a broadcast in several parts is sent: parts of at most maxItemsPerPart
// items, numbered from partNumber.
struct QX_MESSAGING_API qxMultiPartBroadcastSendContext {
  qxMultiPartBroadcastSendContext() = default;
  uint32_t maxItemsPerPart = 100;
  uint32_t partNumber = 0;
  bool lastPart = false;
};

// Told when the message manager loses its connection.
class QX_MESSAGING_API qxMessageManagerDisconnectedCallback {
 public:
  qxMessageManagerDisconnectedCallback() = default;
  virtual ~qxMessageManagerDisconnectedCallback();
  virtual void OnMessageManagerDisconnected() = 0;
};

// Runs work that the messaging layer hands over on the caller's own queue.
class QX_MESSAGING_API qxEnqueueFunctorCallback {
 public:
  qxEnqueueFunctorCallback() = default;
  virtual ~qxEnqueueFunctorCallback();
  virtual void Enqueue() = 0;
};
