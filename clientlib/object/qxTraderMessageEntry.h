// Trader messages: one entry of a trader message history, and the history.
#pragma once

#include <string>
#include <vector>

#include "qxBaseEnums.h"
#include "qxDateTime.h"
#include "qxObject.h"
#include "qxObjectExport.h"
#include "qxValueWrapper.h"

// One trader message: its time, application, level and text, the sender's and the receiver's node
// IDs, the user name and the sender's identity.
class QX_OBJECT_API qxTraderMessageEntry : public qxDataObject {
 public:
  // By default an empty time, empty texts, the default level and NULL node IDs.
  qxTraderMessageEntry(const qxDateTime& messageTime = qxDateTime(), const std::string& application = std::string(),
                       const qxLogLevelEnum& messageLevel = qxLogLevelEnum(),
                       const std::string& traderMessage = std::string(),
                       const qxValueWrapper<unsigned int, -1, -2>& senderNodeID = qxValueWrapper<unsigned int, -1, -2>(),
                       const qxValueWrapper<unsigned int, -1, -2>& nodeID = qxValueWrapper<unsigned int, -1, -2>(),
                       const std::string& userName = std::string(), const std::string& senderUserName = std::string(),
                       const std::string& senderHostName = std::string(),
                       const std::string& senderIPAddress = std::string());
  // The defaulted copy carries the sender fields along, which is the only way besides the
  // constructor to give them values.
  qxTraderMessageEntry(const qxTraderMessageEntry& other) = default;
  qxTraderMessageEntry& operator=(const qxTraderMessageEntry& other) = default;
  ~qxTraderMessageEntry() override;
  // Each copy taken through a package duplicates all ten fields.
  qxDataObject* CopyInstance() const override { return new qxTraderMessageEntry(*this); }

  const qxDateTime& GetMessageTime() const { return _messageTime; }
  const std::string& GetApplication() const { return _application; }
  const qxLogLevelEnum& GetMessageLevel() const { return _messageLevel; }
  const std::string& GetTraderMessage() const { return _traderMessage; }
  // Both node IDs default to a default-constructed wrapper when the constructor gets no value.
  const qxValueWrapper<unsigned int, -1, -2>& GetSenderNodeID() const { return _senderNodeID; }
  const qxValueWrapper<unsigned int, -1, -2>& GetNodeID() const { return _nodeID; }
  const std::string& GetUserName() const { return _userName; }
  const std::string& GetSenderUserName() const { return _senderUserName; }
  const std::string& GetSenderHostName() const { return _senderHostName; }
  const std::string& GetSenderIPAddress() const { return _senderIPAddress; }

  void SetApplication(const std::string& application) { _application = application; }
  void SetMessageLevel(const qxLogLevelEnum& level) { _messageLevel = level; }
  void SetMessageTime(const qxDateTime& time) { _messageTime = time; }
  // Unlike the three sender setters, the node ID setters do store their values.
  void SetNodeID(const qxValueWrapper<unsigned int, -1, -2>& id) { _nodeID = id; }
  void SetSenderNodeID(const qxValueWrapper<unsigned int, -1, -2>& id) { _senderNodeID = id; }
  void SetTraderMessage(const std::string& message) { _traderMessage = message; }
  void SetUserName(const std::string& userName) { _userName = userName; }
  // The sender's identity is the trading system's to fill: these do nothing.
  void SetSenderUserName(const std::string&) {}
  // Like SetSenderUserName, this ignores its argument.
  void SetSenderHostName(const std::string&) {}
  // Like SetSenderUserName, this ignores its argument.
  void SetSenderIPAddress(const std::string&) {}

 private:
  qxDateTime _messageTime;
  std::string _application;
  qxLogLevelEnum _messageLevel;
  std::string _traderMessage;
  qxValueWrapper<unsigned int, -1, -2> _senderNodeID;
  qxValueWrapper<unsigned int, -1, -2> _nodeID;
  std::string _userName;
  // These three fields change only through the constructor, copy construction or assignment.
  std::string _senderUserName;
  std::string _senderHostName;
  std::string _senderIPAddress;
};

// A data object that holds a list of trader message entries by value, in the order the caller adds
// them.
class QX_OBJECT_API qxTraderMessagesHistory : public qxDataObject {
 public:
  qxTraderMessagesHistory() = default;
  qxTraderMessagesHistory(const qxTraderMessagesHistory& other) = default;
  qxTraderMessagesHistory& operator=(const qxTraderMessagesHistory& other) = default;
  ~qxTraderMessagesHistory() override;
  // Copies every entry, so a history extracted from a package can be changed without affecting the
  // package's copy.
  qxDataObject* CopyInstance() const override { return new qxTraderMessagesHistory(*this); }

  // The non-const overload lets callers add, remove or edit entries in place; nothing sorts or
  // checks them.
  std::vector<qxTraderMessageEntry>& GetEntries() { return _entries; }
  const std::vector<qxTraderMessageEntry>& GetEntries() const { return _entries; }

 private:
  // Entries are stored by value, so a reference to an entry is invalidated when the vector
  // reallocates.
  std::vector<qxTraderMessageEntry> _entries;
};
