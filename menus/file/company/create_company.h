// Creating a company's files. The open company does not change, and every failure is shown.
#pragma once

#include <string>
#include <string_view>

#include "base/include/records/interface_accounts.h"
#include "menus/file/company/template_names.h"
#include "platform/recmgr/status.h"

struct CompanyListFile;

struct NewCompany {
  std::string name;  // for the company list
  std::string folder;
  ChartType chart = ChartType::kAccounting;
  EquityType equity = EquityType::kProprietorship;  // ignored by a chart that takes none
  Departmentalization departmentalization = Departmentalization::kByInventory;
};

// Nothing was written: the folder cannot be used, or holds company files already.
inline constexpr Status kCreationRefused{27};

// Stops at the first failure, leaving the folder as it was, and so does a stop of the program at
// any moment. With a list, the finished company is added to it.
Status CompanyCreateFiles(const NewCompany& company);
Status CompanyCreateFiles(const NewCompany& company, CompanyListFile& list);

// The settings of a company without templates, its labels and its version.
Status CompanyWriteDefaultSettings(std::string_view folder, Departmentalization method);
// Gives the default labels to each kind of user-defined field that has none.
Status CompanyInitUDFLabels(std::string_view folder);

// Whether the folder is one of the program's own, where no company may go; tells the user when it
// is.
bool FolderIsProgramFolder(std::string_view folder);

// For outside programs: 1 when the company was created, else 0. It gets no row in the list.
extern "C" int ZQACreateCompany(int chartType, char departmentalization, int equityType,
                                const char* name, const char* folder);
