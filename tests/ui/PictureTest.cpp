/*
 * Drives the picture window as an operator would, from the main window's buttons down to mouse,
 * wheel and key events, and checks what it shows. ComputeLine brings a fresh main window to a
 * computed line, and WithPicture then opens the picture, runs the test's checks inside the modal
 * dialog and closes it. Expected values mostly come from calling PlotPoints again on the same
 * document, so the window is compared with the data rather than with itself. Handlers and file
 * names for dialogs have to be set before the action that opens them.
 */
#include "ui/Picture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"
#include "draw/PicturePainter.h"
#include "draw/PictureTitle.h"
#include "draw/PointText.h"
#include "ui/Editsequence.h"
#include "ui/KHistogram.h"
#include "ui/PictureCanvas.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/UserSettings.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Dipole-dipole levels 1 to 6 on a line of 12, computed, the statistics dialog cancelled.
void ComputeLine(TMainWindowFixture& fixture) {
    SetFirstLevels(fixture.Document().Spacings[0], 6);
    GoToArrays(fixture, 12);
    // The handler is set before the click because ComputeBtn opens the statistics dialog modally,
    // and the click does not return until that dialog has closed.
    WhenModal<TViewComputedFRm>([](TViewComputedFRm& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");
}

// Opens the picture window with the Picture button and runs `use` on it before closing it.
void WithPicture(TMainWindowFixture& fixture, const std::function<void(TPictureFrm&)>& use) {
    // Tells whether the checks ran at all. A QVERIFY inside the lambda returns from the lambda
    // only, so without this flag a picture that never opened would let the test pass unnoticed.
    bool used = false;
    WhenModal<TPictureFrm>([&use, &used](TPictureFrm& picture) {
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        // A check that fails inside `use` leaves `use` alone, so the window is still closed below
        // and the click on PictureBtn can return.
        use(picture);
        used = true;
        picture.reject();
    });
    fixture.Click("PictureBtn");
    QVERIFY(used);
}

// Takes an index into the layout's marks, not a quadripole index; a mark's Point gives the latter.
// The position follows the current zoom, pan and window size, so ask for it again after any of
// these change.
QPoint WhereDrawn(const TPictureCanvas& canvas, size_t mark) {
    return canvas.WorldToWidget().map(canvas.Layout().Marks[mark].At).toPoint();
}

} // namespace

// Each test builds its own fixture, so no document or window passes from one to the next. The file
// dialog's next answer and last request, the user settings and the tooltip text are reached
// through static calls and belong to no fixture.
class TPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void PictureOpensOnceComputed() {
        TMainWindowFixture fixture;
        QVERIFY(!OwnEnabled(fixture.Find("PictureBtn")));
        ComputeLine(fixture);
        QVERIFY(OwnEnabled(fixture.Find("PictureBtn")));
        WithPicture(fixture, [&fixture](TPictureFrm& picture) {
            const auto* canvas = Child<TPictureCanvas>(picture, "PictureCanvas");
            const auto points = PlotPoints(fixture.Document(), false);
            QCOMPARE(points.size(), static_cast<size_t>(fixture.Document().QuadCount));
            // Points may be left undrawn, so the marks are compared with the drawn points, while
            // QuadCount above is compared with all of them.
            const auto drawn =
                std::count_if(points.begin(), points.end(), [](const TPlotPoint& p) { return p.Drawn; });
            QCOMPARE(static_cast<ptrdiff_t>(canvas->Layout().Marks.size()), drawn);
            QCOMPARE(Child<QComboBox>(picture, "ViewList")->currentText(), QStringLiteral("Pseudosection"));
            QCOMPARE(Child<QLabel>(picture, "ExceedingLbl")->text(), QStringLiteral("No limit."));
        });
    }

    void HoverShowsTheQuadripole() {
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        WithPicture(fixture, [&fixture](TPictureFrm& picture) {
            auto* canvas = Child<TPictureCanvas>(picture, "PictureCanvas");
            const TMark& mark = canvas->Layout().Marks[7];
            const QPoint at = WhereDrawn(*canvas, 7);
            // The tooltip event is sent directly instead of resting the mouse, which avoids the
            // hover delay; sendEvent returns once it is handled, so the text can be read at once.
            QHelpEvent hover(QEvent::ToolTip, at, canvas->mapToGlobal(at));
            QApplication::sendEvent(canvas, &hover);
            const auto points = PlotPoints(fixture.Document(), false);
            QCOMPARE(QToolTip::text(), PointText(points[mark.Point]));
        });
    }

    // A limit counts and rings the quadripoles whose |K| exceeds it; clearing it removes the rings.
    void TheLimitMarksLargeFactors() {
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        const auto points = PlotPoints(fixture.Document(), false);
        // K can be negative, so its size is compared: -1200 exceeds a limit of 1000, while exactly
        // 1000 does not.
        const auto above = std::count_if(points.begin(), points.end(),
                                         [](const TPlotPoint& p) { return std::abs(p.K) > 1000.0; });
        // With nothing above the limit the counts below would agree at zero and prove nothing.
        QVERIFY(above > 0);
        WithPicture(fixture, [&](TPictureFrm& picture) {
            auto* limit = Child<QLineEdit>(picture, "KLimitEdit");
            QTest::keyClicks(limit, QStringLiteral("1000"));
            QCOMPARE(Child<QLabel>(picture, "ExceedingLbl")->text(),
                     QStringLiteral("%1 of %2 quadripoles exceed the limit.").arg(above).arg(points.size()));
            // A reference into the canvas's layout, not a copy: the same name is read again after
            // the limit is cleared and must then show the marks without rings.
            const auto& marks = Child<TPictureCanvas>(picture, "PictureCanvas")->Layout().Marks;
            QCOMPARE(std::count_if(marks.begin(), marks.end(), [](const TMark& m) { return m.Exceeds; }),
                     above);
            QCOMPARE(Child<TKHistogram>(picture, "KHistogram")->Exceeding(), static_cast<int>(above));
            limit->clear();
            QVERIFY(std::none_of(marks.begin(), marks.end(), [](const TMark& m) { return m.Exceeds; }));
        });
    }

    // The viewer opens beside the picture at the first click on a point, comes to the front at the
    // next, and selects the point's whole row.
    void ClickingAPointSelectsItsRowInTheViewer() {
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        WithPicture(fixture, [](TPictureFrm& picture) {
            // Shrinks the picture into the screen's corner to leave room beside it for the viewer.
            // This comes before the clicks, since resizing moves the marks.
            picture.setGeometry(QRect(QPoint(0, 0), picture.minimumSizeHint()));
            auto* canvas = Child<TPictureCanvas>(picture, "PictureCanvas");
            // Two marks far apart in the list: the first click has to open the viewer, the second
            // finds it open with another row selected.
            for (const size_t mark : {canvas->Layout().Marks.size() - 3, size_t{2}}) {
                QTest::mouseClick(canvas, Qt::LeftButton, {}, WhereDrawn(*canvas, mark));
                auto* viewer = picture.findChild<TEditSequenceFrm*>();
                QVERIFY(viewer != nullptr && viewer->isVisible());
                const auto* grid = Child<QTableView>(*viewer, "QuadripoleGd");
                // The viewer lists the quadripoles in the order of the plot points, so the mark's
                // Point is also its row.
                const int row = static_cast<int>(canvas->Layout().Marks[mark].Point);
                QCOMPARE(grid->currentIndex().row(), row);
                QVERIFY(grid->selectionModel()->isRowSelected(row, {}));
                // Exactly one row, so the second click must also drop the selection made by the
                // first.
                QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
                // Every column is as wide as its header and the rows in sight need.
                const QAbstractItemView* view = grid;
                for (int column = 0; column < grid->model()->columnCount(); ++column) {
                    // QTableView makes sizeHintForColumn protected while QAbstractItemView has it
                    // public, hence the call through the base class pointer.
                    const int needed = std::max(view->sizeHintForColumn(column),
                                                grid->horizontalHeader()->sectionSizeHint(column));
                    QVERIFY2(grid->columnWidth(column) >= needed, qPrintable(QString::number(column)));
                }
                // Standing side by side is required only where both frames fit: widths of 700 and
                // 900 need a screen at least 1600 wide, and on a narrower one an overlap is
                // accepted.
                if (viewer->frameGeometry().width() + picture.frameGeometry().width() <=
                    picture.screen()->availableGeometry().width()) {
                    QVERIFY(!viewer->frameGeometry().intersects(picture.frameGeometry()));
                }
                // Puts the viewer behind, so that the next click meets one that is open but not in
                // front.
                viewer->lower();
            }
        });
    }

    void WheelZoomsDragPansFitRestores() {
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        WithPicture(fixture, [](TPictureFrm& picture) {
            auto* canvas = Child<TPictureCanvas>(picture, "PictureCanvas");
            const QTransform fitted = canvas->WorldToWidget();
            const QPoint centre = canvas->rect().center();
            // A wheel notch is 120 units, so 240 is two notches. Each enlarges by 1.25, which
            // makes the expected scale 1.25 * 1.25 = 1.5625 times the fitted one.
            QWheelEvent wheel(centre, canvas->mapToGlobal(centre), {}, {0, 240}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
            QCOMPARE(canvas->WorldToWidget().m11(), fitted.m11() * 1.25 * 1.25);
            QTest::mousePress(canvas, Qt::LeftButton, {}, centre);
            QTest::mouseMove(canvas, centre + QPoint(40, 10));
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + QPoint(40, 10));
            QVERIFY(canvas->WorldToWidget().dx() != fitted.dx());
            // Fit has to undo both the zoom and the drag, giving back the whole transform and not
            // just its scale.
            QTest::mouseClick(Child<QPushButton>(picture, "FitBtn"), Qt::LeftButton);
            QCOMPARE(canvas->WorldToWidget(), fitted);
        });
    }

    // The exports start in the folder used last with a name of their own, carry the title with the
    // optimiser, and leave their folder as the one the next file dialog starts in.
    void ExportsPngAndSvg() {
        // Declared before the fixture so that it is destroyed after it: the folder outlasts the
        // window that remembers it.
        const QTemporaryDir folder;
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        // Copied before the exports, because they change LastDirectory. It ends with a slash, so
        // the stem can be appended directly.
        const QString startFolder = fixture.Window().LastDirectory;
        const QString stem = PictureFileStem(fixture.Document(), false);
        WithPicture(fixture, [&](TPictureFrm& picture) {
            TFileDialog::SetNextFileName(folder.filePath("line.png"));
            QTest::mouseClick(Child<QPushButton>(picture, "ExportPngBtn"), Qt::LeftButton);
            QCOMPARE(TFileDialog::LastRequest().Filter, QStringLiteral("PNG image (*.png)"));
            QCOMPARE(TFileDialog::LastRequest().Directory, startFolder + stem + QStringLiteral(".png"));
            TFileDialog::SetNextFileName(folder.filePath("line.svg"));
            QTest::mouseClick(Child<QPushButton>(picture, "ExportSvgBtn"), Qt::LeftButton);
            // The second dialog already starts in the folder that received the PNG.
            QCOMPARE(TFileDialog::LastRequest().Directory,
                     folder.path() + '/' + stem + QStringLiteral(".svg"));
        });
        QVERIFY(!QImage(folder.filePath("line.png")).isNull());
        QFile svg(folder.filePath("line.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // The title is searched for as plain text, so the SVG must keep it as text rather than
        // outlines. Its numbers come from ComputeLine: 12 electrodes one metre apart and 6 levels.
        QVERIFY(svg.readAll().contains("12 electrodes, spacing 1: 6 levels, classic optimiser"));
        QCOMPARE(fixture.Window().LastDirectory, folder.path() + '/');
        QCOMPARE(TUserSettings::LastFolder(), folder.path() + '/');
    }

    // Once the sequence has a file, the exported pictures' names begin with its name.
    void ExportsAreNamedAfterTheDocument() {
        const QTemporaryDir folder;
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        // Both answers, the file name and the save options, are prepared first because trigger()
        // runs the whole save before it returns.
        TFileDialog::SetNextFileName(folder.filePath("survey12.txt"));
        AcceptSaveOptions();
        fixture.Window().findChild<QAction*>("Saveas1")->trigger();
        const QString stem = PictureFileStem(fixture.Document(), false);
        WithPicture(fixture, [&stem](TPictureFrm& picture) {
            QTest::mouseClick(Child<QPushButton>(picture, "ExportPngBtn"), Qt::LeftButton);
            // Only the file name is compared, so the folder does not matter; survey12.txt gives
            // the prefix "survey12-" without its extension.
            QCOMPARE(QFileInfo(TFileDialog::LastRequest().Directory).fileName(),
                     QStringLiteral("survey12-") + stem + QStringLiteral(".png"));
        });
    }

    // Colouring by current pair gives the points of one pair one colour; the hover keeps the injection.
    void ColoursByCurrentPair() {
        TMainWindowFixture fixture;
        ComputeLine(fixture);
        WithPicture(fixture, [&fixture](TPictureFrm& picture) {
            auto* colours = Child<QComboBox>(picture, "ColourList");
            // The entry is found by its exact text, so the list may be reordered but not reworded
            // without changing this line.
            colours->setCurrentIndex(colours->findText(QStringLiteral("Current pair")));
            auto* canvas = Child<TPictureCanvas>(picture, "PictureCanvas");
            QVERIFY(canvas->Layout().Scale.Caption.startsWith(QStringLiteral("current pair")));
            const auto points = PlotPoints(fixture.Document(), false);
            const auto& marks = canvas->Layout().Marks;
            for (const TMark& a : marks) {
                for (const TMark& b : marks) {
                    const TQuadripole& qa = points[a.Point].Electrodes;
                    const TQuadripole& qb = points[b.Point].Electrodes;
                    // Only equal pairs are compared. The palette has eight colours used in turn,
                    // so different pairs may share one and unequal colours cannot be demanded of
                    // them.
                    if (qa.A == qb.A && qa.B == qb.B) {
                        QCOMPARE(a.Fill, b.Fill);
                    }
                }
            }
            const QPoint at = WhereDrawn(*canvas, 3);
            QHelpEvent hover(QEvent::ToolTip, at, canvas->mapToGlobal(at));
            QApplication::sendEvent(canvas, &hover);
            QVERIFY(QToolTip::text().contains(
                QStringLiteral("injection %1").arg(points[marks[3].Point].Injection)));
        });
    }
};

// The class is defined in a .cpp file, so its generated meta-object code is included below, after
// the class it needs to see.
VARANEL_UI_TEST_MAIN(TPictureTest)
#include "PictureTest.moc"
