// The array panel of the main window: array and spacing lists, depth levels, the channel box,
// Compute with its statistics and View, driven through the controls and the dialogs they open.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "UiTestMain.h"

#include "optimise/Statistics.h"
#include "ui/Editlevel.h"
#include "ui/Editsequence.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// The three escaped bytes are the UTF-8 form of one curly apostrophe, so the text has to go
// through fromUtf8 to compare equal to the message shown.
const QString PlugMessage = QString::fromUtf8(
    "In case of a Pole-Pole type array, you\xE2\x80\x99ll have to link the plugs <2> - <5> - <8> "
    "and <11> together to be able to measure simultaneously with the 10 channels.");

// Position in ArrayTypeList, counted from 0.
constexpr int SchlumbergerReciprocalItem = 8;

// The order here is the order of the list Compute returns.
// channelCountReachesDocumentBeforeCompute reads entry 5, the channels used, and
// computeShowsTheSevenFigures compares all seven, so a change of order has to be carried into
// both.
const char* const FigureNames[] = {
    "OriginalQuadMaxLblx",    "OriginalInjectionLblx", "NumberOfChannelLblx",          "OptimizedQuadMaxLblx",
    "OptimizedStepCountLblx", "OptimizedChanUsedLblx", "OptimizedQuadByStepRatioLblx",
};

QComboBox* List(TMainWindowFixture& fixture, const char* name) {
    return fixture.Find<QComboBox>(name);
}

// Clicks Compute; the statistics dialog answers with the button named and hands its seven figures back.
QStringList Compute(TMainWindowFixture& fixture, const char* answer) {
    QStringList figures;
    // The handler is set up before the click, because the click does not return until the dialog
    // has been answered. That also keeps the captured reference to figures valid while the handler
    // runs.
    WhenModal<TViewComputedFRm>([&figures, answer](TViewComputedFRm& dialog) {
        for (const char* name : FigureNames) {
            figures << Child<QLabel>(dialog, name)->text();
        }
        QTest::mouseClick(Child<QPushButton>(dialog, answer), Qt::LeftButton);
    });
    fixture.Click("ComputeBtn");
    return figures;
}

// Reads the display text of a row from the model, so the result does not depend on which cells are
// scrolled into view.
QStringList RowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column) {
        texts << model.data(model.index(row, column)).toString();
    }
    return texts;
}

} // namespace

// Each test builds its own main window and usually follows one order: prepare the document, walk
// to the array panel with GoToArrays, use a control, then compare both the control and the
// document. Levels and factors are set before GoToArrays, so that the panel shows them when it is
// reached.
class TMainArraysTest : public QObject {
    Q_OBJECT
  private slots:
    // Both records are static and outlive a test. Clearing them before every data row lets a test
    // count only its own messages and file requests.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
    }
    void arrayListChoices_data();
    void arrayListChoices();
    void boreholeArrayListSetsOnlyItsType();
    void spacingListWritesFactorAndClearsLevels_data();
    void spacingListWritesFactorAndClearsLevels();
    void levelButtonShowsCountOfLevelsChosen_data();
    void levelButtonShowsCountOfLevelsChosen();
    void channelCountReachesDocumentBeforeCompute_data();
    void channelCountReachesDocumentBeforeCompute();
    void channelBoxCheckedWhenLeft_data();
    void channelBoxCheckedWhenLeft();
    void computeShowsTheSevenFigures();
    void computeCancelThenViewShowsOptimisedSequence();
    void computeThenOkSavesTheFile();
};

void TMainArraysTest::arrayListChoices_data() {
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("spacingGroupsShown");
    QTest::newRow("complete pole-pole") << QList<int>{0} << 1 << false;
    QTest::newRow("cross-diagonal pole-pole") << QList<int>{1} << 1 << false;
    // The message comes up at each choice of a pole-pole item, not just the first, so three
    // choices give three messages.
    QTest::newRow("pole-pole chosen three times") << QList<int>{0, 1, 0} << 3 << false;
    QTest::newRow("Wenner") << QList<int>{6} << 0 << false;
    // Wenner hides the second and third spacings and clears them; dipole-dipole shows them again,
    // but what was cleared does not come back.
    QTest::newRow("dipole-dipole after Wenner") << QList<int>{6, 2} << 0 << true;
    QTest::newRow("pole-dipole") << QList<int>{4} << 0 << true;
}

// The second and third spacings start at 3 x and 2 x spacing with four levels each.
void TMainArraysTest::arrayListChoices() {
    QFETCH(QList<int>, choices);
    QFETCH(int, messages);
    QFETCH(bool, spacingGroupsShown);
    TMainWindowFixture fixture;
    TSequence& document = fixture.Document();
    document.Spacings[1].Factor = 3.0F;
    document.Spacings[2].Factor = 2.0F;
    SetFirstLevels(document.Spacings[1], 4);
    SetFirstLevels(document.Spacings[2], 4);
    GoToArrays(fixture, 5);
    // Taken before any choice, since changing the array type must leave the level button enabled
    // or disabled as it was, even when it clears the levels.
    const bool level2Enabled = fixture.Find("DepthLevel2Btn")->isEnabled();

    for (const int choice : choices) {
        Choose(List(fixture, "ArrayTypeList"), choice);
    }

    QCOMPARE(document.ArrayType, choices.last());
    // Builds a list holding the message as many times as expected; 0 gives an empty list.
    QCOMPARE(TMessageBox::ShownTexts(), QStringList(QList<QString>(messages, PlugMessage)));
    QCOMPARE(fixture.Find("SecondSpacingGb")->isVisible(), spacingGroupsShown);
    QCOMPARE(fixture.Find("ThirdSpacingGb")->isVisible(), spacingGroupsShown);
    QCOMPARE(fixture.Find("DepthLevel2Btn")->isEnabled(), level2Enabled);
    // In the rows above, each list of several choices starts with an item that hides the spacing
    // groups, so more than one choice means they were cleared on the way. A new row whose choices
    // all keep the groups shown would not fit this shortcut.
    const bool cleared = !spacingGroupsShown || choices.size() > 1;
    // An item's position is its factor less one, so untouched factors 3 and 2 show as items 2 and
    // 1.
    QCOMPARE(List(fixture, "Spacing2CB")->currentIndex(), cleared ? 0 : 2);
    QCOMPARE(List(fixture, "Spacing3CB")->currentIndex(), cleared ? 0 : 1);
    QCOMPARE(fixture.Text("DepthLevel2Txt"), cleared ? "0" : "4");
    QCOMPARE(fixture.Text("DepthLevel3Txt"), cleared ? "0" : "4");
    QCOMPARE(CountLevels(document.Spacings[1]), cleared ? 0 : 4);
    QCOMPARE(CountLevels(document.Spacings[2]), cleared ? 0 : 4);
    // Clearing resets the lists and the levels only; the factors in the document stay at 3 and 2
    // while the lists show item 0.
    QCOMPARE(document.Spacings[1].Factor, 3.0F);
    QCOMPARE(document.Spacings[2].Factor, 2.0F);
}

void TMainArraysTest::boreholeArrayListSetsOnlyItsType() {
    TMainWindowFixture fixture;
    fixture.Click("BoreholeRb");
    GoToArrays(fixture, 5);
    const auto before = std::make_unique<TSequence>();
    // A byte copy takes any padding along with the fields, which an ordinary assignment need not
    // do, so the memcmp below can compare the whole object. This relies on TSequence being plain
    // data.
    std::memcpy(before.get(), &fixture.Document(), sizeof(TSequence));

    Choose(List(fixture, "BoreholeArrayTypeList"), 1);

    QCOMPARE(fixture.Document().BoreholeArrayType, 1);
    // Puts the one expected change back, after it has been checked, so that any byte still
    // different means the choice touched something else.
    fixture.Document().BoreholeArrayType = before->BoreholeArrayType;
    QVERIFY(std::memcmp(before.get(), &fixture.Document(), sizeof(TSequence)) == 0);
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

void TMainArraysTest::spacingListWritesFactorAndClearsLevels_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("count");
    QTest::newRow("second spacing") << "Spacing2CB" << 1 << "DepthLevel2Btn"
                                    << "DepthLevel2Txt";
    QTest::newRow("third spacing") << "Spacing3CB" << 2 << "DepthLevel3Btn"
                                   << "DepthLevel3Txt";
}

void TMainArraysTest::spacingListWritesFactorAndClearsLevels() {
    QFETCH(QString, list);
    QFETCH(int, k);
    QFETCH(QString, button);
    QFETCH(QString, count);
    TMainWindowFixture fixture;
    TSpacing& spacing = fixture.Document().Spacings[static_cast<size_t>(k)];
    // Factor 2 stands for item 1 of the list, so both choices below are real changes of item.
    spacing.Factor = 2.0F;
    SetFirstLevels(spacing, 4);
    GoToArrays(fixture, 5);
    QComboBox* spacingList = List(fixture, list.toLatin1().constData());
    QWidget* levelButton = fixture.Find(button.toLatin1().constData());

    // Item 2 is 3 x spacing. Going from one multiple to another keeps the four levels.
    Choose(spacingList, 2);
    QCOMPARE(spacing.Factor, 3.0F);
    QVERIFY(levelButton->isEnabled());
    QCOMPARE(CountLevels(spacing), 4);
    QCOMPARE(fixture.Text(count.toLatin1().constData()), "4");

    // Item 0 is factor 1, which switches the spacing off: its levels are cleared and its button is
    // disabled.
    Choose(spacingList, 0);
    QCOMPARE(spacing.Factor, 1.0F);
    QVERIFY(!levelButton->isEnabled());
    QCOMPARE(CountLevels(spacing), 0);
    QCOMPARE(fixture.Text(count.toLatin1().constData()), "0");
}

void TMainArraysTest::levelButtonShowsCountOfLevelsChosen_data() {
    QTest::addColumn<int>("spacingItem");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("firstLabel");
    QTest::newRow("first spacing, levels 1 2 5") << 0 << "DepthLevel1Btn"
                                                 << "DepthLevel1Txt" << 0 << QList<int>{1, 2, 5} << "1";
    // The first label is level 1 divided by the spacing factor, so 2 x gives 1/2. The empty list
    // checks that a spacing may end with no level at all.
    QTest::newRow("second spacing at 2 x, no level") << 1 << "DepthLevel2Btn"
                                                     << "DepthLevel2Txt" << 1 << QList<int>{} << "1/2";
    QTest::newRow("third spacing at 3 x, levels 3 6") << 2 << "DepthLevel3Btn"
                                                      << "DepthLevel3Txt" << 2 << QList<int>{3, 6} << "1/3";
}

// The dialog opens on the spacing of the button's tag; its choice reaches the document and the count.
void TMainArraysTest::levelButtonShowsCountOfLevelsChosen() {
    QFETCH(int, spacingItem);
    QFETCH(QString, button);
    QFETCH(QString, count);
    QFETCH(int, k);
    QFETCH(QList<int>, levels);
    QFETCH(QString, firstLabel);
    TMainWindowFixture fixture;
    // Starts with six levels set, so the dialog's choice has to replace them and not add to them:
    // with no level chosen, the count must fall from 6 to 0.
    SetFirstLevels(fixture.Document().Spacings[static_cast<size_t>(k)], 6);
    GoToArrays(fixture, 5);
    // The first spacing has no list to choose from here, so its row leaves spacingItem unused.
    if (k > 0) {
        Choose(List(fixture, k == 1 ? "Spacing2CB" : "Spacing3CB"), spacingItem);
    }

    QString labelShown;
    WhenModal<TEditLevelFrm>([&levels, &labelShown](TEditLevelFrm& dialog) {
        auto* checkList = Child<QListWidget>(dialog, "CheckListBox1");
        // Kept for a check after the dialog has closed: a failing QCOMPARE in here would return
        // from the handler only, before the button that closes the dialog is clicked.
        labelShown = checkList->item(0)->text();
        for (int i = 0; i < checkList->count(); ++i) {
            // Item i stands for level i + 1. Items are unchecked as well as checked, so the state
            // the dialog opened with does not matter.
            checkList->item(i)->setCheckState(levels.contains(i + 1) ? Qt::Checked : Qt::Unchecked);
        }
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
    fixture.Click(button.toLatin1().constData());

    QCOMPARE(labelShown, firstLabel);
    QCOMPARE(fixture.Text(count.toLatin1().constData()), QString::number(levels.size()));
    const TSpacing& spacing = fixture.Document().Spacings[static_cast<size_t>(k)];
    // Level n is stored at n - 1, so levels 3 and 6 set entries 2 and 5. The loop covers the whole
    // array and so also finds a level set by mistake.
    for (int n = 1; n <= LevelCount; ++n) {
        QCOMPARE(static_cast<int>(spacing.Level[static_cast<size_t>(n - 1)]), levels.contains(n) ? 1 : 0);
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TMainArraysTest::channelCountReachesDocumentBeforeCompute_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("upArrow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("channelsUsed");
    QTest::newRow("7") << "7" << false << "7"
                       << "7";
    // A number out of range, text and an empty box all turn into 10 channels, of which this line
    // can use only 9.
    QTest::newRow("0") << "0" << false << "10"
                       << "9";
    QTest::newRow("11") << "11" << false << "10"
                        << "9";
    QTest::newRow("ab") << "ab" << false << "10"
                        << "9";
    QTest::newRow("empty") << "" << false << "10"
                           << "9";
    QTest::newRow("up arrow from 9") << "9" << true << "10"
                                     << "9";
    QTest::newRow("up arrow from 6") << "6" << true << "7"
                                     << "7";
}

// A line of 12 electrodes with levels 1 to 9 uses up to 9 channels; Compute is clicked straight
// after the box, or after the up arrow once the box has been left.
void TMainArraysTest::channelCountReachesDocumentBeforeCompute() {
    QFETCH(QString, typed);
    QFETCH(bool, upArrow);
    QFETCH(QString, shown);
    QFETCH(QString, channelsUsed);
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 9);
    GoToArrays(fixture, 12);

    fixture.Type("ChannelEdn", typed);
    if (upArrow) {
        QTest::keyClick(fixture.Find("ChannelEdn"), Qt::Key_Tab);
        // Relies on the up arrow being the first button found in the up-down control; the rows
        // from 9 and from 6 would fail if it were the down arrow.
        QToolButton* up = fixture.Find("ChannelEdnUpDown")->findChildren<QToolButton*>().first();
        QTest::mouseClick(up, Qt::LeftButton);
    }
    // Without the arrow, nothing has left the box yet, so the click on Compute itself has to bring
    // the typed number into the document before the sequence is computed.
    const QStringList figures = Compute(fixture, "BitBtn1");

    QCOMPARE(fixture.Text("ChannelEdn"), shown);
    QCOMPARE(fixture.Document().NbChannel, shown.toInt());
    // Entry 5 is the channels used. value() gives an empty text if the dialog never opened, so the
    // check fails instead of reading past the end.
    QCOMPARE(figures.value(5), channelsUsed);
}

void TMainArraysTest::channelBoxCheckedWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("5") << "5"
                       << "5";
    QTest::newRow("0") << "0"
                       << "10";
    QTest::newRow("ab") << "ab"
                        << "10";
    QTest::newRow("empty") << ""
                           << "10";
}

void TMainArraysTest::channelBoxCheckedWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    // Set behind the panel's back to a number no row expects, so the checks pass only if leaving
    // the box writes to the document. It also shows that bad input gives 10 and not the number
    // held before.
    fixture.Document().NbChannel = 3;

    fixture.Type("ChannelEdn", typed);
    QTest::keyClick(fixture.Find("ChannelEdn"), Qt::Key_Tab);

    QCOMPARE(fixture.Text("ChannelEdn"), shown);
    QCOMPARE(fixture.Document().NbChannel, shown.toInt());
}

// Schlumberger reciprocal on a line of 10 with levels 1 to 6: the optimiser bridges 16 quadripoles
// of one channel each into 25 read in 7 injections.
void TMainArraysTest::computeShowsTheSevenFigures() {
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 6);
    GoToArrays(fixture, 10);
    Choose(List(fixture, "ArrayTypeList"), SchlumbergerReciprocalItem);

    const QStringList figures = Compute(fixture, "BitBtn1");

    // The last figure is the gain: 16 injections brought down to 7 is 16 / 7 = 2.29, shown as 2.3.
    // The 25 optimised quadripoles do not enter it, as 25 / 7 would show 3.6.
    QCOMPARE(figures, (QStringList{"16", "16", "1", "25", "7", "7", "2.3"}));
    // The document now holds the optimised sequence, not the 16 quadripoles first generated.
    QCOMPARE(fixture.Document().QuadCount, 25);
    // A busy cursor must not be left behind once Compute has finished.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TMainArraysTest::computeCancelThenViewShowsOptimisedSequence() {
    TMainWindowFixture fixture;
    SetFirstLevels(fixture.Document().Spacings[0], 6);
    GoToArrays(fixture, 10);
    Choose(List(fixture, "ArrayTypeList"), SchlumbergerReciprocalItem);
    Compute(fixture, "BitBtn1");
    // Closing the statistics with BitBtn1 asks for no file, yet the sequence stays in the document
    // for View to show.
    QVERIFY(TFileDialog::LastRequest().Caption.isEmpty());

    QList<QStringList> quadripoleRows;
    // No table has -1 rows, so a viewer that never opened cannot pass for an empty one.
    int electrodeRows = -1;
    // The texts are copied out while the viewer is open, and compared after it has closed, so that
    // a failure ends the test itself and not just this handler.
    WhenModal<TEditSequenceFrm>([&quadripoleRows, &electrodeRows](TEditSequenceFrm& viewer) {
        const QAbstractItemModel& quadripoles = *Child<QTableView>(viewer, "QuadripoleGd")->model();
        for (int row = 0; row < quadripoles.rowCount(); ++row) {
            quadripoleRows << RowTexts(quadripoles, row);
        }
        electrodeRows = Child<QTableView>(viewer, "ElectrodeGd")->model()->rowCount();
        viewer.reject();
    });
    fixture.Click("ViewBtn");

    const TSequence& document = fixture.Document();
    // Checked before the loop, which runs over the rows found and would pass without comparing
    // anything if there were none.
    QCOMPARE(quadripoleRows.size(), 25);
    QCOMPARE(electrodeRows, 10);
    for (int i = 0; i < quadripoleRows.size(); ++i) {
        const TQuadripole& q = document.Quadripoles[static_cast<size_t>(i)];
        // The expected factor is worked out from the document and formatted with the same
        // function, so the test checks that row i of the viewer belongs to quadripole i, not the
        // formula itself.
        const QString k = QString::fromStdString(FormatGeometricFactor(GeometricFactor(document, i), "."));
        QCOMPARE(quadripoleRows[i], (QStringList{QString::number(q.A), QString::number(q.B),
                                                 QString::number(q.M), QString::number(q.N), k}));
    }
}

// Dipole-dipole at level 1 on a line of 5: two quadripoles, saved with tabs and both sections.
void TMainArraysTest::computeThenOkSavesTheFile() {
    // The folder and the saved file are removed when this goes out of scope.
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("line5.txt");
    TMainWindowFixture fixture;
    GoToArrays(fixture, 5);
    // The file name and the answer to the save options are prepared first, because OkBtn goes on
    // to save before Compute returns.
    TFileDialog::SetNextFileName(fileName);
    AcceptSaveOptions();

    Compute(fixture, "OkBtn");

    QFile saved(fileName);
    // Opened without the Text flag, so the carriage returns stay in the data and the line ends are
    // compared too.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Four neighbouring electrodes make a quadripole: 1 to 4 and 2 to 5, and a third would need
    // electrode 6. The space after the last number of a quadripole row is part of the format.
    QCOMPARE(saved.readAll(), QByteArray("#\tX\tY\tZ\r\n"
                                         "1\t0.00\t0.00\t0.00\r\n"
                                         "2\t1.00\t0.00\t0.00\r\n"
                                         "3\t2.00\t0.00\t0.00\r\n"
                                         "4\t3.00\t0.00\t0.00\r\n"
                                         "5\t4.00\t0.00\t0.00\r\n"
                                         "#\tA\tB\tM\tN\r\n"
                                         "1\t1\t2\t3\t4 \r\n"
                                         "2\t2\t3\t4\t5 \r\n"));
    QVERIFY(TMessageBox::ShownTexts().isEmpty());
}

VARANEL_UI_TEST_MAIN(TMainArraysTest)
#include "MainArraysTest.moc"
