// The customers or vendors that a statement, letter or label run prints: chosen on the run's
// screen by a range or by hand, in the order of a sort and a rank field, each with its aging as of
// the run's date and with its number of copies.
//
//   CVSelectionFiles files(PartyKind::kCustomer);
//   if (files.Open() != Status::kOk) return;
//   TagCVSelection selection(CommandId::kCustomerLetters, files);
//   if (CustVendSelect(selection) != Selected::kReady) return;
//   do {
//     ...print selection.copies copies for selection.current, aged as selection.aging...
//   } while (CustVendSelectNext(selection, Operation::kGetNext) == Status::kOk);
//   CustVendSelectEnd(selection);
#pragma once

#include <string>
#include <vector>

#include "base/include/aging.h"
#include "base/include/commands.h"
#include "base/include/records/cv_work.h"
#include "base/include/records/format_files.h"
#include "base/include/records/label_defaults.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/statement_messages.h"
#include "base/include/settings.h"
#include "base/include/work_file.h"
#include "menus/journals/parties/party_selection.h"

struct CVSelectionFiles {
  explicit CVSelectionFiles(PartyKind kind);
  // All four, as one list. A failure is shown.
  Status Open();

  PartyKind kind;
  DataFile<TagCustVend> parties;
  DataFile<TagOpenInvoice> items;  // by code, invoice by invoice
  SettingsFile general;
  DataFile<TagSalesperson> salespeople{FileNo::kSalespeople};
};

enum class CVScope : char { kRange = 'R', kSelect = 'S' };
enum class Selected { kReady, kLeft, kNothing };

// The statement, letter and label commands, each with its own screen.
enum class CVReport { kStatements, kLetters, kLabels };
CVReport CVReportOf(CommandId command);

struct TagCVSelection {
  TagCVSelection(CommandId command, CVSelectionFiles& files);

  bool customers() const { return files.kind == PartyKind::kCustomer; }
  CVReport report() const { return CVReportOf(command); }
  const TagCustVend& party() const { return current.party; }

  CommandId command;
  CVSelectionFiles& files;
  Date date;
  CVScope scope = CVScope::kRange;
  int copies = 1;  // of the current record
  bool suppressBlankLines = true;
  bool includePaidInvoices = false;  // statements
  TagStatements statementMessages;   // customer statements
  TagFormatFiles formats;
  TagLabelDefaults labelDefaults;  // labels
  LabelKind labelEntry = LabelKind::kCustVend;
  TagCVRange sort;
  TagCVRange rank;

  // The record in hand, with its aging as of the date and, when it was aged just now, its open
  // items in the order of the file.
  TagCVWorkRecord current;
  TagAging aging;
  std::vector<TagOpenInvoice> items;
  bool itemsRead = false;

  // While a run lasts.
  bool indexMade = false;
  bool workFileUsed = false;
  WorkFile<TagCVWorkRecord> workFile;
};

// Shows the screen and, once the user accepts it, reads the first record. kNothing after a
// failure or when no record is chosen, which has been said; CustVendSelectEnd is then done.
[[nodiscard]] Selected CustVendSelect(TagCVSelection& selection);
// kGetFirst or kGetNext. kEndOfFile after the last; another failure has been shown.
Status CustVendSelectNext(TagCVSelection& selection, Operation operation);
// Drops the sort index and deletes the work file. Every way out after CustVendSelect calls it.
void CustVendSelectEnd(TagCVSelection& selection);

// Prints the statements of a selection that is ready, and ends it. `output` as for ReportOptions.
struct TagCompany;
struct TagFormOptions;
void CustVendStatementsPrint(TagCVSelection& selection, const TagFormOptions& options,
                             const TagCompany& company, std::string_view output = {});

// What the merge variables of a customer or vendor print of its aging.
struct MergeBalances;
MergeBalances AgingBalances(const TagAging& aging);

// The current record with its address as the layout prints it: with the city, state and zip line
// when the layout has one, and closed up when the selection suppresses blank lines.
struct MergeTemplateSummary;
TagCustVend CustVendPrintedParty(const TagCVSelection& selection,
                                 const MergeTemplateSummary& layout);

// These serve the steps above, and tests.

// The aging of `party` as of the selection's date, from its open items.
Status CustVendRecordAge(TagCVSelection& selection, const TagCustVend& party);
// Whether the current record lies within both ranges.
bool CustVendRangeTest(const TagCVSelection& selection);
// Gives the range its column of the work file and its bounds as typed; a balance range that is
// open at the bottom starts at a cent. False when the dictionary cannot be read.
bool CustVendRangeBuild(TagCVRange& range, int column, std::string_view from, std::string_view to);
// Makes the work file or the sort index, and reads the first record; in scope Select the user picks
// the records in between.
Selected CustVendSelectPrepare(TagCVSelection& selection);
