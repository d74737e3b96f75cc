#pragma once

#include "model/Origin.h"

#include <QDialog>

#include <optional>

class QDoubleSpinBox;

// The origin of the document's local frame typed as the real-world point (easting, northing, height)
// its coordinates are measured from, as --origin gives it to the command line.
class TOriginFrm : public QDialog {
    Q_OBJECT
  public:
    explicit TOriginFrm(QWidget* parent = nullptr);

    TOrigin Origin() const;
    void SetOrigin(const TOrigin& origin);

  private:
    QDoubleSpinBox* OriginEEdn;
    QDoubleSpinBox* OriginNEdn;
    QDoubleSpinBox* OriginHEdn;
};

// Asks the origin, the current one shown first; none when cancelled.
std::optional<TOrigin> AskOrigin(QWidget* parent, const TOrigin& current);
