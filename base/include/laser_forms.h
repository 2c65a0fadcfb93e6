// Laser forms, printed and compiled by the two laser programs of the program folder, and the
// electronic forms set of the folder that "FEFPATH" names. Neither program ships with this one:
// each is looked for when it is needed, and its absence is said.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/records/trans_info.h"

struct TagRepInfo;

inline constexpr std::string_view kLaserPrintProgram = "LFP.EXE";
inline constexpr std::string_view kLaserCompiler = "MAKELDF.EXE";

// How the print program takes the form.
enum class LaserMode { kDefault = 0, kPrint = 2 };

// Starts the print program, which is not waited for, with these arguments, each one whole:
// "/ID=QUILLET", the company folder, the format's name up to its first point, the port of the
// report's printer and the mode. False, after a message, when it is missing or did not start.
bool LaserPrint(const TagRepInfo& report, std::string_view formatFile,
                LaserMode mode = LaserMode::kPrint);
inline bool LaserPrintDefault(const TagRepInfo& report, std::string_view formatFile) {
  return LaserPrint(report, formatFile, LaserMode::kDefault);
}

// Runs the compiler and waits for its end. It gets one argument: the source, the output and the
// printer, each in double quotes, joined by commas. A value that holds a double quote could not
// be told apart, and is refused as a program that did not start. Its exit code is not looked at.
bool FormCompileLaser(std::string_view source, std::string_view output, std::string_view printer);

// Compiles the source of the format (its name with ".TXT" in the company folder) into a new
// file of the company folder, "LFP", hexadecimal digits and ".LZR", and hands that to the report.
// True only when the compiler ran and the file is there; closing the report deletes it.
bool LaserFormPrepare(TagRepInfo& report, std::string_view formatFile);
// Nothing is left to do once a laser form has printed.
inline bool LaserFormFinish() { return true; }
// Deletes the report's laser file, when it made one.
void LaserTempFileRemove(TagRepInfo& report);

// The forms-set folder, with its trailing separator, when its marker file "1138.2EF" is there; it
// is remembered for the removal. Otherwise nothing, after a message.
std::optional<std::string> FormsSetFolder();
// The forms-set file of a form, by its laser template and print mode; empty for a form without.
std::string FormsSetFileName(TransKind form, const TagFormOptions& options);
bool FormsSetDownloadStart();
bool FormsSetSend(std::string_view fileName);
inline bool FormsSetRemove() { return true; }
// False when no forms-set folder is known.
bool FormsSetRemoveAll();
// The message of a status of the forms set; most show nothing.
void FormsSetStatusMessage(int status);
// True when the form's forms set was sent; the run then remembers it.
bool FormsSetDownload(TransKind form, const TagFormOptions& options);
