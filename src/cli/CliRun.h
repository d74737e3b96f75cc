#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs varanel-cli on the arguments that follow the program name: reads or places the electrodes,
// generates, optimises unless told not to, writes the sequence file when asked and prints the figures.
// Answers the exit status: 0 done, 2 bad input (nothing written), 1 the file could not be written.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
