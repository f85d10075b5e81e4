// Reads a decimal, names an error code and writes a user text list as XML
// through the installed libraries: the headers resolve, the libraries link
// and their load-time registrations ran.
#include <cstdio>
#include <string>

#include "qxDecimal.h"
#include "qxErrorEnum.h"
#include "qxUserTextList.h"

int main() {
  qxDecimal price;
  if (!price.SetFromString("101.25").IsOK()) return 1;
  price += qxDecimal(int64_t{1}, 0);
  qxUserTextList texts;
  texts.AddUserTextEntry("hello");
  std::string xml;
  if (!texts.ConvertToXML(xml, "consumer").IsOK()) return 1;
  std::printf("%s %s %s\n", price.GetAsString().c_str(),
              qxErrorEnum(QX_ERR_INVALID_PARAMETER).GetAsString().c_str(), xml.c_str());
  return 0;
}
