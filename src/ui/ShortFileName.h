#pragma once

#include <QString>

#include <functional>

// Shortens a path name until TextWidth says it fits in maxWidth: while it is too wide and still has
// leading directories, they are replaced one at a time by an ellipsis ("/a/b/c/f.txt" becomes
// "/.../b/c/f.txt", then "/.../c/f.txt", "/.../f.txt", ".../f.txt", "f.txt").
QString ShortFileName(const QString& fileName, int maxWidth,
                      const std::function<int(const QString&)>& textWidth);
