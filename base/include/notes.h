// The note that a master record may carry: a text file directly in the company folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/catalogue.h"

// With its point; empty for a file whose records have no notes.
std::string_view NoteFileExtension(FileNo file);
// The name stored in the record, or a new one made of its key when that is blank.
std::string NoteFileName(std::string_view storedName, std::string_view key, FileNo file);
// The note on file that the key names, when no record of the file keeps its name: the note of a
// record that never stored the name.
std::optional<std::string> NoteFileUnclaimed(std::string_view key, FileNo file);
// Nothing for a blank name, or for one that could lead out of the company folder.
std::optional<std::string> NoteFilePath(std::string_view name);

// Opens the note of the record with this key in the editor, and gives the name of its file.
std::string NoteEdit(std::string_view storedName, std::string_view key, FileNo file);

// Asks first, when there is such a note.
void NoteDeleteAsk(std::string_view name);
// Whether a file was deleted.
bool NoteDelete(std::string_view name);

// Lets the user choose the note file of the record with this key. Nothing for Esc.
std::optional<std::string> EditNoteName(std::string_view storedName, std::string_view key,
                                        FileNo file);
