// The security interface: the active account and user node trees that the
// logged-in user may see, and flattening of those trees.
#pragma once

#include <vector>

#include "qxAPI.h"
#include "qxAPIExport.h"
#include "qxErrorEnum.h"
#include "qxTreeNodeDefinition.h"

class QX_CLIENT_API qxSecurityInterface : public qxInterface {
 public:
  static qxSecurityInterface& GetInstance();

  // Appends the roots of the active account trees in the user's scope (every
  // tree for a super user); the caller owns the nodes. Needs the function
  // QX_FUNCTION_GET_ACTIVE_ACCOUNT_NODES; on failure nothing is appended
  // (QX_ERR_DB_GENERAL_ERROR when the nodes or the user's scope cannot be read).
  qxErrorEnum GetActiveAccountNodes(std::vector<qxAccountNodeDefinition*>& roots);
  // The same for user nodes (QX_FUNCTION_GET_ACTIVE_USER_NODES); with
  // includeDisabled, disabled users count as active.
  qxErrorEnum GetActiveUserNodes(std::vector<qxUserNodeDefinition*>& roots, bool includeDisabled);

  // Appends every node of the trees once, roots included, parents before
  // their children. The nodes stay owned as before.
  static qxErrorEnum FlattenAccountNodeTree(const std::vector<qxAccountNodeDefinition*>& roots,
                                            std::vector<qxAccountNodeDefinition*>& flat);
  static qxErrorEnum FlattenUserNodeTree(const std::vector<qxUserNodeDefinition*>& roots,
                                         std::vector<qxUserNodeDefinition*>& flat);

 private:
  qxSecurityInterface() = default;
};
