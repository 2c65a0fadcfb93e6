// Printers, PDF files and HTML files.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "platform/framework/events.h"
#include "platform/framework/message_box.h"
#include "platform/framework/progress.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/qt/input.h"
#include "platform/report_engine/delivery.h"
#include "platform/report_engine/html_page.h"
#include "platform/report_engine/prompts.h"
#include "platform/report_engine/qt/host_path.h"
#include "platform/report_engine/qt/page_painter.h"

namespace {

enum class Painting { kDone, kCancelled, kDeviceFailed, kPagesUnreadable };

QPageLayout PaperOf(const PageGeometry& geometry) {
  const QSizeF size(geometry.paperWidth(), geometry.paperHeight());
  const bool landscape = size.width() > size.height();
  return {QPageSize(landscape ? size.transposed() : size, QPageSize::Point),
          landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

// `abandon` runs before a job that is not whole would be let go.
Painting PaintOrder(QPagedPaintDevice& device, const JobSetup& job, const RecordedPages& pages,
                    const PrintOrder& order, const std::function<void()>& abandon) {
  PagePainter pagePainter(job, pages);
  device.setPageLayout(PaperOf(pagePainter.geometry()));
  QPainter painter;
  if (!painter.begin(&device)) return Painting::kDeviceFailed;

  const int pageCount = order.endPage - order.firstPage;
  const int64_t sheets = int64_t{pageCount} * std::max(order.copies, 1);
  ProgressWindow progress("Printing the pages...", sheets);
  progress.OfferCancel();
  const auto paintSheet = [&](int64_t sheet) {
    if (sheet > 0 && ZqFxPollEscape()) return Painting::kCancelled;
    if (sheet > 0 && !device.newPage()) return Painting::kDeviceFailed;
    progress.Step();
    const int page = order.firstPage + static_cast<int>(sheet % pageCount);
    return pagePainter.Paint(painter, page, device.logicalDpiX() / kPointsPerInch)
               ? Painting::kDone
               : Painting::kPagesUnreadable;
  };
  for (int64_t sheet = 0; sheet < sheets; ++sheet) {
    const Painting painting = paintSheet(sheet);
    if (painting == Painting::kDone) continue;
    abandon();
    return painting;
  }
  return painter.end() ? Painting::kDone : Painting::kDeviceFailed;
}

// True when the file was written.
bool WritePdf(const JobSetup& job, const RecordedPages& pages, const PrintOrder& order,
              const std::string& path) {
  QSaveFile file(HostPath(path));
  if (!file.open(QIODevice::WriteOnly)) {
    ShowWriteFailure(path, FromQt(file.errorString()));
    return false;
  }
  QPdfWriter writer(&file);
  writer.setTitle(ToQt(job.title));
  writer.setCreator("Quillet Accounting");
  const Painting painting = PaintOrder(writer, job, pages, order, [] {});
  if (painting == Painting::kCancelled) return false;
  if (painting == Painting::kPagesUnreadable) {
    ShowWriteFailure(path, kWorkFileUnreadable);
    return false;
  }
  // What the file still holds back shows a full disk only when it is flushed, which a commit
  // would pass over.
  if (painting == Painting::kDeviceFailed || !file.flush()) {
    ShowWriteFailure(path, kFileCutShort);
    return false;
  }
  if (!file.commit()) {
    ShowWriteFailure(path, FromQt(file.errorString()));
    return false;
  }
  return true;
}

// The user's documents folder, or the home folder when there is none.
std::string DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return FromQt(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

bool SendToPrinter(const JobSetup& job, const RecordedPages& pages, const PrintOrder& order) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(ToQt(order.printerName));
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(ToQt(job.title));
  const Painting painting = PaintOrder(printer, job, pages, order, [&] { printer.abort(); });
  return painting == Painting::kCancelled ||
         (painting == Painting::kDone && printer.printerState() != QPrinter::Error);
}

}  // namespace

void PrintPages(const JobSetup& job, const RecordedPages& pages, const PrintOrder& order) {
  EnsureApplication();
  if (order.printerName == kPdfPrinter) {
    const std::string folder = job.folder.empty() ? DocumentsFolder() : job.folder;
    const auto path = AskPdfPath(job, folder);
    if (path && WritePdf(job, pages, order, *path) && job.pdfSaved) job.pdfSaved(*path);
  } else if (!SendToPrinter(job, pages, order)) {
    ZqFxMessageBox("The report could not be sent to the printer \"" + order.printerName +
                       "\". Check that it is connected, or choose another, and print again.",
                   BoxIcon::kError);
  }
}

// A file cut short by a full disk is never put in place of the old one, as WritePdf says.
void ExportHtml(const JobSetup& job, const RecordedPages& pages) {
  QSaveFile file(HostPath(job.exportPath));
  const auto fail = [&] { ShowWriteFailure(job.exportPath, FromQt(file.errorString())); };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  bool whole = true;
  const auto write = [&](std::string_view html) {
    whole = whole && file.write(html.data(), std::ssize(html)) == std::ssize(html);
  };
  if (!WriteHtmlPage(job, pages, write)) {
    file.cancelWriting();
    return ShowWriteFailure(job.exportPath, kWorkFileUnreadable);
  }
  if (!whole || !file.flush()) {
    file.cancelWriting();
    return ShowWriteFailure(job.exportPath, kFileCutShort);
  }
  if (!file.commit()) return fail();
  if (!job.openAfter || !HasDisplay()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file.fileName()).absoluteFilePath()));
}

std::vector<std::string> QltReportPrinters() {
  EnsureApplication();
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQt(name));
  std::erase(names, kPdfPrinter);
  names.emplace_back(kPdfPrinter);
  return names;
}

std::string QltReportGetDefaultPrinter() {
  EnsureApplication();
  const QString name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? std::string(kPdfPrinter) : FromQt(name);
}

std::string QltReportPrinterPort(std::string_view printerName) {
  if (printerName == kPdfPrinter) return "FILE:";
  EnsureApplication();
  // The print system reaches a printer by the name of its queue.
  return FromQt(QPrinterInfo::printerInfo(ToQt(printerName)).printerName());
}

std::vector<std::string> InstalledFontFaces() {
  EnsureApplication();
  std::vector<std::string> faces;
  for (const QString& face : QFontDatabase::families(QFontDatabase::Latin)) {
    faces.push_back(FromQt(face));
  }
  return faces;
}
