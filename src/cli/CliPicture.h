#pragma once

#include "cli/CliOptions.h"
#include "geometry/SurveyViews.h"

#include <string>

// Puts into `bytes` the picture of the computed sequence for request.PictureFile (PNG or SVG by its
// extension), as the desktop program's picture window shows it first, with the request's colours and
// limit. Runs without a display: Qt's offscreen platform is used unless another is set. The drawing
// code is loaded from the picture library beside the program on first use. Answers an empty text or
// the problem.
std::string EncodeCliPicture(const TSurveyViews& views, const TCliRequest& request, std::string& bytes);
