#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/settings.h"
#include "tools/sample/shares.h"

Status AddCompanyDetails(const Sample&) {
  const TableRow row = ToTable(SampleLines("company")).at(0);
  TagCompany company;
  company.address.name = row["name"];
  company.address.address1 = row["street"];
  company.address.address2 = row["town"];
  company.address.phone1 = row["phone"];
  company.address.fax = row["fax"];
  company.address.email = row["email"];
  company.federalId = row["federal id"];

  SettingsFile general;
  const Outcome opened = general.Open();
  return Reported(opened ? general.Save(company) : opened);
}
