/*
 * Copying a node clones each child through its virtual CopyInstance, so every child keeps its own
 * node type; the destructor deletes the children the node still holds.
 */
#include "qxTreeNodeDefinition.h"

qxTreeNodeDefinition::qxTreeNodeDefinition(const qxTreeNodeDefinition& other)
    : qxDataObject(other), _id(other._id), _parentID(other._parentID), _name(other._name) {
  for (const qxTreeNodeDefinition* child : other._children)
    _children.push_back(static_cast<qxTreeNodeDefinition*>(child->CopyInstance()));
}

qxTreeNodeDefinition::~qxTreeNodeDefinition() {
  for (qxTreeNodeDefinition* child : _children) delete child;
}

void qxTreeNodeDefinition::AddChildNode(qxTreeNodeDefinition* child) {
  // Refusing the node itself keeps the destructor from deleting the very node it is running in.
  if (child != nullptr && child != this) _children.push_back(child);
}

qxAccountNodeDefinition::~qxAccountNodeDefinition() = default;
qxUserNodeDefinition::~qxUserNodeDefinition() = default;
