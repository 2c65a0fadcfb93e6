// Finding, reading and working widgets, for the scripted user.
#pragma once

#include <QList>
#include <QPoint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/keys.h"

class QAbstractItemView;
class QWidget;

// Without a colon, mnemonics or an ellipsis.
std::string PlainName(const QString& text);

// The fields that are not hidden, on all tab pages, in the order of their numbers.
std::vector<QWidget*> FieldsOf(const QWidget& window);
QWidget* FindField(const QWidget& window, std::string_view label);
QWidget* FocusedField(const QWidget& window);
std::string ValueOf(const QWidget& field);
QAbstractItemView* ListOf(const QWidget& window);
std::vector<std::vector<std::string>> RowsOf(const QAbstractItemView& list);
std::string Describe(const QWidget& window);

void SendKey(QWidget& window, Key key);
void SendText(QWidget& window, std::string_view utf8);
void SendClick(QWidget& widget, QPoint point);
