// What one component line of an assembly takes from stock and costs. These only compute.
#pragma once

#include <variant>

#include "base/include/records/assembly.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/records/system_preferences.h"

// A component is a product or a service.
using AsmComponent = std::variant<TagProduct, TagService>;

// The line for `needed` units of the component, with its stock as it stands: a product gives what
// is not committed and is short of the rest; a service is always there. Taking apart brings the
// units back. The cost covers what is taken from stock, to the cent.
TagAsmTranLine AsmLineFor(const AsmComponent& component, AssemblyKind kind, double needed,
                          CostingMethod method);

// The units that a line of a new assembly commits.
inline double AsmTakenFromStock(const TagAsmTranLine& line) { return line.needed - line.shortage; }
