#pragma once

#include <functional>
#include <string_view>

#include "platform/report_engine/job.h"

// Makes one self-contained HTML document, in UTF-8, and hands it to `write` piece by piece. A hot
// link's address is "quillet:<command>?<argument text>". False when the pages could not be read.
[[nodiscard]] bool WriteHtmlPage(const JobSetup& job, const RecordedPages& pages,
                                 const std::function<void(std::string_view)>& write);

// Whether a file begins as a page that this program made, plain or linked: with the program named
// as its maker.
bool HtmlIsOwnPage(std::string_view head);
