#include <algorithm>

#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/messages.h"
#include "base/include/records/dialer.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "layouts/RSEditDialer.h"
#include "messages/common.h"
#include "messages/parties.h"
#include "platform/framework/telephone.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditDialer;

std::string WithoutSeparators(std::string_view number) {
  std::string digits(number);
  std::erase_if(digits, [](char each) { return each == ' ' || ZqFxCharIsSeparator(each); });
  return digits;
}

std::string DialString(const TagDialer& options, std::string_view number) {
  if (!options.useAreaCode) number.remove_prefix(std::min(number.find(')'), number.size()));
  return ZqFxStrTrim(options.prefix) + (options.longDistance ? "1" : "") +
         WithoutSeparators(number);
}

class DialerScreen {
 public:
  explicit DialerScreen(const TagAddress& address) {
    form_.SetText(kName, address.name);
    form_.SetText(kContact, address.contact);
    for (const auto& number : {address.phone1, address.phone2, address.fax}) {
      if (!WithoutSeparators(number).empty()) numbers_.push_back(number.str());
    }
    if (!numbers_.empty()) form_.SetChoices(kPhoneNumber, numbers_);
    form_.Bind(kLongDistance, options_.longDistance);
    form_.Bind(kUseAreaCode, options_.useAreaCode);
    form_.Bind(kDialPrefix, options_.prefix);
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Dial(); });
  }

  void Run() {
    if (!LoadOptions()) return;
    form_.Show();
    ZqFxFormRun(form_);
  }

 private:
  bool LoadOptions() {
    if (FileOpenList(general_) != Status::kOk) return false;
    return ReadOptions();
  }

  bool ReadOptions() {
    const auto stored = general_.Read<TagDialer>();
    options_ = read_ = *stored;
    if (!stored.missing()) return Succeeded(stored);
    options_.longDistance = false;
    options_.useAreaCode = false;
    read_ = options_;
    return Succeeded(general_.Save(options_));
  }

  Hook Dial() {
    form_.Collect();
    if (options_.longDistance.letter != read_.longDistance.letter ||
        options_.useAreaCode.letter != read_.useAreaCode.letter ||
        options_.prefix != read_.prefix) {
      // Over what was read only: another station's change meanwhile is said and shown.
      const auto failed = SettingsReplace(general_, SettingsEdit{read_, options_});
      if (!failed) {
        read_ = options_;
      } else if (*failed == Hook::kStartOver) {
        if (ReadOptions()) form_.Show();
        return Hook::kRefuse;
      }
    }
    if (!numbers_.empty() &&
        !RequestTelephoneCall(DialString(options_, numbers_[form_.Choice(kPhoneNumber) - 1]))) {
      MsgShow(Msg::kNotSetUpOnThisComputer);
    }
    return Hook::kEndForm;
  }

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagDialer options_;
  TagDialer read_;  // as it was read or written last
  std::vector<std::string> numbers_;
};

}  // namespace

void EditDialer(const TagCustVend& party) { DialerScreen(party.address).Run(); }
