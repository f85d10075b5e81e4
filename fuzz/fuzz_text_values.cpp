// The small readers of configuration text: socket addresses with and without
// a prefix mask, the double value wrapper, the version number, the product
// state words and the price-filter reader of a configuration key (the key's
// value comes from a replaced environment call). Refused texts leave the
// value as documented; accepted ones print back to a text that reads the same.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "qxCmdLineArgs.h"
#include "qxDoubleValueWrapper.h"
#include "qxFuzz.h"
#include "qxLog.h"
#include "qxMarketDataBitMasks.h"
#include "qxProcessEnvironment.h"
#include "qxProductBitMasks.h"
#include "qxSocket.h"
#include "qxStringHelper.h"
#include "qxVersionNumber.h"

namespace {

std::string g_value;
char* FakeGetEnv(const char* name) {
  return std::string(name) == "KVX_FUZZ_KEY" ? g_value.data() : nullptr;
}
int NoSetEnv(const char*, const char*, int) { return 0; }
const qxProcessEnvironment::Calls kCalls = {&FakeGetEnv, &NoSetEnv};

std::string Dotted(unsigned int address) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, (address >> 16) & 255u, (address >> 8) & 255u,
                address & 255u);
  return text;
}

void Addresses(const std::string& text) {
  unsigned int address = 0xDEADBEEFu;
  if (qxSocket::ParseAddress(text, address).IsOK()) {
    unsigned int back = 0;
    QX_FUZZ_CHECK(qxSocket::ParseAddress(Dotted(address), back).IsOK() && back == address);
  } else {
    QX_FUZZ_CHECK(address == 0xDEADBEEFu);
  }

  std::string addressText = "x";
  unsigned int parsed = 7;
  qxValueWrapper<unsigned int, -1, -2> mask(1u), network(1u), host(1u);
  if (!qxSocket::ParseAddressAndMask(text, addressText, parsed, mask, network, host).IsOK()) {
    QX_FUZZ_CHECK(mask.IsNull() && network.IsNull() && host.IsNull());
    return;
  }
  unsigned int again = 0;
  QX_FUZZ_CHECK(qxSocket::ParseAddress(addressText, again).IsOK() && again == parsed);
  if (mask.IsNull()) {
    QX_FUZZ_CHECK(network.IsNull() && host.IsNull());
    return;
  }
  QX_FUZZ_CHECK((network.GetValue() | host.GetValue()) == parsed);
  QX_FUZZ_CHECK((network.GetValue() & host.GetValue()) == 0u);
  // The mask's set bits run from the top without a gap.
  const unsigned int m = mask.GetValue();
  QX_FUZZ_CHECK((~m & (~m + 1u)) == 0u);
}

void DoubleWrapper(const std::string& text) {
  qxDoubleValueWrapper value(2.5);
  if (!value.SetFromString(text).IsOK()) {
    QX_FUZZ_CHECK(value.IsNull());
    return;
  }
  double plain = 0;
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(text, plain, '.').IsOK());
  QX_FUZZ_CHECK(value.GetValue() == plain || value.IsNull() || value.IsNoChange());
  (void)value.GetAsString();
  (void)value.GetAsLogString();
}

void Version(const std::string& text) {
  uint32_t major = 1, minor = 2, sub = 3;
  qxVersionNumber::GetInstance().GetMajorMinorSubVersionParts(text, major, minor, sub);
  (void)qxVersionNumber::GetInstance().IsCompatibleVersionNumber(text);
  char printed[40];
  std::snprintf(printed, sizeof printed, "%d.%d.%d", static_cast<int32_t>(major), static_cast<int32_t>(minor),
                static_cast<int32_t>(sub));
  uint32_t a = 0, b = 0, c = 0;
  qxVersionNumber::GetInstance().GetMajorMinorSubVersionParts(printed, a, b, c);
  QX_FUZZ_CHECK(a == major && b == minor && c == sub);
}

void StateWord(const std::string& text) {
  qxProductStateBitMask mask;
  mask.SetValue(0x30u);
  if (qxProductStateBitMask::GetStateBitMaskValueForTokenString(text, mask)) {
    const uint32_t v = mask.GetValue();
    QX_FUZZ_CHECK(v != 0u && (v & (v - 1u)) == 0u);  // one bit
  } else {
    QX_FUZZ_CHECK(mask.GetValue() == 0x30u);
  }
}

void PriceFilter(const std::string& text) {
  g_value = text.c_str();  // an environment value ends at its first NUL
  std::set<std::string> tokens;
  GetEnvValueAsStringSet(qxCmdLineArgs::GetInstance(), "KVX_FUZZ_KEY", tokens);
  for (const std::string& token : tokens) {
    QX_FUZZ_CHECK(token.find(',') == std::string::npos);
    QX_FUZZ_CHECK(token.empty() || (token.front() != ' ' && token.back() != ' '));
  }
  qxExchangePriceFilterBitMask mask;
  mask.ReadFromEnvValue("KVX_FUZZ_KEY");
  // Each set bit is one of the tokens given.
  const std::string shortText = mask.GetShortDescription(",");
  if (mask.GetValue() == 0) return;
  g_value = shortText;
  std::set<std::string> named;
  GetEnvValueAsStringSet(qxCmdLineArgs::GetInstance(), "KVX_FUZZ_KEY", named);
  for (const std::string& token : named) QX_FUZZ_CHECK(tokens.count(token) != 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_FORCE_FLUSH", "TRUE", 1);
  // The log manager reads its keys from the real environment, before the
  // environment calls are replaced.
  (void)qxLogManager::GetInstance();
  qxProcessEnvironment::SetCalls(&kCalls);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text = qxFuzzText(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      Addresses(text);
      break;
    case 1:
      DoubleWrapper(text);
      break;
    case 2:
      Version(text);
      break;
    case 3:
      StateWord(text);
      break;
    default:
      PriceFilter(text);
      break;
  }
  return 0;
}
