// qxPelmoraApplication: Pelmora's application object. It owns the three sets
// of accepted option words, checks the command line against them and
// dispatches to the limit export or the limit import. Everything it tells the
// operator goes to standard output, one flushed line at a time.
#pragma once

#include <set>
#include <string>

#include "qxApplicationEnums.h"
#include "qxErrorEnum.h"

class qxAccountID;
class qxUserID;

class qxPelmoraApplication {
 public:
  // Fills the three word sets; they never change afterwards.
  qxPelmoraApplication();
  virtual ~qxPelmoraApplication();
  qxPelmoraApplication(const qxPelmoraApplication&) = delete;
  qxPelmoraApplication& operator=(const qxPelmoraApplication&) = delete;

  // "Pelmora".
  virtual std::string GetApplicationName();
  // UNLOGGED_APP_TRANSIENT (408).
  virtual qxApplicationTypeEnum GetApplicationType();
  virtual bool IsEnabled();
  // Both succeed and do nothing.
  virtual qxErrorEnum Initialise();
  virtual qxErrorEnum Terminate();
  // The command dispatch. Success when the command did all it was asked;
  // QX_ERR_INVALID_PARAMETER when the command line was refused (unknown
  // word, missing command, modifier, file or selection); QX_ERR_UNSPECIFIED
  // when the command failed in part or whole (a file not loaded, a row
  // failed, an update refused, nodes or limits not retrieved, standard
  // output not written). The messages are the same either way.
  virtual qxErrorEnum Run();

  // True when every option name of the command line is one of the known
  // words; otherwise reports the first unknown name (in byte order) with the
  // usage and answers false.
  bool ValidateArguments();
  // The nine usage lines.
  void PrintUsage();

  // Export of account position, P&L or clip limits (the first kind given).
  void ExportAccountLimits();
  // Export of user clip limits.
  void ExportUserLimits();
  // Import of one kind of limits from the file given with "file".
  void ImportLimits();

  // The lines of one account for the account kind chosen, or of one user.
  void ExportLimitsForAccount(const qxAccountID& accountID);
  void ExportLimitsForUser(const qxUserID& userID);

 private:
  // What the running command came to; a refusal is not turned into a failure.
  enum class Outcome { DONE, FAILED, REFUSED };
  void _Dispatch();
  void _Refuse() { _outcome = Outcome::REFUSED; }
  void _Fail() {
    if (_outcome == Outcome::DONE) _outcome = Outcome::FAILED;
  }

  Outcome _outcome = Outcome::DONE;
  std::set<std::string> _commands;
  std::set<std::string> _modifiers;
  std::set<std::string> _parameters;
};
