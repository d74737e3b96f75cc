/*
 * Cuts a text into lines and a line into fields. SplitFields moves one position forward through
 * the line, and its helpers advance it by reference, each leaving it where the next one starts.
 * Fields are returned as copies, but SplitLines returns views into the caller's text, which must
 * outlive them.
 */
#include "files/FieldSplitter.h"

#include "files/LineCursor.h"

#include <algorithm>

namespace {

constexpr char Quote = '"';

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

void SkipBlanks(std::string_view line, size_t& pos) {
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
}

// The quoted field starting at pos; leaves pos after its closing quote.
std::string QuotedField(std::string_view line, size_t& pos) {
    std::string field;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c != Quote) {
            field += c;
        } else if (pos < line.size() && line[pos] == Quote) {
            field += Quote;
            ++pos;
        } else {
            break;
        }
    }
    return field;
}

// The plain field starting at pos; leaves pos at the blank or comma that ends it.
std::string PlainField(std::string_view line, size_t& pos) {
    const size_t start = pos;
    // Quotes are ordinary characters here, since only a field's first character selects
    // QuotedField.
    while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != ',') {
        ++pos;
    }
    return std::string(line.substr(start, pos - start));
}

} // namespace

std::vector<std::string> SplitFields(std::string_view line, size_t limit) {
    std::vector<std::string> fields;
    size_t pos = 0;
    SkipBlanks(line, pos);
    while (pos < line.size() && fields.size() < limit) {
        fields.push_back(line[pos] == Quote ? QuotedField(line, pos) : PlainField(line, pos));
        SkipBlanks(line, pos);
        // At most one comma is taken per field. In "1,,2" the second comma therefore meets
        // PlainField, which returns an empty field without moving, and this step then passes it,
        // which keeps the loop advancing. A comma at the line's end adds no field: "1," gives just
        // "1".
        if (pos < line.size() && line[pos] == ',') {
            ++pos;
            SkipBlanks(line, pos);
        }
    }
    return fields;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    TLineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        lines.push_back(line);
    }
    return lines;
}
