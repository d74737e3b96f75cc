#pragma once

#include "draw/PictureLayout.h"

#include <QString>
#include <QTransform>
#include <QWidget>

struct TSequence;
class TPictureCanvas;
class TResolutionTask;

// The model resolution of a line's sequence drawn as a section: R_jj / Rc_jj of every cell of the
// resolution measure's mesh, on the colour bar of the other colourings, under the line's profile
// distances. It is measured in the background once the section is made.
class TResolutionSection : public QWidget {
    Q_OBJECT

  public:
    // The section of the sequence, or none when the measure does not cover the survey.
    static TResolutionSection* Make(const TSequence& sequence, bool borehole);

    // What the section shows above its cells: the measure, then its average once measured.
    QString Caption() const;
    bool Measured() const;
    // Stands under the pseudosection of this canvas, as wide as it: each X is drawn where the canvas
    // draws it, through its zoom and pan.
    void AlignUnder(const TPictureCanvas* canvas);
    // The world-to-widget transform of the measured cells: the canvas's across, the section's own
    // depth down.
    QTransform WorldToWidget() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TResolutionSection(const TSequence& sequence, TResolutionTask* task);
    // The cells' world rectangle, the axes and the colour scale of the measured section.
    TPictureLayout SectionLayout() const;

    TResolutionTask* Task;
    // Where node 0 of the line stands and the distance between nodes (metres).
    double Offset;
    double Spacing;
    const TPictureCanvas* Above = nullptr;
};
