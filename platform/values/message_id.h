// The three separate number spaces of shipped texts. The build generates their names from
// data/messages/<topic>.txt into "messages/<topic>.h".
#pragma once

#include <cstdint>

enum class MessageId : int16_t {};   // Msg::k...: a message or question of the message file
enum class LineListId : int16_t {};  // Lines::k...: a list of lines, such as a screen's extra keys
enum class ResourceId : int16_t {};  // Res::k...: a single text, such as a title or a heading
