// A growable scratch buffer that one thread keeps for itself (no lock). Every
// allocation is logged. A growth that cannot get memory keeps the old buffer
// and size.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "qxLog.h"
#include "qxThreadIndex.h"

class qxThreadSpecificMemoryBuffer {
 public:
  explicit qxThreadSpecificMemoryBuffer(const uint32_t& initialSize) : _growStep(initialSize) { _Initialise(); }
  ~qxThreadSpecificMemoryBuffer() { std::free(_buffer); }

  // Size grows by the initial size.
  void GrowBuffer() { _Resize(_size + _growStep); }
  // Size becomes the given size, smaller or larger.
  void GrowBufferToSize(const uint32_t& size) { _Resize(size); }

  uint32_t GetGrowCount() const { return _growCount; }
  uint32_t GetSize() const { return _size; }
  void* GetBuffer() const { return _buffer; }

  qxThreadSpecificMemoryBuffer(const qxThreadSpecificMemoryBuffer&) = delete;
  qxThreadSpecificMemoryBuffer& operator=(const qxThreadSpecificMemoryBuffer&) = delete;

 private:
  qxThreadSpecificMemoryBuffer() : _growStep(0) { _Initialise(); }

  void _Initialise() {
    _size = _growStep;
    _buffer = std::malloc(_size == 0 ? 1 : _size);
    if (_buffer == nullptr) _size = 0;
    _growCount = 0;
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "qxThreadSpecificMemoryBuffer", __LINE__)
          << "Allocated thread-specific memory buffer. Thread index: " << qxThreadIndex::GetIndexOfCurrentThread()
          << ", Size: " << _size << ", Address: " << static_cast<uint64_t>(reinterpret_cast<uintptr_t>(_buffer))
          << qxLog::qxLogTerminator();
    }
  }

  void _Resize(uint32_t newSize) {
    void* grown = std::realloc(_buffer, newSize == 0 ? 1 : newSize);
    if (grown == nullptr) return;  // the old buffer stays valid and owned
    if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), "qxThreadSpecificMemoryBuffer", __LINE__)
          << "Growing thread-specific memory buffer. Size: " << _size << " -> " << newSize
          << qxLog::qxLogTerminator();
    }
    _buffer = grown;
    _size = newSize;
    ++_growCount;
  }

  void* _buffer;
  uint32_t _size;
  uint32_t _growCount;
  uint32_t _growStep;
};
