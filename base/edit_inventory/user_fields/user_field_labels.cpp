#include <algorithm>

#include "base/include/messages.h"
#include "base/include/settings_defaults.h"
#include "base/include/settings_replace.h"
#include "base/include/user_fields.h"
#include "platform/framework/fields.h"

namespace {

constexpr std::string_view kKeys[] = {TagUDFSettings::kCustomerKey, TagUDFSettings::kVendorKey,
                                      TagUDFSettings::kProductKey, TagUDFSettings::kServiceKey};

size_t IndexOf(UDFEntity entity) { return std::ranges::find(kUDFEntities, entity) - kUDFEntities; }

template <class Settings>
auto& LabelOf(Settings& settings, size_t number) {
  if (number < std::size(settings.textLabels)) return settings.textLabels[number];
  number -= std::size(settings.textLabels);
  if (number < std::size(settings.amountLabels)) return settings.amountLabels[number];
  return settings.dateLabels[number - std::size(settings.amountLabels)];
}

}  // namespace

CZqUDFSBase::CZqUDFSBase(UDFEntity entity) {
  settings_.key = kKeys[IndexOf(entity)];
  read_ = settings_;
}

Outcome CZqUDFSBase::Read(SettingsFile& general) {
  const auto read = general.ReadByKey<TagUDFSettings>(settings_.key);
  if (read) settings_ = read_ = *read;
  return read.failed() ? read.error() : Outcome();
}

Outcome CZqUDFSBase::Save(SettingsFile& general) {
  const auto stored = general.ReadByKey<TagUDFSettings>(settings_.key);
  if (stored.failed()) return stored.error();
  Outcome outcome = stored.missing() ? general.Save(settings_)
                                     : settings_replace::Unchanged(general, *stored, read_);
  if (outcome && !stored.missing()) outcome = general.Update(settings_);
  if (outcome) read_ = settings_;
  return outcome;
}

Outcome CZqUDFSBase::TableInitialize(SettingsFile& general) {
  const Outcome read = general.ReadByKey<TagUDFSettings>(settings_.key);
  return read.missing() ? general.Save(UDFSettingsDefaults(settings_.key)) : read;
}

std::string CZqUDFSBase::GetLabel(int number) const { return LabelOf(settings_, number).str(); }

void CZqUDFSBase::Bind(Fields& fields, UserFieldNumbers numbers) {
  for (int number = 0; number < kUserFieldCount; ++number) {
    fields.Bind(numbers[number], LabelOf(settings_, number));
  }
}

CZqUDFSMngr::CZqUDFSMngr() {
  for (const UDFEntity entity : kUDFEntities) labels_.emplace_back(entity);
}

bool CZqUDFSMngr::Initialize() {
  return std::ranges::all_of(kUDFEntities,
                             [this](UDFEntity entity) { return InitializeOneEntity(entity); });
}

bool CZqUDFSMngr::InitializeOneEntity(UDFEntity entity) {
  if (!general_.isOpen() && !Succeeded(general_.Open())) return false;
  return Succeeded(Labels(entity).Read(general_));
}

Status CZqUDFSMngr::InitializeAll(std::string_view folder) {
  Outcome outcome = general_.OpenIn(folder);
  for (CZqUDFSBase& labels : labels_) {
    if (outcome) outcome = labels.TableInitialize(general_);
  }
  general_.Close();
  return Reported(outcome);
}

std::optional<Hook> CZqUDFSMngr::Save() {
  RecMgrTransaction transaction;
  Outcome outcome;
  for (CZqUDFSBase& labels : labels_) {
    if (outcome) outcome = labels.Save(general_);
  }
  const auto failed = settings_replace::Finish(transaction, outcome, Hook::kEndForm);
  if (failed == Hook::kStartOver && !Initialize()) return Hook::kEndForm;
  return failed;
}

CZqUDFSBase& CZqUDFSMngr::Labels(UDFEntity entity) { return labels_.at(IndexOf(entity)); }

bool UDFLabelFields(UDFEntity entity, Fields& fields, UserFieldNumbers numbers) {
  CZqUDFSMngr manager;
  if (!manager.InitializeOneEntity(entity)) return false;
  for (int number = 0; number < kUserFieldCount; ++number) {
    fields.SetLabel(numbers[number], manager.Labels(entity).GetLabel(number));
  }
  return true;
}
