// The 32-bit named masks: their registration routines over the row tables,
// the protected class names of the reduced member set, the generic mask, the
// exchange price-filter reader and the product-state word parser.
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "qxBaseEnums.h"
#include "qxBitMaskRows.h"
#include "qxCmdLineArgs.h"
#include "qxDisplayBitMasks.h"
#include "qxGenericBitMasks.h"
#include "qxLog.h"
#include "qxMarketDataBitMasks.h"
#include "qxOrderBitMasks.h"
#include "qxProductBitMasks.h"
#include "qxSecurityBitMasks.h"
#include "qxStringHelper.h"
#include "qxStringParser.h"

namespace {

// The price-filter reader's entries name the bit-mask source file.
constexpr const char* kSourceFile = "qxBitMask";

}  // namespace

// bitmask_classes.def expands once per class; here only its 32-bit entries define _RegisterValues,
// which passes the 32-bit row table kRows32 and the class name as a string to
// qxBitMaskRows::ForEachRow and hands each value, token and text it yields to _Register. The
// `rows` argument is not used.
#define QX_BITMASK_CLASS(X, rows)                                                                    \
  bool X::_RegisterValues() {                                                                        \
    qxBitMaskRows::ForEachRow(qxBitMaskRows::kRows32, #X,                                            \
                              [this](uint32_t value, const std::string& token, const std::string& text) { \
                                _Register(value, token, text);                                       \
                              });                                                                    \
    return true;                                                                                     \
  }
// The 64-bit and foundation entries expand to nothing in this file; qxNamedBitMasks64.cpp defines
// the 64-bit registration routines.
#define QX_BITMASK64_CLASS(X, rows)
#define QX_BITMASK_FOUNDATION_CLASS(X)
#include "bitmask_classes.def"
#undef QX_BITMASK_CLASS
#undef QX_BITMASK64_CLASS
#undef QX_BITMASK_FOUNDATION_CLASS

// ---- Reduced member set: the class names are core's ---------------------------

std::string qxSecurityNodeAccessBaseBitMask::GetClassNameA() const { return "qxSecurityNodeAccessBaseBitMask"; }
// The reduced member set only declares GetClassNameA, so each such class defines it here; each
// returns the class's own name, as #X does in the full member set.
std::string qxProductTreeSelectableNodeBaseBitMask::GetClassNameA() const {
  return "qxProductTreeSelectableNodeBaseBitMask";
}
std::string qxProductTypeGUIDisplayBaseBitMask::GetClassNameA() const { return "qxProductTypeGUIDisplayBaseBitMask"; }
std::string qxGenericDataAccessLevelBaseBitMask::GetClassNameA() const {
  return "qxGenericDataAccessLevelBaseBitMask";
}
std::string qxKeyboardModifierBitMask::GetClassNameA() const { return "qxKeyboardModifierBitMask"; }
std::string qxFixMDQuoteConditionBitMask::GetClassNameA() const { return "qxFixMDQuoteConditionBitMask"; }
std::string qxFixMDTradeConditionBitMask::GetClassNameA() const { return "qxFixMDTradeConditionBitMask"; }

// ---- qxGenericBitMask ------------------------------------------------------------

// Registers nothing: the class has no rows.
bool qxGenericBitMask::_RegisterValues() { return true; }

// ORs straight into the raw value, so a NULL or NO_CHANGE value already stored is not reset and
// keeps its marker bits.
void qxGenericBitMask::SetBits(uint32_t bits) { _value |= bits; }

void qxGenericBitMask::SetBits(const qxBitMask& other) { _value |= other.GetValue(); }

// Binary digits, most significant first, with no leading zeros. For 5: bit 1 gives "1", bit 2
// gives "01", bit 4 gives "101", and bit 8 exceeds 5, so the loop stops. 0 yields an empty string.
// When bit 31 is set, the shift wraps `bit` to 0, which never exceeds the value; the count of 32
// is what ends the loop then.
std::string qxGenericBitMask::GetShortDescription() const {
  std::string digits;
  uint32_t bit = 1;
  for (int count = 0; count < 32 && bit <= _value; ++count, bit <<= 1) {
    digits.insert(digits.begin(), (_value & bit) != 0 ? '1' : '0');
  }
  return digits;
}

// The digits come first, so for 0 the result starts with the space before the parenthesis.
std::string qxGenericBitMask::GetLongDescription() const {
  return GetShortDescription() + " ( " + qxStringHelper::GetAsString(_value) + " )";
}

// ---- qxExchangePriceFilterBitMask ----------------------------------------------------

void GetEnvValueAsStringSet(const qxCmdLineArgs& reader, const std::string& keyName, std::set<std::string>& tokens) {
  std::deque<std::string> pieces;
  qxStringParser::ExtractAllSubstrings(reader.GetEnvValue(keyName), pieces, false, ',');
  for (std::string& piece : pieces) {
    // Trimming before the insert makes pieces that differ only in surrounding blanks collapse into
    // one set entry.
    qxStringHelper::LeftTrim(piece);
    qxStringHelper::RightTrim(piece);
    tokens.insert(piece);
  }
}

void qxExchangePriceFilterBitMask::ReadFromEnvValue(const std::string& keyName) {
  std::set<std::string> tokens;
  // Reading into a set means each distinct token is applied and logged once, in sorted order
  // rather than the order of the key's value.
  GetEnvValueAsStringSet(qxCmdLineArgs::GetInstance(), keyName, tokens);
  for (const std::string& token : tokens) {
    // An unknown token and a token whose row has value 0 both yield 0, so both take the error
    // branch.
    const uint32_t bit = _GetBitmaskValueForFlag(token);
    if (bit != 0) {
      // This is the base SetBits, so if the mask held NULL or NO_CHANGE, the first applied bit
      // resets it before OR-ing.
      SetBits(bit);
      // Checking the level first skips building the log stream when Info is disabled.
      if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_INF))) {
        qxLog(qxLogLevelEnum(QX_LOG_LEVEL_INF), kSourceFile, __LINE__)
            << "Setting price filter bitmask bit: " << token << qxLog::qxLogTerminator();
      }
    } else if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
      qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), kSourceFile, __LINE__)
          << "Detected invalid price filter bitmask: " << token << qxLog::qxLogTerminator();
    }
  }
}

// The registry is keyed by the class's own name; with no rows registered under it, the answer is
// 0. Tokens are compared exactly, so case and blanks count.
uint32_t qxExchangePriceFilterBitMask::_GetBitmaskValueForFlag(const std::string& token) const {
  const DescriptionMap& registry = _GetDescriptionMap();
  const auto rows = registry.find(GetClassNameA());
  if (rows == registry.end()) return 0;
  for (const auto& [bit, texts] : rows->second) {
    if (texts.first == token) return bit;
  }
  return 0;
}

// ---- qxProductStateBitMask --------------------------------------------------------------

namespace {

struct StateWord {
  std::string_view word;
  uint32_t bit;
};

// Each word and its state bit come from product_state_words.def, in that file's order.
constexpr StateWord kStateWords[] = {
#define QX_PRODUCT_STATE_WORD(word, bit) {word, bit},
#include "product_state_words.def"
#undef QX_PRODUCT_STATE_WORD
};

// Runs at compile time. It checks three things: each word's bit has a qxProductStateBitMask row in
// kRows32; no word repeats; and no word has a lower-case letter, since the parser upper-cases its
// input and such a word could never match.
constexpr bool StateWordsSound() {
  for (size_t i = 0; i < std::size(kStateWords); ++i) {
    // Each word sets a state bit that has a row of the class.
    bool hasRow = false;
    for (const auto& row : qxBitMaskRows::kRows32) {
      hasRow = hasRow || (row.className == "qxProductStateBitMask" && row.value == kStateWords[i].bit);
    }
    if (!hasRow) return false;
    for (size_t j = i + 1; j < std::size(kStateWords); ++j) {
      if (kStateWords[i].word == kStateWords[j].word) return false;
    }
    for (char c : kStateWords[i].word) {
      if (c >= 'a' && c <= 'z') return false;  // compared after upper-casing
    }
  }
  return true;
}

// Pins the count, so adding or removing a word in the .def file fails the build until this number
// changes.
static_assert(std::size(kStateWords) == 40, "product_state_words.def holds 40 words");
static_assert(StateWordsSound(), "product_state_words.def: unique upper-case words on registered state bits");

}  // namespace

bool qxProductStateBitMask::GetStateBitMaskValueForTokenString(const std::string& token, qxProductStateBitMask& mask) {
  // ASCII letters only: a byte outside ASCII stays as it is and never matches,
  // whatever the locale, and no negative char reaches the C library.
  std::string upper(token);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // Words are unique, so the first match is the only one; for example, the token "ab1" is compared
  // as "AB1".
  for (const StateWord& entry : kStateWords) {
    if (entry.word == upper) {
      // SetValue rather than SetBits, so the earlier bits and any marker are replaced, not
      // combined.
      mask.SetValue(entry.bit);
      return true;
    }
  }
  return false;
}
