#pragma once

#include <QString>

#include <string>

// The folder of the file, with its trailing separator.
QString FolderOf(const QString& fileName);

// Keeps the folder of the file as the one the file dialogs start in, in this run and the next.
void RememberLastFolder(QString& lastDirectory, const QString& fileName);

// The file name as the system's file functions take it.
std::string LocalFileName(const QString& fileName);
