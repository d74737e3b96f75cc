#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The lines of a text, one after the other, each ending at CR, at LF or at CR LF; a NUL byte ends
// the text. Keeps no more than its position, whatever the number of lines.
class TLineCursor {
  public:
    explicit TLineCursor(std::string_view text) : Text(text.substr(0, text.find('\0'))) {}

    // The next line; false after the last one.
    bool Next(std::string_view& line) {
        if (AtEnd()) {
            return false;
        }
        const size_t end = std::min(Text.find_first_of("\r\n", Pos), Text.size());
        line = Text.substr(Pos, end - Pos);
        Pos = end + 1;
        if (end < Text.size() && Text[end] == '\r' && Pos < Text.size() && Text[Pos] == '\n') {
            ++Pos;
        }
        ++Taken;
        return true;
    }

    bool AtEnd() const { return Pos >= Text.size(); }
    // The index from 0 of the line Next gave last.
    size_t Index() const { return Taken - 1; }

  private:
    std::string_view Text;
    size_t Pos = 0;
    size_t Taken = 0;
};
