/*
 * Goes through the text once, line by line, with the latest recognised header deciding how the
 * lines after it are read. Lines that fit go into the list; one that does not is reported with its
 * index, and reading goes on with the next.
 */
#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/QuadripoleList.h"

#include <set>

// Reads both sections of a sequence file: the electrode section, when there is one, gives the
// electrodes; the quadripole section gives the list in file order. The sequence index of each line is
// not used: the lines' order is the measurement order.
namespace {

enum class TSection { None, Electrodes, Quadripoles };

constexpr size_t ElectrodeFields = 4;
constexpr size_t QuadripoleFields = 5;

bool Contains(std::string_view line, char c) {
    return line.find(c) != std::string_view::npos;
}

// Holds the state of a single reading: the section, the electrode numbers met and the result. Read
// moves the result out at the end, so each text needs a new reader.
class TSequenceListReader {
  public:
    TListRead Read(std::string_view text) {
        TLineCursor lines(text);
        std::string_view line;
        while (lines.Next(line)) {
            ReadLine(line, lines.Index());
        }
        // This can be judged only after the last line, since the header may stand anywhere. A
        // header with no lines below it is enough to pass.
        if (!SeenQuadripoleHeader) {
            Result.Problems.emplace_back("no quadripole section (a line with \"#\" and \"A\")");
        }
        return std::move(Result);
    }

  private:
    void ReadLine(std::string_view line, size_t index) {
        // A "#" anywhere in a line makes it a header, whatever the section, so this test comes
        // before the split into fields.
        if (Contains(line, '#')) {
            ReadHeader(line, index);
            return;
        }
        const std::vector<std::string> fields = SplitFields(line);
        // Blank lines, and lines ahead of the first recognised header, are passed over without a
        // problem.
        if (fields.empty() || Section == TSection::None) {
            return;
        }
        if (Section == TSection::Electrodes) {
            ReadElectrode(fields, index);
        } else {
            ReadQuadripole(fields, index);
        }
    }

    void ReadHeader(std::string_view line, size_t index) {
        // X is tested before A, so a header holding both letters opens the electrode section.
        if (Contains(line, 'X')) {
            Section = TSection::Electrodes;
        } else if (Contains(line, 'A')) {
            Section = TSection::Quadripoles;
            SeenQuadripoleHeader = true;
        } else {
            // Section is left as it was, so the lines that follow are still read as part of the
            // section before.
            Problem(index, "a \"#\" line that is neither the electrode nor the quadripole header");
        }
    }

    void ReadElectrode(const std::vector<std::string>& fields, size_t index) {
        const std::optional<int32_t> number =
            fields.size() == ElectrodeFields ? ParseDecimalInteger(fields[0]) : std::optional<int32_t>{};
        // Each value is parsed only if the one before it was. A z therefore proves that the
        // number, x and y are present too, which is why the test below can read *number once z is
        // known to be set.
        const std::optional<float> x = number ? ParseDecimalReal(fields[1]) : std::nullopt;
        const std::optional<float> y = x ? ParseDecimalReal(fields[2]) : std::nullopt;
        const std::optional<float> z = y ? ParseDecimalReal(fields[3]) : std::nullopt;
        if (!z || *number < 1 || *number > LastScannedSlot) {
            Problem(index, "an electrode line holds a number from 1 to " + std::to_string(LastScannedSlot) +
                               " and the coordinates X, Y and Z");
            return;
        }
        // The number is recorded only after the whole line has passed, so a faulty line for
        // electrode 5 does not make a later good one a duplicate. Of two good lines the first is
        // kept.
        if (!Numbers.insert(*number).second) {
            Problem(index, "electrode " + std::to_string(*number) + " is listed a second time");
            return;
        }
        Result.List.Electrodes.push_back(TElectrode{*x, *y, *z, *number});
    }

    void ReadQuadripole(const std::vector<std::string>& fields, size_t index) {
        const std::optional<TQuadripole> quadripole =
            fields.size() == QuadripoleFields ? ParseQuadripole(fields[1], fields[2], fields[3], fields[4])
                                              : std::nullopt;
        // The index must be an integer, but its value is dropped: from the fields 7, 1, 4, 2, 3
        // only the last four make the quadripole.
        if (!quadripole || !ParseDecimalInteger(fields[0])) {
            Problem(index, "a quadripole line holds its index and the electrode numbers A, B, M and N "
                           "(0 or more)");
            return;
        }
        Result.List.Add(*quadripole, index);
    }

    void Problem(size_t index, std::string_view problem) { AddLineProblem(Result.Problems, index, problem); }

    TListRead Result;
    TSection Section = TSection::None;
    bool SeenQuadripoleHeader = false;
    std::set<int32_t> Numbers;
};

} // namespace

TListRead ReadSequenceQuadripoles(std::string_view text) {
    return TSequenceListReader().Read(text);
}
