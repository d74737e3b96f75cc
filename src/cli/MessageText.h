#pragma once

#include <string>

// The text with every control character replaced by '?', so that a message echoing the command line
// or a file name stays on one line.
std::string OneLine(std::string text);
