/*
 * Holds the system's socket call table and an atomic pointer to the table in force. Get reads the
 * pointer on every call and SetTable replaces it. The release store and acquire load make a table
 * that was filled before SetTable fully visible to any thread that then reads it.
 */
#include "qxSocketCalls.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>

namespace {

// Gives the variadic ioctl a fixed signature so it fits the table's int-pointer entry.
int IoctlInt(int descriptor, unsigned long request, int* argument) { return ::ioctl(descriptor, request, argument); }

const qxSocketCallTable kSystemTable = {
    .socket = &::socket,
    .close = &::close,
    .setsockopt = &::setsockopt,
    .ioctl = &IoctlInt,
    .bind = &::bind,
    .listen = &::listen,
    .accept = &::accept,
    .connect = &::connect,
    .send = &::send,
    .sendto = &::sendto,
    .sendmsg = &::sendmsg,
    .recv = &::recv,
    .recvfrom = &::recvfrom,
    .recvmsg = &::recvmsg,
    .ppoll = &::ppoll,
};

std::atomic<const qxSocketCallTable*>& Current() {
  static std::atomic<const qxSocketCallTable*> current{&kSystemTable};
  return current;
}

}  // namespace

const qxSocketCallTable& qxSocketCalls::Get() { return *Current().load(std::memory_order_acquire); }

const qxSocketCallTable& qxSocketCalls::GetSystemTable() { return kSystemTable; }

void qxSocketCalls::SetTable(const qxSocketCallTable* table) {
  Current().store(table != nullptr ? table : &kSystemTable, std::memory_order_release);
}
