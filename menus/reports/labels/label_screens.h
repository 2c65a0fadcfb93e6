// What the shipping and product label screens share: the label stock and print mode, the
// template, the list in which the user picks what gets labels, and the print run.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/include/commands.h"
#include "base/include/label_template.h"
#include "base/include/merge_picker.h"
#include "base/include/records/format_files.h"
#include "base/include/records/label_work.h"
#include "base/include/records/product.h"
#include "base/include/settings.h"
#include "base/include/work_file.h"
#include "platform/framework/form.h"
#include "platform/lookup/column.h"

// The positions of every label screen's Scope field.
enum class LabelScope { kAll = 1, kRange = 2, kSelect = 3 };

// A selection range by text; an end left blank is open. Both ends belong to it.
struct LabelRange {
  std::string from;
  std::string to;
  bool Contains(std::string_view value) const;
};

// One record to label, and how many labels it gets; a count below 1 gives none.
template <class Record>
struct LabelItem {
  Record record;
  int count = 0;
};

// The Label type and Print mode fields, over one entry of the company's label defaults.
class LabelStockFields {
 public:
  LabelStockFields(Form& form, LabelKind kind, int typeField, int modeField);

  // False when the defaults cannot be read, which has been said.
  bool Read(SettingsFile& general);
  // Fills the list and shows the entry's stock and print mode.
  void Show();
  // The entry takes the built-in geometry of the stock chosen only when the stock changed, so that
  // a layout edited with F7 is kept.
  Hook CheckType();
  // F7: the geometry of the entry's stock.
  Hook EditLayout(SettingsFile& general);
  // Keeps the print mode shown in the entry and saves the entry's stock. Gives nothing on success;
  // after another station's change to the stock, which is said and shown, the screen stays, and
  // after any other failure it ends.
  std::optional<Hook> SaveMode(SettingsFile& general);

  const TagLabelStock& stock() const { return defaults_.stocks[kind_]; }

 private:
  TagLabelStock& entry() { return defaults_.stocks[kind_]; }

  Form& form_;
  LabelKind kind_;
  int typeField_;
  int modeField_;
  TagLabelDefaults defaults_;
  TagLabelStock read_;  // the entry's stock as stored when read
};

// The keys of a label screen: F3 edits the template of `slot` with the variables of `context` on
// offer, F5 looks up, F7 edits the stock's layout, F9 names the format files and F10 prints.
struct LabelKeys {
  FormatSlot slot{};
  MergeContext context{};
  HookFn lookUp;
  HookFn print;
};
void LabelBindKeys(Form& form, LabelStockFields& stock, SettingsFile& general,
                   const LabelKeys& keys);
// The file name of the template of `slot`, in the company's folder; nothing when the names of the
// layout files cannot be read, which has been said.
std::optional<std::string> LabelTemplateFile(FormatSlot slot);

// "Product Labels 5160" and the like: the run's title, and its layout for the report engine.
std::string LabelRunTitle(CommandId command, int stockKey);

// The text of a range end as typed: a document number is zero-filled when `zeroFill` and not blank.
std::string LabelRangeText(const Form& form, int field, bool zeroFill);
// Shows the zero-filled number in the field; for the exit hooks of From and To.
void LabelZeroFillField(Form& form, int field, bool zeroFill);
// The check of To against From: message 205 when From lies after it.
Hook LabelCheckRange(Form& form, int fromField, int toField);

// One run: the Report Layout dialog (whose F8 prints the alignment sheet), then every label of
// `items` in turn, to screen, printer, PDF or file.
struct LabelRun {
  CommandId command{};
  std::string templateFile;
  TagLabelStock stock;
  bool suppressBlankAddressLines = false;  // of shipping labels
  ReportOptions options;
};
// The template of the run, once its stock's rows are known to fit the page; nothing after a
// message.
std::optional<LabelTemplate> LabelRunPrepare(const LabelRun& run);
// The records of a run in turn, each read just before its labels print: nothing after the last one,
// nor for one that cannot be read, which has been said and ends the run there.
template <class Record>
using LabelSource = std::function<std::optional<LabelItem<Record>>()>;
// Nothing opens when there is not even a first record.
void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 const LabelSource<TagProduct>& next);
void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 std::span<const LabelItem<TagProduct>> items);
void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 std::span<const LabelItem<TagDocHdr>> items);

// Prints the labels of every item in turn, from the stock's place. False when the user stopped.
bool LabelsPrintItems(const LabelTemplate& labels, TagLabelStock& stock,
                      std::span<const LabelItem<TagProduct>> items, LabelRows& rows,
                      TagRepInfo& report);
bool LabelsPrintItems(const LabelTemplate& labels, TagLabelStock& stock,
                      std::span<const LabelItem<TagDocHdr>> items, LabelRows& rows,
                      TagRepInfo& report);

// The list of a work file, in key order, in which F3 turns a row between printing and not and
// moves down, and F7 and F8 lower and raise its labels, never below 1. Every change is written at
// once. True for F10, false for Esc.
bool LabelPickList(WorkFile<TagShipLabelWork>& work, std::string_view title,
                   const LookUpColumns& columns);
bool LabelPickList(WorkFile<TagProdLabelWork>& work, std::string_view title,
                   const LookUpColumns& columns);
