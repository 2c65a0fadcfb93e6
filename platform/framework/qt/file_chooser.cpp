#include "platform/framework/file_chooser.h"

#include <QFileDialog>

#include "platform/framework/qt/dialog.h"

namespace {

std::optional<std::string> Choose(std::string_view prompt, std::string_view start,
                                  const std::function<void(QFileDialog&)>& configure) {
  EnsureApplication();
  QFileDialog dialog(Dialog::Topmost(), ToQt(prompt), ToQt(start));
  configure(dialog);
  if (RunForeignDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

std::optional<std::string> ZqFxFolderDialog(std::string_view prompt, std::string_view start) {
  return Choose(prompt, start, [](QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  });
}

std::optional<std::string> ZqFxFileDialog(std::string_view prompt, std::string_view start,
                                          std::string_view filter, FileUse use) {
  return Choose(prompt, start, [&](QFileDialog& dialog) {
    if (!filter.empty()) dialog.setNameFilter(ToQt(filter));
    dialog.setFileMode(use == FileUse::kOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (use == FileUse::kSave) dialog.setAcceptMode(QFileDialog::AcceptSave);
  });
}
