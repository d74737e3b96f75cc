#pragma once

#include <QString>

#include <string>

// The folder of the file, with its trailing separator.
QString FolderOf(const QString& fileName);

// The file name as the system's file functions take it.
std::string LocalFileName(const QString& fileName);
