// The API's state inside the library: the store, whether the API is created,
// the logged-in user. Every interface takes the lock before it reads it.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "qxErrorEnum.h"
#include "qxKvxStore.h"

class qxKvxSession {
 public:
  static qxKvxSession& GetInstance();

  std::recursive_mutex mutex;
  qxKvxStore store;
  bool created = false;
  bool loggedIn = false;
  uint32_t userID = 0;
  bool superUser = false;

  // With the lock held: success when a user is logged in who holds the
  // function (super users hold every function the API checks).
  qxErrorEnum CheckRight(uint32_t functionCode);
  // With the lock held: the IDs of the nodes in the user's scope (the scope
  // roots and everything below them); every node for a super user. False,
  // with ids empty, when the user's scope cannot be read.
  bool AccountIDsInScope(const std::vector<qxKvxNodeRecord>& nodes, std::set<uint32_t>& ids);
  bool UserIDsInScope(const std::vector<qxKvxNodeRecord>& nodes, std::set<uint32_t>& ids);

  // IDs of the nodes whose state and every ancestor's state is one of states.
  static std::set<uint32_t> LiveNodes(const std::vector<qxKvxNodeRecord>& nodes, const std::set<uint32_t>& states);

 private:
  static std::set<uint32_t> _Below(const std::vector<qxKvxNodeRecord>& nodes, const std::set<uint32_t>& roots);
};
