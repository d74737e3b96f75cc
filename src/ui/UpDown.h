#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows attached to an edit box: each step reads the box's number, moves it by one
// within [Min, Max] (wrapping around or stopping at the ends) and writes it back as the box's text.
// The Up and Down keys in the box step too.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    TUpDown(QLineEdit* associate, int min, int max, int position, bool wrap, QWidget* parent = nullptr);

    int Position() const { return CurrentPosition; }
    // The box it steps and the range it steps over.
    const QLineEdit* Box() const { return Associate; }
    int Minimum() const { return Min; }
    int Maximum() const { return Max; }
    void StepBy(int delta);

  signals:
    // Sent before every step, while the box still shows the old value.
    void Changing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolButton* MakeArrow(Qt::ArrowType arrow, int delta);

    QLineEdit* Associate;
    int Min;
    int Max;
    int CurrentPosition;
    bool Wrap;
};
