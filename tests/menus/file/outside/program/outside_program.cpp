// A program of the family that uses the books through the library alone: it is given the
// library's file and a company folder, and prints one line for each answer that it gets.
#include <dlfcn.h>

#include <cstdio>

#include "menus/file/outside/outside_interface.h"

namespace {

void* library = nullptr;

// Only the type of the declaration is taken: the program is not linked with the library.
template <class Function>
Function* Export(const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}
#define EXPORT(name) Export<decltype(name)>(#name)

}  // namespace

int main(int count, char** words) {
  if (count != 3) {
    std::fprintf(stderr, "usage: outside_program LIBRARY COMPANY-FOLDER\n");
    return 2;
  }
  library = dlopen(words[1], RTLD_NOW);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const char* company = words[2];
  std::printf("session %d\n", EXPORT(ZQACStartSession)(nullptr, company));
  std::printf("registered %d\n", EXPORT(ZQACUpdateAppCID)("Outside Books", company));

  char name[19];
  char folder[144];
  int32_t date = 0;
  char state = 0;
  auto* next = EXPORT(ZQACGetNextAppCID);
  for (int more = EXPORT(ZQACGetFirstAppCID)(nullptr, name, sizeof name, folder, sizeof folder,
                                             &date, &state);
       more; more = next(nullptr, name, sizeof name, folder, sizeof folder, &date, &state)) {
    std::printf("company %s %s\n", name, folder);
  }
  constexpr int kProgramDateRight = 1;
  std::printf("user %d\n", EXPORT(ZQACCheckUser)("NOBODY", "guess"));
  std::printf("right %d\n", EXPORT(ZQACGetUserPermit)(kProgramDateRight, "NOBODY"));
  std::printf("credit %d\n", EXPORT(ZQACCustomerCreditCheck)(nullptr, "GRANARY", "9001", 1));
  std::printf("ended %d\n", EXPORT(ZQACStopSession)());
  return 0;
}
