#include "plan/PlanOptionTable.h"

const std::vector<TPlanOptionRow>& PlanOptionRows() {
    static const std::vector<TPlanOptionRow> rows{
        {"--electrodes", {"Open1"}, "a sequence file", "", TWhere::Always},
        {"--line", {"StringGrid"}, "1 to 1999 electrodes", "", TWhere::Always},
        {"--grid", {"StringGrid"}, "1 to 1999 electrodes", "", TWhere::Always},
        {"--electrodes-csv", {"Importelectrodes1"}, "a position table", "", TWhere::Always},
        {"--snap-tolerance", {"Importelectrodes1"}, "0.01 to 0.49", "0.25", TWhere::SurveyedPositions},
        {"--quadripoles", {"Importsequence1"}, "a quadripole list", "", TWhere::Always},
        {"--borehole", {"SurfaceRb", "BoreholeRb"}, "surface or borehole", "surface", TWhere::Always},
        {"--x-spacing", {"XGridSpacingLblx"}, "above 0", "1", TWhere::Always},
        {"--yz-spacing", {"YZGridSpacingLblx"}, "above 0", "1", TWhere::Always},
        {"--x-offset", {"XGridOffsetLblx"}, "at most 1e9 m", "0", TWhere::Always},
        {"--yz-offset", {"YZGridOffsetLblx"}, "at most 1e9 m", "0", TWhere::Always},
        {"--x-size", {"LineGridXTxt"}, "1 to 2000", "", TWhere::Always},
        {"--yz-size", {"LineGridYZTxt"}, "1 to 2000", "", TWhere::Always},
        {"--array",
         {"ArrayTypeList", "BoreholeArrayTypeList"},
         "the array catalogue",
         "dipole-dipole",
         TWhere::Always},
        {"--levels", {"DepthLevel1Btn"}, "levels 1 to 64", "1", TWhere::Always},
        {"--spacing2",
         {"Spacing2CB", "DepthLevel2Btn"},
         "factor 2 to 12, levels 1 to 64",
         "not used",
         TWhere::Always},
        {"--spacing3",
         {"Spacing3CB", "DepthLevel3Btn"},
         "factor 2 to 12, levels 1 to 64",
         "not used",
         TWhere::Always},
        {"--gradient-s", {"GradientSeparationsEdn"}, "separations 1 to 30", "8", TWhere::Always},
        {"--design", {"DesignBudgetEdn", "DesignBudgetUnitCB"}, "1 injection or more", "", TWhere::Always},
        {"--design-time",
         {"DesignBudgetEdn", "DesignBudgetUnitCB"},
         "seconds or minutes of field time",
         "",
         TWhere::Always},
        {"--noise-percent", {"DesignNoiseChk", "DesignNoisePercentEdn"}, "0 to 100 %", "2", TWhere::Designed},
        {"--noise-floor-mv",
         {"DesignNoiseChk", "DesignNoiseFloorEdn"},
         "0 to 1000 mV",
         "0.1",
         TWhere::Designed},
        {"--current-ma",
         {"DesignNoiseChk", "DesignCurrentEdn"},
         "0.001 to 100000 mA",
         "100",
         TWhere::Designed},
        {"--resistivity",
         {"DesignNoiseChk", "DesignResistivityEdn"},
         "0.001 to 1e7 ohm.m",
         "100",
         TWhere::Designed},
        {"--k-limit", {"DesignKLimitEdn"}, "above 0 m", "none", TWhere::Always},
        {"--design-avoid-polarisation", {"DesignAvoidPolarisationChk"}, "", "off", TWhere::Designed},
        {"--channels", {"ChannelEdn"}, "1 to 10", "10", TWhere::Always},
        {"--no-optimise", {"KeepOrderChk"}, "", "optimised", TWhere::Always},
        {"--optimiser", {"OptimiserCB"}, "classic or fewest", "classic", TWhere::Optimised},
        {"--injection-time", {"InjectionTimeEdn"}, "0.1 to 600 s", "4", TWhere::Always},
        {"--reciprocals", {"ReciprocalsCB"}, "none, all or a fraction", "none", TWhere::Always},
        {"--polarisation-window", {"PolarisationWindowEdn"}, "0 to 3600 s", "60", TWhere::Ordered},
        {"--avoid-polarisation", {"AvoidPolarisationChk"}, "", "off", TWhere::Optimised},
        {"--output", {"Saveas1"}, "a file", "", TWhere::Always},
        {"--separator", {"Saveas1"}, "comma, space or tab", "tab", TWhere::Always},
        {"--sections", {"Saveas1"}, "both, electrodes or quadripoles", "both", TWhere::Always},
        {"--export", {"Exportsequence1"}, "an export format and a file", "", TWhere::Always},
        {"--remote", {"Exportsequence1"}, "a point X Y Z", "", TWhere::Export},
        {"--cable", {"RollAlongBtn"}, "1 to 1999 electrodes", "", TWhere::Always},
        {"--roll", {"RollAlongBtn"}, "1 to the cable's electrodes", "", TWhere::Always},
    };
    return rows;
}

const std::vector<std::string_view>& CommandLineOnlyOptions() {
    // The desktop has no box for the origin yet: it offers one when imported or typed coordinates
    // need it.
    static const std::vector<std::string_view> options{"--help",   "--version", "--json",   "--armr",
                                                       "--points", "--picture", "--colour", "--origin"};
    return options;
}

const std::vector<std::string_view>& DesktopOnlyControls() {
    static const std::vector<std::string_view> controls{"Undo1", "Redo1", "OpenRecent1"};
    return controls;
}

std::string_view NotForADesign() {
    return "does not apply to a design: its chains are its injections, and they are always ordered against "
           "polarisation";
}

std::string_view WhereItDoesNotApply(TWhere where) {
    switch (where) {
    case TWhere::Optimised:
    case TWhere::Ordered:
        return "does not apply with --no-optimise, which keeps the generated order";
    case TWhere::Designed:
        return "applies only to a design (--design or --design-time)";
    case TWhere::SurveyedPositions:
        return "applies only to surveyed positions (--electrodes-csv)";
    case TWhere::Export:
        return "applies only with --export";
    case TWhere::Always:
        break;
    }
    return "";
}
