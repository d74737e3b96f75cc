#pragma once

#include "draw/PictureOptions.h"
#include "geometry/SurveyViews.h"

#include <optional>
#include <string>

// The picture library: the drawing code of the command-line tool, with Qt, in a shared library of
// its own that the tool loads only when a picture is asked for, so a run without one never loads Qt.

// What to draw.
struct TPictureJob {
    const TSurveyViews* Views = nullptr;
    bool Borehole = false;
    // None: the default of the view.
    std::optional<TColourBy> ColourBy;
    std::optional<double> KLimit;
    bool Svg = false;
    // The optimiser's name for the title; empty when the sequence was not optimised.
    std::string Optimiser;
};

// The library's one entry point, named by PictureEntryName: puts the bytes of the PNG or SVG file
// into `bytes`, or answers false with the problem.
using TEncodePicture = bool(const TPictureJob& job, std::string& bytes, std::string& problem);

inline constexpr const char* PictureEntryName = "VaranelEncodePicture";
inline constexpr const char* PictureLibraryFile = "varanel-picture.so";
