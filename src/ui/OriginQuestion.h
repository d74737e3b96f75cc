#pragma once

#include "model/Origin.h"

#include <QString>

#include <string>
#include <vector>

// The question that offers an origin for real-world coordinates single-precision floats cannot hold,
// naming what they are and listing what holding them would lose: "The program holds coordinates in
// single precision, which cannot hold these positions within 0.001 m:\n...\n\nSubtract the origin
// (500000.000, 5123400.000, 0.000) from every position?".
QString OriginQuestion(const QString& what, const std::vector<std::string>& lost, const TOrigin& origin,
                       const QString& each);
