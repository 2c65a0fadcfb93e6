#include "menus/reports/designer/custom_header_screen.h"

#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSCustomHeader.h"
#include "menus/reports/designer/format_files.h"
#include "platform/framework/window.h"

namespace {

using namespace layouts::RSCustomHeader;

class CustomHeaderScreen {
 public:
  CustomHeaderScreen(RawFile& lines, std::string_view format) : lines_(lines), format_(format) {
    form_.Bind(kPrintDateAndTime, header_.printDateAndTime);
    form_.Bind(kPrintPageNumbers, header_.printPageNumbers);
    for (int line = 0; line < static_cast<int>(std::size(kTitle)); ++line)
      form_.Bind(kTitle[line], header_.titles[line]);
    form_.onStart = [this] { return Start(); };
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
    form_.OnExit(kTitle[std::size(kTitle) - 1], [this] { return LeaveLastTitle(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  Hook Start() {
    auto stored = FinReadFormatRecord<TagFinCustomHeader>(lines_, format_);
    read_ = stored ? std::optional(*stored) : std::nullopt;
    header_ = read_ ? *read_ : Defaults();
    form_.Show();
    return Hook::kContinue;
  }

  // The company's name and address as the first four titles.
  TagFinCustomHeader Defaults() const {
    TagFinCustomHeader header{.name = Text<15>(format_), .line = TagFinCustomHeader::kLine};
    header.printDateAndTime = true;
    header.printPageNumbers = true;
    TagCompany company{};
    if (auto read = SettingsReadDirect<TagCompany>()) company = *read;
    const TagAddress& address = company.address;
    const Text<41>* lines[] = {&address.name, &address.address1, &address.address2,
                               &address.cityLine};
    for (size_t line = 0; line < std::size(lines); ++line)
      header.titles[line] = lines[line]->view();
    return header;
  }

  Hook LeaveLastTitle() {
    const Key key = form_.lastKey();
    if (key == Key::kUp || key == Key::kPageUp || key == Key::kHome) return Hook::kContinue;
    return Save();
  }

  Hook Save() {
    form_.Collect();
    header_.name = format_;
    header_.line = TagFinCustomHeader::kLine;
    if (const Outcome written = FinWriteFormatRecord(lines_, header_, read_); !written) {
      MsgFileError(written.error());
      Start();
      return form_.GoTo(kPrintDateAndTime);
    }
    return Hook::kEndForm;
  }

  RawFile& lines_;
  std::string format_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagFinCustomHeader header_{};
  std::optional<TagFinCustomHeader> read_;  // none when the format has no page header yet
};

}  // namespace

void FinCustomHeaderScreen(RawFile& lines, std::string_view format) {
  CustomHeaderScreen(lines, format).Run();
}
