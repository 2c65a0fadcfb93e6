// Fills a company's folder from the templates and form files of the base folder. Every failure is
// shown.
#pragma once

#include <string_view>

#include "menus/file/company/template_names.h"
#include "platform/recmgr/status.h"

class ProgressWindow;

// Unpacks a compressed template. A damaged one gives kNotRecordFile, which is left to the caller
// to show, and writes nothing.
Status TemplateDecompress(std::string_view source, std::string_view destination);

Status CompanyChartFromTemplate(ChartType type, EquityType equity, std::string_view folder);

// Everything but the chart, one step of the progress window each. The file whose copy fails is
// deleted, so that the folder cannot pass for a whole company.
inline constexpr int kTemplateCount = 2 + std::size(kCommonTemplates);
Status CompanyCopyTemplates(ChartType type, std::string_view folder, ProgressWindow& progress);
Status CompanyCopyWeightUnits(std::string_view folder);

// The layouts that the company's settings name, the plain forms and the label layouts.
Status CompanyCopyFormatFiles(std::string_view folder);
// Whatever matches the pattern, up to the first failure.
Status FolderCopyMatching(std::string_view source, std::string_view pattern,
                          std::string_view destination);
