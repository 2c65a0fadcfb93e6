// The component lists of assembled products, read either way round.
#pragma once

#include <string_view>

// The reports of commands 357 and 358, from their screens.
void ProductAssemblyReport();
void ProductComponentReport();

// Each assembly in the range of product codes with its components. A blank end is open.
void AssemblyReportPrint(std::string_view from, std::string_view to);
// Each component in the range with the assemblies that use it.
void ComponentReportPrint(std::string_view from, std::string_view to);
