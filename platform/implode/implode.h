// The packing of company templates: a whole record file as one implode stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Empty unless the bytes are a whole record file that can be packed.
std::optional<std::string> ImplodeRecordFile(std::string_view bytes);
// Empty unless the stream gives a whole record file: a cut or foreign one is refused. The format
// has no checksum, so a changed byte within the file's pages can go unnoticed.
std::optional<std::string> ExplodeRecordFile(std::string_view stream);
