#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/records/statement_messages.h"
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
  company.stateId = row["state id"];

  // In the order of their ages, from the current balance up.
  TagStatements messages;
  StatementMessage* const byAge[] = {&messages.current, &messages.due1To30, &messages.due31To60,
                                     &messages.dueOver60};
  const std::vector<TableRow> rows = ToTable(SampleLines("statement_messages"));
  for (size_t age = 0; age < std::size(byAge) && age < rows.size(); ++age) {
    byAge[age]->lines[0] = rows[age]["line 1"];
    byAge[age]->lines[1] = rows[age]["line 2"];
  }

  SettingsFile general;
  if (const Outcome opened = general.Open(); !opened) return Reported(opened);
  if (const Outcome saved = general.Save(company); !saved) return Reported(saved);
  return Reported(general.Save(messages));
}
