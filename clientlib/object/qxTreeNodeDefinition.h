// Node definitions of the account and user trees. A node owns its children
// until ClearChildNodes, after which each node of a flattened tree can be
// deleted once on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qxLimitEnums.h"
#include "qxObject.h"
#include "qxObjectExport.h"

class QX_OBJECT_API qxTreeNodeDefinition : public qxDataObject {
 public:
  qxTreeNodeDefinition() = default;
  // Copies the node and, deeply, its children.
  qxTreeNodeDefinition(const qxTreeNodeDefinition& other);
  qxTreeNodeDefinition& operator=(const qxTreeNodeDefinition& other) = delete;
  // Deletes the children still held.
  ~qxTreeNodeDefinition() override;

  // The account or user ID.
  uint32_t GetID() const { return _id; }
  void SetID(uint32_t id) { _id = id; }
  // 0 for a root.
  uint32_t GetParentID() const { return _parentID; }
  void SetParentID(uint32_t id) { _parentID = id; }
  const std::string& GetName() const { return _name; }
  void SetName(const std::string& name) { _name = name; }

  const std::vector<qxTreeNodeDefinition*>& GetChildNodes() const { return _children; }
  // Takes ownership of child.
  void AddChildNode(qxTreeNodeDefinition* child);
  // Forgets the children without deleting them.
  void ClearChildNodes() { _children.clear(); }

 private:
  uint32_t _id = 0;
  uint32_t _parentID = 0;
  std::string _name;
  std::vector<qxTreeNodeDefinition*> _children;  // owned until ClearChildNodes
};

class QX_OBJECT_API qxAccountNodeDefinition : public qxTreeNodeDefinition {
 public:
  qxAccountNodeDefinition() = default;
  qxAccountNodeDefinition(const qxAccountNodeDefinition& other) = default;
  ~qxAccountNodeDefinition() override;
  qxDataObject* CopyInstance() const override { return new qxAccountNodeDefinition(*this); }

  const qxAccountNodeTypeEnum& GetNodeType() const { return _type; }
  void SetNodeType(const qxAccountNodeTypeEnum& type) { _type = type; }
  const qxAccountNodeStateEnum& GetNodeState() const { return _state; }
  void SetNodeState(const qxAccountNodeStateEnum& state) { _state = state; }

 private:
  qxAccountNodeTypeEnum _type;
  qxAccountNodeStateEnum _state;
};

class QX_OBJECT_API qxUserNodeDefinition : public qxTreeNodeDefinition {
 public:
  qxUserNodeDefinition() = default;
  qxUserNodeDefinition(const qxUserNodeDefinition& other) = default;
  ~qxUserNodeDefinition() override;
  qxDataObject* CopyInstance() const override { return new qxUserNodeDefinition(*this); }

  const qxUserNodeTypeEnum& GetNodeType() const { return _type; }
  void SetNodeType(const qxUserNodeTypeEnum& type) { _type = type; }
  const qxUserNodeStateEnum& GetNodeState() const { return _state; }
  void SetNodeState(const qxUserNodeStateEnum& state) { _state = state; }

 private:
  qxUserNodeTypeEnum _type;
  qxUserNodeStateEnum _state;
};
