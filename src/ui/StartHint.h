#pragma once

#include <QLabel>

// A one-line hint of what to do first, shown on the empty start screen: it is visible while the
// first step's controls (`firstStep`) are enabled and hidden in the steps after it.
class TStartHint : public QLabel {
    Q_OBJECT
  public:
    TStartHint(const QString& text, QWidget* firstStep);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* FirstStep;
};
