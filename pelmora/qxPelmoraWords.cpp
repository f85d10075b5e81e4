/*
 * Defines the option words as namespace-scope strings. They hold their text only after this file's
 * static initialization has run, so static objects in other files should not read them while they
 * are being built.
 */
#include "qxPelmoraWords.h"

namespace qxPelmoraWords {

const std::string HELP_SHORT = "?";
const std::string HELP = "help";
const std::string EXPORT = "export";
const std::string IMPORT = "import";

const std::string ACCOUNT = "account";
const std::string ACCOUNT_P_AND_L = "accountPAndL";
const std::string USER = "user";
const std::string ACCOUNT_CLIP = "accountClip";

const std::string FILE_NAME = "file";
const std::string ALL_ACCOUNTS = "allAccounts";
const std::string ACCOUNT_ID = "accountID";
const std::string ALL_USERS = "allUsers";
const std::string USER_ID = "userID";
const std::string USE_CODES = "useCodes";
const std::string EXCLUDE_INHERITED = "excludeInherited";
const std::string DISABLE_PRODUCT_VALIDATION = "disableProductValidation";
const std::string SIMULATE = "simulate";

}  // namespace qxPelmoraWords
