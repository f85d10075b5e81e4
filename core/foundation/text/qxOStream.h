// qxOStream: an output stream over a writer; qxSimpleAsciiStringWriter keeps
// the written characters in one growable buffer. Used by the value types'
// Write members.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

class qxSimpleAsciiStringWriter {
 public:
  qxSimpleAsciiStringWriter() = default;
  qxSimpleAsciiStringWriter(const qxSimpleAsciiStringWriter&) = delete;
  qxSimpleAsciiStringWriter& operator=(const qxSimpleAsciiStringWriter&) = delete;

  // Characters that do not fit grow the buffer to the larger of the needed
  // length and twice the old capacity. The text may lie in this buffer: it is
  // copied into the new buffer before the old one is freed.
  void Write(const char* text, size_t length) {
    if (length == 0) return;
    if (_capacity - _length < length) {
      const size_t needed = _length + length;
      const size_t capacity = needed > 2 * _capacity ? needed : 2 * _capacity;
      std::unique_ptr<char[]> buffer(new char[capacity]);
      if (_length != 0) std::memcpy(buffer.get(), _buffer.get(), _length);
      std::memcpy(buffer.get() + _length, text, length);
      _buffer = std::move(buffer);
      _capacity = capacity;
    } else {
      std::memcpy(_buffer.get() + _length, text, length);
    }
    _length += length;
  }
  const char* GetData() const { return _buffer.get(); }
  size_t GetLength() const { return _length; }
  size_t GetCapacity() const { return _capacity; }
  std::string GetAsString() const { return _length == 0 ? std::string() : std::string(_buffer.get(), _length); }
  void Clear() { _length = 0; }

 private:
  std::unique_ptr<char[]> _buffer;
  size_t _length = 0;
  size_t _capacity = 0;
};

template <typename Writer>
class qxOStream {
 public:
  qxOStream& Write(const char* text, size_t length) {
    _writer.Write(text, length);
    return *this;
  }
  qxOStream& operator<<(std::string_view text) { return Write(text.data(), text.size()); }
  Writer& GetWriter() { return _writer; }
  const Writer& GetWriter() const { return _writer; }

 private:
  Writer _writer;
};
