// Dorvel's document loaders over any bytes: from a string, from a file by
// narrow and wide name, and through a string read from the file. All four
// agree; a document that loads saves to a text that loads again and saves the
// same (a fixed point); the root element's name and text read without harm.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "qxFuzz.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

std::string g_path;
std::wstring g_widePath;

std::string Saved(qxXMLDocument& document) {
  std::string xml = "unchanged";
  const qxErrorEnum saved = document.SaveToString(xml);
  if (!saved.IsOK()) {
    // Only a text XML 1.0 cannot hold fails, and then xml is left alone.
    QX_FUZZ_CHECK(saved.GetValue() == QX_ERR_XML_SAVE_FAILED && xml == "unchanged");
    return std::string();
  }
  return xml;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_FORCE_FLUSH", "TRUE", 1);
  g_path = "/tmp/kvx_fuzz_xml_" + std::to_string(::getpid()) + ".xml";
  g_widePath.assign(g_path.begin(), g_path.end());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = qxFuzzText(data, size);
  qxXMLDocument fromString;
  const bool loaded = fromString.LoadFromString(bytes).IsOK();

  {
    std::ofstream file(g_path, std::ios::binary | std::ios::trunc);
    file << bytes;
  }
  qxXMLDocument fromFile;
  const bool fileLoaded = fromFile.LoadFromFile(g_path).IsOK();
  qxXMLDocument fromWide;
  const bool wideLoaded = fromWide.LoadFromFile(g_widePath).IsOK();
  qxXMLDocument viaString;
  std::string read;
  const bool viaLoaded = viaString.LoadFromFileViaString(g_path, read).IsOK();
  QX_FUZZ_CHECK(fileLoaded == wideLoaded && fileLoaded == loaded);
  QX_FUZZ_CHECK(viaLoaded == loaded);
  if (!loaded) {
    QX_FUZZ_CHECK(!fromString.GetRootElement().IsValid());
    return 0;
  }
  QX_FUZZ_CHECK(read == bytes);

  qxXMLElement root = fromString.GetRootElement();
  QX_FUZZ_CHECK(root.IsValid());
  (void)root.GetName();
  (void)root.GetTextValue();
  (void)root.GetWideTextValue();

  const std::string first = Saved(fromString);
  if (fileLoaded) QX_FUZZ_CHECK(Saved(fromFile) == first);
  if (first.empty()) return 0;
  qxXMLDocument again;
  QX_FUZZ_CHECK(again.LoadFromString(first).IsOK());
  QX_FUZZ_CHECK(Saved(again) == first);
  return 0;
}
