// The program's line icons, drawn at whatever size and colour is asked for.
#pragma once

#include <QColor>
#include <QIcon>
#include <string_view>

// An unknown name gives a plain page.
QIcon LineIcon(std::string_view name, const QColor& colour);
// A quill on a rounded square.
QIcon ProgramIcon(const QColor& background);
