// Compressed message streams: variable-length unsigned integers (7 bits a
// byte, least significant group first) and prefix-compressed strings (drop
// count, suffix length, suffix) for the product-ID and exchange fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "qxMessagingExport.h"

// The state of one prefix-compressed text field of a stream.
struct QX_MESSAGING_API qxCompressedString {
  std::string previousValue;
  uint32_t dropCount = 0;  // characters removed from the end of the previous value
  std::string suffix;      // characters appended after dropping

  // Works out drop count and suffix that turn the previous value into text,
  // then makes text the previous value.
  void Update(const std::string& text);
  void Clear();
};

class QX_MESSAGING_API qxCompressedOutStream {
 public:
  using Reallocator = void* (*)(void*, size_t);

  qxCompressedOutStream();
  qxCompressedOutStream(const qxCompressedOutStream& other);
  qxCompressedOutStream(qxCompressedOutStream&& other);
  qxCompressedOutStream& operator=(const qxCompressedOutStream& other);
  ~qxCompressedOutStream();

  // Each writer answers false, and writes nothing, when the buffer cannot
  // grow; ErrorFlag then stays set until Reset.
  bool Write(const void* bytes, size_t length);
  bool WriteVariableLength(uint32_t value);
  bool WriteVariableLength(uint64_t value);
  bool WriteProductIDString(const std::string& text);
  bool WriteExchange(const std::string& text);
  void SetInitialProductIDString(const std::string& text) { _productID.Update(text); }

  size_t Size() const { return static_cast<size_t>(_position - _start); }
  size_t GetPos() const { return Size(); }
  // The write position becomes start + n; n beyond the capacity is refused.
  bool SetPos(size_t n);
  const uint8_t* Buffer() const { return _start; }
  // Position back to the start, both string states cleared, error cleared.
  void Reset();
  bool ErrorFlag() const { return _error; }

  bool GetUsingBinaryXMLMessaging() const { return _usingBinaryXMLMessaging; }
  void SetUsingBinaryXMLMessaging(bool flag) { _usingBinaryXMLMessaging = flag; }

  // The allocator the buffer grows with (tests make growth fail through it);
  // null restores the plain one.
  static void SetReallocator(Reallocator reallocator);

 private:
  bool _Reserve(size_t additional);
  bool _WriteCompressed(qxCompressedString& state, const std::string& text);
  void _CopyFrom(const qxCompressedOutStream& other, bool exactSize);

  uint8_t* _start = nullptr;
  uint8_t* _position = nullptr;
  uint8_t* _end = nullptr;
  qxCompressedString _productID;
  qxCompressedString _exchange;
  bool _usingBinaryXMLMessaging = false;
  bool _error = false;
};

class QX_MESSAGING_API qxCompressedInStream {
 public:
  // Reads length bytes at data; with copy the stream reads its own copy.
  qxCompressedInStream(const void* data, size_t length, bool copy = false);
  qxCompressedInStream(const qxCompressedInStream& other);
  qxCompressedInStream(qxCompressedInStream&& other);
  qxCompressedInStream& operator=(const qxCompressedInStream& other);
  ~qxCompressedInStream();

  // Copies length bytes and advances; fewer bytes left sets the error flag
  // and copies nothing. Nothing is read once the flag is set.
  bool Read(void* destination, size_t length);
  // The current position, advanced by length; null when fewer bytes are
  // left (error flag set) or the flag was already set.
  const uint8_t* Consume(size_t length);
  // Running out of data, or a number longer than its width, sets the error
  // flag and leaves value unchanged.
  bool ReadVariableLength(uint32_t& value);
  bool ReadVariableLength(uint64_t& value);

  // Reads one compressed string into that field's state; returns the new text.
  std::string GetProductIDString() { return _ReadCompressed(_productID); }
  std::string GetExchange() { return _ReadCompressed(_exchange); }
  void SetInitialProductIDString(const std::string& text) { _productID.Update(text); }
  void CopyInternalStrings(const qxCompressedInStream& other);

  const uint8_t* GetReadPtr() const { return _position; }
  size_t Remaining() const { return static_cast<size_t>(_end - _position); }
  bool ErrorFlag() const { return _error; }
  void SetErrorFlag(bool flag = true) { _error = flag; }
  bool GetUsingBinaryXMLMessaging() const { return _usingBinaryXMLMessaging; }
  void SetUsingBinaryXMLMessaging(bool flag) { _usingBinaryXMLMessaging = flag; }
  bool GetConstructionFilteredOut() const { return _constructionFilteredOut; }
  void SetConstructionFilteredOut(bool flag) { _constructionFilteredOut = flag; }

 private:
  template <typename T>
  bool _ReadVariable(T& value);
  std::string _ReadCompressed(qxCompressedString& state);
  void _CopyFrom(const qxCompressedInStream& other);

  const uint8_t* _start = nullptr;
  const uint8_t* _position = nullptr;
  const uint8_t* _end = nullptr;
  uint8_t* _owned = nullptr;  // owned copy, or null when reading borrowed memory
  bool _error = false;
  qxCompressedString _productID;
  qxCompressedString _exchange;
  bool _usingBinaryXMLMessaging = false;
  bool _constructionFilteredOut = false;
};
