// Posting one assembly transaction: its components leave stock (or come back), the built product
// comes in (or goes out), each movement is written to the products' history, and one entry of the
// assembly journal carries the value between inventory and direct labor.
//
// In this order, all inside one RecMgrTransaction:
//   AsmPostCheckComponents; AsmPostGLHeader, PostNextJournalNumber, PostInsertGLHeader;
//   AsmPostComponents; PostReadMaster and AsmPostBuiltProduct; marking the header posted;
//   AsmPostSummaryLines; PostGLTranToAccounts.
#pragma once

#include <string_view>

#include "base/include/accounts.h"
#include "base/include/data_file.h"
#include "base/include/post_error.h"
#include "base/include/records/assembly.h"
#include "base/include/records/interface_accounts.h"

struct TagProduct;
struct TagService;

inline constexpr std::string_view kAssemblyJournal = "AS";

// An immediate posting releases all that the line committed, shortage included.
enum class AsmPosting { kBatch, kImmediate };

// Each of these shows and logs its own failures.

// Every reason why the transaction cannot be posted is shown: kSkip then, or when it has no line;
// kAbort when a dialog could not be shown or the lines could not be read.
PostOutcome AsmPostCheckComponents(RecordFile<TagAsmTranLine>& lines, AccountFile& accounts,
                                   RecordFile<TagProduct>& products,
                                   RecordFile<TagService>& services, const TagInterface& interface,
                                   std::string_view number);

struct AsmComponentsPosted {
  PostOutcome outcome = PostOutcome::kContinue;  // kSkip when there was no line
  double labor = 0;                              // the cost of the service lines
};
// Takes the product components out of stock, or puts them back, with their history.
AsmComponentsPosted AsmPostComponents(AsmPosting posting, RecordFile<TagAsmTranLine>& lines,
                                      RecordFile<TagProduct>& products,
                                      RecordFile<TagService>& services,
                                      const TagAsmTranHdr& header);

// The built product, read by the caller and still the file's current record. Shows nothing.
Outcome AsmPostBuiltProduct(RecordFile<TagProduct>& products, TagProduct product,
                            const TagAsmTranHdr& header);

// These only compute.
TagGLTranHdr AsmPostGLHeader(std::string_view description, Date date);
TagGLTranLine AsmPostGLLine(Side side, std::string_view account, double amount,
                            const TagGLTranHdr& header);

// Debits inventory with the built cost, and credits direct labor with the labor and inventory with
// the components. A negative amount (taking apart) changes side.
TagPostError AsmPostSummaryLines(RecordFile<TagGLTranLine>& lines, double labor,
                                 double componentCost, const TagInterface& interface,
                                 const TagGLTranHdr& header);
