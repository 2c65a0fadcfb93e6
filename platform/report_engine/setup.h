// How a report is put on paper, and the store that keeps this per station and layout name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A font by its use. The layout says what each one looks like.
enum class TagRepFont : uint8_t {
  kCompanyName = 0,
  kCompanyLine2 = 1,
  kCompanyLine3 = 2,
  kCompanyLine4 = 3,
  kPhone = 4,
  kStamp = 5,  // date, time and page number
  kNote = 6,
  kFootnote = 7,
  kTitle = 8,
  kSubtitle = 9,
  kHeading = 12,
  kWideHeading = 13,
  kBody = 16,
  kWideBody = 17,
};
inline constexpr size_t kReportFontCount = 23;

struct FontFace {
  std::string face;
  int pointSize = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  uint32_t colour = 0;  // 0xRRGGBB

  bool operator==(const FontFace&) const = default;
};
using FontFaces = std::array<FontFace, kReportFontCount>;
FontFaces ReportDefaultFonts();

enum class Paper { kLetter, kLegal, kA4, kCustom };

// In hundredths of an inch.
struct PageMargins {
  int left = 50;
  int top = 50;
  int right = 50;
  int bottom = 50;
};

struct TagRepSetup {
  std::string userId;
  std::string layoutName;
  std::string printerName;  // empty until a layout has been read or chosen
  FontFaces fonts = ReportDefaultFonts();
  Paper paper = Paper::kLetter;
  int customWidth = 850;  // hundredths of an inch
  int customHeight = 1100;
  bool landscape = false;
  PageMargins margins;
  int copies = 1;
  bool custom = false;  // the user arranged this layout, so the program leaves it alone
};

// The layout on which a station's other layouts fall back.
inline constexpr std::string_view kGenericLayout = "Generic Report";

// Fills `setup` from the layout stored under its user id and name, or else from that user's
// generic one. False, and `setup` as it was, when neither is stored.
bool ReportSetupRead(TagRepSetup& setup, std::string_view baseFolder);
[[nodiscard]] bool ReportSetupUpdate(const TagRepSetup& setup, std::string_view baseFolder);
bool ReportCustomLayoutExist(std::string_view userId, std::string_view layoutName,
                             std::string_view baseFolder);

// This printer is always there. It asks for a file name and writes a PDF file.
inline constexpr std::string_view kPdfPrinter = "PDF";

std::vector<std::string> QltReportPrinters();
// The system's default printer, or else kPdfPrinter.
std::string QltReportGetDefaultPrinter();
// Where the printer is attached; empty for one that is unknown.
std::string QltReportPrinterPort(std::string_view printerName);
