/*
 * Reads the host name and resolves a host to one IPv4 address through a table of three calls. The
 * table is held in an atomic pointer that starts as the system's calls and is swapped by SetCalls.
 */
#include "qxHostInfo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

namespace {

const qxHostInfo::Calls kSystemCalls = {&::gethostname, &::getaddrinfo, &::freeaddrinfo};

std::atomic<const qxHostInfo::Calls*>& CurrentCalls() {
  static std::atomic<const qxHostInfo::Calls*> calls{&kSystemCalls};
  return calls;
}

}  // namespace

int qxHostInfo::GetHostName(std::string& name) {
  name.clear();
  // Linux names may be up to HOST_NAME_MAX characters; one more for the zero.
  char buffer[HOST_NAME_MAX + 1] = {};
  // Cleared first, so a failure that sets no errno is reported as EFAULT rather than as a stale
  // number.
  errno = 0;
  if (CurrentCalls().load()->getHostName(buffer, sizeof(buffer)) != 0) {
    return errno != 0 ? errno : EFAULT;
  }
  buffer[sizeof(buffer) - 1] = '\0';  // a cut-off name need not be terminated
  name = buffer;
  return 0;
}

bool qxHostInfo::ResolveIPv4(const std::string& host, std::string& address) {
  // The table is loaded once, so the answer is freed by the same table's freeAddrInfo even if
  // SetCalls runs meanwhile.
  const Calls* calls = CurrentCalls().load();
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* answer = nullptr;
  const bool answered = calls->getAddrInfo(host.c_str(), nullptr, &hints, &answer) == 0 && answer != nullptr;
  // Emptied only once the host name has been read: address may be the host.
  address.clear();
  if (!answered) {
    return false;
  }
  // Only the first IPv4 entry with a full sockaddr_in is used. If it cannot be turned into text,
  // address stays empty and the result is false.
  for (const addrinfo* entry = answer; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET && entry->ai_addr != nullptr &&
        entry->ai_addrlen >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
      const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      char text[INET_ADDRSTRLEN] = {};
      if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof(text)) != nullptr) {
        address = text;
      }
      break;
    }
  }
  calls->freeAddrInfo(answer);
  return !address.empty();
}

void qxHostInfo::SetCalls(const Calls* calls) { CurrentCalls().store(calls != nullptr ? calls : &kSystemCalls); }
