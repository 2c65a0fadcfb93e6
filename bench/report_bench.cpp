// A long report through the engine into HTML, beside the same lines written as plain text.
#include <fmt/core.h>

#include "bench/support/bench.h"
#include "platform/framework/files.h"
#include "platform/framework/text_file.h"
#include "platform/report_engine/job.h"
#include "platform/values/picture.h"

namespace {

constexpr int kLines = 300000;
constexpr int kRounds = 3;
constexpr int kColumnWidth = 20;

template <class Put>
void PutCells(int line, Put put) {
  put(0, "11010-001");
  put(1, "Accounts Receivable");
  put(2, "01/31/26");
  for (int column = 3; column < 6; ++column) put(column, ZqFxNumToText(line * column / 7.0));
}

void WriteHtml(const std::string& path) {
  QltReportEngine engine({.kind = JobKind::kHtml, .exportPath = path, .columns = 136});
  for (int line = 0; line < kLines; ++line) {
    PutCells(line, [&](int column, std::string_view text) {
      engine.Text(column * kColumnWidth, line, text, kColumnWidth, Align::kRight);
    });
  }
  engine.Run();
}

void WriteText(const std::string& path) {
  auto file = ZqFxTextFileCreate(path);
  for (int line = 0; line < kLines; ++line) {
    PutCells(line, [&](int, std::string_view text) { file->Write(fmt::format("{:>20}", text)); });
    file->WriteLine("");
  }
  Require(static_cast<bool>(file->Close()), "the text file was written");
}

}  // namespace

int main() {
  const ScratchFolder folder;
  const std::string html = folder.PathOf("report.htm");
  const std::string text = folder.PathOf("report.txt");
  Compare(
      "html_report", kRounds, [&] { WriteHtml(html); }, [&] { WriteText(text); });
  Require(FileSize(html) > FileSize(text), "the HTML holds every line");
}
