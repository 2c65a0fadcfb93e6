// What an import does differently for each kind of record.
#pragma once

#include <memory>
#include <optional>

#include "base/include/records/account.h"
#include "base/include/records/interface_accounts.h"
#include "menus/file/import/import_line.h"
#include "menus/file/import/problem_report.h"

// What the checks of all kinds work with. A failed read is shown, and ends the check pass.
class ImportCheck {
 public:
  ImportCheck(const ImportSettings& layout, const TagInterface& companyInterface)
      : settings(layout), interface(companyInterface), report(layout.kind->reportTitle) {}

  void Problem(ResourceId problem, std::string_view value = {});
  void Problem(ResourceId problem, char letter);
  void ImportReportBadField(const ImportedLine& line);

  // Whether that file has a record of the code.
  bool OnFile(FileNo file, std::string_view code);
  // These take a blank code as none.
  void CheckCode(FileNo file, std::string_view code, ResourceId notFound);
  void CheckAccount(std::string_view number, std::string_view notFound, std::string_view related);
  void CheckAccount(std::string_view number);
  // A blank number is a problem too.
  void RequireAccount(std::string_view number);
  // Only under that method does a record need a department.
  void CheckDepartment(Departmentalization method, std::string_view department);

  const ImportSettings& settings;
  const TagInterface& interface;
  ProblemReport report;
  bool skipsExisting = false;
  bool failed = false;

 private:
  bool Read(FileNo file, std::string_view code, Bytes record);
  std::optional<TagAccount> Account(std::string_view number);
  bool DeptAccountsValid(std::string_view department);

  std::vector<RawDataFile> files_;  // opened when first asked
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
};

class ImportRules {
 public:
  virtual ~ImportRules() = default;

  // Before the fields of a line are stored.
  virtual void SetDefaults(Bytes record) const = 0;
  // `merged` is what would be written; `stored` is empty for a new record.
  virtual void Check(ImportCheck& check, const ImportedLine& line, ConstBytes merged,
                     ConstBytes stored) const = 0;
  // Just before the record is written. False stops the import.
  virtual bool Complete(Bytes record, const ImportSettings& settings,
                        const TagInterface& interface) const = 0;
};

template <class Record>
class RulesFor : public ImportRules {
 protected:
  struct Candidate {
    const ImportedLine& line;
    const Record& parsed;
    const Record& merged;
    const Record* stored;
  };

  virtual void SetDefaults(Record& record) const = 0;
  virtual void Check(ImportCheck& check, const Candidate& candidate) const = 0;
  virtual bool Complete(Record&, const ImportSettings&, const TagInterface&) const { return true; }

 private:
  static const Record* In(ConstBytes bytes) {
    return bytes.empty() ? nullptr : reinterpret_cast<const Record*>(bytes.data());
  }
  static Record& Changeable(Bytes bytes) { return *reinterpret_cast<Record*>(bytes.data()); }

  void SetDefaults(Bytes record) const final { SetDefaults(Changeable(record)); }
  void Check(ImportCheck& check, const ImportedLine& line, ConstBytes merged,
             ConstBytes stored) const final {
    Check(check, {line, *In(line.record), *In(merged), In(stored)});
  }
  bool Complete(Bytes record, const ImportSettings& settings,
                const TagInterface& interface) const final {
    return Complete(Changeable(record), settings, interface);
  }
};

template <class Letter>
bool CharInSet(Letter letter, std::string_view allowed) {
  return allowed.find(static_cast<char>(letter)) != allowed.npos;
}

std::unique_ptr<ImportRules> MakeCustomerRules();
std::unique_ptr<ImportRules> MakeVendorRules();
std::unique_ptr<ImportRules> MakeProductRules();
std::unique_ptr<ImportRules> MakeServiceRules();
std::unique_ptr<ImportRules> MakeAssetRules();
