/*
 * Reads the account and user node records under the session lock and keeps those that LiveNodes
 * passes for the wanted states and that lie in the logged-in user's scope. It rebuilds them into
 * parent-child trees and appends the roots for the caller. Both getters check the caller's
 * function right first. They touch roots only after every read has succeeded. _BuildTrees does the
 * linking, and _Flatten turns a forest back into a list, parents first, without using the session.
 */
#include "qxSecurityInterface.h"

#include <map>
#include <memory>
#include <set>

#include "qxKvxSession.h"

namespace {

// Builds the trees of the given nodes; a node whose parent is not among them
// is a root.
template <typename Node, typename TypeEnum, typename StateEnum>
void _BuildTrees(const std::vector<qxKvxNodeRecord>& records, const std::set<uint32_t>& wanted,
                 std::vector<Node*>& roots) {
  // Keyed by ID, so parents are found directly and the loop below visits nodes in ascending ID
  // order; a repeated ID keeps its first record.
  std::map<uint32_t, std::unique_ptr<Node>> nodes;
  for (const qxKvxNodeRecord& record : records) {
    if (wanted.count(record.id) == 0) continue;
    auto node = std::make_unique<Node>();
    node->SetID(record.id);
    node->SetParentID(record.parentID);
    node->SetName(record.name);
    node->SetNodeType(TypeEnum(static_cast<qxEnumValue>(record.nodeType)));
    node->SetNodeState(StateEnum(static_cast<qxEnumValue>(record.state)));
    nodes.emplace(record.id, std::move(node));
  }
  // Links are collected before any node is attached, so a parent that comes later in the records
  // than its child is still found. Example: wanted {2,3}, node 3 with parent 2 and node 2 with
  // parent 1 gives 2 as a root, since 1 is not among the nodes, and 3 under it.
  std::vector<Node*> newRoots;
  std::vector<std::pair<Node*, Node*>> links;  // parent, child
  for (auto& [id, node] : nodes) {
    auto parent = nodes.find(node->GetParentID());
    // Parent ID 0 means no parent; a parent outside wanted, such as one not live or out of scope,
    // also makes the node a root.
    if (node->GetParentID() != 0 && parent != nodes.end()) links.emplace_back(parent->second.get(), node.get());
    else newRoots.push_back(node.get());
  }
  // Ownership moves to the parents and the caller's roots.
  for (auto& entry : nodes) (void)entry.second.release();
  // Children are attached in ascending child ID order, the order in which links was filled from
  // the map.
  for (auto& [parent, child] : links) parent->AddChildNode(child);
  // Appended, not assigned: roots already in the vector stay.
  roots.insert(roots.end(), newRoots.begin(), newRoots.end());
}

template <typename Node>
void _Flatten(const std::vector<Node*>& roots, std::vector<Node*>& flat) {
  // Each node appears once in flat even when it is reached twice, from two trees or listed twice
  // as a root; null entries are skipped.
  std::set<const qxTreeNodeDefinition*> seen;
  // An explicit stack loaded in reverse, so the first root is popped first; children are pushed
  // reversed too, which gives preorder. Example: roots [A, B], A with children [C, D] gives A, C,
  // D, B.
  std::vector<Node*> pending(roots.rbegin(), roots.rend());
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    if (node == nullptr || !seen.insert(node).second) continue;
    flat.push_back(node);
    const std::vector<qxTreeNodeDefinition*>& children = node->GetChildNodes();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(static_cast<Node*>(*it));
  }
}

}  // namespace

qxSecurityInterface& qxSecurityInterface::GetInstance() {
  // Created on the first call and never destroyed, so the reference stays valid until the process
  // ends.
  static qxSecurityInterface* instance = new qxSecurityInterface();
  return *instance;
}

qxErrorEnum qxSecurityInterface::GetActiveAccountNodes(std::vector<qxAccountNodeDefinition*>& roots) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  // The recursive lock is held across the right check and every read, so no other holder of the
  // session mutex runs between them.
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  const qxErrorEnum error = session.CheckRight(QX_FUNCTION_GET_ACTIVE_ACCOUNT_NODES);
  if (!error.IsOK()) return error;
  std::vector<qxKvxNodeRecord> records;
  // Every failure returns before roots is touched, so nothing is appended on any error.
  if (!session.store.GetAccountNodes(records)) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
  const std::set<uint32_t> live = qxKvxSession::LiveNodes(records, {QX_ACCOUNT_NODE_STATE_ACTIVE});
  std::set<uint32_t> scope;
  if (!session.AccountIDsInScope(records, scope)) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
  std::set<uint32_t> wanted;
  // Only IDs both live and in scope are kept. Example: live {1,2,3} and scope {2,3,4} give {2,3}.
  for (uint32_t id : live)
    if (scope.count(id) != 0) wanted.insert(id);
  _BuildTrees<qxAccountNodeDefinition, qxAccountNodeTypeEnum, qxAccountNodeStateEnum>(records, wanted, roots);
  return qxErrorEnum();
}

qxErrorEnum qxSecurityInterface::GetActiveUserNodes(std::vector<qxUserNodeDefinition*>& roots, bool includeDisabled) {
  qxKvxSession& session = qxKvxSession::GetInstance();
  std::lock_guard<std::recursive_mutex> guard(session.mutex);
  const qxErrorEnum error = session.CheckRight(QX_FUNCTION_GET_ACTIVE_USER_NODES);
  if (!error.IsOK()) return error;
  std::vector<qxKvxNodeRecord> records;
  if (!session.store.GetUserNodes(records)) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
  std::set<uint32_t> states = {QX_USER_NODE_STATE_ACTIVE};
  // States LiveNodes lets through: active always, disabled only with includeDisabled.
  if (includeDisabled) states.insert(QX_USER_NODE_STATE_DISABLED);
  const std::set<uint32_t> live = qxKvxSession::LiveNodes(records, states);
  std::set<uint32_t> scope;
  if (!session.UserIDsInScope(records, scope)) return qxErrorEnum(QX_ERR_DB_GENERAL_ERROR);
  std::set<uint32_t> wanted;
  for (uint32_t id : live)
    if (scope.count(id) != 0) wanted.insert(id);
  _BuildTrees<qxUserNodeDefinition, qxUserNodeTypeEnum, qxUserNodeStateEnum>(records, wanted, roots);
  return qxErrorEnum();
}

qxErrorEnum qxSecurityInterface::FlattenAccountNodeTree(const std::vector<qxAccountNodeDefinition*>& roots,
                                                        std::vector<qxAccountNodeDefinition*>& flat) {
  // Always returns success; flat is appended to, not cleared.
  _Flatten(roots, flat);
  return qxErrorEnum();
}

qxErrorEnum qxSecurityInterface::FlattenUserNodeTree(const std::vector<qxUserNodeDefinition*>& roots,
                                                     std::vector<qxUserNodeDefinition*>& flat) {
  _Flatten(roots, flat);
  return qxErrorEnum();
}
