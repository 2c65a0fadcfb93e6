// The engine's own small windows. Each gives nothing when the user cancels.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/report_engine/delivery.h"

class Form;

// Asks, too, before a file is replaced.
std::optional<std::string> AskPdfPath(const JobSetup& job, std::string_view folder);
std::optional<PrintOrder> AskPrintOrder(const TagRepSetup& setup, int pageCount);
// Pages count from 0.
std::optional<int> AskPage(int current, int pageCount);
// The layout as the user saved it.
std::optional<TagRepSetup> EditLayout(std::string_view title, const TagRepSetup& setup,
                                      std::span<const TagRepFont> fontList,
                                      std::string_view baseFolder);

// What these windows share.

void AddAcceptAndCancel(Form& form, std::string_view acceptCaption,
                        const std::function<bool()>& accept);
// Enter in the field presses F10, whenever `applies` says so.
void AcceptOnEnter(Form& form, int field, const std::function<bool()>& applies = {});
// A list to choose `name` from; a name that is not in it is offered too.
void BindName(Form& form, int field, const std::vector<std::string>& names, std::string& name);
// False, after saying so and with the cursor there, unless the field's number is within bounds.
bool RequireBetween(Form& form, int field, double least, double most);
bool StoreLayout(const TagRepSetup& setup, std::string_view baseFolder);
// Without an extension.
std::string ProposedPath(std::string_view folder, std::string_view title);
std::vector<std::string> InstalledFontFaces();

inline constexpr int kMostCopies = 99;

// The colours that a font can have.
inline constexpr uint32_t kInkBlack = 0x111111;
inline constexpr uint32_t kInkGrey = 0x555555;
inline constexpr uint32_t kInkNavy = 0x1F3552;
inline constexpr uint32_t kInkGreen = 0x1E5631;
inline constexpr uint32_t kInkRed = 0x8B1A1A;
