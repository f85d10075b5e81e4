// qxWideName: wide file names to the UTF-8 text the file system takes on
// Linux (a wchar_t holds one Unicode code point here).
#pragma once

#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxWideName {
 public:
  qxWideName() = delete;

  // Writes the UTF-8 form of name into utf8. A surrogate or a value beyond
  // U+10FFFF is written as U+FFFD and makes the result false: such a name
  // must not be handed to the file system, only shown.
  static bool ToUtf8(const std::wstring& name, std::string& utf8);
};
