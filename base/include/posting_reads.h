// The reading that all posting runs share. Nothing is shown unless a comment says so.
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/include/accounts.h"
#include "base/include/post_error.h"
#include "base/include/records/interface_accounts.h"

struct TagARAPTranHdr;
struct TagAsmTranHdr;
struct TagAsmTranLine;
struct TagCashTranHdr;
struct TagDocHdr;
struct TagService;
class ProgressWindow;

struct TranStatus {
  Date date;
  bool deleted = false;
  bool posted = false;
};
TranStatus PostTranStatusFields(const TagGLTranHdr& header);
TranStatus PostTranStatusFields(const TagARAPTranHdr& header);
TranStatus PostTranStatusFields(const TagAsmTranHdr& header);
TranStatus PostTranStatusFields(const TagCashTranHdr& header);
TranStatus PostTranStatusFields(const TagDocHdr& header);

enum class WalkStep { kFirst, kNext };
// What becomes of the deleted transactions that a walk passes.
enum class DeletedTrans { kMarkPosted, kPurge };

// The period's next transaction to post, from a header file of the types above whose date key is
// selected. The result is `missing()` when none is left; a failure is shown, and ends the run.
template <class Header>
Result<Header> PostNextUnposted(DeletedTrans deleted, WalkStep step, RecordFile<Header>& headers,
                                const Period& period);
// Also gives a deleted manual payment, whose void is still to be recorded. A progress window, if
// there is one, moves on at every transaction read.
Result<TagCashTranHdr> PostNextUnpostedCash(DeletedTrans deleted, WalkStep step,
                                            RecordFile<TagCashTranHdr>& headers,
                                            const Period& period,
                                            ProgressWindow* progress = nullptr);
// The same, starting from the transaction with that value of the current key.
Result<TagCashTranHdr> PostNextUnpostedCash(DeletedTrans deleted, const KeyValue& key,
                                            RecordFile<TagCashTranHdr>& headers,
                                            const Period& period,
                                            ProgressWindow* progress = nullptr);

// For customers, vendors, products and services.
template <class Master>
PostResult<Master> PostReadMaster(RecordFile<Master>& file, std::string_view code) {
  const auto master = file.Find(code);
  return {{master, code}, *master};
}
template <class Master>
TagPostError PostUpdateMaster(RecordFile<Master>& file, const Master& master) {
  return file.Update(master);
}

enum class ParentCheck { kNo, kYes };
// With the check all its parents must exist too, and the value is the top-level account. The text
// names the account that is missing.
PostResult<TagAccount> PostReadAccount(ParentCheck check, AccountFile& accounts,
                                       std::string_view number);
// Whether these interface accounts exist. The first that does not is shown and logged.
Status PostCheckInterfaceAccounts(ParentCheck check, AccountFile& accounts,
                                  const TagInterface& interface,
                                  std::initializer_list<InterfaceAccount> kinds);

bool PostAsmHasServiceLine(RecordFile<TagAsmTranLine>& lines, RecordFile<TagService>& services,
                           std::string_view number);
