#include "files/RollAlongFiles.h"

#include "files/SequenceFile.h"

std::string RollFileName(const std::string& outputFile, int roll) {
    const size_t slash = outputFile.find_last_of('/');
    const size_t dot = outputFile.find_last_of('.');
    const bool suffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = suffix ? outputFile.substr(0, dot) : outputFile;
    const std::string number = (roll < 10 ? "0" : "") + std::to_string(roll);
    return stem + "-roll" + number + (suffix ? outputFile.substr(dot) : std::string());
}

std::string WriteRollFiles(const TRollAlongPlan& plan, const std::string& outputFile, int sections,
                           char separator, std::vector<std::string>& files) {
    for (size_t k = 0; k < plan.Rolls.size(); ++k) {
        files.push_back(RollFileName(outputFile, static_cast<int>(k + 1)));
        const TWriteResult written =
            WriteSequenceFile(*plan.Rolls[k].Sequence, files.back(), sections, separator);
        if (!written.Written()) {
            return DescribeWriteResult(written, files.back());
        }
    }
    return {};
}
