// The link to Chronotab, the time-and-billing program, through two libraries of its own that most
// workstations do not have. Each Link... below is called like a function. It forwards to the
// library's function of the same name, or gives a fixed answer while there is none.
//
//   if (LinkQltSlipsActive() == 0) return;  // leave out every step of the link
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

// Whether both libraries loaded. The first is of use without the second, and stays.
bool LinkLoadLibraries(std::string_view dataFolder, std::string_view baseFolder);
void LinkFreeLibraries();
// Whether the current Chronotab database lets its user post.
bool LinkTestPostRights();
// Hands over the two folders that the libraries were loaded with.
int LinkDB_HeaderRecords();

enum class LinkLibrary { kLink, kDatabase };
// Null while the library is not loaded, or lacks the function.
void (*LinkFindFunction(LinkLibrary library, const char* name))();

template <class Signature, LinkLibrary library = LinkLibrary::kLink>
struct LinkCall;

template <class Answer, class... Arguments, LinkLibrary library>
struct LinkCall<Answer(Arguments...), library> {
  Answer operator()(Arguments... arguments) const {
    if (auto* function = LinkFindFunction(library, name)) {
      return reinterpret_cast<Answer (*)(Arguments...)>(function)(arguments...);
    }
    if constexpr (std::is_integral_v<Answer>) {
      return static_cast<Answer>(whenOff);
    } else {
      return Answer();
    }
  }

  const char* name;
  int whenOff = 0;
};

template <class Signature>
using DatabaseCall = LinkCall<Signature, LinkLibrary::kDatabase>;

// The link library.
inline constexpr LinkCall<void(const char* path)> LinkQSDbSetPath{"QSDbSetPath"};
inline constexpr LinkCall<void(void* key, const char* journal, const char* number)>
    LinkQSDbCreatePrimaryIndex{"QSDbCreatePrimaryIndex"};
inline constexpr LinkCall<void()> LinkQSDbInitLinkInfo{"QSDbInitLinkInfo"};
inline constexpr LinkCall<void()> LinkQSDbInitSlipHeader{"QSDbInitSlipHeader"};
inline constexpr LinkCall<void(const void* header)> LinkQSDbSetSlipHeader{"QSDbSetSlipHeader"};
inline constexpr LinkCall<void()> LinkQSDbInitSlipDetail{"QSDbInitSlipDetail"};
inline constexpr LinkCall<void(int mode, int flag)> LinkQSDbDisconnect{"QSDbDisconnect"};
inline constexpr LinkCall<void()> LinkQltSlipsReset{"QltSlipsReset"};
inline constexpr LinkCall<void(char* text, int16_t size)> LinkQltSlipsGetErrorMsg{
    "QltSlipsGetErrorMsg"};
inline constexpr LinkCall<void(const void* company)> LinkQSDbSetCID{"QSDbSetCID"};

inline constexpr LinkCall<int(int file)> LinkQSDbGetHandle{"QSDbGetHandle"};
inline constexpr LinkCall<void*()> LinkQSDbGetLinkInfo{"QSDbGetLinkInfo"};
inline constexpr LinkCall<int()> LinkQSDbEmptyDatabaseName{"QSDbEmptyDatabaseName"};
inline constexpr LinkCall<void*()> LinkQSDbGetSlipHeader{"QSDbGetSlipHeader"};
inline constexpr LinkCall<void*()> LinkQSDbGetSlipDetail{"QSDbGetSlipDetail"};
inline constexpr LinkCall<int()> LinkQSDbSlipDetailsExist{"QSDbSlipDetailsExist"};
inline constexpr LinkCall<int(const char* folder, void* owner)> LinkCTDbOpen{"CTDbOpen"};
inline constexpr LinkCall<int(const char* folder)> LinkCTDbExists{"CTDbExists"};
inline constexpr LinkCall<int()> LinkCTDbClose{"CTDbClose"};
inline constexpr LinkCall<int()> LinkQltSlipsActive{"QltSlipsActive"};
inline constexpr LinkCall<int()> LinkQltSlipsRelease{"QltSlipsRelease"};
inline constexpr LinkCall<int(const char* name)> LinkQltSlipsClientExists{"QltSlipsClientExists"};
inline constexpr LinkCall<int(const char* name)> LinkQltSlipsActivityExists{
    "QltSlipsActivityExists"};
inline constexpr LinkCall<int(const char* name)> LinkQltSlipsUserExists{"QltSlipsUserExists"};
inline constexpr LinkCall<int()> LinkIsChronotabInstalled{"IsChronotabInstalled"};
inline constexpr LinkCall<int(void* menu)> LinkAttachChronotabMenu{"AttachChronotabMenu"};
inline constexpr LinkCall<int(void* menu)> LinkUnattachChronotabMenu{"UnattachChronotabMenu"};
inline constexpr LinkCall<void*()> LinkQSDbGetCID{"QSDbGetCID"};
inline constexpr LinkCall<const char*()> LinkQSDbGetCIDPath{"QSDbGetCIDPath"};
inline constexpr LinkCall<int()> LinkQSDbReadCIDDefault{"QSDbReadCIDDefault"};
inline constexpr LinkCall<int(const void* company)> LinkQSDbChangeCIDDefault{
    "QSDbChangeCIDDefault"};
inline constexpr LinkCall<int(int16_t operation, const void* company)> LinkQSDbModifyCID{
    "QSDbModifyCID"};
inline constexpr LinkCall<int(int client, const char* account)> LinkQltSlipsFundAcctExists{
    "QltSlipsFundAcctExists"};
inline constexpr LinkCall<void*()> LinkQltSlipsGetCurrentDatabase{"QltSlipsGetCurrentDatabase"};

inline constexpr LinkCall<int(int mode)> LinkQSDbCreate{"QSDbCreate", 1};
inline constexpr LinkCall<int(int mode)> LinkQSDbDelete{"QSDbDelete", 1};
inline constexpr LinkCall<int(int mode, const char* data, const char* base, int flag)>
    LinkQSDbConnect{"QSDbConnect", 1};
inline constexpr LinkCall<int(int operation)> LinkQSDbReadLinkInfo{"QSDbReadLinkInfo", 1};
inline constexpr LinkCall<int(int mode, int16_t operation, const void* header, void* key)>
    LinkQSDbReadSlip{"QSDbReadSlip", 1};
inline constexpr LinkCall<int(int16_t operation, void* slip, void* key)> LinkQSDbReadSlipDetail{
    "QSDbReadSlipDetail", 1};
inline constexpr LinkCall<int()> LinkQSDbModifyLinkInfo{"QSDbModifyLinkInfo", 1};
inline constexpr LinkCall<int(int mode, int16_t operation, const void* slip)> LinkQSDbModifySlip{
    "QSDbModifySlip", 1};
inline constexpr LinkCall<int(int16_t operation, void* slip, const void* detail)>
    LinkQSDbModifySlipDetail{"QSDbModifySlipDetail", 1};
inline constexpr LinkCall<int(void* slip)> LinkQSDbDeleteSlipDetail{"QSDbDeleteSlipDetail", 1};
inline constexpr LinkCall<int()> LinkCTDbPostInit{"CTDbPostInit", 1};
inline constexpr LinkCall<int()> LinkCTDbPostClose{"CTDbPostClose", 1};
inline constexpr LinkCall<int(const void* detail)> LinkCTDbCreateSlip{"CTDbCreateSlip", 1};
inline constexpr LinkCall<int(const void* detail)> LinkCTDbCreateWithdrawal{"CTDbCreateWithdrawal",
                                                                            1};
inline constexpr LinkCall<int(const void* names)> LinkCTDbCreateClient{"CTDbCreateClient", 1};
inline constexpr LinkCall<int(const void* names)> LinkCTDbCreateActivity{"CTDbCreateActivity", 1};
inline constexpr LinkCall<int(const void* names)> LinkCTDbCreateUser{"CTDbCreateUser", 1};
inline constexpr LinkCall<int()> LinkQltSlipsInit{"QltSlipsInit", 1};
inline constexpr LinkCall<int()> LinkQSDbIsEmptyCID{"QSDbIsEmptyCID", 1};

inline constexpr LinkCall<int()> LinkQSDbReadActiveCID{"QSDbReadActiveCID", -1};
inline constexpr LinkCall<int(const void* company)> LinkQSDbChangeActiveCID{"QSDbChangeActiveCID",
                                                                            -1};
inline constexpr LinkCall<int(const char* name)> LinkQltSlipsGetClientID{"QltSlipsGetClientID", -1};

// Chronotab's database library.
inline constexpr DatabaseCall<int(void* layout)> LinkDB_GetTemplateBufferSize{
    "DB_GetTemplateBufferSize"};
inline constexpr DatabaseCall<int(void* layout, void* buffer)> LinkDB_ReadWTmplt{"DB_ReadWTmplt"};
inline constexpr DatabaseCall<int(void* table, int flag)> LinkDB_Next{"DB_Next"};
inline constexpr DatabaseCall<int(void* table, int flag)> LinkDB_Previous{"DB_Previous"};
inline constexpr DatabaseCall<int(void* table, int flag)> LinkDB_Last{"DB_Last"};
inline constexpr DatabaseCall<int(void* table, int flag)> LinkDB_First{"DB_First"};
inline constexpr DatabaseCall<int(void* table)> LinkDB_GetPosition{"DB_GetPosition"};
inline constexpr DatabaseCall<int(void* table, int position, int flag)> LinkDB_SetPosition{
    "DB_SetPosition"};
inline constexpr DatabaseCall<int(void* list)> LinkDB_DisposeKeyLookupList{
    "DB_DisposeKeyLookupList"};
inline constexpr DatabaseCall<int16_t(int flag)> LinkDB_ErrCode{"DB_ErrCode"};
inline constexpr DatabaseCall<int(void* table, void* list, int flag)> LinkDB_GotoKey{"DB_GotoKey"};
inline constexpr DatabaseCall<int(void* table, void* list, int flag)> LinkDB_SearchKey{
    "DB_SearchKey"};
inline constexpr DatabaseCall<int(void* list, int16_t field, const void* value, int16_t width)>
    LinkDB_AddToKeyLookupList{"DB_AddToKeyLookupList"};
inline constexpr DatabaseCall<void*(int16_t field, const void* value, int16_t width)>
    LinkDB_NewKeyLookupList{"DB_NewKeyLookupList"};
inline constexpr DatabaseCall<int(void* table, int16_t index)> LinkDB_SetIndex{"DB_SetIndex"};
inline constexpr DatabaseCall<int(void* table, void* layout)> LinkDB_AttachTemplate{
    "DB_AttachTemplate"};
inline constexpr DatabaseCall<int(void* table)> LinkDB_GetNumRecords{"DB_GetNumRecords"};
inline constexpr DatabaseCall<int(void* table, int16_t kind, int8_t flag)>
    LinkDB_CTNameIndexAndRange{"DB_CTNameIndexAndRange"};
inline constexpr DatabaseCall<int(void* layout, int16_t table, int16_t field, int16_t width)>
    LinkDB_AddFieldTemplate{"DB_AddFieldTemplate"};
inline constexpr DatabaseCall<void*(void* database, int16_t table)> LinkDB_NewTemplate{
    "DB_NewTemplate"};
inline constexpr DatabaseCall<int(char* text, int16_t size)> LinkDB_ErrMsg{"DB_ErrMsg"};
inline constexpr DatabaseCall<void*(void* database, int16_t table)> LinkDB_GetTable{"DB_GetTable"};
inline constexpr DatabaseCall<void*(const char* folder, void* owner)> LinkDB_CTOpenDefaultDatabase{
    "DB_CTOpenDefaultDatabase"};
inline constexpr DatabaseCall<void*(int16_t number)> LinkDB_GetDatabase{"DB_GetDatabase"};
inline constexpr DatabaseCall<int(void* database)> LinkDB_ReleaseDatabase{"DB_ReleaseDatabase"};
inline constexpr DatabaseCall<int(void* table)> LinkDB_ReleaseTable{"DB_ReleaseTable"};
inline constexpr DatabaseCall<int(void* layout)> LinkDB_DisposeTemplate{"DB_DisposeTemplate"};
inline constexpr DatabaseCall<int(void* table, void* from, void* to)> LinkDB_SetRange{
    "DB_SetRange"};
inline constexpr DatabaseCall<int(void* table, int id, int flag)> LinkDB_GotoRecordID{
    "DB_GotoRecordID"};
inline constexpr DatabaseCall<int(void* database, int16_t right, int16_t flag)>
    LinkDB_CTTestSecurity{"DB_CTTestSecurity"};
