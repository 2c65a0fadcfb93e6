// The twelve user-defined fields of customers, vendors, products and services: six texts, four
// amounts and two dates. A screen gives them twelve consecutive field numbers, in that order.
//
//   CZqUDFDCV userFields_{FileNo::kCustomers};
//
//   Prepare:           userFields_.Open() && UDFLabelFields(UDFEntity::kCustomer, form_, kFirst)
//   constructor:       userFields_.Bind(form_, kFirst);
//   OnRecordLoaded:    userFields_.Load(record_.code);
//   WriteCompanions:   return userFields_.Save(record_.code);
//   DeleteCompanions:  return userFields_.Delete(record_.code);
#pragma once

#include <optional>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/udf_settings.h"
#include "base/include/records/user_defined_data.h"
#include "base/include/settings.h"
#include "platform/framework/hook.h"

class Fields;

inline constexpr int kUserFieldCount = 12;
// The fields of a layout that show them: six texts, four amounts and two dates, in that order.
using UserFieldNumbers = std::span<const int, kUserFieldCount>;

// The values of one master record. A record whose values are all empty is not kept on file.
class CZqUDFDBase {
 public:
  // These two show their failures. Find leaves the values alone when the code has none.
  bool Open();
  bool Find(std::string_view code);
  void InitStruct() { values_ = {}; }
  // The code's values, or empty ones.
  void Load(std::string_view code);

  // These two show nothing, so that they can be part of the master record's transaction. Values
  // that another station has changed since Find are never overwritten.
  Outcome Save(std::string_view code);
  Outcome Delete(std::string_view code);

  TagUDFData& values() { return values_; }
  bool IsStructEmpty() const;
  // Fields::Show and Fields::Collect then move the values to and from the screen.
  void Bind(Fields& fields, UserFieldNumbers numbers);

 protected:
  CZqUDFDBase(FileNo master, size_t codeSize);

 private:
  std::string KeyOf(std::string_view code) const;
  Result<TagUDFData> TableRead(std::string_view code);
  Outcome TableWrite(Operation operation, std::string_view code);

  RawDataFile file_;
  size_t codeSize_;
  TagUDFData values_{};
  std::string foundKey_;  // of the last Find or Save
  TagUDFData found_{};    // what was then on file
  TagUDFData saved_{};    // and what was left there
};

// Of customers or vendors.
struct CZqUDFDCV : CZqUDFDBase {
  explicit CZqUDFDCV(FileNo master) : CZqUDFDBase(master, sizeof TagUDFCustVend::code) {}
};

// Of products or services.
struct CZqUDFDPS : CZqUDFDBase {
  explicit CZqUDFDPS(FileNo master) : CZqUDFDBase(master, sizeof TagUDFItem::code) {}
};

enum class UDFEntity : char { kCustomer = 'C', kVendor = 'V', kProduct = 'P', kService = 'S' };
inline constexpr UDFEntity kUDFEntities[] = {UDFEntity::kCustomer, UDFEntity::kVendor,
                                             UDFEntity::kProduct, UDFEntity::kService};

// The labels that the company has chosen for one kind of master record. Shows nothing.
class CZqUDFSBase {
 public:
  explicit CZqUDFSBase(UDFEntity entity);

  // A missing record is no failure, and leaves the labels as they were.
  Outcome Read(SettingsFile& general);
  // Writes the labels, or adds the record, unless another station has changed it since it was
  // read: that is status 80.
  Outcome Save(SettingsFile& general);
  // Adds the record with the default labels, unless it is there.
  Outcome TableInitialize(SettingsFile& general);

  // `number` counts the twelve fields from 0.
  std::string GetLabel(int number) const;
  void Bind(Fields& fields, UserFieldNumbers numbers);

 private:
  TagUDFSettings settings_;
  TagUDFSettings read_;  // as it was read or written last
};

// The labels of all four kinds, with the general file that holds them. Failures are shown.
class CZqUDFSMngr {
 public:
  CZqUDFSMngr();

  // These open the general file and read the labels.
  bool Initialize();
  bool InitializeOneEntity(UDFEntity entity);
  // Gives the company in `folder` the default labels that it lacks.
  Status InitializeAll(std::string_view folder);
  // The labels of all four kinds, or none. Nothing on success; otherwise the failure has been
  // shown, and what the form is to do is given as a settings screen's save gives it: start over
  // when another station was first, which reads the labels again.
  std::optional<Hook> Save();

  CZqUDFSBase& Labels(UDFEntity entity);

 private:
  SettingsFile general_;
  std::vector<CZqUDFSBase> labels_;  // in the order of kUDFEntities
};

// Puts the company's labels beside the twelve fields of a screen. False after the error box.
bool UDFLabelFields(UDFEntity entity, Fields& fields, UserFieldNumbers numbers);

// The screen that edits the labels.
void UDFSettings();
