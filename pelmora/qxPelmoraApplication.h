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
  // The command dispatch; always answers success, whatever happened.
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
  std::set<std::string> _commands;
  std::set<std::string> _modifiers;
  std::set<std::string> _parameters;
};
