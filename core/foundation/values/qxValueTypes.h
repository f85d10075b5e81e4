// What every value type with the NULL and NO_CHANGE states shares: the two
// constructor tags that choose a NULL or a NO_CHANGE constructor, and the log
// texts of the two states.
#pragma once

#include <string_view>

// Tags only choose a constructor overload; the value passed is never read.
enum qxNullInitalizer { qxNullInit };
enum qxNoChangeInitalizer { qxNoChangeInit };

// Log texts of the special states, for every value type. The status
// enumeration spells its third state NOCHANGE; the log text has the underscore.
inline constexpr std::string_view QX_VALUE_NULL_TEXT = "NULL";
inline constexpr std::string_view QX_VALUE_NO_CHANGE_TEXT = "NO_CHANGE";
