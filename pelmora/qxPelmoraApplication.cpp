/*
 * Runs the command line: Run resets the outcome and calls _Dispatch, which checks every option
 * name against the three word sets and then chooses help, export or import. Run then checks
 * standard output and turns the outcome into an error code. The export and import methods record
 * their result through the same _Refuse and _Fail. _Fail never overwrites a refusal, so a refused
 * command line is never reported as a failed command.
 */
#include "qxPelmoraApplication.h"

#include <cstdio>
#include <iostream>
#include <map>

#include "qxCmdLineArgs.h"
#include "qxPelmoraWords.h"

using namespace qxPelmoraWords;

namespace {

const std::string PROGRAM_NAME = "Pelmora.exe";

bool IsDefined(const std::string& word) { return qxCmdLineArgs::GetInstance().IsArgDefined(word); }

// Whether everything written to standard output reached it: a write to a
// full disk or a closed output fails, and stays failed.
bool StandardOutputWritten() {
  std::cout.flush();
  // The C++ stream is flushed first so that its buffered text is counted in the C-level flush and
  // error state that follow.
  const bool flushed = std::fflush(stdout) == 0;
  return flushed && !std::cout.fail() && std::ferror(stdout) == 0;
}

}  // namespace

qxPelmoraApplication::qxPelmoraApplication()
    : _commands{HELP_SHORT, HELP, EXPORT, IMPORT},
      _modifiers{ACCOUNT, ACCOUNT_P_AND_L, USER, ACCOUNT_CLIP},
      _parameters{FILE_NAME,      ALL_ACCOUNTS,      ACCOUNT_ID,
                  ALL_USERS, USER_ID,           USE_CODES,
                  EXCLUDE_INHERITED, DISABLE_PRODUCT_VALIDATION, SIMULATE} {}

qxPelmoraApplication::~qxPelmoraApplication() = default;

std::string qxPelmoraApplication::GetApplicationName() { return "Pelmora"; }

qxApplicationTypeEnum qxPelmoraApplication::GetApplicationType() {
  return qxApplicationTypeEnum(QX_APPLICATION_TYPE_UNLOGGED_APP_TRANSIENT);
}

bool qxPelmoraApplication::IsEnabled() { return true; }

qxErrorEnum qxPelmoraApplication::Initialise() { return qxErrorEnum(); }

qxErrorEnum qxPelmoraApplication::Terminate() { return qxErrorEnum(); }

qxErrorEnum qxPelmoraApplication::Run() {
  // Reset on every call, so a second Run does not report an earlier run's refusal or failure.
  _outcome = Outcome::DONE;
  _Dispatch();
  // Output cut short (an export saved on a full disk) is no command done.
  if (!StandardOutputWritten()) _Fail();
  // DONE falls through to the default qxErrorEnum, which is the success value.
  switch (_outcome) {
    case Outcome::DONE:
      break;
    case Outcome::FAILED:
      return qxErrorEnum(QX_ERR_UNSPECIFIED);
    case Outcome::REFUSED:
      return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  return qxErrorEnum();
}

void qxPelmoraApplication::_Dispatch() {
  if (!ValidateArguments()) {
    _Refuse();
    return;
  }

  // Help is answered only after validation, so an unknown word given with -help is still refused.
  // Help also takes precedence over any export or import words.
  if (IsDefined(HELP_SHORT) || IsDefined(HELP)) {
    PrintUsage();
    return;
  }

  const bool isExport = IsDefined(EXPORT);
  const bool isImport = IsDefined(IMPORT);
  if (!isExport && !isImport) {
    std::cout << "Valid command not specified" << std::endl;
    PrintUsage();
    _Refuse();
    return;
  }

  // Any one of the three account words selects the account path; which account kind runs is
  // decided later, in the order ACCOUNT, P&L, clip.
  const bool accountModifier = IsDefined(ACCOUNT) || IsDefined(ACCOUNT_P_AND_L) || IsDefined(ACCOUNT_CLIP);
  // Export wins when both commands are given.
  if (isExport) {
    if (accountModifier) {
      ExportAccountLimits();
    } else if (IsDefined(USER)) {
      ExportUserLimits();
    } else {
      std::cout << "Valid command modifier not specifed" << std::endl;
      _Refuse();
    }
    return;
  }

  // The modifier is checked before the file name, so a line missing both reports only the
  // modifier.
  if (!accountModifier && !IsDefined(USER)) {
    std::cout << "Vaild command modifier not specified." << std::endl;
    _Refuse();
  } else if (IsDefined(FILE_NAME)) {
    ImportLimits();
  } else {
    std::cout << "Valid filename not specified." << std::endl;
    _Refuse();
  }
}

bool qxPelmoraApplication::ValidateArguments() {
  std::map<std::string, std::string> args;
  qxCmdLineArgs::GetInstance().GetArgs(args);
  // std::map iterates its keys in byte order, so the first unknown name in that order is reported
  // and the rest are not. A known word from any set passes here; a modifier given without a
  // command is caught later in _Dispatch.
  for (const auto& [name, value] : args) {
    if (_commands.count(name) != 0 || _modifiers.count(name) != 0 || _parameters.count(name) != 0) continue;
    std::cout << "Unknown parameter -" << name << std::endl;
    PrintUsage();
    return false;
  }
  return true;
}

void qxPelmoraApplication::PrintUsage() {
  const std::string usage = "Usage: " + PROGRAM_NAME;
  const std::string orLine = "  or : " + PROGRAM_NAME;
  std::cout << usage << " -" << HELP_SHORT << " | -" << HELP << std::endl;

  // The export lines: kind, selection by all or by ID, then the two flags.
  struct ExportLine {
    const std::string& modifier;
    const std::string& all;
    const std::string& byID;
    const char* idName;
  };
  const ExportLine exportLines[] = {
      {ACCOUNT, ALL_ACCOUNTS, ACCOUNT_ID, "accountID"},
      {ACCOUNT_P_AND_L, ALL_ACCOUNTS, ACCOUNT_ID, "accountID"},
      {USER, ALL_USERS, USER_ID, "userID"},
      {ACCOUNT_CLIP, ALL_ACCOUNTS, ACCOUNT_ID, "accountID"},
  };
  for (const ExportLine& line : exportLines) {
    std::cout << orLine << " -" << EXPORT << " -" << line.modifier << " [ -" << line.all << " | -" << line.byID
              << " " << line.idName << " ] [ -" << USE_CODES << " ] [ -" << EXCLUDE_INHERITED << " ]" << std::endl;
  }

  // Each import line shows the same two optional flags, simulate and product-validation
  // switch-off, with a different modifier.
  for (const std::string* modifier : {&ACCOUNT, &ACCOUNT_P_AND_L, &ACCOUNT_CLIP, &USER}) {
    std::cout << orLine << " -" << IMPORT << " -" << *modifier << " -" << FILE_NAME << " filename [ -" << SIMULATE
              << " ] [ -" << DISABLE_PRODUCT_VALIDATION << " ] " << std::endl;
  }
}
