/*
 * Implements a package that owns data objects by name, the base object's sticky error and package
 * link, and the copy operators of the two bases. A package stores its own CopyInstance copy of
 * each object it is given or copied from, and hands out a further copy on each extraction, so
 * nothing it holds is shared with callers. An object only reads through a package it does not own,
 * and the first failure it records stops all later extractions.
 */
#include "qxObject.h"

#include "qxCompressedStream.h"

// ---- qxPackage ----

qxPackage::qxPackage(const qxPackage& other) { *this = other; }

qxPackage& qxPackage::operator=(const qxPackage& other) {
  // Without this guard, _Clear would delete the very objects that are about to be copied.
  if (this != &other) {
    _Clear();
    // Each object is deep-copied through its own CopyInstance, so the copy keeps each object's
    // derived type.
    for (const auto& [name, dataObject] : other._dataObjects) _dataObjects[name] = dataObject->CopyInstance();
  }
  return *this;
}

qxPackage::~qxPackage() { _Clear(); }

void qxPackage::_Clear() {
  // The package owns every stored pointer, so clearing deletes them before the map forgets them.
  for (auto& entry : _dataObjects) delete entry.second;
  _dataObjects.clear();
}

void qxPackage::AddDataObject(const std::string& name, const qxDataObject& dataObject) {
  // The copy is made before the old entry is deleted, so re-adding the object already stored under
  // the same name still works.
  qxDataObject* copy = dataObject.CopyInstance();
  auto found = _dataObjects.find(name);
  if (found != _dataObjects.end()) {
    delete found->second;
    found->second = copy;
  } else {
    _dataObjects.emplace(name, copy);
  }
}

qxErrorEnum qxPackage::ExtractDataObject(qxDataObject*& dataObject, const std::string& name) const {
  dataObject = nullptr;
  auto found = _dataObjects.find(name);
  if (found == _dataObjects.end()) return qxErrorEnum(QX_ERR_NOT_FOUND);
  // The caller gets a fresh copy to delete, and the stored object stays with the package.
  dataObject = found->second->CopyInstance();
  return qxErrorEnum();
}

// ---- qxObject ----

qxObject& qxObject::operator=(const qxObject& other) {
  // The package pointer is copied as is, so both objects read from the same package afterwards.
  _error = other._error;
  _package = other._package;
  return *this;
}

qxObject::~qxObject() = default;

qxErrorEnum qxObject::Read(qxCompressedInStream& /*stream*/) {
  return qxErrorEnum(QX_ERR_MSG_READ_FROM_STREAM_NOT_SUPPORTED);
}

qxErrorEnum qxObject::_ExtractDataObject(qxDataObject*& dataObject, const std::string& text) {
  dataObject = nullptr;
  // The error is sticky: once a failure is recorded, later calls return it without asking the
  // package.
  if (!_error.IsOK()) return _error;
  _error = _package != nullptr ? _package->ExtractDataObject(dataObject, text) : qxErrorEnum(QX_ERR_OBJECT_IS_NULL);
  return _error;
}

// ---- qxDataObject, qxMessage ----

qxDataObject& qxDataObject::operator=(const qxDataObject& other) {
  qxObject::operator=(other);
  return *this;
}

qxDataObject::~qxDataObject() = default;

qxMessage& qxMessage::operator=(const qxMessage& other) {
  qxObject::operator=(other);
  return *this;
}

qxMessage::~qxMessage() = default;
