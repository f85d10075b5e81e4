// qxVersionNumber: the library's version text "major.minor.sub" and the test
// whether another version text is compatible with it (same major and minor).
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"

// The library's version text.
inline constexpr char QX_VERSION_NUMBER[] = "1.37.2032";

class QX_CORE_API qxVersionNumber {
 public:
  // Built on first use; safe against concurrent first calls; read-only.
  static qxVersionNumber& GetInstance();

  std::string GetVersionNumber() const { return QX_VERSION_NUMBER; }
  // The first three pieces at '.', each read as atoi reads a number (leading
  // blanks, optional sign, digits up to the first other character, else 0);
  // missing pieces give 0 and further pieces are ignored.
  void GetMajorMinorSubVersionParts(const std::string& version, uint32_t& major, uint32_t& minor,
                                    uint32_t& sub) const;
  // True when major and minor equal the library's own; sub is not compared.
  bool IsCompatibleVersionNumber(const std::string& version) const;

 private:
  qxVersionNumber() = default;
  ~qxVersionNumber() = default;
  qxVersionNumber(const qxVersionNumber&) = delete;
  qxVersionNumber& operator=(const qxVersionNumber&) = delete;
};
