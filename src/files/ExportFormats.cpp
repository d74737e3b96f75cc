/*
 * Keeps the export formats in one constant table and answers lookups by scanning it, so the entry
 * order is also the order callers see and ExportFormatNames prints. Spans, pointers and names
 * handed out refer to static data and need no freeing. A format or name without an entry gives
 * null or an empty optional, which the caller has to test.
 */
#include "files/ExportFormats.h"

#include <array>

namespace {

constexpr std::string_view Real = "real coordinates (E, N, H, the origin added back)";
constexpr std::string_view ProfileOrReal =
    "a surface line's profile (distance along it from its first electrode, elevation), real coordinates "
    "otherwise";

// The size is written out and must grow with each added entry: too small does not compile, too
// large leaves a default entry with empty names and the format Csv.
constexpr std::array<TExportFormatEntry, 5> Formats{{
    {TExportFormat::Pygimli, "pygimli", "pyGIMLi unified data...", "Pygimlidata1",
     "pyGIMLi unified data (*.dat *.ohm)", "dat", std::nullopt, ProfileOrReal, false},
    {TExportFormat::R2, "r2", "R2 protocol...", "Resipyprotocol1", "R2 protocol (*.dat)", "dat", std::nullopt,
     "none (electrodes numbered along the line)", false},
    {TExportFormat::Resipy, "resipy", "ResIPy sequence and electrodes...", "Resipycsv1",
     "ResIPy sequence (*.csv)", "csv", TExportFormat::ResipyElectrodes, ProfileOrReal, true},
    {TExportFormat::R3t, "r3t", "R3t protocol and electrodes...", "R3tprotocol1", "R3t protocol (*.dat)",
     "dat", TExportFormat::R3tElectrodes, Real, true},
    {TExportFormat::Csv, "csv", "CSV table...", "Csvtable1", "CSV table (*.csv)", "csv", std::nullopt,
     "real coordinates (E, N, H, the origin added back) and a surveyed line's distance along it", false},
}};

} // namespace

std::span<const TExportFormatEntry> ExportFormats() {
    return Formats;
}

const TExportFormatEntry* FindExportFormat(TExportFormat format) {
    for (const TExportFormatEntry& entry : Formats) {
        if (entry.Format == format) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ExportFormatNames(std::string_view separator, std::string_view last) {
    std::string names;
    for (size_t k = 0; k < Formats.size(); ++k) {
        if (k > 0) {
            // `last` comes only before the final name: (", ", " or ") gives "pygimli, r2, resipy,
            // r3t or csv".
            names += k + 1 == Formats.size() ? last : separator;
        }
        names += Formats[k].Name;
    }
    return names;
}

std::optional<TExportFormat> ParseExportFormat(std::string_view name) {
    for (const TExportFormatEntry& entry : Formats) {
        // The match is exact, case included, so "R2" finds nothing.
        if (entry.Name == name) {
            return entry.Format;
        }
    }
    return std::nullopt;
}

std::optional<TExportFormat> CompanionFormat(TExportFormat format) {
    const TExportFormatEntry* entry = FindExportFormat(format);
    // The electrode file formats appear in the table only as companions and have no entry of their
    // own, so the null test is what answers "no companion" for them.
    return entry != nullptr ? entry->Companion : std::nullopt;
}
