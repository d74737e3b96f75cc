/*
 * Shows a survey's quadripoles as a picture, with a histogram of their geometric factors, and
 * exports that picture as PNG or SVG. The points are computed once, in the constructor, and then
 * feed the histogram, the canvas and the export title. A change of view, colour or limit goes
 * through ShowPicture, which lays the picture out again from what Options() reads off the
 * controls. A click on a point opens the viewer window, or brings it forward, and selects that
 * quadripole there.
 */
#include "ui/Picture.h"

#include "draw/PictureExport.h"
#include "draw/PictureLayout.h"
#include "draw/PictureTitle.h"
#include "ui/DialogParts.h"
#include "ui/Editsequence.h"
#include "ui/FileNames.h"
#include "ui/KHistogram.h"
#include "ui/LocaleNumbers.h"
#include "ui/NamedWidget.h"
#include "ui/PictureCanvas.h"
#include "ui/ResolutionSection.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QString ViewCaption(const TPictureView& view) {
    switch (view.Kind) {
    case TViewKind::BoreholeSection:
        return QObject::tr("Borehole section");
    case TViewKind::Plan:
        return QObject::tr("Plan view");
    case TViewKind::Pseudosection:
        break;
    }
    // Without a line the section stands for the whole survey, so the caption names no position.
    if (!view.Line) {
        return QObject::tr("Pseudosection");
    }
    const QString position = FormatReal(view.Line->Position);
    return view.Line->Axis == TGridLine::TAxis::Row ? QObject::tr("Row Y = %1 m").arg(position)
                                                    : QObject::tr("Column X = %1 m").arg(position);
}

// Where a window of the given size stands beside the picture: on its right, else on its left, else
// against the edge of the screen with more room, so that it hides as little of the picture as it can.
QPoint BesideThePicture(const QRect& picture, QSize size, const QRect& screen) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the window is taller than the screen; its top then stands at the top of the
    // screen.
    const int top =
        std::clamp(picture.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    // QRect::right() is the last column inside the rectangle, hence the + 1: a picture over
    // columns 100 to 1199 puts the window at 1200, and a width of 600 fits a screen that ends at
    // column 1919.
    if (picture.right() + 1 + size.width() <= screen.right() + 1) {
        return {picture.right() + 1, top};
    }
    if (picture.left() - size.width() >= screen.left()) {
        return {picture.left() - size.width(), top};
    }
    // Neither side has room. On a screen of columns 0 to 1919, a picture over 400 to 1499 leaves
    // 420 on the right and 400 on the left, so a window 600 wide goes to 1920 - 600 = 1320.
    const bool rightHasMore = screen.right() - picture.right() >= picture.left() - screen.left();
    return {rightHasMore ? screen.right() + 1 - size.width() : screen.left(), top};
}

QPushButton* MakeButton(const char* name, const QString& caption) {
    return MakeNamed<QPushButton>(name, caption);
}

} // namespace

TPictureFrm::TPictureFrm(const TSurveyViews& views, bool borehole, QWidget* parent)
    : QDialog(parent), Sequence(views.Drawn()), Standing(views.Standing()), Borehole(borehole),
      Points(PlotPoints(views, borehole)), AlongProfile(views.SurveyedLine()) {
    setWindowTitle(tr("Picture"));
    // Controls made without a parent get one when the layouts holding them are set on the dialog
    // or its side panel, which then deletes them.
    PictureCanvas = MakeNamed<TPictureCanvas>("PictureCanvas");
    ViewList = MakeNamed<QComboBox>("ViewList");
    ColourList = MakeNamed<QComboBox>("ColourList");
    for (const auto& [caption, colourBy] :
         {std::pair{tr("Injection"), TColourBy::Injection},
          std::pair{tr("Current pair"), TColourBy::CurrentPair},
          std::pair{tr("|K|"), TColourBy::GeometricFactor}, std::pair{tr("Level"), TColourBy::Level},
          std::pair{borehole ? tr("Depth") : tr("Pseudo-depth"), TColourBy::Depth}}) {
        // The colouring travels as the item's data, so Options() does not depend on the order of
        // the list.
        ColourList->addItem(caption, static_cast<int>(colourBy));
    }
    FitBtn = MakeButton("FitBtn", tr("Fit"));
    ExportPngBtn = MakeButton("ExportPngBtn", tr("Export PNG..."));
    ExportSvgBtn = MakeButton("ExportSvgBtn", tr("Export SVG..."));
    ViewerBtn = MakeButton("ViewerBtn", tr("Viewer"));
    KHistogram = MakeNamed<TKHistogram>("KHistogram");
    KLimitEdit = MakeNamed<QLineEdit>("KLimitEdit");
    KLimitEdit->setPlaceholderText(tr("none"));
    ExceedingLbl = MakeNamed<QLabel>("ExceedingLbl");
    ExceedingLbl->setWordWrap(true);
    UndrawnLbl = MakeNamed<QLabel>("UndrawnLbl");
    UndrawnLbl->setWordWrap(true);
    CloseBtn = MakeCancelButton(this, "CloseBtn");
    CloseBtn->setText(tr("Close"));

    auto* tools = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(ViewList), static_cast<QWidget*>(ColourList)}) {
        tools->addWidget(control);
    }
    for (QPushButton* button : {FitBtn, ExportPngBtn, ExportSvgBtn, ViewerBtn}) {
        tools->addWidget(button);
    }
    tools->addStretch();
    auto* body = new QHBoxLayout;
    // A line's model resolution under its pseudosection.
    auto* sections = new QVBoxLayout;
    sections->addWidget(PictureCanvas, 2);
    // Make can return null, and the canvas then has the column to itself.
    if (TResolutionSection* resolution = TResolutionSection::Make(Sequence, borehole)) {
        resolution->AlignUnder(PictureCanvas);
        sections->addWidget(resolution, 1);
    }
    body->addLayout(sections, 1);
    body->addWidget(BuildSidePanel());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(body, 1);
    layout->addLayout(ButtonRow({CloseBtn}));

    // Undrawn points are counted too, so the histogram covers the same quadripoles as the total in
    // the limit's message.
    std::vector<double> factors;
    for (const TPlotPoint& p : Points) {
        factors.push_back(p.K);
    }
    KHistogram->SetFactors(factors);
    const auto undrawn =
        std::count_if(Points.begin(), Points.end(), [](const TPlotPoint& p) { return !p.Drawn; });
    UndrawnLbl->setText(
        undrawn == 0 ? QString() : tr("%1 quadripoles have no pseudo-depth and are not drawn.").arg(undrawn));
    // The views come before the colour, whose default is taken from the first of them. Both lists
    // are filled before the signals are connected, so filling them does not lay out a picture each
    // time.
    FillViewList();
    ColourList->setCurrentIndex(ColourList->findData(static_cast<int>(DefaultColour(Views.front()))));
    connect(ViewList, &QComboBox::currentIndexChanged, this, &TPictureFrm::ViewListChange);
    connect(ColourList, &QComboBox::currentIndexChanged, this, &TPictureFrm::ColourListChange);
    connect(KLimitEdit, &QLineEdit::textChanged, this, &TPictureFrm::KLimitEditChange);
    connect(FitBtn, &QPushButton::clicked, this, &TPictureFrm::FitBtnClick);
    connect(ExportPngBtn, &QPushButton::clicked, this, &TPictureFrm::ExportPngBtnClick);
    connect(ExportSvgBtn, &QPushButton::clicked, this, &TPictureFrm::ExportSvgBtnClick);
    connect(ViewerBtn, &QPushButton::clicked, this, &TPictureFrm::ViewerBtnClick);
    connect(PictureCanvas, &TPictureCanvas::PointClicked, this, &TPictureFrm::PictureCanvasPointClick);
    // Called by hand once to set the histogram's limit and its message and to lay out the first
    // picture.
    KLimitEditChange();
    resize(1100, 650);
}

QWidget* TPictureFrm::BuildSidePanel() {
    auto* panel = new QWidget;
    // With the width fixed, the word-wrapped labels grow downwards and do not widen the panel.
    panel->setFixedWidth(260);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Geometric factors")));
    layout->addWidget(KHistogram);
    auto* limit = new QFormLayout;
    limit->addRow(tr("|K| limit :"), KLimitEdit);
    layout->addLayout(limit);
    layout->addWidget(ExceedingLbl);
    layout->addWidget(UndrawnLbl);
    layout->addStretch();
    return panel;
}

// Views and ViewList are filled in the same order, because Options() uses the list's index to pick
// from Views. A plan is followed by one pseudosection per grid line, so a plan with 3 lines gives
// 4 entries; any other default view stands alone.
void TPictureFrm::FillViewList() {
    const TPictureView first = DefaultView(Sequence, Borehole);
    Views = {first};
    if (first.Kind == TViewKind::Plan) {
        for (const TGridLine& line : GridLines(Sequence)) {
            Views.push_back({TViewKind::Pseudosection, line});
        }
    }
    for (const TPictureView& view : Views) {
        ViewList->addItem(ViewCaption(view));
    }
    ViewList->setEnabled(Views.size() > 1);
}

// An empty or unreadable text, zero and a negative number all mean no limit; the negated
// comparison turns away NaN as well.
std::optional<double> TPictureFrm::KLimit() const {
    const std::optional<float> typed = ReadReal(KLimitEdit->text());
    if (!typed || !(*typed > 0.0F)) {
        return std::nullopt;
    }
    return *typed;
}

// A combo box without a selection has index -1, which is read as the first view. Views must not be
// empty here, or size() - 1 would wrap round.
TPictureOptions TPictureFrm::Options() const {
    const auto view = static_cast<size_t>(std::max(ViewList->currentIndex(), 0));
    return {Views[std::min(view, Views.size() - 1)],
            static_cast<TColourBy>(ColourList->currentData().toInt()), KLimit(), AlongProfile};
}

// The canvas is given the address of Points, not a copy made here, so Points has to stay in place
// while the canvas may use it.
void TPictureFrm::ShowPicture(bool fit) {
    PictureCanvas->SetLayout(LayoutPicture(Sequence, Points, Options()), &Points, fit);
}

// Another view covers other ground, so a fit is asked for; a change of colour or limit asks for
// none.
void TPictureFrm::ViewListChange() {
    ShowPicture(true);
}

void TPictureFrm::ColourListChange() {
    ShowPicture(false);
}

void TPictureFrm::KLimitEditChange() {
    const std::optional<double> limit = KLimit();
    // The limit is set before Exceeding() is read, so that the message counts against the new one.
    KHistogram->SetLimit(limit);
    ExceedingLbl->setText(
        limit ? tr("%1 of %2 quadripoles exceed the limit.").arg(KHistogram->Exceeding()).arg(Points.size())
              : tr("No limit."));
    ShowPicture(false);
}

void TPictureFrm::FitBtnClick() {
    PictureCanvas->Fit();
}

void TPictureFrm::ExportPngBtnClick() {
    Export(tr("PNG image (*.png)"), QStringLiteral("png"));
}

void TPictureFrm::ExportSvgBtnClick() {
    Export(tr("SVG drawing (*.svg)"), QStringLiteral("svg"));
}

void TPictureFrm::Export(const QString& filter, const QString& suffix) {
    const QString folder = LastDirectory != nullptr ? *LastDirectory : QString();
    // The folder is joined to the name as it is, so it must already end in a separator.
    const QString fileName = TFileDialog::GetSaveFileName(
        this, {tr("Export picture"), folder + ExportStem() + QLatin1Char('.') + suffix, filter, suffix});
    if (fileName.isEmpty()) {
        return;
    }
    // The folder is remembered before the picture is written, so it is kept even when writing
    // fails.
    if (LastDirectory != nullptr) {
        RememberLastFolder(*LastDirectory, fileName);
    }
    // The title goes on a copy of the layout: the file carries it and the canvas stays as it is.
    TPictureLayout layout = PictureCanvas->Layout();
    layout.Title = PictureTitle(Sequence, Borehole, Points, Optimiser);
    if (const QString problem = WritePicture(fileName, layout); !problem.isEmpty()) {
        TMessageBox::Show(this, problem, QMessageBox::Warning);
    }
}

// Keeps the address of lastDirectory, and Export writes the chosen folder through it, so the
// caller's string must outlive the use of this dialog. Only the last suffix leaves the document's
// name: "line.a.dat" gives "line.a".
void TPictureFrm::SetExportContext(const QString& optimiser, QString& lastDirectory,
                                   const QString& documentFile) {
    Optimiser = optimiser;
    LastDirectory = &lastDirectory;
    DocumentStem = documentFile.isEmpty() ? QString() : QFileInfo(documentFile).completeBaseName();
}

// The document's name, then what the picture shows.
QString TPictureFrm::ExportStem() const {
    const QString shown = PictureFileStem(Sequence, Borehole);
    return DocumentStem.isEmpty() ? shown : DocumentStem + QLatin1Char('-') + shown;
}

void TPictureFrm::ViewerBtnClick() {
    ShowViewer();
}

void TPictureFrm::ShowViewer() {
    // The viewer deletes itself when closed and the guarded pointer then reads null, so the next
    // call makes a new one. It is placed only when made: a viewer the operator has moved stays
    // where it is.
    if (Viewer.isNull()) {
        Viewer = new TEditSequenceFrm(Standing, this);
        Viewer->setAttribute(Qt::WA_DeleteOnClose);
        Viewer->move(
            BesideThePicture(frameGeometry(), Viewer->frameGeometry().size(), screen()->availableGeometry()));
    }
    Viewer->show();
    Viewer->raise();
    Viewer->activateWindow();
}

// ShowViewer comes first, as it makes sure there is a viewer to select in. The point's index
// serves as the quadripole's, so Points must keep the order of the viewer's list.
void TPictureFrm::PictureCanvasPointClick(size_t point) {
    ShowViewer();
    Viewer->SelectQuadripole(static_cast<int>(point));
}
