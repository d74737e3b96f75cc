#pragma once

#include <QTableView>

class QAbstractButton;
class TElectrodeGridModel;

// The view of the electrode grid: the corner shows the model's corner text, columns are 44 pixels
// wide, a range of cells can be selected and a typed number replaces a cell's text.
class TElectrodeGridView : public QTableView {
    Q_OBJECT
  public:
    TElectrodeGridView(TElectrodeGridModel* model, QWidget* parent = nullptr);

    // Writes the text of an open cell editor into its cell and closes the editor.
    void CommitEditor();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FitCornerText();
    void PaintCorner();

    TElectrodeGridModel* Model;
    QAbstractButton* Corner;
};
