#include "qxKvxPassword.h"

#include <crypt.h>

#include <cstring>
#include <memory>
#include <string>

namespace qxKvxPassword {

namespace {

// The setting used when there is no stored hash to compare against, so that
// an unknown user takes as long as a known one with a wrong password.
const std::string& _DummySetting() {
  static const std::string setting = [] {
    char buffer[CRYPT_GENSALT_OUTPUT_SIZE];
    const char* result = crypt_gensalt_rn("$y$", 0, nullptr, 0, buffer, sizeof(buffer));
    return std::string(result != nullptr ? result : "");
  }();
  return setting;
}

// crypt_rn writes into a large work area; keep it off the stack and wipe it.
struct CryptWork {
  crypt_data data;
  CryptWork() { std::memset(&data, 0, sizeof(data)); }
  ~CryptWork() { explicit_bzero(&data, sizeof(data)); }
};

// out is written only once the password has been read: it may be the
// password itself.
bool _Crypt(const std::string& password, const std::string& setting, std::string& out) {
  auto work = std::make_unique<CryptWork>();
  const char* result = crypt_rn(password.c_str(), setting.c_str(), &work->data, sizeof(work->data));
  out.clear();
  // A failed crypt_rn gives null or a text starting with '*'.
  if (result == nullptr || result[0] == '*') return false;
  out = result;
  return true;
}

}  // namespace

bool IsAcceptableNewPassword(const std::string& password, std::string& reason) {
  // The password is read whole before the reason is written: the two may be
  // one string.
  const bool empty = password.empty();
  size_t characters = 0;
  bool onlyBlanks = true;
  for (char c : password) {
    // A UTF-8 continuation byte belongs to the character before it.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r' && c != '\n') onlyBlanks = false;
  }
  reason.clear();
  if (empty) {
    reason = "an empty password is not allowed";
    return false;
  }
  if (onlyBlanks) {
    reason = "a password made only of blanks is not allowed";
    return false;
  }
  if (characters < MIN_PASSWORD_LENGTH) {
    reason = "a password needs at least " + std::to_string(MIN_PASSWORD_LENGTH) + " characters";
    return false;
  }
  return true;
}

bool Hash(const std::string& password, std::string& hash) {
  // The hash may replace the password in the same string: it is cleared
  // only when no hash is made.
  char setting[CRYPT_GENSALT_OUTPUT_SIZE];
  if (password.empty() || crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof(setting)) == nullptr) {
    hash.clear();
    return false;
  }
  return _Crypt(password, setting, hash);
}

bool Verify(const std::string& password, const std::string& storedHash) {
  const bool usable = !password.empty() && storedHash.rfind("$y$", 0) == 0;
  std::string computed;
  // Hash even when the answer is already known to be false.
  const bool hashed = _Crypt(password.empty() ? std::string(" ") : password,
                             usable ? storedHash : _DummySetting(), computed);
  const bool equal = ConstantTimeEquals(computed, usable ? storedHash : std::string());
  Wipe(computed);
  return usable && hashed && equal;
}

bool ConstantTimeEquals(const std::string& a, const std::string& b) {
  const size_t length = a.size() > b.size() ? a.size() : b.size();
  unsigned char difference = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < length; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    difference |= static_cast<unsigned char>(x ^ y);
  }
  return difference == 0;
}

void Wipe(std::string& text) {
  if (!text.empty()) explicit_bzero(text.data(), text.size());
  text.clear();
}

}  // namespace qxKvxPassword
