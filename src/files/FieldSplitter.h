#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Splits one line of a sequence file into fields. Commas, spaces, tabs and the other characters with
// codes 1 to 32 separate fields: a run of white space counts as one separator, as does a comma with
// white space around it; two commas in a row enclose an empty field; white space at either end adds
// no field. A field that starts with a double quote runs to the closing quote (or the end of the
// line), two quotes in a row inside it standing for one. Bytes from 128 up belong to fields.
// Stops after the first `limit` fields, so that a line of millions of fields costs no more than needed.
std::vector<std::string> SplitFields(std::string_view line,
                                     size_t limit = std::numeric_limits<size_t>::max());

// Cuts a text into lines ending at CR, at LF or at CR LF; a NUL byte ends the text.
std::vector<std::string_view> SplitLines(std::string_view text);
