// Reads a decimal and names an error code through the installed core: the
// headers resolve, the library links and its load-time registrations ran.
#include <cstdio>

#include "qxDecimal.h"
#include "qxErrorEnum.h"

int main() {
  qxDecimal price;
  if (!price.SetFromString("101.25").IsOK()) return 1;
  price += qxDecimal(int64_t{1}, 0);
  std::printf("%s %s\n", price.GetAsString().c_str(),
              qxErrorEnum(QX_ERR_INVALID_PARAMETER).GetAsString().c_str());
  return 0;
}
