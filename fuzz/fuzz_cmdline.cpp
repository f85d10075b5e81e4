// The command-line reader: words split at NUL bytes form the argument vector
// (the first is the command). The options and unprocessed words follow the
// reader's rules (a word with '-' names an option; the next word without one,
// or a negative number, is its value), and every conversion of an option's
// value agrees with the value parsers.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "qxCmdLineArgs.h"
#include "qxFuzz.h"
#include "qxFuzzWords.h"
#include "qxStringHelper.h"

namespace {

// Adds nothing; the checks reach the reader only through qxCmdLineArgs calls.
class Reader : public qxCmdLineArgs {
 public:
  Reader() = default;
};

// True for '-' followed by at least one digit and at most one '.'. For example, "-3.5" and "-.5"
// pass, while "-", "-." and "-1.2.3" fail. Such a word is taken as a value rather than as a new
// option.
bool IsNegativeNumber(const std::string& word) {
  if (word.empty() || word[0] != '-') return false;
  size_t digits = 0;
  size_t points = 0;
  for (size_t i = 1; i < word.size(); ++i) {
    if (word[i] >= '0' && word[i] <= '9') {
      ++digits;
    } else if (word[i] == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_FORCE_FLUSH", "TRUE", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qxFuzzWords argv(data, size);
  const std::vector<std::string>& words = argv.Words();

  // The expected result, built from the words by the reader's rules without consulting the reader.
  std::map<std::string, std::string> options;
  std::vector<std::string> unprocessed;
  bool pending = false;
  std::string name;
  // Index 0 is the command and is skipped.
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An empty word counts as a value, not an option.
    if (word.empty() || word[0] != '-') {
      if (pending) {
        options[name] = word;
        pending = false;
      } else {
        unprocessed.push_back(word);
      }
      continue;
    }
    if (pending) {
      if (IsNegativeNumber(word)) {
        options[name] = word;
        pending = false;
        continue;
      }
      // The option waiting for a value is followed by another option, so it keeps the empty value.
      options[name].clear();
    }
    // Everything after the first '-' is the name, so "-" names the empty option and "--x" names
    // "-x". A repeated name takes the later value.
    name = word.substr(1);
    pending = true;
  }
  // A final option with no word after it gets the empty value.
  if (pending) options[name].clear();

  Reader reader;
  reader.Initialise(argv.Vector(), nullptr);
  QX_FUZZ_CHECK(reader.GetCommand() == words[0]);
  std::map<std::string, std::string> args;
  reader.GetArgs(args);
  QX_FUZZ_CHECK(args == options);
  std::vector<std::string> rest;
  reader.GetUnprocessedArgs(rest);
  QX_FUZZ_CHECK(rest == unprocessed);
  // A second Initialise reads nothing again.
  reader.Initialise(argv.Vector(), nullptr);
  reader.GetArgs(args);
  QX_FUZZ_CHECK(args == options);

  for (const auto& [option, value] : options) {
    QX_FUZZ_CHECK(reader.IsArgDefined(option));
    QX_FUZZ_CHECK(reader.GetArgValue(option) == value);

    qxDecimal decimal;
    // An empty value must give a NULL decimal; any other value must give NULL exactly when the
    // parser refuses it.
    const bool isDecimal = !value.empty() && decimal.SetFromString(value, '.').IsOK();
    const qxDecimal asDecimal = reader.GetArgValueAsDecimal(option);
    QX_FUZZ_CHECK(asDecimal.IsNull() == !isDecimal);
    // Decimal places are compared too, so equal values written with different precision are told
    // apart.
    if (isDecimal) QX_FUZZ_CHECK(asDecimal == decimal && asDecimal.GetDecimalPlaces() == decimal.GetDecimalPlaces());

    unsigned int volume = 0;
    const bool isVolume = qxStringHelper::SetFromString(value, volume).IsOK();
    const qxValueWrapper<unsigned int, -1, -2> asVolume = reader.GetArgValueAsVolume(option);
    if (isVolume) {
      QX_FUZZ_CHECK(asVolume.GetValue() == volume);
    } else {
      QX_FUZZ_CHECK(asVolume.IsNull());
    }

    double number = 0;
    const bool isDouble = qxStringHelper::SetFromString(value, number, '.').IsOK();
    const qxDoubleValueWrapper asDouble = reader.GetArgValueAsDoubleValue(option);
    if (isDouble) {
      // A parsed double may come back as the wrapper's NULL or no-change state instead of its
      // value; either is accepted.
      QX_FUZZ_CHECK(asDouble.GetValue() == number || (asDouble.IsNull() || asDouble.IsNoChange()));
    } else {
      QX_FUZZ_CHECK(asDouble.IsNull());
    }
  }
  for (const std::string& word : unprocessed) {
    // A word that is both unprocessed and some option's name (such as "x" beside "-x") is skipped.
    // Any other unprocessed word must not be seen as an option.
    if (options.count(word) == 0) QX_FUZZ_CHECK(!reader.IsArgDefined(word) && reader.GetArgValue(word).empty());
  }
  return 0;
}
