// The main window read as an operator reads it: real-world coordinates in full in the grid's
// headers, no text cut at the window's smallest size, and the step-4 commands in their places.
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "ui/ElectrodeGridModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>

namespace {

// The width a header cell needs to show its whole text: the text and the margins on either side.
int NeededWidth(const QHeaderView& header, const QString& text) {
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return header.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// The size a control needs to show its text in full; an empty size for a control without text.
QSize NeededSize(QWidget& control) {
    if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        // Its smallest size holds its title and its contents.
        return group->minimumSizeHint();
    }
    if (qobject_cast<QComboBox*>(&control) != nullptr) {
        // Its size hint holds its longest entry.
        return control.sizeHint();
    }
    const bool captioned =
        qobject_cast<QLabel*>(&control) != nullptr || qobject_cast<QAbstractButton*>(&control) != nullptr;
    return captioned && !control.property("text").toString().isEmpty() ? control.sizeHint() : QSize();
}

// The controls whose text the window shows cut: each visible caption, button, list or group box
// narrower or lower than its size hint.
QStringList CutControls(QWidget& window) {
    QStringList cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName().startsWith("qt_")) {
            continue;
        }
        const QSize needed = NeededSize(*control);
        if (control->width() < needed.width() || control->height() < needed.height()) {
            const QString name = control->objectName().isEmpty() ? control->property("text").toString()
                                                                 : control->objectName();
            cut << QString("%1 %2x%3 < %4x%5")
                       .arg(name)
                       .arg(control->width())
                       .arg(control->height())
                       .arg(needed.width())
                       .arg(needed.height());
        }
    }
    return cut;
}

void ShrinkToMinimum(QWidget& window) {
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
}

} // namespace

class TMainReadabilityTest : public QObject {
    Q_OBJECT
  private slots:
    void gridHeadersShowCoordinatesInFull_data();
    void gridHeadersShowCoordinatesInFull();
    void nothingIsCutAtTheSmallestWindow_data();
    void nothingIsCutAtTheSmallestWindow();
    void gridEditsShowUtmCoordinatesInFull();
    void commandsKeepTheirPlaceWhenSpacingsHide();
    void startHintShowsInTheFirstStepOnly();
    void buttonsShowIconsOfOneSet();
};

void TMainReadabilityTest::gridHeadersShowCoordinatesInFull_data() {
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("spacing");
    QTest::newRow("a local line") << "1975"
                                  << "5";
    // Offsets a float holds within a millimetre: others are offered an origin first.
    QTest::newRow("UTM easting") << "512345.75"
                                 << "2.5";
    QTest::newRow("UTM northing") << "5412345.5"
                                  << "10";
    QTest::newRow("widest at the end") << "5"
                                       << "-100000";
}

// Columns are at least as wide as their coordinate with the header's margins, every one of them;
// the row header column is as wide as its widest coordinate.
void TMainReadabilityTest::gridHeadersShowCoordinatesInFull() {
    QFETCH(QString, offset);
    QFETCH(QString, spacing);
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    fixture.Type("XGridSpacingLblx", spacing);
    fixture.Type("YZGridSpacingLblx", spacing);
    fixture.Type("XGridOffsetLblx", offset);
    fixture.Type("YZGridOffsetLblx", offset);
    fixture.Type("LineGridXTxt", "12");
    fixture.Type("LineGridYZTxt", "12");
    fixture.Click("Next2Btn");

    auto* grid = fixture.Find<QTableView>("StringGrid");
    QHeaderView& columns = *grid->horizontalHeader();
    QHeaderView& rows = *grid->verticalHeader();
    for (int section = 0; section < 12; ++section) {
        const QString x = fixture.Grid().headerData(section, Qt::Horizontal).toString();
        QVERIFY2(columns.sectionSize(section) >= NeededWidth(columns, x), qPrintable(x));
        const QString second = fixture.Grid().headerData(section, Qt::Vertical).toString();
        QVERIFY2(rows.width() >= NeededWidth(rows, second), qPrintable(second));
    }
    QVERIFY(columns.sectionSize(0) >= 44);
}

void TMainReadabilityTest::nothingIsCutAtTheSmallestWindow_data() {
    QTest::addColumn<bool>("borehole");
    QTest::addColumn<QStringList>("route");
    const QStringList steps{"Next1Btn", "Next2Btn", "New3Btn"};
    for (const bool borehole : {false, true}) {
        for (qsizetype step = 0; step <= steps.size(); ++step) {
            const QString name = QString("%1, step %2").arg(borehole ? "borehole" : "surface").arg(step + 1);
            QTest::newRow(qPrintable(name)) << borehole << steps.first(step);
        }
    }
}

void TMainReadabilityTest::nothingIsCutAtTheSmallestWindow() {
    QFETCH(bool, borehole);
    QFETCH(QStringList, route);
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(ElectrodeLine(24));
    fixture.Click(borehole ? "BoreholeRb" : "SurfaceRb");
    for (const QString& button : route) {
        fixture.Click(qPrintable(button));
    }
    ShrinkToMinimum(fixture.Window());

    const QStringList cut = CutControls(fixture.Window());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

// Each real-number edit of step 2 shows a UTM northing in full: the cursor after its last
// character stands inside the edit.
void TMainReadabilityTest::gridEditsShowUtmCoordinatesInFull() {
    TMainWindowFixture fixture;
    fixture.Click("Next1Btn");
    for (const char* name :
         {"XGridSpacingLblx", "XGridOffsetLblx", "YZGridSpacingLblx", "YZGridOffsetLblx"}) {
        auto* edit = fixture.Find<QLineEdit>(name);
        fixture.Type(name, "-5412345.67");
        edit->end(false);
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.left() < edit->contentsRect().right(), name);
    }
}

// Hiding the second and third spacing (a Wenner array) moves none of Compute, View and Save as.
void TMainReadabilityTest::commandsKeepTheirPlaceWhenSpacingsHide() {
    TMainWindowFixture fixture;
    GoToArrays(fixture, 24);
    QApplication::processEvents();
    const QStringList commands{"ComputeBtn", "ViewBtn", "BitBtn1"};
    const auto places = [&fixture, &commands] {
        QList<QPoint> points;
        for (const QString& name : commands) {
            QWidget* button = fixture.Find(qPrintable(name));
            points << button->mapTo(&fixture.Window(), QPoint(0, 0));
        }
        return points;
    };
    const QList<QPoint> before = places();

    Choose(fixture.Find<QComboBox>("ArrayTypeList"), 6);
    QApplication::processEvents();
    QVERIFY(fixture.Find("SecondSpacingGb")->isHidden());
    QCOMPARE(places(), before);
}

void TMainReadabilityTest::startHintShowsInTheFirstStepOnly() {
    TMainWindowFixture fixture;
    QWidget* hint = fixture.Find("StartHintLbl");
    QVERIFY(hint->isVisible());
    QVERIFY(hint->property("text").toString().startsWith("Choose the type of measurement"));
    fixture.Click("Next1Btn");
    QVERIFY(!hint->isVisible());
    fixture.Click("Previous2Btn");
    QVERIFY(hint->isVisible());
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    QVERIFY(!hint->isVisible());
    QVERIFY(fixture.Find("StringGrid")->isVisible());
}

// Without a desktop icon theme, every button shows the program's own copy of its icon.
void TMainReadabilityTest::buttonsShowIconsOfOneSet() {
    TMainWindowFixture fixture;
    for (const char* name : {"Next1Btn", "Previous2Btn", "Next2Btn", "Previous3Btn", "New3Btn",
                             "Previous4Btn", "DepthLevel1Btn", "ComputeBtn", "ViewBtn", "BitBtn1"}) {
        const QIcon icon = fixture.Find<QAbstractButton>(name)->icon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(24, 24), QSize(48, 48)}));
    }
}

VARANEL_UI_TEST_MAIN(TMainReadabilityTest)
#include "MainReadabilityTest.moc"
