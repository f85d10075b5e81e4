// kvxadmin: administration of the local trading system's SQLite database.
// Creates an empty database, loads the demo data set, adds users and sets
// their passwords. Passwords are read from standard input or a no-echo
// prompt only; none is built in.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "qxEnum.h"
#include "qxFunctionEnum.h"
#include "qxKvxDemoData.h"
#include "qxKvxPassword.h"
#include "qxKvxPasswordPrompt.h"
#include "qxKvxStore.h"

namespace {

// Written to standard error, so standard output carries only results.
void PrintUsage() {
  std::cerr << "Usage: kvxadmin create <database>\n"
               "       kvxadmin load-demo <database>\n"
               "       kvxadmin add-user <database> <user id> <user name> [-parent <user node id>] [-super]\n"
               "                [-disabled] [-rights <function>[,<function>...]] [-accounts <account id>[,...]]\n"
               "                [-users <user node id>[,...]]\n"
               "       kvxadmin set-password <database> <user name>\n"
               "A function is given by its code (100001) or its name (QX_FUNCTION_LOGIN).\n"
               "set-password reads the password from a terminal without echo, or one line of standard input.\n";
}

// Decimal digits only, 1 to 4294967293 (the two largest numbers are NULL and
// NO_CHANGE of an ID).
bool ParseID(const std::string& text, uint32_t& id) {
  // At most 10 digits, the length of 4294967293, so the 64-bit value cannot overflow: even
  // 9999999999 fits. Leading zeros are accepted, so "007" gives 7; signs and spaces are refused.
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  // 0 and the two values above 4294967293 are refused; for example "4294967294" fails here.
  if (value == 0 || value > 4294967293u) return false;
  id = static_cast<uint32_t>(value);
  return true;
}

// A name is tried first, then a decimal code; either way the enumeration must accept the value as
// a specific function, so a number it does not know fails.
bool ParseFunction(const std::string& text, uint32_t& code) {
  qxFunctionEnum function;
  if (function.SetFromString(text) && function.IsSpecificTypeForInstance()) {
    code = function.GetValue();
    return true;
  }
  uint32_t number = 0;
  if (!ParseID(text, number)) return false;
  qxFunctionEnum checked(static_cast<qxEnumValue>(number));
  if (!checked.IsSpecificTypeForInstance()) return false;
  code = number;
  return true;
}

// Pieces between commas: "1,,2" gives an empty middle piece, which both parsers refuse. A trailing
// comma adds no piece, and an empty list gives no pieces, so nothing is granted.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(part);
  return parts;
}

// Runtime failures exit with 1; usage errors exit with 2 from main.
int Fail(const std::string& message) {
  std::cerr << "kvxadmin: " << message << std::endl;
  return 1;
}

// Each result the store reports becomes a message in error; only OK returns true.
bool OpenStore(qxKvxStore& store, const std::string& path, std::string& error) {
  switch (store.Open(path)) {
    case qxKvxStore::OpenResult::OK:
      return true;
    case qxKvxStore::OpenResult::INVALID_PATH:
      error = "invalid database path '" + path + "'";
      break;
    case qxKvxStore::OpenResult::CANNOT_OPEN:
      error = "cannot open database '" + path + "': " + store.GetLastError();
      break;
    case qxKvxStore::OpenResult::EMPTY_FILE:
      error = "'" + path + "' is an empty file, not a database";
      break;
    case qxKvxStore::OpenResult::NOT_A_DATABASE:
      error = "'" + path + "' is not a database";
      break;
    case qxKvxStore::OpenResult::FOREIGN_SCHEMA:
      error = "'" + path + "' is not a Korvane database";
      break;
    case qxKvxStore::OpenResult::WRONG_VERSION:
      error = "'" + path + "' has no schema of version " + std::to_string(qxKvxStore::SCHEMA_VERSION);
      break;
  }
  return false;
}

int AddUser(qxKvxStore& store, const std::vector<std::string>& args) {
  // args: <user id> <user name> [options]
  qxKvxNodeRecord node;
  // args excludes command and path, so args[0] is the ID and args[1] the name.
  if (args.size() < 2 || !ParseID(args[0], node.id)) return Fail("a user ID from 1 to 4294967293 is required");
  node.name = args[1];
  if (node.name.empty()) return Fail("a user name is required");
  if (qxKvxStore::HoldsControlCharacter(node.name)) {
    return Fail("a user name must not hold control characters (line ends, tabs, escapes)");
  }
  // Defaults unless options change them: an active user node.
  node.nodeType = QX_USER_NODE_TYPE_USER_NODE;
  node.state = QX_USER_NODE_STATE_ACTIVE;
  bool superUser = false;
  std::vector<uint32_t> rights;
  std::vector<uint32_t> accounts;
  std::vector<uint32_t> users;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& option = args[i];
    // An option that needs a value but is the last argument falls through to the usage error
    // below.
    const bool hasValue = i + 1 < args.size();
    if (option == "-super") {
      superUser = true;
    } else if (option == "-disabled") {
      node.state = QX_USER_NODE_STATE_DISABLED;
    } else if (option == "-parent" && hasValue) {
      if (!ParseID(args[++i], node.parentID)) return Fail("invalid parent user node ID '" + args[i] + "'");
    } else if (option == "-rights" && hasValue) {
      for (const std::string& text : SplitList(args[++i])) {
        uint32_t code = 0;
        if (!ParseFunction(text, code)) return Fail("unknown function '" + text + "'");
        rights.push_back(code);
      }
    } else if ((option == "-accounts" || option == "-users") && hasValue) {
      // -accounts and -users share this parsing; the option picks the list the IDs go to.
      for (const std::string& text : SplitList(args[++i])) {
        uint32_t id = 0;
        if (!ParseID(text, id)) return Fail("invalid node ID '" + text + "'");
        (option == "-accounts" ? accounts : users).push_back(id);
      }
    } else {
      PrintUsage();
      return Fail("unknown or incomplete option '" + option + "'");
    }
  }
  // Every argument is checked before the store is written. All writes run in one InTransaction
  // call, and the first failing step returns false without trying the remaining grants.
  const bool ok = store.InTransaction([&] {
    if (!store.AddUserNode(node, superUser)) return false;
    for (uint32_t code : rights)
      if (!store.GrantRight(node.id, code)) return false;
    for (uint32_t id : accounts)
      if (!store.GrantAccountScope(node.id, id)) return false;
    for (uint32_t id : users)
      if (!store.GrantUserScope(node.id, id)) return false;
    return true;
  });
  if (!ok) return Fail("cannot add user '" + node.name + "': " + store.GetLastError());
  std::cout << "Added user " << node.id << " '" << node.name << "'; set its password with set-password."
            << std::endl;
  return 0;
}

int SetPassword(qxKvxStore& store, const std::string& userName) {
  qxKvxUserRecord user;
  // The user is looked up before the prompt, so an unknown name fails without asking for a
  // password.
  if (!store.FindUser(userName, user)) return Fail("no user '" + userName + "'");
  std::string password;
  std::string error;
  if (!qxKvxPasswordPrompt::ReadNewPassword(password, error)) return Fail(error);
  std::string hash;
  const bool hashed = qxKvxPassword::Hash(password, hash);
  // Wiped before the result is checked, so the plain password is cleared on both paths.
  qxKvxPassword::Wipe(password);
  if (!hashed) return Fail("cannot hash the password");
  const bool stored = store.SetPasswordHash(userName, hash);
  // The hash is wiped whether or not it was stored.
  qxKvxPassword::Wipe(hash);
  if (!stored) return Fail("cannot store the password: " + store.GetLastError());
  std::cout << "Password set for '" << userName << "'." << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Program name dropped: args[0] is the command, args[1] the database path.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) {
    PrintUsage();
    return 2;
  }
  const std::string command = args[0];
  const std::string path = args[1];
  std::string error;
  // Exact argument counts: create and load-demo take only a path, set-password a path and a user
  // name, and add-user at least an ID and a name.
  if (command == "create" && args.size() == 2) {
    if (!qxKvxStore::CreateEmpty(path, error)) return Fail(error);
    std::cout << "Created empty database '" << path << "'." << std::endl;
    return 0;
  }
  // create makes the file itself, so a store is opened only for the other commands.
  qxKvxStore store;
  if (command == "load-demo" && args.size() == 2) {
    if (!OpenStore(store, path, error)) return Fail(error);
    if (!qxKvxDemoData::Load(store, error)) return Fail(error);
    std::cout << "Loaded the demo data set into '" << path << "'; set the users' passwords with set-password."
              << std::endl;
    return 0;
  }
  if (command == "add-user" && args.size() >= 4) {
    if (!OpenStore(store, path, error)) return Fail(error);
    return AddUser(store, std::vector<std::string>(args.begin() + 2, args.end()));
  }
  if (command == "set-password" && args.size() == 3) {
    if (!OpenStore(store, path, error)) return Fail(error);
    return SetPassword(store, args[2]);
  }
  // Any other command or argument count prints usage and exits with 2.
  PrintUsage();
  return 2;
}
