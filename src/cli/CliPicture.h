#pragma once

#include "cli/CliOptions.h"
#include "model/Sequence.h"

#include <string>

// Draws the picture of the computed sequence into request.PictureFile, as the desktop program's
// picture window shows it first, with the request's colours and limit. Runs without a display:
// Qt's offscreen platform is used unless another is set. Answers an empty text or the problem.
std::string WriteCliPicture(const TSequence& sequence, const TCliRequest& request);
