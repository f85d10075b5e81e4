// Account and user IDs: the node's number as a value wrapper (NULL when not
// known) and the node's name, which the library fills in for the IDs of the
// limits it hands back.
#pragma once

#include <string>

#include "qxObjectExport.h"
#include "qxValueWrapper.h"

class QX_OBJECT_API qxAccountID {
 public:
  qxAccountID() = default;
  explicit qxAccountID(const qxValueWrapper<unsigned int, -1, -2>& id) : _id(id) {}
  qxAccountID(const qxAccountID& other) = default;
  qxAccountID& operator=(const qxAccountID& other) = default;
  virtual ~qxAccountID();

  const qxValueWrapper<unsigned int, -1, -2>& GetID() const { return _id; }
  void SetID(const qxValueWrapper<unsigned int, -1, -2>& id) { _id = id; }
  const std::string& GetAccountNodeName() const { return _name; }
  void SetAccountNodeName(const std::string& name) { _name = name; }

 private:
  qxValueWrapper<unsigned int, -1, -2> _id;
  std::string _name;
};

class QX_OBJECT_API qxUserID {
 public:
  qxUserID() = default;
  explicit qxUserID(const qxValueWrapper<unsigned int, -1, -2>& id) : _id(id) {}
  qxUserID(const qxUserID& other) = default;
  qxUserID& operator=(const qxUserID& other) = default;
  virtual ~qxUserID();

  const qxValueWrapper<unsigned int, -1, -2>& GetID() const { return _id; }
  void SetID(const qxValueWrapper<unsigned int, -1, -2>& id) { _id = id; }
  const std::string& GetUserNodeName() const { return _name; }
  void SetUserNodeName(const std::string& name) { _name = name; }

 private:
  qxValueWrapper<unsigned int, -1, -2> _id;
  std::string _name;
};
