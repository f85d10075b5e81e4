// Base classes of the messaging library: qxObject (an object that can be read
// from a stream and extracted from a package), qxDataObject (a copyable data
// object), qxPackage (the carrier data objects are extracted from), qxMessage.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "qxErrorEnum.h"
#include "qxMessagingExport.h"

class qxCompressedInStream;
class qxDataObject;

// Holds data objects by name until a message extracts them.
class QX_MESSAGING_API qxPackage {
 public:
  qxPackage() = default;
  qxPackage(const qxPackage& other);
  qxPackage& operator=(const qxPackage& other);
  virtual ~qxPackage();

  // Keeps a copy of the data object under name, replacing an earlier one.
  void AddDataObject(const std::string& name, const qxDataObject& dataObject);
  // A new copy of the object held under name (the caller deletes it), or
  // QX_ERR_NOT_FOUND with dataObject null.
  virtual qxErrorEnum ExtractDataObject(qxDataObject*& dataObject, const std::string& name) const;

 private:
  void _Clear();
  std::map<std::string, qxDataObject*> _dataObjects;  // owned
};

class QX_MESSAGING_API qxObject {
 public:
  qxObject() = default;
  qxObject(const qxObject& other) = default;
  qxObject& operator=(const qxObject& other);
  virtual ~qxObject();

  // Reading from a stream is not supported by the base.
  virtual qxErrorEnum Read(qxCompressedInStream& stream);

  qxErrorEnum GetError() const { return _error; }
  void SetPackage(const qxPackage* package) { _package = package; }

 protected:
  void _SetError(const qxErrorEnum& error) { _error = error; }
  // Asks the package for the data object named text, only while no error is
  // recorded, and records the result. Without a package: QX_ERR_OBJECT_IS_NULL.
  qxErrorEnum _ExtractDataObject(qxDataObject*& dataObject, const std::string& text);

 private:
  qxErrorEnum _error;
  const qxPackage* _package = nullptr;  // not owned
};

class QX_MESSAGING_API qxDataObject : public qxObject {
 public:
  qxDataObject() = default;
  qxDataObject(const qxDataObject& other) = default;
  qxDataObject& operator=(const qxDataObject& other);
  ~qxDataObject() override;

  // A new copy of the object; the caller deletes it.
  virtual qxDataObject* CopyInstance() const = 0;
};

class QX_MESSAGING_API qxMessage : public qxObject {
 public:
  qxMessage() = default;
  qxMessage(const qxMessage& other) = default;
  qxMessage& operator=(const qxMessage& other);
  ~qxMessage() override;

  virtual size_t GetByteSize() const { return 0; }
};
