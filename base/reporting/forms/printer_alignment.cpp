#include "base/include/printer_alignment.h"

#include "base/include/forms_setup.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSTestPrinter.h"
#include "messages/reports.h"

namespace {

using namespace layouts::RSTestPrinter;

constexpr std::string_view kTitle = "Alignment Test";
constexpr int kPrintLine = 1;
constexpr int kGoOn = 2;

// The answers of the question whether the forms are lined up.
constexpr int kAligned = 1;
constexpr int kPrintAgain = 2;

// One line of 'X' as wide as the report, as a job of its own on the report's printer.
void PrintTestLine(const TagRepInfo& report) {
  ReportOptions options = report;
  options.quiet = true;
  options.noIndicator = true;
  options.destination = Destination::kPrinter;
  options.maskPrinting = true;
  options.keyHandler = {};
  TagRepInfo line(options);
  line.setup = report.setup;
  if (!ReportOpen(line, kTitle)) return;
  const int width = report.width != 0 ? report.width
                    : report.wide     ? kWideReportWidth
                                      : kNormalReportWidth;
  const TagRepColumn place[] = {{.column = 0, .width = width}};
  ReportWriteColumns(line, place, {std::string(width, 'X')});
  ReportClose(line);
}

class PrinterTest {
 public:
  explicit PrinterTest(const TagRepInfo& report) : report_(report) {
    form_.OnExit(kNext, [this] { return form_.Choice(kNext) == kGoOn ? Hook::kEndForm : Print(); });
    KeyBarSetup(form_.keys());
    for (const Key off : {Key::kShiftF2, Key::kF4, Key::kF5, Key::kF6, Key::kF8, Key::kF9}) {
      form_.keys().Remove(off);
    }
    form_.keys().Add({.key = Key::kF3, .caption = "Forms Setup", .handler = [] {
                        EditFormSetup();
                        return Hook::kRefuse;
                      }});
    form_.keys().Add({.key = Key::kF7, .caption = "Go On", .handler = [this] {
                        form_.SetChoice(kNext, kGoOn);
                        return Hook::kEndForm;
                      }});
    form_.keys().Bind(Key::kF10, [this] { return Print(); });
    form_.keys().SetCaption(Key::kF10, "Print");
    form_.onEscape = [this] {
      escaped_ = true;
      return Hook::kEndForm;
    };
  }

  bool Run() {
    form_.SetChoice(kNext, kPrintLine);
    ZqFxFormRun(form_);
    return escaped_;
  }

 private:
  Hook Print() {
    for (;;) {
      PrintTestLine(report_);
      const int answer = MsgAsk(Msg::kAskAlignmentRight);
      if (answer == kPrintAgain) continue;
      if (answer != kAligned) escaped_ = true;
      return Hook::kEndForm;
    }
  }

  const TagRepInfo& report_;
  Window window_{kLayoutName};
  Form form_{window_};
  bool escaped_ = false;
};

}  // namespace

bool ReportTestPrinter(const TagRepInfo& report) { return PrinterTest(report).Run(); }

bool ReportTestPrinterWithSetup(TagRepInfo& report, const TagRepSetup& setup) {
  report.setup = setup;
  return ReportTestPrinter(report);
}
