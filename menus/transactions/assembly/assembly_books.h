// The files that assembly transactions work on, opened together.
#pragma once

#include "base/include/data_file.h"
#include "base/include/ledger_posting.h"
#include "base/include/records/assembly.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"

struct AssemblyBooks {
  // All or none; a failure is shown.
  Status Open() {
    const Status opened = FileOpenList(components, headers, lines, products, services);
    return opened == Status::kOk ? ledger.Open() : opened;
  }

  DataFile<TagAssemblyComponent> components{FileNo::kAssemblyComponents};
  DataFile<TagAsmTranHdr> headers{FileNo::kAssemblyTranHeaders};
  DataFile<TagAsmTranLine> lines{FileNo::kAssemblyTranLines};
  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
  LedgerFiles ledger;
};
