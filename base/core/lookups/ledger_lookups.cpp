// The lookups of the general ledger, and of users.
#include "base/core/lookups/master_list.h"
#include "base/include/account_screens.h"
#include "base/include/records/account.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/statement_format.h"
#include "base/include/records/user.h"
#include "dictionary/ledger.h"
#include "dictionary/program.h"
#include "keys/ledger.h"
#include "messages/lookups.h"

std::optional<TagAccount> LookupAccount(std::string_view start, DataFile<TagAccount>& file,
                                        LookupOptions<TagAccount> options) {
  using namespace AccountField;
  const MasterList list{.title = Res::kAccountList,
                        .type = MasterLookupType::kAccounts,
                        .fields = {kGroupName, kKind, kLevel, kParent, kBank}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagAccount> LookupBankAccount(std::string_view start, DataFile<TagAccount>& file,
                                            LookupOptions<TagAccount> options) {
  const MasterList list{.title = Res::kBankAccountList,
                        .fields = {AccountField::kNumber, AccountField::kName},
                        .key = AccountKey::kBank,
                        .keys = kKeyDelete};
  YesNo bank;
  bank = true;
  FileRows rows(file);
  rows.LimitTo(bank);
  return RunMasterList(list, start, file, options, rows);
}

std::optional<TagFixedAsset> LookupFixedAsset(std::string_view start, DataFile<TagFixedAsset>& file,
                                              LookupOptions<TagFixedAsset> options) {
  using namespace FixedAssetField;
  const MasterList list{
      .title = Res::kFixedAssetList,
      .type = MasterLookupType::kFixedAssets,
      .fields = {kStatus, kLocation, kDepartment, kAssetClass, kMethod, kPercentage, kSerialNumber,
                 kServiceDate, kRetireDate, kOriginalValue, kBookValue, kSalvageValue,
                 kLastGeneration, kGenerationsAvailable}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagJournalCode> LookupJournalCode(std::string_view start,
                                                DataFile<TagJournalCode>& file,
                                                LookupOptions<TagJournalCode> options) {
  using namespace JournalCodeField;
  const MasterList list{
      .title = Res::kJournalCodeList, .fields = {kCode, kLastEntry}, .keys = kKeyDelete};
  if (!options.addEdit) options.addEdit = EditJournalCodes;
  return RunMasterList(list, start, file, options);
}

std::optional<TagFinFormatHeader> LookupReportFormat(std::string_view start,
                                                     DataFile<TagFinFormatHeader>& file,
                                                     LookupOptions<TagFinFormatHeader> options) {
  using namespace FinFormatField;
  const MasterList list{.title = Res::kReportFormatList, .fields = {kName}, .keys = kKeyDelete};
  return RunMasterList(list, start, file, options);
}

std::optional<TagUserRecord> LookupUser(std::string_view start, DataFile<TagUserRecord>& file,
                                        LookupOptions<TagUserRecord> options) {
  using namespace UserField;
  const MasterList list{.title = Res::kUserList,
                        .fields = {kUserId},
                        .keys = kKeyDelete,
                        .keepsPositionAfterChoice = true};
  return RunMasterList(list, start, file, options);
}
