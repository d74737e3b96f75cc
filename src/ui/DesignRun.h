#pragma once

#include <QString>

#include <cstdint>

struct TSequence;
class QWidget;

// Designs the quadripoles of the sequence's line for its channel count within the budget of
// injections. The design runs away from the window's thread on a copy of the survey while a busy
// dialog keeps the program painted; the table takes the design once it is done. Answers why the
// survey cannot be designed (the table left as it was), or an empty text.
QString RunDesign(QWidget* parent, TSequence& sequence, int32_t injections);
