// Where the texts of an aging report lead when it is linked HTML.
#pragma once

#include "base/include/parties.h"
#include "platform/report_engine/marks.h"

TagHotLink PartyLink(PartyKind kind, const TagCustVend& party);
TagHotLink ControlAccountLink(const TagCustVend& party);
// To the detail aging of that customer or vendor alone.
TagHotLink AgingDetailLink(PartyKind kind, const TagCustVend& party);
// To the transaction that made the line; no link when there is none to show.
TagHotLink OpenItemLink(PartyKind kind, const TagOpenInvoice& item);
