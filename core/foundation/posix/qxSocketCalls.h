// The BSD socket calls the sockets class makes, gathered in one replaceable
// table so tests can make any of them fail. The table in force is read at
// every call; the system's table holds the plain calls.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/uio.h>

#include <ctime>

#include "qxCoreExport.h"

// One entry per socket call, with the system call's own signature (ioctl,
// which is variadic, takes its one int argument by pointer). Each entry
// answers and sets errno as the system call does.
struct qxSocketCallTable {
  int (*socket)(int domain, int type, int protocol);
  int (*close)(int descriptor);
  int (*setsockopt)(int descriptor, int level, int option, const void* value, socklen_t length);
  int (*ioctl)(int descriptor, unsigned long request, int* argument);
  int (*bind)(int descriptor, const sockaddr* address, socklen_t length);
  int (*listen)(int descriptor, int backlog);
  int (*accept)(int descriptor, sockaddr* address, socklen_t* length);
  int (*connect)(int descriptor, const sockaddr* address, socklen_t length);
  ssize_t (*send)(int descriptor, const void* data, size_t length, int flags);
  ssize_t (*sendto)(int descriptor, const void* data, size_t length, int flags, const sockaddr* address,
                    socklen_t addressLength);
  ssize_t (*sendmsg)(int descriptor, const msghdr* message, int flags);
  ssize_t (*recv)(int descriptor, void* buffer, size_t length, int flags);
  ssize_t (*recvfrom)(int descriptor, void* buffer, size_t length, int flags, sockaddr* address,
                      socklen_t* addressLength);
  // May be null: the message receipt is then reported as unavailable.
  ssize_t (*recvmsg)(int descriptor, msghdr* message, int flags);
  int (*ppoll)(pollfd* descriptors, nfds_t count, const timespec* timeout, const sigset_t* mask);
};

class QX_CORE_API qxSocketCalls {
 public:
  // The table in force.
  static const qxSocketCallTable& Get();

  // The plain system calls.
  static const qxSocketCallTable& GetSystemTable();

  // Puts a table in force (tests); the caller keeps it alive until it is
  // replaced. nullptr restores the system's table.
  static void SetTable(const qxSocketCallTable* table);
};
