/*
 * Turns the text of a quadripole list, in one of four formats, into a TQuadripoleList, checks it
 * against an electrode table and copies it into a sequence. Reading goes from plain text through
 * format detection to the reader of that format, and problems come back as texts beside the list.
 * Checking and storing share Resolved, which turns strings and places into electrode numbers;
 * storing reports nothing, so it relies on a check made before. For a borehole survey TakeDepths
 * has to run before storing, which copies Z as it stands.
 */
#include "files/QuadripoleList.h"

#include "files/FieldSplitter.h"
#include "files/LineCursor.h"
#include "files/ListReading.h"
#include "files/NumberParse.h"
#include "files/SurveyShape.h"
#include "files/TextFileLoad.h"
#include "files/UnifiedData.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr size_t ProblemsShown = 10;

// Whether electrode number n may stand in a quadripole of the list: 0, or a defined electrode.
class TKnownElectrodes {
  public:
    // The list's own electrodes win over the table, since StoreQuadripoleList replaces the table
    // with them. Without them the table counts only when NbNodes is not 0; otherwise the set stays
    // empty and just the remote electrode 0 is known.
    TKnownElectrodes(const TQuadripoleList& list, const TCable& cable) {
        if (!list.Electrodes.empty()) {
            for (const TElectrode& electrode : list.Electrodes) {
                Numbers.insert(electrode.Number);
            }
        } else if (cable.NbNodes != 0) {
            // The slot index serves as the electrode number, so the scan starts at 1, 0 being kept
            // for the remote electrode.
            for (int32_t slot = 1; slot <= LastScannedSlot; ++slot) {
                if (cable.Electrodes[static_cast<size_t>(slot)].Number != 0) {
                    Numbers.insert(slot);
                }
            }
        }
    }

    bool Known(int32_t number) const { return number == 0 || Numbers.count(number) != 0; }

  private:
    std::set<int32_t> Numbers;
};

// An electrode number other than 0 that the quadripole names twice, or 0.
int32_t RepeatedElectrode(const TQuadripole& q) {
    const std::array<int32_t, 4> numbers{q.A, q.B, q.M, q.N};
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = i + 1; j < numbers.size(); ++j) {
            // Zeros are passed over, so the quadripole 1 0 5 0 gives 0, while 3 7 3 9 gives 3.
            if (numbers[i] != 0 && numbers[i] == numbers[j]) {
                return numbers[i];
            }
        }
    }
    return 0;
}

// Whether the line starts as the headers of a sequence file do: "#", "X", "Y" or "#", "A", "B".
bool IsSequenceHeader(std::string_view line) {
    const std::vector<std::string> fields = SplitFields(line, 3);
    return fields.size() == 3 && fields[0] == "#" &&
           ((fields[1] == "X" && fields[2] == "Y") || (fields[1] == "A" && fields[2] == "B"));
}

// The format of a text whose first line is a count, from the line after it.
TListFormat AfterCount(TLineCursor lines) {
    constexpr size_t ProtocolFields = 5;
    std::string_view line;
    while (lines.Next(line)) {
        if (IsBlankLine(line)) {
            continue;
        }
        const std::vector<std::string> fields = SplitFields(line, ProtocolFields);
        const bool numbers = std::all_of(fields.begin(), fields.end(),
                                         [](const std::string& field) { return ParseDecimalInteger(field); });
        // A "#" behind five numbers also decides against a protocol, so "1 2 3 4 5 # first" is
        // taken as unified data.
        return fields.size() == ProtocolFields && numbers && line.find('#') == std::string_view::npos
                   ? TListFormat::Protocol
                   : TListFormat::Pygimli;
    }
    return TListFormat::Pygimli;
}

// The quadripoles of the list with the strings and places of an R3t protocol resolved to electrode
// numbers of the table; each place that names no electrode adds a problem of its line.
std::vector<TQuadripole> Resolved(const TQuadripoleList& list, const TCable& cable,
                                  std::vector<std::string>* problems) {
    if (list.Strings.empty()) {
        return list.Quadripoles;
    }
    const std::vector<std::vector<TElectrode>> strings = ElectrodeStrings(cable);
    std::vector<TQuadripole> resolved;
    for (size_t k = 0; k < list.Quadripoles.size() && k < list.Strings.size(); ++k) {
        const TQuadripole& places = list.Quadripoles[k];
        const TQuadripole& on = list.Strings[k];
        std::array<int32_t, 4> numbers{};
        const std::array<std::pair<int32_t, int32_t>, 4> roles{
            {{on.A, places.A}, {on.B, places.B}, {on.M, places.M}, {on.N, places.N}}};
        for (size_t role = 0; role < roles.size(); ++role) {
            const auto [string, place] = roles[role];
            // Strings and places count from 1, so both are range-checked before 1 is taken off:
            // string 2, place 3 reads strings[1][2]. A 0 in either is not found.
            const bool found = string >= 1 && static_cast<size_t>(string) <= strings.size() && place >= 1 &&
                               static_cast<size_t>(place) <= strings[static_cast<size_t>(string - 1)].size();
            // Without a problems list, a place not found silently stays 0, which reads as the
            // remote electrode. StoreQuadripoleList calls it this way, hence the check beforehand.
            if (found) {
                numbers[role] =
                    strings[static_cast<size_t>(string - 1)][static_cast<size_t>(place - 1)].Number;
            } else if (problems != nullptr) {
                AddLineProblem(*problems, static_cast<size_t>(list.Lines[k] - 1),
                               "string " + std::to_string(string) + " has no electrode " +
                                   std::to_string(place));
            }
        }
        resolved.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return resolved;
}

} // namespace

void TQuadripoleList::Add(const TQuadripole& quadripole, size_t lineIndex) {
    // Quadripoles and Lines grow together, so index k means the same entry in both. Past the
    // capacity only the count goes up, which lets CheckQuadripoleList refuse the list with its
    // full length.
    if (Quadripoles.size() >= static_cast<size_t>(MaxQuadripoles)) {
        ++Unkept;
        return;
    }
    Quadripoles.push_back(quadripole);
    Lines.push_back(static_cast<int32_t>(lineIndex + 1));
}

TListFormat DetectListFormat(std::string_view text) {
    TLineCursor lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (IsBlankLine(line)) {
            continue;
        }
        // A count may carry a comment: "24 # electrodes" leaves the row "24". Without a "#", find
        // gives npos and substr keeps the whole line.
        const std::string_view row = TrimField(line.substr(0, line.find('#')));
        if (ParseDecimalInteger(row) || IsWholeNumber(row)) {
            return AfterCount(lines);
        }
        // This test must come before the empty-row one: a header starting with "#" leaves an empty
        // row and would pass for a comment.
        if (IsSequenceHeader(line)) {
            return TListFormat::Sequence;
        }
        if (row.empty()) {
            continue; // a comment line
        }
        const bool header =
            line.find('#') != std::string_view::npos &&
            (line.find('X') != std::string_view::npos || line.find('A') != std::string_view::npos);
        return header ? TListFormat::Sequence : TListFormat::Csv;
    }
    return TListFormat::Csv;
}

TListRead ReadQuadripoleListText(std::string_view text) {
    const std::optional<std::string_view> plain = PlainText(text);
    if (!plain) {
        return {{}, {std::string(Utf16Problem)}};
    }
    switch (DetectListFormat(*plain)) {
    case TListFormat::Sequence:
        return ReadSequenceQuadripoles(*plain);
    case TListFormat::Pygimli:
        return ReadPygimliData(*plain);
    case TListFormat::Protocol:
        return ReadProtocol(*plain);
    case TListFormat::Csv:
        break;
    }
    return ReadCsvQuadripoles(*plain);
}

TListRead ReadQuadripoleListFile(const std::string& fileName) {
    std::string problem;
    const std::optional<std::string> text = LoadTextFile(fileName, problem);
    if (!text) {
        return {{}, {problem}};
    }
    return ReadQuadripoleListText(*text);
}

std::vector<std::string> CheckQuadripoleList(const TQuadripoleList& list, const TCable& cable) {
    // Count includes the quadripoles that were not kept, so an overlong list is refused as a
    // whole, before its lines are looked at.
    const size_t count = list.Count();
    if (count > static_cast<size_t>(MaxQuadripoles)) {
        return {TooManyQuadripoles(count)};
    }
    if (count == 0) {
        return {"the list holds no quadripole"};
    }
    std::vector<std::string> problems;
    const std::vector<TQuadripole> quadripoles = Resolved(list, cable, &problems);
    // Unresolved places stand as 0 and would pass as remote electrodes below, so the check ends
    // here with their problems.
    if (!problems.empty()) {
        return problems;
    }
    const TKnownElectrodes known(list, cable);
    for (size_t k = 0; k < quadripoles.size(); ++k) {
        const TQuadripole& q = quadripoles[k];
        // The set reports a number once per quadripole even when it fills several roles.
        std::set<int32_t> unknown;
        for (const int32_t number : {q.A, q.B, q.M, q.N}) {
            if (!known.Known(number)) {
                unknown.insert(number);
            }
        }
        const auto line = static_cast<size_t>(list.Lines[k] - 1);
        for (const int32_t number : unknown) {
            AddLineProblem(problems, line, "electrode " + std::to_string(number) + " is not defined");
        }
        if (const int32_t twice = RepeatedElectrode(q); twice != 0) {
            AddLineProblem(problems, line,
                           "electrode " + std::to_string(twice) +
                               " stands twice in the quadripole; A, B, M and N are four electrodes");
        }
    }
    return problems;
}

void StoreQuadripoleList(TSequence& sequence, const TQuadripoleList& list) {
    if (!list.Electrodes.empty()) {
        // The electrodes go in before the quadripoles are resolved, because Resolved reads this
        // same table. Clearing it first keeps no electrode of the former survey in a slot the list
        // leaves out.
        sequence.Electrodes.fill(TElectrode{});
        for (const TElectrode& electrode : list.Electrodes) {
            if (electrode.Number >= 1 && electrode.Number <= LastScannedSlot) {
                sequence.Electrodes[static_cast<size_t>(electrode.Number)] = electrode;
            }
        }
        sequence.NbNodes = static_cast<int32_t>(list.Electrodes.size());
    }
    const std::vector<TQuadripole> quadripoles = Resolved(list, sequence, nullptr);
    const size_t count = std::min(quadripoles.size(), sequence.Quadripoles.size());
    // Rows beyond the new count become zeros, so nothing of a longer former list remains behind
    // QuadCount.
    sequence.Quadripoles.fill(TQuadripole{0, 0, 0, 0});
    std::copy_n(quadripoles.begin(), count, sequence.Quadripoles.begin());
    sequence.QuadCount = static_cast<int32_t>(count);
}

void TakeDepths(TQuadripoleList& list) {
    if (!list.Heights) {
        return;
    }
    for (TElectrode& electrode : list.Electrodes) {
        electrode.Z = static_cast<float>(UnifiedVertical(electrode.Z));
    }
    // Clearing the flag makes a second call leave the depths alone instead of converting them
    // again.
    list.Heights = false;
}

std::string DescribeProblems(const std::vector<std::string>& problems) {
    // The problems not listed: those held past the first ones, and those a last problem counts.
    const std::optional<size_t> counted =
        problems.empty() ? std::nullopt : MoreProblemsCount(problems.back());
    // A last problem that only counts others is not shown as a line; its count goes into the
    // remainder below.
    const size_t listed = problems.size() - (counted ? 1 : 0);
    std::string text;
    for (size_t k = 0; k < listed && k < ProblemsShown; ++k) {
        text += (k == 0 ? "" : "\n") + problems[k];
    }
    // With 13 entries whose last one counts 40 more, listed is 12, ten are shown and the message
    // ends with 2 + 40 = 42 more.
    const size_t more = (listed > ProblemsShown ? listed - ProblemsShown : 0) + counted.value_or(0);
    if (more > 0) {
        text += "\nand " + GroupedCount(more) + " more";
    }
    return text;
}
