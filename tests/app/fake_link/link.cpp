// Takes the place of Chronotab's link library, with a few of its functions.
#include <cstring>

extern "C" {

int QltSlipsActive() { return 1; }

int QSDbConnect(int mode, const char*, const char*, int flag) { return mode * 10 + flag; }

int DB_HeaderRecords(const char* data, const char* base) {
  return std::strcmp(data, "/data") == 0 && std::strcmp(base, "/base") == 0;
}
}
