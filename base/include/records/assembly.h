#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// One line of an assembly's component list.
struct TagAssemblyComponent {
  Text<15> assembly;
  Stored<int16_t> line;
  Text<15> component;       // a product or a service
  Stored<double> quantity;  // in one assembly, in parts of the component's measure
};
static_assert(sizeof(TagAssemblyComponent) == 40);
static_assert(offsetof(TagAssemblyComponent, component) == 17);

enum class AssemblyKind : char { kAssemble = 'A', kDisassemble = 'D' };

struct TagAsmTranHdr {
  Text<6> number;
  Text<15> product;
  Text<11> reference;
  Stored<Date> date;
  Stored<Date> journalDate;  // none until the journal prints it
  Stored<int32_t> periodStamp;
  YesNo posted;
  YesNo deleted;
  Stored<double> quantity;  // whole assemblies
  Stored<double> totalCost;
  Stored<int16_t> purchaseFraction;
  AssemblyKind kind{};
};
static_assert(sizeof(TagAsmTranHdr) == 65);
static_assert(offsetof(TagAsmTranHdr, periodStamp) == 40);

// One component of an assembly transaction, with its stock as it stood when the line was built.
struct TagAsmTranLine {
  Text<6> number;
  Stored<int16_t> line;
  Text<15> component;
  YesNo overridden;  // a shortage was accepted
  AssemblyKind kind{};
  Stored<double> available;
  Stored<double> needed;
  Stored<double> shortage;
  Stored<double> newOnHand;
  Stored<double> cost;
  Stored<int16_t> fraction;
};
static_assert(sizeof(TagAsmTranLine) == 67);
static_assert(offsetof(TagAsmTranLine, available) == 25);
