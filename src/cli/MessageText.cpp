/*
 * Masks control bytes in message text; the unsigned cast lets UTF-8 bytes through.
 */
#include "cli/MessageText.h"

#include <algorithm>

std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }, '?');
    return text;
}
