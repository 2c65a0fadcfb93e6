#include "menus/file/convert/report_numbers.h"

#include <span>

namespace {

// Old lines first to last became the lines from `first` on, in the same order.
struct LineRun {
  int16_t oldFirst;
  int16_t oldLast;
  int16_t first;
};

constexpr LineRun kLines1[] = {
    {1, 1, 1},      {2, 2, 3},      {3, 4, 74},      {5, 5, 73},     {6, 6, 76},     {7, 8, 93},
    {9, 9, 15},     {10, 10, 13},   {11, 11, 77},    {12, 12, 5},    {13, 13, 14},   {14, 14, 2},
    {15, 15, 4},    {16, 16, 8},    {17, 18, 11},    {19, 19, 6},    {20, 20, 21},   {21, 21, 60},
    {22, 22, 47},   {23, 23, 22},   {24, 24, 61},    {25, 25, 48},   {26, 26, 23},   {27, 27, 62},
    {28, 28, 49},   {29, 29, 24},   {30, 30, 63},    {31, 31, 50},   {32, 32, 25},   {33, 33, 64},
    {34, 34, 51},   {35, 35, 26},   {36, 36, 65},    {37, 37, 52},   {38, 38, 27},   {39, 39, 66},
    {40, 40, 53},   {41, 41, 28},   {42, 42, 67},    {43, 43, 54},   {44, 44, 29},   {45, 45, 68},
    {46, 46, 55},   {47, 47, 30},   {48, 48, 69},    {49, 49, 56},   {50, 50, 31},   {51, 51, 70},
    {52, 52, 57},   {53, 53, 32},   {54, 54, 71},    {55, 55, 58},   {56, 56, 33},   {57, 57, 72},
    {58, 58, 59},   {59, 71, 34},   {72, 72, 99},    {73, 73, 107},  {74, 74, 111},  {75, 75, 100},
    {76, 76, 108},  {77, 77, 112},  {78, 78, 101},   {79, 79, 109},  {80, 80, 113},  {81, 81, 102},
    {82, 82, 110},  {83, 83, 114},  {84, 87, 103},   {88, 88, 10},   {89, 89, 7},    {90, 90, 92},
    {91, 91, 91},   {92, 93, 86},   {94, 94, 90},    {95, 95, 85},   {96, 96, 89},   {97, 97, 88},
    {98, 99, 95},   {100, 100, 98}, {101, 101, 97},  {102, 102, 9},  {103, 105, 78}, {106, 106, 84},
    {107, 107, 83}, {108, 109, 81}, {110, 128, 115}, {129, 130, 17},
};

constexpr LineRun kLines2[] = {
    {1, 1, 1},    {2, 2, 53},   {3, 3, 14},   {4, 5, 55},   {6, 6, 25},   {7, 7, 22},
    {8, 8, 10},   {9, 9, 58},   {10, 10, 54}, {11, 11, 45}, {12, 12, 47}, {13, 13, 46},
    {14, 14, 44}, {15, 15, 43}, {16, 16, 65}, {17, 17, 21}, {18, 18, 6},  {19, 19, 63},
    {20, 20, 18}, {21, 21, 30}, {22, 22, 32}, {23, 23, 30}, {24, 24, 29}, {25, 25, 28},
    {26, 26, 27}, {27, 27, 26}, {28, 28, 20}, {29, 29, 19}, {30, 30, 4},  {31, 32, 61},
    {33, 33, 13}, {34, 35, 23}, {36, 36, 50}, {37, 37, 52}, {38, 38, 51}, {39, 39, 49},
    {40, 40, 48}, {41, 41, 35}, {42, 42, 37}, {43, 43, 36}, {44, 44, 34}, {45, 45, 33},
    {46, 46, 40}, {47, 47, 42}, {48, 48, 41}, {49, 49, 39}, {50, 50, 7},  {51, 51, 38},
    {52, 52, 59}, {53, 53, 2},  {54, 54, 11}, {55, 55, 3},  {56, 56, 60}, {57, 58, 8},
    {59, 59, 16}, {60, 60, 5},  {61, 61, 5},
};

constexpr LineRun kLines4[] = {
    {1, 2, 1},    {3, 28, 103}, {29, 29, 23}, {30, 55, 51}, {56, 56, 24},  {57, 82, 77},
    {83, 83, 8},  {84, 84, 10}, {85, 85, 12}, {86, 86, 14}, {87, 87, 16},  {88, 88, 18},
    {89, 89, 20}, {90, 90, 22}, {91, 91, 7},  {92, 92, 9},  {93, 93, 11},  {94, 94, 13},
    {95, 95, 15}, {96, 96, 17}, {97, 97, 19}, {98, 98, 21}, {99, 124, 25}, {125, 125, 5},
};

constexpr LineRun kLines5[] = {{1, 2, 1}, {3, 3, 8}, {4, 6, 5}, {7, 7, 4}, {8, 8, 3}};

constexpr LineRun kLines6[] = {
    {1, 2, 1},    {3, 4, 11},   {5, 6, 16},   {7, 7, 25},   {8, 8, 5},    {9, 9, 46},
    {10, 10, 43}, {11, 12, 41}, {13, 13, 71}, {14, 14, 73}, {15, 15, 72}, {16, 16, 70},
    {17, 17, 69}, {18, 18, 8},  {19, 20, 33}, {21, 21, 38}, {22, 22, 37}, {23, 24, 6},
    {25, 25, 35}, {26, 27, 44}, {28, 28, 86}, {29, 29, 47}, {30, 35, 18}, {36, 36, 76},
    {37, 37, 78}, {38, 38, 77}, {39, 39, 75}, {40, 40, 74}, {41, 41, 61}, {42, 42, 63},
    {43, 43, 62}, {44, 44, 60}, {45, 45, 59}, {46, 46, 52}, {47, 47, 50}, {48, 48, 49},
    {49, 49, 51}, {50, 50, 53}, {51, 51, 36}, {52, 52, 66}, {53, 53, 68}, {54, 54, 67},
    {55, 55, 65}, {56, 56, 64}, {57, 57, 39}, {58, 58, 57}, {59, 59, 55}, {60, 60, 54},
    {61, 61, 56}, {62, 62, 58}, {63, 63, 26}, {64, 64, 31}, {65, 66, 14}, {67, 67, 10},
    {68, 68, 13}, {69, 69, 9},
};

constexpr LineRun kLines7[] = {
    {1, 3, 1},    {4, 5, 12},   {6, 6, 4},    {7, 7, 18},   {8, 8, 20},
    {9, 9, 19},   {10, 10, 17}, {11, 11, 16}, {12, 12, 14}, {13, 13, 24},
    {14, 14, 22}, {15, 15, 21}, {16, 16, 23}, {17, 17, 25}, {18, 18, 8},
};

constexpr LineRun kLines8[] = {
    {1, 1, 1}, {2, 2, 16}, {3, 3, 12},  {4, 4, 17},   {5, 5, 10},  {6, 6, 9},   {7, 7, 15},
    {8, 8, 2}, {9, 9, 4},  {10, 10, 6}, {11, 11, 11}, {12, 12, 5}, {13, 13, 7}, {14, 14, 5},
};

constexpr LineRun kLines10[] = {{1, 3, 1}, {4, 4, 9}, {5, 5, 7}, {6, 6, 6}};

constexpr LineRun kLines12[] = {
    {1, 1, 8},    {2, 2, 2},    {3, 3, 5},    {4, 4, 34},   {5, 5, 36},   {6, 6, 11},  {7, 7, 16},
    {8, 8, 7},    {9, 9, 6},    {10, 10, 31}, {11, 11, 12}, {12, 12, 1},  {13, 13, 4}, {14, 14, 28},
    {15, 15, 32}, {16, 16, 10}, {17, 17, 33}, {18, 18, 19}, {19, 19, 35},
};

constexpr LineRun kLines13[] = {
    {1, 2, 1},   {3, 3, 6},    {4, 4, 4},    {5, 5, 3},    {6, 6, 5},
    {7, 8, 13},  {9, 9, 23},   {10, 10, 22}, {11, 11, 26}, {12, 13, 15},
    {14, 16, 8}, {17, 18, 24}, {19, 19, 17}, {20, 20, 20}, {21, 21, 19},
};

constexpr LineRun kLines14[] = {{1, 1, 1}, {2, 2, 4}, {3, 4, 2}, {5, 7, 12}, {8, 8, 8}};

int16_t MapLine(std::span<const LineRun> runs, int16_t oldLine) {
  for (const LineRun& run : runs) {
    if (oldLine >= run.oldFirst && oldLine <= run.oldLast) {
      return static_cast<int16_t>(run.first + (oldLine - run.oldFirst));
    }
  }
  return oldLine;
}

constexpr std::pair<int16_t, int16_t> kKinds[] = {
    {1, -1},  {2, -9},  {5, -8},   {11, -10}, {12, -14}, {19, -2}, {34, -11},
    {38, -6}, {41, -7}, {42, -12}, {45, -5},  {46, -4},  {47, -7}, {48, -3},
};

}  // namespace

int16_t ConvReportLines1(int16_t oldLine) { return MapLine(kLines1, oldLine); }
int16_t ConvReportLines2(int16_t oldLine) { return MapLine(kLines2, oldLine); }
int16_t ConvReportLines4(int16_t oldLine) { return MapLine(kLines4, oldLine); }
int16_t ConvReportLines5(int16_t oldLine) { return MapLine(kLines5, oldLine); }
int16_t ConvReportLines6(int16_t oldLine) { return MapLine(kLines6, oldLine); }
int16_t ConvReportLines7(int16_t oldLine) { return MapLine(kLines7, oldLine); }
int16_t ConvReportLines8(int16_t oldLine) { return MapLine(kLines8, oldLine); }
int16_t ConvReportLines10(int16_t oldLine) { return MapLine(kLines10, oldLine); }
int16_t ConvReportLines12(int16_t oldLine) { return MapLine(kLines12, oldLine); }
int16_t ConvReportLines13(int16_t oldLine) { return MapLine(kLines13, oldLine); }
int16_t ConvReportLines14(int16_t oldLine) { return MapLine(kLines14, oldLine); }

int16_t ConvReportKind(int16_t oldKind) {
  for (const auto& [old, kind] : kKinds) {
    if (old == oldKind) return kind;
  }
  return oldKind;
}

int16_t ConvReportLineMap(int16_t kind, int16_t oldLine) {
  switch (kind) {
    case -1: return ConvReportLines1(oldLine);
    case -2:
    case -3: return ConvReportLines2(oldLine);
    case -4: return ConvReportLines4(oldLine);
    case -5: return ConvReportLines5(oldLine);
    case -6: return ConvReportLines6(oldLine);
    case -7: return ConvReportLines7(oldLine);
    case -8:
    case -9: return ConvReportLines8(oldLine);
    case -10:
    case -11: return ConvReportLines10(oldLine);
    case -12: return ConvReportLines12(oldLine);
    case -13: return ConvReportLines13(oldLine);
    case -14: return ConvReportLines14(oldLine);
    default: return oldLine;
  }
}
