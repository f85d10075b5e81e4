/*
 * Defines the trader message entry's constructor and the out-of-line destructors. The constructor
 * is the only place where the three sender fields receive values, because their setters ignore
 * their arguments; copies and assignment then carry those values along.
 */
#include "qxTraderMessageEntry.h"

// Each argument is copied into its own member in declaration order; nothing is checked or changed.
qxTraderMessageEntry::qxTraderMessageEntry(const qxDateTime& messageTime, const std::string& application,
                                           const qxLogLevelEnum& messageLevel, const std::string& traderMessage,
                                           const qxValueWrapper<unsigned int, -1, -2>& senderNodeID,
                                           const qxValueWrapper<unsigned int, -1, -2>& nodeID,
                                           const std::string& userName, const std::string& senderUserName,
                                           const std::string& senderHostName, const std::string& senderIPAddress)
    : _messageTime(messageTime),
      _application(application),
      _messageLevel(messageLevel),
      _traderMessage(traderMessage),
      _senderNodeID(senderNodeID),
      _nodeID(nodeID),
      _userName(userName),
      _senderUserName(senderUserName),
      _senderHostName(senderHostName),
      _senderIPAddress(senderIPAddress) {}

qxTraderMessageEntry::~qxTraderMessageEntry() = default;
qxTraderMessagesHistory::~qxTraderMessagesHistory() = default;
