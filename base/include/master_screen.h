// The body of every screen that keeps the records of one file by their code.
//
// Field 1 is the code. Leaving it loads the record or starts a new one; F5 picks one, F10 saves
// and F6 deletes. A change that another station made meanwhile is never overwritten: the user is
// told, and sees the record as it now stands. A subclass binds its fields to `record_` and
// overrides the steps that differ.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/commands.h"
#include "base/include/data_file.h"
#include "base/include/edit_caller.h"
#include "base/include/messages.h"
#include "base/include/screen.h"

struct MasterScreenSetup {
  std::string_view layout;
  int code;  // the layout's field of the record's code
  FileNo file;
  CommandId command;  // whose right is needed when there is a caller
  MessageId codeIsBlank;
  MessageId askDelete;
  unsigned keys = kKeyLookUp | kKeyDelete;
  LineListId extraKeys{};
  // F6 stays live on the blank form, where it asks for the code.
  bool deleteOnBlankForm = false;
};

// Whether a write failed because of what another station wrote.
constexpr bool IsConflict(Status status) {
  return status == Status::kChangedByOtherStation || status == Status::kDuplicateKey;
}

// Whether a record picked with F5 may be deleted at once.
enum class ChosenDelete { kAlwaysOffered, kOfferedWithoutCaller };

class MasterScreenBase {
 public:
  EditResult Run();

 protected:
  int codeField() const { return setup_.code; }

  MasterScreenBase(const MasterScreenSetup& setup, std::optional<EditAction> callerAction);
  virtual ~MasterScreenBase() = default;

  // Opens the screen's other files and reads its settings; its own file is open by then.
  virtual bool Prepare() { return true; }
  // Record to fields, and whatever follows from it: descriptions, protection, keys.
  virtual void ShowRecord() { form_.Show(); }
  // After a record has been read or started, before it is shown.
  virtual void OnRecordLoaded() {}
  // After the fields have been collected. Anything but Hook::kContinue stops the save.
  virtual Hook CheckRecord() { return Hook::kContinue; }
  // Whether F6 is offered for the record on file that is shown. CheckDelete still has its say.
  virtual bool Deletable() const { return true; }
  // Refuses the deletion of a record that is in use; runs before the question.
  virtual Hook CheckDelete() { return Hook::kContinue; }
  // After the question has been answered with Yes, for one more that may still stop it.
  virtual Hook OnDeleteAgreed() { return Hook::kContinue; }
  // What is written or deleted together with the record, all or nothing.
  virtual Outcome WriteCompanions() { return {}; }
  virtual Outcome DeleteCompanions() { return {}; }
  // After the record has been saved, while it is still on show.
  virtual void OnSaved() {}
  // After the record is gone, for what asks the user or lies outside the record files.
  virtual void OnDeleted() {}
  // Reports a deletion that failed.
  virtual Hook RefuseDelete(const FileError& error) { return RefuseWrite(error); }

  // The check of the code as it is left, which a subclass widens around CheckCode. A save runs it
  // on a code typed since, whatever key saves, so that no key passes by it.
  virtual Hook LeaveCode() { return CheckCode(); }

  // The hooks and key handlers, for subclasses that wrap them.
  Hook CheckCode();
  Hook Delete();
  Hook SaveAndFinish();
  // Saves and stays on the record; Hook::kContinue when it is saved.
  Hook Save();
  // Reads the record afresh, as after a sub-screen that changed it.
  Hook Reload();
  // Saves, and runs a sub-screen that says whether it saved the record again. If it did, a screen
  // without a caller starts over.
  Hook SaveAndOpen(const std::function<bool()>& subScreen);

  bool hasCaller() const { return callerAction_.has_value(); }
  bool isNew() const { return state_ != State::kOnFile; }

  Window window_;
  Form form_;

 private:
  template <class Record>
  friend class MasterScreen;
  enum class State { kBlank, kNew, kOnFile };

  virtual ListedFile file() = 0;
  virtual Bytes record() = 0;
  virtual void ClearRecord() = 0;

  Hook Start();
  void TakeRecord(State state) { TakeRecord(state, state == State::kOnFile); }
  void TakeRecord(State state, bool offerDelete);
  Outcome ReadUnchanged();
  Hook RefuseWrite(const FileError& error);

  MasterScreenSetup setup_;
  std::optional<EditAction> callerAction_;
  bool started_ = false;
  State state_ = State::kBlank;
  std::string code_;               // of the record on show
  std::vector<std::byte> onFile_;  // the record as it was read or written
  EditResult result_ = EditResult::kNone;
};

template <class Record>
class MasterScreen : public MasterScreenBase {
 protected:
  MasterScreen(const MasterScreenSetup& setup, OptionalCaller<Record> caller)
      : MasterScreenBase(setup, caller ? std::optional(caller->get().action) : std::nullopt),
        file_(setup.file),
        record_(caller ? caller->get().record : ownRecord_) {}

  virtual Record NewRecord() { return {}; }

  // For F5: shows the record that a lookup gave. A screen whose caller decides what may be deleted
  // leaves F6 as it was when it runs for one.
  Hook ShowChosen(const std::optional<Record>& chosen,
                  ChosenDelete rule = ChosenDelete::kAlwaysOffered) {
    if (!chosen) return Hook::kRefuse;
    record_ = *chosen;
    if (rule == ChosenDelete::kOfferedWithoutCaller && hasCaller())
      TakeRecord(State::kOnFile, form_.keys().IsLive(Key::kF6));
    else
      TakeRecord(State::kOnFile);
    return Hook::kValueSet;
  }
  // For a record that keeps a note: stores the note's name in it, so that the note stays with the
  // record whatever the user does next. Hook::kContinue once it is stored.
  Hook StoreNoteName(std::string_view name) {
    if (record_.noteFile == name) return Hook::kContinue;
    record_.noteFile.SetUnpadded(name);
    return Save();
  }

  // The record as it is on file; meaningless while isNew().
  const Record& stored() const { return *reinterpret_cast<const Record*>(onFile_.data()); }

  DataFile<Record> file_;
  Record& record_;

 private:
  ListedFile file() override { return file_; }
  Bytes record() override { return BytesOf(record_); }
  void ClearRecord() override { record_ = NewRecord(); }

  Record ownRecord_{};
};
