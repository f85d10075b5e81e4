// Reads a new password for kvxadmin: from a terminal without echo (asked
// twice), otherwise one line of standard input. Never from the command line.
#pragma once

#include <string>

namespace qxKvxPasswordPrompt {

// False with a reason in error when no usable password was read.
bool ReadNewPassword(std::string& password, std::string& error);

}  // namespace qxKvxPasswordPrompt
