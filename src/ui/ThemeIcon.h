#pragma once

#include <QIcon>
#include <QString>

// The icon of a freedesktop icon name ("go-next", "document-save-as", ...). Every icon of the
// program comes from one set: the desktop's icon theme when it has all of them, else the
// program's own copies (resources/icons).
QIcon ThemeIcon(const QString& name);
