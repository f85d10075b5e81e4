// Password hashing of the local trading system's users: yescrypt through
// libcrypt, and a comparison whose time does not depend on where two texts
// differ. Neither function logs or keeps what it is given.
#pragma once

#include <cstddef>
#include <string>

namespace qxKvxPassword {

// Shortest new password, in characters (UTF-8 sequences count once).
constexpr size_t MIN_PASSWORD_LENGTH = 8;

// True when a new password may be set: at least MIN_PASSWORD_LENGTH
// characters and not made only of blanks. Otherwise false with the reason,
// which never holds the password.
bool IsAcceptableNewPassword(const std::string& password, std::string& reason);

// Hashes a non-empty password with a fresh yescrypt salt. Returns false (hash
// left empty) for an empty password or when libcrypt fails.
bool Hash(const std::string& password, std::string& hash);

// True when the password hashes to the stored hash. An empty password, an
// empty or malformed stored hash answer false. Always hashes, so a missing
// user (empty stored hash) costs the same time as a wrong password.
bool Verify(const std::string& password, const std::string& storedHash);

// Compares two texts in time that depends only on their lengths' maximum.
bool ConstantTimeEquals(const std::string& a, const std::string& b);

// Overwrites the text's characters before it is released.
void Wipe(std::string& text);

}  // namespace qxKvxPassword
