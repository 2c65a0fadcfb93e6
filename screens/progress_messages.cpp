#include "platform/values/code_page.h"
#include "screens/screen_library.h"

namespace {

struct TagRscStringEntry {
  std::string_view name;
  std::string_view text;
};

constexpr TagRscStringEntry kProgressMessages[] = {
    {"RSMsgUpdatingCTAlloc", "Updating Allocations"},
    {"RSMsgImportFiles", "Importing Data Files"},
    {"RSMsgCopyFiles", "Copying Data Files"},
    {"RSMsgCreateFiles", "Creating Data Files"},
    {"RSMsgPostingCOA", "Updating Chart of Accounts"},
    {"RSMsgBarSetAttr", "Setting File Attributes"},
    {"RSMsgDeletingAssembly", "Deleting the records from the assembly file"},
    {"RSMsgWritingAssembly", "Writing records to the assembly file"},
    {"RSMsgWritingAltProd", "Saving the substitute products"},
    {"RSMsgCheckPerdBal", "Checking Period Balances"},
    {"RSMsgDeletingBackOrders", "Deleting Backorders"},
    {"RSMsgFEFDownLoad", "Downloading Forms Set"},
    {"RSMsgFEFRemove", "Removing Forms Set"},
    {"RSMsgEscStopPrn", "Press <Esc> to stop report generation"},
    {"RSMsgFileUtil", "Checking File Status"},
    {"RSMsgDeletingLedger", "Deleting ledger detail records"},
    {"RSMsgUpdatingOpen", "Updating Open Invoices"},
    {"RSMsgCashRecurringGeneration", "Generating Cash Transactions"},
    {"RSMsgLoadingOpen", "Loading Open Invoices"},
    {"RSMsgGLRecurringGeneration", "Generating General Ledger Transactions"},
    {"RSMsgUpdatingLedger", "Updating ledger detail file"},
    {"RSMsgBackOrderGeneration", "Generating Invoice"},
    {"RSMsgGenBIRecurring", "Generating Recurring Invoices"},
    {"RSMsgDeletingInvoice", "Deleting transaction"},
    {"RSMsgCheckingPeriods", "Updating Periods"},
    {"RSMsgExportFiles", "Exporting Data Files"},
    {"RSMsgCreateIndex", "Creating Supplemental Index"},
    {"RSMsgEndYrProcess", "Processing Net Income"},
    {"RSMsgPurgeBO", "Purging Backorders"},
    {"RSMsgReadingReconciliation", "Reading the check register file"},
    {"RSMsgUpdatingRecon", "Updating Check Register File"},
    {"RSMsgReadPhysInv", "Loading Physical Inventory Records"},
    {"RSMsgCopyRepFormat", "Copying Report Format"},
    {"RSMsgDeletingFormat", "Deleting report format detail records"},
    {"RSMsgRepRenumber", "Renumbering detail lines"},
    {"RSMsgRepDelLines", "Deleting detail lines"},
    {"RSMsgCreateFile", "Creating Temporary Report File"},
    {"RSMsgReadingOpenInvoices", "Reading Open Invoices"},
    {"RSMsgPurgeAssm", "Purging Assembly Transactions"},
    {"RSMsgConvertForms", "Please Wait. Converting Forms Setup"},
    {"RSMsgAddNewFiles", "Adding New Data Files"},
    {"RSMsgCopyFmtFiles", "Copying Print Format Files"},
    {"RSMsgSaveEditRecord", "Saving Current Record"},
    {"RSMsgCashChkVoid", "Voiding Original Check"},
    {"RSMsgEditorSaving", "Saving File"},
    {"RSMsgCompileFormat", "Creating Laser Template File"},
    {"RSMsgArcLock", "Locking Files"},
    {"RSMsgArcUnLock", "Unlocking Files"},
    {"RSMsgPVBEstimating", "Estimating"},
    {"RSMsgPVBFormatting", "Formatting"},
    {"RSMsgBARLock", "Verifying File Access"},
    {"RSMsgEOYGLProcess", "Processing Revenues and Expenses"},
    {"RSMsgDeletingSNInfo", "Deleting serial number information for transaction"},
    {"RSMsgCreateAssm", "Creating Assembly Transaction"},
    {"RSMsgInsertKit", "Inserting Product Kit"},
    {"RSMsgBiPoDetailProcess", "Reprocessing Detail Lines"},
    {"RSMsgLoadAccounts", "Loading Chart of Accounts"},
    {"RSMsgVoidCheck", "Voiding Check"},
    {"RSMsgSerializeRecon", "Saving Reconciliation"},
    {"RSMsgInsertDesc", "Inserting Item Descriptions"},
    {"RSMsgConversionStatus", "Conversion Status"},
};

}  // namespace

std::string_view LoadRscString(std::string_view name) {
  for (const auto& entry : kProgressMessages) {
    if (EqualNoCase(entry.name, name)) return entry.text;
  }
  return {};
}
