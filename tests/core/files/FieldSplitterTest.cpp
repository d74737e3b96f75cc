/*
 * Tests SplitFields with a table of lines and the fields expected from them. One parameterised
 * test runs over the table, so a new rule needs only a new row.
 */
#include "files/FieldSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TSplitCase {
    const char* Name;
    std::string Line;
    std::vector<std::string> Fields;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSplitCase.
void PrintTo(const TSplitCase& c, std::ostream* out) {
    *out << c.Name;
}

class FieldSplitterTest : public ::testing::TestWithParam<TSplitCase> {};

} // namespace

TEST_P(FieldSplitterTest, SplitsAtCommasAndWhiteSpace) {
    EXPECT_EQ(SplitFields(GetParam().Line), GetParam().Fields);
}

// White space and commas differ: a run of white space is one separator, but two commas enclose an
// empty field, even with a space between them. A comma at the start gives an empty field, one at
// the end does not. The control character literals are split because a hex escape takes every hex
// digit after it: "\x01" joined to "2" would be read as one character. Tests are named by index,
// since the case names hold spaces, which GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSplitterTest,
    ::testing::Values(
        TSplitCase{"tabs", "1\t0.00\t1.50\t0.00", {"1", "0.00", "1.50", "0.00"}},
        TSplitCase{"commas", "1,0.00,1.50,0.00", {"1", "0.00", "1.50", "0.00"}},
        TSplitCase{"spaces", "1 0.00 1.50 0.00", {"1", "0.00", "1.50", "0.00"}},
        TSplitCase{"a run of white space is one separator", "1 \t  2", {"1", "2"}},
        TSplitCase{"comma with white space around it", "1 ,\t2 , 3", {"1", "2", "3"}},
        TSplitCase{"two commas enclose an empty field", "1,,2", {"1", "", "2"}},
        TSplitCase{"comma space comma", "1, ,2", {"1", "", "2"}},
        TSplitCase{"leading comma gives an empty field", ",1", {"", "1"}},
        TSplitCase{"trailing comma adds no field", "1,2,", {"1", "2"}},
        TSplitCase{"white space at either end adds no field", " \t1 2 \t ", {"1", "2"}},
        TSplitCase{"quadripole line ends in a space", "1\t1\t2\t0\t0 ", {"1", "1", "2", "0", "0"}},
        TSplitCase{"control characters separate",
                   std::string("1\x01"
                               "2\x1f"
                               "3"),
                   {"1", "2", "3"}},
        TSplitCase{"bytes from 128 up belong to fields", "\xe9t\xe9 1", {"\xe9t\xe9", "1"}},
        TSplitCase{
            "decimal commas split numbers", "1\t1,50\t0,00\t0,00", {"1", "1", "50", "0", "00", "0", "00"}},
        TSplitCase{"quoted field keeps separators", "\"1, 2\",3", {"1, 2", "3"}},
        TSplitCase{"two quotes stand for one", "\"a\"\"b\" c", {"a\"b", "c"}},
        TSplitCase{"empty quoted field", "\"\",1", {"", "1"}},
        TSplitCase{"text after the closing quote is a new field", "\"ab\"cd", {"ab", "cd"}},
        TSplitCase{"unclosed quote runs to the end", "1 \"2 3", {"1", "2 3"}},
        TSplitCase{"header line", "#,X,Y,Z", {"#", "X", "Y", "Z"}}, TSplitCase{"empty line", "", {}},
        TSplitCase{"blank line", " \t ", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
