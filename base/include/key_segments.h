// Keys as the key-definition file holds them.
#pragma once

#include <span>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/records/key_definition.h"
#include "platform/recmgr/file_spec.h"

std::vector<TagKeySegment> KeySegmentsPack(const KeySpec& key);
// The segments of all keys of one file, in order.
std::vector<KeySpec> KeySegmentsUnpack(std::span<const TagKeySegment> segments);

// The shape of a file of the catalogue with these keys.
FileSpec FileSpecWithKeys(FileNo file, std::vector<KeySpec> keys);
