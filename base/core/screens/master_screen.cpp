#include "base/include/master_screen.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/users.h"

MasterScreenBase::MasterScreenBase(const MasterScreenSetup& setup,
                                   std::optional<EditAction> callerAction)
    : window_(setup.layout), form_(window_), setup_(setup), callerAction_(callerAction) {
  form_.onStart = [this] { return Start(); };
  form_.OnExit(setup_.code, [this] { return LeaveCode(); });
  ConfirmExitOnEscape(form_);
  KeyBarSetup(form_.keys(), setup.keys, setup.extraKeys);
  form_.keys().Bind(Key::kF6, [this] { return Delete(); });
  form_.keys().Bind(Key::kF10, [this] { return SaveAndFinish(); });
}

EditResult MasterScreenBase::Run() {
  const bool needsRight = hasCaller() && setup_.command != CommandId::kNone;
  if (needsRight && !UserMayRunCommand(setup_.command)) return EditResult::kNone;
  const ListedFile own[] = {file()};
  if (FileOpenList(own) != Status::kOk || !Prepare()) return EditResult::kNone;
  const LostSaveNote ownRecords(LostSaveNote::OwnRecords{});
  ZqFxFormRun(form_);
  return result_;
}

Hook MasterScreenBase::Start() {
  const bool onCallersRecord = callerAction_ == EditAction::kEdit && !started_;
  started_ = true;
  if (!onCallersRecord) ClearRecord();
  TakeRecord(State::kBlank);
  if (!onCallersRecord && setup_.deleteOnBlankForm) form_.keys().Enable(Key::kF6, true);
  if (!onCallersRecord || form_.IsBlank(setup_.code)) return Hook::kContinue;

  // The caller's copy may be stale, or not on file yet. A bare code then gets the defaults.
  const auto details =
      record().subspan(file().file->KeyBytes(form_.PaddedText(setup_.code)).size());
  if (std::ranges::any_of(details, [](std::byte b) { return b != std::byte{}; })) {
    state_ = State::kNew;
  }
  const Hook read = Reload();
  // The caller's record is offered for deleting once the user leaves its code, not before.
  form_.keys().Enable(Key::kF6, false);
  return read == Hook::kContinue ? Hook::kContinue : Hook::kEndForm;
}

void MasterScreenBase::TakeRecord(State state, bool offerDelete) {
  state_ = state;
  onFile_.assign(record().begin(), record().end());
  form_.keys().Enable(Key::kF6, offerDelete && Deletable());
  OnRecordLoaded();
  ShowRecord();
  code_ = form_.Text(setup_.code);
}

Hook MasterScreenBase::CheckCode() {
  if (form_.IsBlank(setup_.code)) return Refuse(setup_.codeIsBlank);
  // Passing through the field again must not throw away what was typed in the others; it
  // offers the record for deleting all the same, as reading it again would.
  if (state_ == State::kOnFile && form_.Text(setup_.code) == code_) {
    form_.keys().Enable(Key::kF6, Deletable());
    return Hook::kContinue;
  }
  return Reload();
}

Hook MasterScreenBase::Reload() {
  const std::string code = form_.Text(setup_.code);
  std::vector<std::byte> found(record().size());
  const auto read = file().file->GetEqualAnyCase(code, found);
  if (read.failed()) return Refuse(read.error());
  if (read) {
    std::copy(found.begin(), found.end(), record().begin());
    TakeRecord(State::kOnFile);
    return Hook::kContinue;
  }
  if (state_ != State::kNew) {
    ClearRecord();
    // Every master record begins with its code.
    const auto key = file().file->KeyBytes(form_.PaddedText(setup_.code));
    std::copy(key.begin(), key.end(), record().begin());
    TakeRecord(State::kNew);
  }
  code_ = code;
  return Hook::kContinue;
}

Hook MasterScreenBase::Save() {
  if (form_.IsBlank(setup_.code)) return RefuseAt(form_, setup_.code, setup_.codeIsBlank);
  // A key that does not check the field may come here straight from a retyped code.
  if (form_.Text(setup_.code) != code_ || state_ == State::kBlank) {
    if (const Hook checked = LeaveCode(); checked != Hook::kContinue) return checked;
  }
  form_.Collect();
  if (const Hook checked = CheckRecord(); checked != Hook::kContinue) return checked;

  RecMgrTransaction transaction;
  Outcome written = isNew() ? Outcome() : ReadUnchanged();
  if (written)
    written = file().file->Write(isNew() ? Operation::kInsert : Operation::kUpdate, record());
  if (written) written = WriteCompanions();
  if (!written) {
    transaction.Rollback();
    return RefuseWrite(written.error());
  }
  transaction.Commit();

  state_ = State::kOnFile;
  onFile_.assign(record().begin(), record().end());
  form_.keys().Enable(Key::kF6, Deletable());
  result_ = EditResult::kSaved;
  OnSaved();
  return Hook::kContinue;
}

Hook MasterScreenBase::SaveAndFinish() {
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  return hasCaller() ? Hook::kEndForm : Hook::kStartOver;
}

Hook MasterScreenBase::SaveAndOpen(const std::function<bool()>& subScreen) {
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  if (subScreen() && !hasCaller()) return Hook::kStartOver;
  Reload();
  return Hook::kRefuse;
}

Hook MasterScreenBase::Delete() {
  if (form_.IsBlank(setup_.code)) return Refuse(setup_.codeIsBlank);
  if (const Hook checked = CheckDelete(); checked != Hook::kContinue) return checked;
  if (!MsgConfirm(setup_.askDelete)) return Hook::kRefuse;
  if (const Hook agreed = OnDeleteAgreed(); agreed != Hook::kContinue) return agreed;

  RecMgrTransaction transaction;
  Outcome deleted = ReadUnchanged();
  if (deleted) deleted = file().file->Delete();
  if (deleted) deleted = DeleteCompanions();
  if (!deleted) {
    transaction.Rollback();
    return RefuseDelete(deleted.error());
  }
  transaction.Commit();

  OnDeleted();
  result_ = EditResult::kDeleted;
  return Hook::kStartOver;
}

// Lookups and code completion borrow the file, so its current record proves nothing. The record
// is read by its code as stored, which a screen may show in another case.
Outcome MasterScreenBase::ReadUnchanged() {
  RawFile& own = *file().file;
  const size_t keyLength = std::min(own.KeyBytes(code_).size(), onFile_.size());
  const std::string_view stored(reinterpret_cast<const char*>(onFile_.data()), keyLength);
  std::vector<std::byte> now(onFile_.size());
  const auto read = own.Get(Operation::kGetEqual, stored.substr(0, stored.find('\0')), now);
  if (read.failed() || (read && now == onFile_)) return read;
  return own.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
}

Hook MasterScreenBase::RefuseWrite(const FileError& error) {
  MsgFileError(error);
  if (!IsConflict(error.status)) return Hook::kRefuse;
  Reload();
  return form_.GoTo(setup_.code);
}
