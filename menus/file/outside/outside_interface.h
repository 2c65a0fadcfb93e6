// The interface that another program of the family calls, by name, after loading this library
// into its own process. Plain C: texts end with a zero byte, folders have no trailing separator,
// dates are numbers YYYYMMDD.
#pragma once

#include <cstdint>

extern "C" {

// What the lookups give: each text is followed by one spare byte.
struct ZqacAccountResult {
  char number[11];
  char name[26];
};
struct ZqacCustomerResult {
  char code[11];
  char name[41];
  char zip[11];
  char salesperson[6];
  char receivablesAccount[11];
  char department[6];
  char billingGroup[6];
};
struct ZqacVendorResult {
  char code[11];
  char name[41];
  char zip[11];
  char payablesAccount[11];
  char territory[6];
  char type[6];
};
struct ZqacProductResult {
  char code[15];
  char description[31];
  char department[6];
  char bin[9];
  char vendor[11];
  char warehouse[4];
};

int ZQACStartSession(const char* helpFolder, const char* dataFolder);
int ZQACStopSession();
int ZQACSetExePath(const char* programFolder);
int ZQACSetFilesPath(const char* dataFolder);
int ZQACSetHelpPath(const char* helpFolder);
int ZQACSetProgramDate(int32_t date);
int ZQACSetOwnerWnd(void* window);

const char* ZQACFileName(int file);
int ZQACDataFilesExist(const char* folder, int* missing);
int ZQACDataFilesVersion(const char* folder, int* version);
// 1 when the general file gave a version, which is then 8 to 12; 0 and the version 0 otherwise.
int ZQACGetGeneralFileVer(const char* folder, int* version);
int ZQACFilesInFolder(const char* folder, int* found);

int ZQACCheckUser(const char* userId, const char* password);
int ZQACGetUserPermit(int function, const char* userId);
int ZQACUpdateCompanyInfo(const char* name, const char* address1, const char* address2,
                          const char* address3, const char* city, const char* state,
                          const char* zip, const char* phone1, const char* phone2, const char* fax,
                          const char* email, const char* country, const char* federalId,
                          const char* stateId);

int ZQACGetFirstAppCID(void* reserved, char* name, int nameSize, char* folder, int folderSize,
                       int32_t* date, char* state);
int ZQACGetNextAppCID(void* reserved, char* name, int nameSize, char* folder, int folderSize,
                      int32_t* date, char* state);
int ZQACUpdateAppCID(const char* name, const char* folder);

int ZQACLookupAccount(ZqacAccountResult* result);
int ZQACLookupCustomer(ZqacCustomerResult* result);
int ZQACLookupVendor(ZqacVendorResult* result);
int ZQACLookupProduct(ZqacProductResult* result);

int ZQACUpdateApOiHeader(const char* vendor, const char* invoice);
int ZQACUpdateArOiHeader(const char* customer, const char* invoice);
int ZQACCustomerCreditCheck(void* window, const char* customer, const char* document,
                            double amount);
}

static_assert(sizeof(ZqacAccountResult) == 37 && sizeof(ZqacCustomerResult) == 92 &&
              sizeof(ZqacVendorResult) == 86 && sizeof(ZqacProductResult) == 76);
