#pragma once

#include "files/ExportElectrodes.h"
#include "files/SequenceExport.h"
#include "model/Sequence.h"

#include <QDialog>

#include <optional>

class QDoubleSpinBox;
class QLabel;

// Where the remote electrodes of a pole array stand, for the exports that list them as electrodes
// (ResIPy, R3t): the remote current electrode at (X, Y, Z), the remote potential electrode at its
// mirror image (-X, Y, Z), in the frame of the export's electrode file.
class TRemotePositionFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TRemotePositionFrm(QWidget* parent = nullptr);

    // Says which remote electrodes the sequence uses and the frame of X, Y and Z.
    void Describe(TRemoteUse use, TExportFrame frame);

    TRemotePosition Position() const;
    void SetPosition(const TRemotePosition& position);

  private:
    QLabel* Intro;
    QDoubleSpinBox* RemoteXEdn;
    QDoubleSpinBox* RemoteYEdn;
    QDoubleSpinBox* RemoteZEdn;
};

// A position well away from the electrodes, in the frame: ten times their extent (at least 10 m)
// before the first one along X, at the mean Y and Z.
TRemotePosition SuggestedRemotePosition(const TSurveyViews& views, bool borehole, TExportFrame frame);

// Asks where the remote electrode of the format's export stands, the suggested position shown first;
// none when cancelled.
std::optional<TRemotePosition> AskRemotePosition(QWidget* parent, const TSurveyViews& views, bool borehole,
                                                 TExportFormat format);
