// An office library that offers the spreadsheet and lacks the mail merge.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t ZqExcelAutomation(void*) { return 0; }
