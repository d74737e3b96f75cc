#pragma once

#include "files/SequenceExport.h"
#include "model/Sequence.h"

#include <QDialog>

#include <optional>

class QDoubleSpinBox;

// Where the remote electrodes of a pole array stand, for the exports that list them as electrodes
// (ResIPy CSV, R3t protocol): the remote current electrode at (X, Y, Z), the remote potential
// electrode at its mirror image (-X, Y, Z).
class TRemotePositionFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TRemotePositionFrm(QWidget* parent = nullptr);

    TRemotePosition Position() const;
    void SetPosition(const TRemotePosition& position);

  private:
    QDoubleSpinBox* RemoteXEdn;
    QDoubleSpinBox* RemoteYEdn;
    QDoubleSpinBox* RemoteZEdn;
};

// A position well away from the electrodes: ten times their extent (at least 10 m) before the first
// one along X, at the mean Y and Z.
TRemotePosition SuggestedRemotePosition(const TSequence& sequence);

// Asks where the remote electrode stands, the suggested position shown first; none when cancelled.
std::optional<TRemotePosition> AskRemotePosition(QWidget* parent, const TSequence& sequence);
