// How the ZA43 files numbered the kinds of the standard statements and their lines, and how this
// version numbers them. Graphs, statement formats and import layouts refer to both.
#pragma once

#include <cstdint>

// A kind that was not renumbered comes back as it is.
int16_t ConvReportKind(int16_t oldKind);
// By the statement's current kind; a line that was not renumbered comes back as it is.
int16_t ConvReportLineMap(int16_t kind, int16_t oldLine);

// The line maps of the single statements, by the kinds that use them.
int16_t ConvReportLines1(int16_t oldLine);   // -1
int16_t ConvReportLines2(int16_t oldLine);   // -2, -3
int16_t ConvReportLines4(int16_t oldLine);   // -4
int16_t ConvReportLines5(int16_t oldLine);   // -5
int16_t ConvReportLines6(int16_t oldLine);   // -6
int16_t ConvReportLines7(int16_t oldLine);   // -7
int16_t ConvReportLines8(int16_t oldLine);   // -8, -9
int16_t ConvReportLines10(int16_t oldLine);  // -10, -11
int16_t ConvReportLines12(int16_t oldLine);  // -12
int16_t ConvReportLines13(int16_t oldLine);  // -13
int16_t ConvReportLines14(int16_t oldLine);  // -14
