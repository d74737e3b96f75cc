#include "files/NumberParse.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// std::from_chars takes "-" but not "+"; drops a "+" that stands before a digit or a point.
std::string_view WithoutPlusSign(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// Parses the whole text with std::from_chars.
template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int32_t> ParseDecimalInteger(std::string_view text) {
    return ParseWhole<int32_t>(WithoutPlusSign(text));
}

namespace {

// The real number's text without a leading "+", or nothing when it does not begin like a number: only
// digits or a point may follow the sign, which keeps out "inf", "nan" and the like.
std::optional<std::string_view> RealText(std::string_view text) {
    text = WithoutPlusSign(text);
    const std::string_view magnitude = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::optional<float> ParseDecimalReal(std::string_view text) {
    const std::optional<std::string_view> real = RealText(text);
    return real ? ParseWhole<float>(*real, std::chars_format::general) : std::nullopt;
}

std::optional<double> ParseDecimalDouble(std::string_view text) {
    const std::optional<std::string_view> real = RealText(text);
    return real ? ParseWhole<double>(*real, std::chars_format::general) : std::nullopt;
}
