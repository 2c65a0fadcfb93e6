// The screen that changes the code of the customer, vendor, product or service on show.
#include "base/include/change_code.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/screen.h"
#include "base/include/status_window.h"
#include "layouts/RSSearchReplaceCode.h"
#include "messages/change_code.h"
#include "messages/common.h"
#include "messages/inventory.h"

namespace {

using namespace layouts::RSSearchReplaceCode;

constexpr int kChangeButton = 2;

bool IsParty(FileNo master) { return master == FileNo::kCustomers || master == FileNo::kVendors; }

// The description of the record of that code, or nothing.
Result<std::string> DescriptionOf(FileNo master, std::string_view code) {
  const auto read = [&]<class Record>(auto describe) -> Result<std::string> {
    DataFile<Record> file{master, OpenMode::kReadOnly};
    if (Outcome opened = file.Open(); !opened) return opened.error();
    const auto record = file.Find({code});
    if (!record) return record.error();
    return describe(*record);
  };
  switch (master) {
    case FileNo::kCustomers:
    case FileNo::kVendors:
      return read.operator()<TagCustVend>(
          [](const TagCustVend& party) { return party.address.name.str(); });
    case FileNo::kProducts:
      return read.operator()<TagProduct>(
          [](const TagProduct& item) { return item.description.str(); });
    default:
      return read.operator()<TagService>(
          [](const TagService& item) { return item.description.str(); });
  }
}

class ChangeCodeScreen {
 public:
  ChangeCodeScreen(FileNo master, std::string_view code) : master_(master), code_(code) {
    const char* picture = IsParty(master) ? "%-10sC" : "%-14sC";
    form_.SetPicture(kCurrentCode, picture);
    form_.SetPicture(kNewCode, picture);
    form_.SetPicture(kDescription, IsParty(master) ? "%-40s" : "%-30s");
    form_.OnExit(kNewCode,
                 [this] { return form_.lastKey() == Key::kUp ? Hook::kContinue : Replace(); });
    KeyBarSetup(form_.keys(), kCaptionProcess);
    form_.keys().Bind(Key::kF10, [this] { return Replace(); });
  }

  void Run() {
    const auto description = DescriptionOf(master_, code_);
    if (!description) return MsgFileError(description.error());
    form_.SetText(kCurrentCode, code_);
    form_.SetText(kDescription, *description);
    ZqFxFormRun(form_);
  }

 private:
  // Whether the code is free in the master file, and for an item in the other item file too.
  bool CodeIsFree(std::string_view code) {
    const auto taken = DescriptionOf(master_, code);
    if (taken) {
      MsgShow(IsParty(master_) ? Msg::kPartyCodeInUse : Msg::kItemCodeInUse);
      return false;
    }
    if (!taken.missing()) {
      MsgFileError(taken.error());
      return false;
    }
    if (IsParty(master_)) return true;
    const FileNo other = master_ == FileNo::kProducts ? FileNo::kServices : FileNo::kProducts;
    const auto shared = DescriptionOf(other, code);
    if (shared || (!shared.missing() && shared.error().status != Status::kFileNotFound)) {
      shared ? MsgShow(Msg::kItemCodeInUse) : MsgFileError(shared.error());
      return false;
    }
    return true;
  }

  Hook Replace() {
    if (form_.IsBlank(kNewCode)) return Refuse(Msg::kFieldIsBlank);
    const std::string code = form_.Text(kNewCode);
    if (!CodeIsFree(code)) return Hook::kRefuse;
    if (MsgAsk(Msg::kAskChangeCode, {.buttons = "Cancel,Change"}) != kChangeButton) {
      return Hook::kRefuse;
    }

    Outcome changed;
    {
      StatusWindow status(StatusTemplate::kChangeCode);
      changed = ChangeCodeEverywhere({master_, code_, code},
                                     [&status](std::string_view file, std::string_view record) {
                                       status.SetLines({file, record});
                                     });
    }
    if (!changed) {
      MsgFileError(changed.error());
      return Hook::kRefuse;
    }
    MsgShow(Msg::kCodeChanged);
    return Hook::kEndForm;
  }

  FileNo master_;
  std::string code_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void SearchReplaceCode(FileNo master, std::string_view code) {
  ChangeCodeScreen(master, code).Run();
}
