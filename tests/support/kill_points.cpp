// The C library's two calls that give a file a name stand here in front of its own, so that every
// library of the program reaches them. Nothing else of the C library is declared in this file, so
// that these definitions meet no declaration of their own.
#include "tests/support/kill_points.h"

#include <dlfcn.h>

#include <csignal>

namespace {

int countdown = 0;

void KillWhenDue() {
  if (countdown > 0 && --countdown == 0) std::raise(SIGKILL);
}

using NameCall = int (*)(const char*, const char*);

NameCall Next(const char* name) { return reinterpret_cast<NameCall>(dlsym(RTLD_NEXT, name)); }

}  // namespace

void KillBeforeNameChange(int n) { countdown = n; }

extern "C" int rename(const char* from, const char* to) {
  KillWhenDue();
  static const NameCall next = Next("rename");
  return next(from, to);
}

extern "C" int link(const char* from, const char* to) {
  KillWhenDue();
  static const NameCall next = Next("link");
  return next(from, to);
}
