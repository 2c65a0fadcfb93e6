#include "platform/report_engine/prompts.h"

#include <fmt/core.h>

#include <algorithm>

#include "layouts/RSReportGoTo.h"
#include "layouts/RSReportPdf.h"
#include "layouts/RSReportPrint.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/framework/form.h"
#include "platform/framework/message_box.h"
#include "platform/report_engine/dialogs.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

void AddAcceptAndCancel(Form& form, std::string_view acceptCaption,
                        const std::function<bool()>& accept) {
  form.keys().Add({.key = Key::kF10, .caption = std::string(acceptCaption), .handler = [accept] {
                     return accept() ? Hook::kEndForm : Hook::kCursorMoved;
                   }});
  form.keys().Add({.key = Key::kEsc, .caption = "Cancel"});
}

void AcceptOnEnter(Form& form, int field, const std::function<bool()>& applies) {
  form.OnExit(field, [&form, applies] {
    if (form.lastKey() != Key::kEnter || (applies && !applies())) return Hook::kContinue;
    ZqFxKeyPost(Key::kF10);
    return Hook::kRefuse;
  });
}

void BindName(Form& form, int field, const std::vector<std::string>& names, std::string& name) {
  const auto show = [&form, field, names, &name] {
    std::vector<std::string> items = names;
    if (std::count(items.begin(), items.end(), name) == 0) items.push_back(name);
    const auto position = std::find(items.begin(), items.end(), name) - items.begin() + 1;
    form.SetChoices(field, items);
    form.SetChoice(field, static_cast<int>(position));
  };
  form.Bind(field, show, [&form, field, &name] { name = form.ChoiceCode(field); });
}

bool RequireBetween(Form& form, int field, double least, double most) {
  if (form.Number(field) >= least && form.Number(field) <= most) return true;
  ZqFxMsgBoxText(fmt::format("Enter a number from {} to {}.", least, most));
  form.GoTo(field);
  return false;
}

bool StoreLayout(const TagRepSetup& setup, std::string_view baseFolder) {
  if (ReportSetupUpdate(setup, baseFolder)) return true;
  ZqFxMessageBox(fmt::format("The layout could not be saved. Check that you may write in {}.",
                             DecodeText(baseFolder)),
                 BoxIcon::kError);
  return false;
}

std::string ProposedPath(std::string_view folder, std::string_view title) {
  std::string name = ToUtf8(TrimView(title));
  std::replace(name.begin(), name.end(), '/', '-');
  std::erase(name, '.');
  return JoinPath(folder, name);
}

bool ConfirmOverwrite() {
  constexpr int kYes = 1;
  return ZqFxMsgBoxLines({.lines = {"File already exists. Do you want to overwrite this file?"},
                          .buttons = {"Yes", "No"},
                          .icon = BoxIcon::kQuestion}) == kYes;
}

std::optional<std::string> AskPdfPath(const JobSetup& job, std::string_view folder) {
  using namespace layouts::RSReportPdf;
  constexpr std::string_view kExtension = ".pdf";
  Window window(kLayoutName);
  Form form(window);
  std::string path = ProposedPath(folder, job.title).append(kExtension);
  form.SetText(kFileName, path);
  form.SetChooser(kFileName, "Save as PDF", folder, "PDF files (*.pdf)", FileUse::kSave);
  AcceptOnEnter(form, kFileName);
  AddAcceptAndCancel(form, "Save", [&] {
    path = ZqFxStrTrim(form.Text(kFileName));
    if (path.empty() || path.ends_with('/')) {
      ZqFxMsgBoxText("Enter a name for the file.");
      return false;
    }
    if (!path.starts_with('/')) path = JoinPath(folder, path);
    if (PathExtension(path).empty()) path += kExtension;
    if (job.mayWrite && !job.mayWrite(path)) return false;
    return !ZqFxFileAccess(path) || ConfirmOverwrite();
  });
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return std::nullopt;
  return path;
}

std::optional<PrintOrder> AskPrintOrder(const TagRepSetup& setup, int pageCount) {
  using namespace layouts::RSReportPrint;
  Window window(kLayoutName);
  Form form(window);
  PrintOrder order{.printerName = setup.printerName, .endPage = pageCount, .copies = setup.copies};
  int fromPage = 1;
  BindName(form, kPrinter, QltReportPrinters(), order.printerName);
  form.Bind(kFromPage, fromPage);
  form.Bind(kToPage, order.endPage);
  form.Bind(kCopies, order.copies);
  form.Show();
  AcceptOnEnter(form, kCopies);
  AddAcceptAndCancel(form, "Print", [&] {
    form.Collect();
    return RequireBetween(form, kFromPage, 1, pageCount) &&
           RequireBetween(form, kToPage, fromPage, pageCount) &&
           RequireBetween(form, kCopies, 1, kMostCopies);
  });
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return std::nullopt;
  order.firstPage = fromPage - 1;
  return order;
}

std::optional<int> AskPage(int current, int pageCount) {
  using namespace layouts::RSReportGoTo;
  Window window(kLayoutName);
  Form form(window);
  form.SetNumber(kPage, current + 1);
  AcceptOnEnter(form, kPage);
  AddAcceptAndCancel(form, "Go", [&] { return RequireBetween(form, kPage, 1, pageCount); });
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return std::nullopt;
  return form.Integer(kPage) - 1;
}
