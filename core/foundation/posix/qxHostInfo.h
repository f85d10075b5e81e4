// The local host: its name and the IPv4 address that name resolves to. The
// calls go through one replaceable table so tests can make them fail.
#pragma once

#include <netdb.h>

#include <cstddef>
#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxHostInfo {
 public:
  struct Calls {
    int (*getHostName)(char*, size_t);
    int (*getAddrInfo)(const char*, const char*, const addrinfo*, addrinfo**);
    void (*freeAddrInfo)(addrinfo*);
  };

  // The host's name as the system gives it. Returns 0, or the system's error
  // number; name is then empty.
  static int GetHostName(std::string& name);

  // Looks host up and gives the first IPv4 address of the answer in dotted
  // decimal. Returns false when the lookup gives no IPv4 address; address is
  // then empty.
  static bool ResolveIPv4(const std::string& host, std::string& address);

  // Replaces the calls (tests); the table must stay alive until it is
  // replaced again. nullptr restores gethostname, getaddrinfo and freeaddrinfo.
  static void SetCalls(const Calls* calls);
};
