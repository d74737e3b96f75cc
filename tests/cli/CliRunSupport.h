#pragma once

#include "cli/CliRun.h"

#include <sstream>
#include <string>
#include <vector>

// What one run of the command-line tool answered.
struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool in this process.
inline TRun RunInProcess(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int exit = RunCli(arguments, out, err);
    return {exit, out.str(), err.str()};
}
