#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files larger than this are refused: sequence files and lists are well below 1 MB.
inline constexpr size_t LargestFileBytes = 64U * 1024U * 1024U;

// What the readers say of a text in UTF-16.
inline constexpr std::string_view Utf16Problem = "UTF-16 text is not supported: save it as UTF-8 or ASCII";

// Reads the file into text with a bound, whatever it is (a regular file, a device, a FIFO): never more
// than LargestFileBytes, and nothing after the chunk holding the first NUL byte (which ends the text).
// A FIFO without a writer reads as empty. Answers 0, the errno of the failure, or EFBIG for a source
// longer than LargestFileBytes.
int LoadBoundedText(const std::string& fileName, std::string& text);

// The content of a text file as LoadBoundedText reads it, or nothing with the reason in problem:
// a file that cannot be opened or read (a folder is named as such), or one larger than LargestFileBytes.
std::optional<std::string> LoadTextFile(const std::string& fileName, std::string& problem);

// True for text that starts with a UTF-16 byte-order mark, or whose first characters have a NUL byte
// beside each, as UTF-16 gives ASCII.
bool LooksLikeUtf16(std::string_view text);

// The text the list and position readers read: without a UTF-8 byte-order mark (spreadsheets save
// "CSV UTF-8" with one), or nothing with Utf16Problem for UTF-16 text.
std::optional<std::string_view> PlainText(std::string_view text);
