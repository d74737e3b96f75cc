#pragma once

#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <vector>

// A mark as a drawing paints it: its disc on the page and its look (pen and brush).
struct TMarkDisc {
    QPointF Centre;
    // The radius, the outline included.
    double Radius = 0.0;
    uint64_t Look = 0;
};

// The order in which to draw the discs into a drawing that starts a style group at every change
// of look: discs of one look come together as far as they can, and every two discs that touch keep
// their order, so the drawing looks as the discs drawn one after the other. Answers the indices.
std::vector<size_t> SvgMarkOrder(const std::vector<TMarkDisc>& discs);
