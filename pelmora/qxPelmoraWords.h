// The option words of Pelmora's command line: the application object's three
// word sets are built from them, and the export and import test them by these
// same strings.
#pragma once

#include <string>

namespace qxPelmoraWords {

// Commands.
extern const std::string HELP_SHORT;  // "?"
extern const std::string HELP;
extern const std::string EXPORT;
extern const std::string IMPORT;

// Modifiers: the limit kind.
extern const std::string ACCOUNT;
extern const std::string ACCOUNT_P_AND_L;
extern const std::string USER;
extern const std::string ACCOUNT_CLIP;

// Parameters.
extern const std::string FILE_NAME;
extern const std::string ALL_ACCOUNTS;
extern const std::string ACCOUNT_ID;
extern const std::string ALL_USERS;
extern const std::string USER_ID;
extern const std::string USE_CODES;
extern const std::string EXCLUDE_INHERITED;
extern const std::string DISABLE_PRODUCT_VALIDATION;
extern const std::string SIMULATE;

}  // namespace qxPelmoraWords
