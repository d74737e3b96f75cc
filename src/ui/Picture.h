#pragma once

#include "draw/PictureOptions.h"
#include "picture/PlotPoints.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

struct TSequence;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditSequenceFrm;
class TKHistogram;
class TPictureCanvas;

// The picture window: the computed sequence's plotting points as a pseudosection, a plan view or a
// borehole section, coloured by injection, current pair, |K|, level or depth, with the histogram of log10 |K|
// and a limit that marks the largest factors. It reads the document given at creation, which must
// not change while it is open.
class TPictureFrm : public QDialog {
    Q_OBJECT
  public:
    TPictureFrm(const TSurveyViews& views, bool borehole, QWidget* parent = nullptr);

    // The optimiser named in the exported pictures' title (empty when the sequence was not
    // optimised), the folder the export dialogs start in, which follows the folder chosen, and the
    // document's file (empty before it has one), whose name begins the exported pictures' names.
    void SetExportContext(const QString& optimiser, QString& lastDirectory, const QString& documentFile);

    // The limit typed in KLimitEdit: none when empty, or when the text is not a positive number.
    std::optional<double> KLimit() const;

  private slots:
    void ViewListChange();
    void ColourListChange();
    void KLimitEditChange();
    void FitBtnClick();
    void ExportPngBtnClick();
    void ExportSvgBtnClick();
    void ViewerBtnClick();
    void PictureCanvasPointClick(size_t point);

  private:
    QWidget* BuildSidePanel();
    void FillViewList();
    TPictureOptions Options() const;
    // Lays the picture out again; `fit` resets zoom and pan.
    void ShowPicture(bool fit);
    void Export(const QString& filter, const QString& suffix);
    // Opens the sequence viewer beside the picture, or brings it to the front.
    void ShowViewer();
    QString ExportStem() const;

    // The electrodes where they are drawn, and where they stand (for the viewer's geometric factors).
    const TSequence& Sequence;
    const TSequence& Standing;
    const bool Borehole;
    const std::vector<TPlotPoint> Points;
    const bool AlongProfile;
    std::vector<TPictureView> Views;
    QPointer<TEditSequenceFrm> Viewer;
    QString Optimiser;
    QString* LastDirectory = nullptr;
    QString DocumentStem;

    TPictureCanvas* PictureCanvas;
    QComboBox* ViewList;
    QComboBox* ColourList;
    QPushButton* FitBtn;
    QPushButton* ExportPngBtn;
    QPushButton* ExportSvgBtn;
    QPushButton* ViewerBtn;
    TKHistogram* KHistogram;
    QLineEdit* KLimitEdit;
    QLabel* ExceedingLbl;
    QLabel* UndrawnLbl;
    QPushButton* CloseBtn;
};
