// Empty base that forbids copying its derived classes.
#pragma once

class qxNonCopyable {
 protected:
  qxNonCopyable() = default;
  ~qxNonCopyable() = default;

 public:
  qxNonCopyable(const qxNonCopyable&) = delete;
  qxNonCopyable& operator=(const qxNonCopyable&) = delete;
};
