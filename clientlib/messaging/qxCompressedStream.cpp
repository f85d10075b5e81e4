/*
 * Implements the two streams and their string state. An out stream appends bytes to one growable
 * heap buffer, and an in stream reads borrowed or owned bytes between _start and _end. Each keeps
 * one qxCompressedString for the product ID and one for the exchange. A reader decodes those
 * fields as written only when its states hold the same earlier values as the writer's, which
 * SetInitialProductIDString and CopyInternalStrings arrange. Failures show in return values and
 * the error flag.
 */
#include "qxCompressedStream.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

void* _PlainRealloc(void* block, size_t size) { return std::realloc(block, size); }

qxCompressedOutStream::Reallocator& _Reallocator() {
  // A function-local static, initialized on first use, so the default is in place even for calls
  // made during static initialization.
  static qxCompressedOutStream::Reallocator reallocator = &_PlainRealloc;
  return reallocator;
}

}  // namespace

// ---- qxCompressedString ----

void qxCompressedString::Update(const std::string& text) {
  // Example: previous "ABCDEF" and text "ABXY" share "AB", giving drop count 4 and suffix "XY".
  // With no previous value, the whole text is the suffix.
  if (previousValue.empty()) {
    dropCount = 0;
    suffix = text;
  } else {
    size_t i = 0;
    while (i < previousValue.size() && i < text.size() && previousValue[i] == text[i]) ++i;
    dropCount = static_cast<uint32_t>(previousValue.size() - i);
    suffix = text.substr(i);
  }
  previousValue = text;
}

void qxCompressedString::Clear() {
  previousValue.clear();
  dropCount = 0;
  suffix.clear();
}

// ---- qxCompressedOutStream ----

qxCompressedOutStream::qxCompressedOutStream() = default;

// Both constructors give the new stream a buffer of exactly other's size and leave other as it is.
qxCompressedOutStream::qxCompressedOutStream(const qxCompressedOutStream& other) { _CopyFrom(other, true); }

qxCompressedOutStream::qxCompressedOutStream(qxCompressedOutStream&& other) { _CopyFrom(other, true); }

qxCompressedOutStream& qxCompressedOutStream::operator=(const qxCompressedOutStream& other) {
  if (this != &other) {
    // Assignment reuses this buffer: the position goes back to the start, and _Reserve grows it
    // only if other's bytes do not fit.
    _position = _start;
    _CopyFrom(other, false);
  }
  return *this;
}

qxCompressedOutStream::~qxCompressedOutStream() { std::free(_start); }

void qxCompressedOutStream::_CopyFrom(const qxCompressedOutStream& other, bool exactSize) {
  const size_t size = other.Size();
  if (exactSize && size > 0) {
    _start = static_cast<uint8_t*>(std::malloc(size));
    _position = _end = _start;
    // When malloc fails, _end stays at _start, so _Reserve below sees no capacity and tries again
    // through the reallocator.
    if (_start != nullptr) _end = _start + size;
  }
  // A copy that cannot get its buffer is empty and flagged.
  if (size > 0 && _Reserve(size)) {
    std::memcpy(_start, other._start, size);
    _position = _start + size;
  }
  _productID = other._productID;
  _exchange = other._exchange;
  _usingBinaryXMLMessaging = other._usingBinaryXMLMessaging;
}

void qxCompressedOutStream::SetReallocator(Reallocator reallocator) {
  _Reallocator() = reallocator != nullptr ? reallocator : &_PlainRealloc;
}

bool qxCompressedOutStream::_Reserve(size_t additional) {
  const size_t size = Size();
  const size_t capacity = static_cast<size_t>(_end - _start);
  // Room is already there; capacity - size cannot go below zero because the position never passes
  // _end.
  if (additional <= capacity - size) return true;
  // size + additional would overflow size_t.
  if (additional > std::numeric_limits<size_t>::max() - size) {
    _error = true;
    return false;
  }
  const size_t needed = size + additional;
  // Growth doubles the capacity, or takes exactly what is needed when that is more or when
  // doubling would overflow. Example: capacity 16 holding 12 and 10 more bytes gives needed 22 and
  // doubled 32, so 32. From an empty stream doubled is 0, so the capacity becomes exactly
  // additional.
  const size_t doubled = capacity > std::numeric_limits<size_t>::max() / 2 ? needed : capacity * 2;
  const size_t newCapacity = needed > doubled ? needed : doubled;
  void* grown = _Reallocator()(_start, newCapacity);
  if (grown == nullptr) {
    // The old buffer stays valid and owned; nothing is written.
    _error = true;
    return false;
  }
  _start = static_cast<uint8_t*>(grown);
  // The position is rebuilt from size because the reallocator may move the block.
  _position = _start + size;
  _end = _start + newCapacity;
  return true;
}

bool qxCompressedOutStream::Write(const void* bytes, size_t length) {
  if (length == 0) return true;
  if (bytes == nullptr) return false;
  // Bytes of this stream's own buffer move with it when it grows, and may
  // overlap the place they are written to.
  const uint8_t* source = static_cast<const uint8_t*>(bytes);
  const uintptr_t address = reinterpret_cast<uintptr_t>(source);
  const bool own = _start != nullptr && address >= reinterpret_cast<uintptr_t>(_start) &&
                   address < reinterpret_cast<uintptr_t>(_end);
  // The offset survives growth while the address may not, so the source is rebuilt from it after
  // _Reserve; memmove copes with overlap at the write position.
  const size_t offset = own ? static_cast<size_t>(address - reinterpret_cast<uintptr_t>(_start)) : 0;
  if (!_Reserve(length)) return false;
  if (own) source = _start + offset;
  std::memmove(_position, source, length);
  _position += length;
  return true;
}

bool qxCompressedOutStream::WriteVariableLength(uint64_t value) {
  // Ten bytes hold 64 bits at 7 bits a byte. Example: 300 gives 300 % 128 = 44, plus 128 for
  // continuation = 172, then 300 >> 7 = 2, so the bytes are 172, 2.
  uint8_t bytes[10];
  size_t count = 0;
  while (value >= 128) {
    bytes[count++] = static_cast<uint8_t>((value % 128) + 128);
    value >>= 7;
  }
  bytes[count++] = static_cast<uint8_t>(value);
  return Write(bytes, count);
}

bool qxCompressedOutStream::WriteVariableLength(uint32_t value) { return WriteVariableLength(static_cast<uint64_t>(value)); }

bool qxCompressedOutStream::_WriteCompressed(qxCompressedString& state, const std::string& text) {
  // Works on a copy, so the state changes only after the whole field is written.
  qxCompressedString updated = state;
  updated.Update(text);
  // Assemble the whole field first so a failed growth leaves stream and
  // state as they were.
  qxCompressedOutStream field;
  if (!field.WriteVariableLength(updated.dropCount) ||
      !field.WriteVariableLength(static_cast<uint64_t>(updated.suffix.size())) ||
      !field.Write(updated.suffix.data(), updated.suffix.size()) || !Write(field.Buffer(), field.Size())) {
    _error = true;
    return false;
  }
  state = updated;
  return true;
}

bool qxCompressedOutStream::WriteProductIDString(const std::string& text) { return _WriteCompressed(_productID, text); }

bool qxCompressedOutStream::WriteExchange(const std::string& text) { return _WriteCompressed(_exchange, text); }

bool qxCompressedOutStream::SetPos(size_t n) {
  // n may lie beyond the written size, up to the capacity.
  if (n > static_cast<size_t>(_end - _start)) return false;
  _position = _start + n;
  return true;
}

// The buffer and its capacity are kept; only position, string states and error go back.
void qxCompressedOutStream::Reset() {
  _position = _start;
  _productID.Clear();
  _exchange.Clear();
  _error = false;
}

// ---- qxCompressedInStream ----

qxCompressedInStream::qxCompressedInStream(const void* data, size_t length, bool copy) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  // Null data reads as an empty stream.
  if (bytes == nullptr) length = 0;
  if (copy && length > 0) {
    _owned = static_cast<uint8_t*>(std::malloc(length));
    // A failed copy leaves an empty stream with the error flag set.
    if (_owned == nullptr) {
      _error = true;
      length = 0;
    } else {
      std::memcpy(_owned, bytes, length);
    }
    bytes = _owned;
  }
  _start = _position = bytes;
  _end = bytes != nullptr ? bytes + length : bytes;
}

qxCompressedInStream::qxCompressedInStream(const qxCompressedInStream& other) {
  _CopyFrom(other);
  // other's error flag is not carried into the new stream.
  _error = false;
}

qxCompressedInStream::qxCompressedInStream(qxCompressedInStream&& other) {
  _CopyFrom(other);
  _error = false;
}

qxCompressedInStream& qxCompressedInStream::operator=(const qxCompressedInStream& other) {
  if (this != &other) {
    // The old copy goes only after the new one is made: other may read the
    // bytes this stream owns.
    uint8_t* const previous = _owned;
    _CopyFrom(other);
    std::free(previous);
    // Unlike the constructors, assignment keeps an error already set here and takes on other's.
    _error = _error || other._error;
  }
  return *this;
}

qxCompressedInStream::~qxCompressedInStream() { std::free(_owned); }

void qxCompressedInStream::_CopyFrom(const qxCompressedInStream& other) {
  const size_t length = static_cast<size_t>(other._end - other._start);
  // The read position is kept as an offset, so the copy continues where other stood.
  const size_t offset = static_cast<size_t>(other._position - other._start);
  _error = false;
  _owned = nullptr;
  if (length > 0) {
    _owned = static_cast<uint8_t*>(std::malloc(length));
    if (_owned != nullptr) std::memcpy(_owned, other._start, length);
  }
  if (length > 0 && _owned == nullptr) {
    _start = _position = _end = nullptr;
    _error = true;  // a copy without its data can read nothing
  } else {
    _start = _owned;
    _end = _owned != nullptr ? _owned + length : nullptr;
    _position = _owned != nullptr ? _owned + offset : nullptr;
  }
  _productID = other._productID;
  _exchange = other._exchange;
  _usingBinaryXMLMessaging = other._usingBinaryXMLMessaging;
  _constructionFilteredOut = other._constructionFilteredOut;
}

bool qxCompressedInStream::Read(void* destination, size_t length) {
  if (_error) return false;
  if (length > Remaining()) {
    _error = true;
    return false;
  }
  // The destination may lie in the borrowed bytes this stream reads.
  if (length > 0) std::memmove(destination, _position, length);
  _position += length;
  return true;
}

const uint8_t* qxCompressedInStream::Consume(size_t length) {
  if (_error) return nullptr;
  if (length > Remaining()) {
    _error = true;
    return nullptr;
  }
  const uint8_t* current = _position;
  _position += length;
  return current;
}

template <typename T>
bool qxCompressedInStream::_ReadVariable(T& value) {
  // T's bit count, 32 or 64. Example for uint32_t: groups sit at shifts 0, 7, 14, 21 and 28. At
  // shift 28 only the low 4 bits may be set (bits >> 4 must be 0), and a sixth byte, at shift 35,
  // is always refused.
  constexpr unsigned width = std::numeric_limits<T>::digits;
  if (_error) return false;
  const uint8_t* const begin = _position;
  T result = 0;
  unsigned shift = 0;
  while (true) {
    if (_position == _end) {
      // Each failure puts the position back at the number's first byte.
      _position = begin;
      _error = true;
      return false;
    }
    const uint8_t byte = *_position++;
    const T bits = static_cast<T>(byte & 0x7F);
    // A group that does not fit the width means a corrupt or hostile stream.
    if (shift >= width || (shift > 0 && (bits >> (width - shift)) != 0)) {
      _position = begin;
      _error = true;
      return false;
    }
    result = static_cast<T>(result | static_cast<T>(bits << shift));
    if ((byte & 0x80) == 0) break;
    shift += 7;
  }
  value = result;
  return true;
}

bool qxCompressedInStream::ReadVariableLength(uint32_t& value) { return _ReadVariable(value); }

bool qxCompressedInStream::ReadVariableLength(uint64_t& value) { return _ReadVariable(value); }

std::string qxCompressedInStream::_ReadCompressed(qxCompressedString& state) {
  uint32_t drop = 0;
  std::string suffix;
  const uint8_t* const fieldStart = _position;
  // Example: previous value "ABCDEF" with drop 4 and suffix "XY" gives "AB" + "XY" = "ABXY".
  if (ReadVariableLength(drop)) {
    const uint8_t* const lengthStart = _position;
    uint32_t length = 0;
    if (ReadVariableLength(length)) {
      if (length > Remaining()) {
        _error = true;
        _position = lengthStart;
      } else {
        suffix.assign(reinterpret_cast<const char*>(_position), length);
        _position += length;
      }
    }
  } else {
    // A drop count that cannot be read leaves drop 0 and an empty suffix, so the state keeps its
    // previous value and returns it, with the error flag set.
    _position = fieldStart;
    drop = 0;
  }
  if (drop > state.previousValue.size()) {
    // Dropping more than the previous value holds: the field is corrupt.
    _error = true;
    _position = fieldStart;
    drop = 0;
    suffix.clear();
  }
  state.dropCount = drop;
  state.suffix = suffix;
  // After the check above drop never exceeds the size, so resize only shortens.
  state.previousValue.resize(state.previousValue.size() - drop);
  state.previousValue += suffix;
  return state.previousValue;
}

void qxCompressedInStream::CopyInternalStrings(const qxCompressedInStream& other) {
  // Takes other's state for both fields, so later fields decode against the values other last saw.
  _productID = other._productID;
  _exchange = other._exchange;
}
