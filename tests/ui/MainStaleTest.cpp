// Nothing of an earlier grid is kept unseen: electrodes that stand in no cell of the grid the
// operator goes on with are dropped or the operator goes back, and a sequence computed for another
// grid, survey type, array, set of electrodes or planning choice is computed again before it is
// shown or written, the question naming what changed.
#include "DialogTestSupport.h"
#include "MainWindowFixture.h"
#include "PanelTestSupport.h"
#include "TestFiles.h"
#include "UiTestMain.h"

#include "files/SequenceFile.h"
#include "plan/SequencePlan.h"
#include "ui/Editsequence.h"
#include "ui/SurveyDocument.h"
#include "ui/Viewcomputed.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

// Each test drives a whole main window by clicks and menu commands, then checks the questions
// asked, the document left behind and, where one is written, the file. Answers to message boxes,
// file names and the closing of modal windows are set before the click that needs them, because
// that click returns only once they are dealt with. Two of the data tables carry the operator's
// answer as a column, which is why the button type is declared to Qt's meta-type system here.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Only the opening words of the question: enough to count it among other messages, and the start
// of the full text that the last test puts together.
const QString StaleSequence = QStringLiteral("The sequence no longer matches the window");

// The highest electrode number the quadripole table uses.
int32_t HighestElectrode(const TSequence& sequence) {
    // An empty table gives 0. Only the first QuadCount entries are read, so whatever lies beyond
    // them has no say.
    int32_t highest = 0;
    for (int32_t q = 0; q < sequence.QuadCount; ++q) {
        const TQuadripole& quadripole = sequence.Quadripoles[static_cast<size_t>(q)];
        // The list form of std::max needs one common type, so highest is int32_t like the
        // electrode numbers.
        highest = std::max({highest, quadripole.A, quadripole.B, quadripole.M, quadripole.N});
    }
    return highest;
}

// A line of eight electrodes in step 2, its grid cut to the first `nodes` of them, and Next.
void CutGridTo(TMainWindowFixture& fixture, int nodes) {
    // The window must already be in step 2. When nodes leaves electrodes outside, Next asks about
    // them, so the caller sets the answer first.
    fixture.Type("LineGridXTxt", QString::number(nodes));
    fixture.Click("Next2Btn");
}

int StaleQuestions() {
    const QStringList shown = TMessageBox::ShownTexts();
    // The cast gives the int that QCOMPARE needs, as it compares only values of the same type.
    return static_cast<int>(std::count_if(
        shown.begin(), shown.end(), [](const QString& text) { return text.startsWith(StaleSequence); }));
}

} // namespace

class TMainStaleTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt runs this before every data row as well, so messages and file names recorded for one row
    // do not reach the next.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
    }
    void electrodesInNoCellAreDroppedOrKept_data();
    void electrodesInNoCellAreDroppedOrKept();
    void staleSequenceIsComputedAgainOrNotUsed_data();
    void staleSequenceIsComputedAgainOrNotUsed();
    void changedChoiceIsNamedAndComputedAgain_data();
    void changedChoiceIsNamedAndComputedAgain();
};

void TMainStaleTest::electrodesInNoCellAreDroppedOrKept_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("drop them") << QMessageBox::Yes;
    QTest::newRow("go back") << QMessageBox::No;
}

void TMainStaleTest::electrodesInNoCellAreDroppedOrKept() {
    QFETCH(QMessageBox::StandardButton, answer);
    TMainWindowFixture fixture;
    fixture.PlaceElectrodes(ElectrodeLine(8));
    fixture.Click("Next1Btn");
    TMessageBox::SetNextAnswer(answer);

    // Electrode n stands at X = n - 1, and five nodes 1 apart reach X = 4. Electrodes 6, 7 and 8,
    // at 5, 6 and 7, are the three in no cell.
    CutGridTo(fixture, 5);

    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    QVERIFY2(TMessageBox::LastText().contains("3 electrodes stand in no cell of this grid"),
             qPrintable(TMessageBox::LastText()));
    const bool dropped = answer == QMessageBox::Yes;
    // Yes goes on to step 3, where the grid shows; No stays in step 2 with Next still ready to be
    // clicked.
    QCOMPARE(fixture.Find("StringGrid")->isVisible(), dropped);
    QCOMPARE(fixture.Find("Next2Btn")->isEnabled(), !dropped);
    for (int32_t n = 6; n <= 8; ++n) {
        // Electrodes are indexed by their number, and a Number of 0 marks an entry that holds
        // none.
        QCOMPARE(fixture.Document().Electrodes[static_cast<size_t>(n)].Number, dropped ? 0 : n);
    }
    if (dropped) {
        // Dropping is one undoable step: a single Undo brings electrode 7 back with its number and
        // its position.
        Trigger(fixture, "Undo1");
        QCOMPARE(fixture.Document().Electrodes[7].Number, 7);
        QCOMPARE(fixture.Document().Electrodes[7].X, 6.0F);
    }
}

void TMainStaleTest::staleSequenceIsComputedAgainOrNotUsed_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("gridCut");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // NoButton stands for no answer set, as this row expects no question.
    QTest::newRow("Save as, nothing changed") << "Saveas1" << false << QMessageBox::NoButton;
    QTest::newRow("Save as, compute again") << "Saveas1" << true << QMessageBox::Yes;
    QTest::newRow("Save as, cancelled") << "Saveas1" << true << QMessageBox::Cancel;
    QTest::newRow("View, compute again") << "ViewBtn" << true << QMessageBox::Yes;
    QTest::newRow("View, cancelled") << "ViewBtn" << true << QMessageBox::Cancel;
    QTest::newRow("CSV export, cancelled") << "Csvtable1" << true << QMessageBox::Cancel;
    // "step 2" is no control's name: the test reads it as staying in step 2 and using Save as from
    // there.
    QTest::newRow("Save as in step 2, without the sequence") << "step 2" << true << QMessageBox::Yes;
}

// A line of eight electrodes computed, then cut to six in step 2 (the two left out dropped).
void TMainStaleTest::staleSequenceIsComputedAgainOrNotUsed() {
    QFETCH(QString, command);
    QFETCH(bool, gridCut);
    QFETCH(QMessageBox::StandardButton, answer);
    const QTemporaryDir folder;
    const QString fileName = folder.filePath("saved.txt");
    TMainWindowFixture fixture;
    GoToArrays(fixture, 8);
    // Compute opens the statistics window, so its closing is arranged before the click. Rejecting
    // it leaves the computed sequence in the document.
    WhenModal<TViewComputedFRm>([](TViewComputedFRm& dialog) { dialog.reject(); });
    fixture.Click("ComputeBtn");
    // Kept to show later that a cancelled command leaves the sequence as it was.
    const int32_t computed = fixture.Document().QuadCount;
    QCOMPARE(HighestElectrode(fixture.Document()), 8);
    if (gridCut) {
        fixture.Click("Previous4Btn");
        fixture.Click("Previous3Btn");
        // Answers the question about electrodes 7 and 8, which the cut to six leaves outside.
        TMessageBox::SetNextAnswer(QMessageBox::Yes);
        CutGridTo(fixture, 6);
        if (command != "step 2") {
            fixture.Click("New3Btn");
        } else {
            fixture.Click("Previous3Btn");
        }
    }
    // Forgets the messages of the preparation, so that only those of the command under test are
    // counted.
    TMessageBox::ResetRecord();
    if (answer != QMessageBox::NoButton) {
        TMessageBox::SetNextAnswer(answer);
    }
    // Set even for rows that should write nothing, so that a file written after Cancel would turn
    // up under this name.
    TFileDialog::SetNextFileName(fileName);
    AcceptSaveOptions();
    WhenModal<TEditSequenceFrm>([](TEditSequenceFrm& dialog) { dialog.reject(); });

    if (command == "ViewBtn") {
        fixture.Click("ViewBtn");
    } else {
        // The bytes made by toLatin1 live until the end of this whole statement, long enough for
        // Trigger to use the pointer.
        Trigger(fixture, command == "step 2" ? "Saveas1" : command.toLatin1().constData());
    }

    QCOMPARE(StaleQuestions(), gridCut ? 1 : 0);
    const bool goesOn = answer != QMessageBox::Cancel;
    const bool saves = command != "ViewBtn" && command != "Csvtable1" && goesOn;
    QCOMPARE(QFile::exists(fileName), saves);
    const TSequence& document = fixture.Document();
    if (command == "step 2") {
        // Going on from step 2 saves the electrodes alone and leaves no sequence in the document.
        QCOMPARE(document.QuadCount, 0);
    } else if (gridCut && goesOn) {
        QVERIFY(document.QuadCount > 0);
        // A highest electrode of 6 instead of 8 shows that the sequence was computed anew for the
        // cut grid.
        QCOMPARE(HighestElectrode(document), 6);
    } else {
        QCOMPARE(document.QuadCount, computed);
    }
    if (saves) {
        const auto reread = std::make_unique<TSequence>();
        QCOMPARE(ReadSequenceFile(*reread, QFile::encodeName(fileName).toStdString()).Count, gridCut ? 6 : 8);
        QFile saved(fileName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // One line for each electrode and each quadripole, and two more. Saved from step 2 that
        // makes 1 + 6 + 1 + 0 = 8.
        QCOMPARE(saved.readAll().count('\n'), 1 + (gridCut ? 6 : 8) + 1 + document.QuadCount);
    }
}

// The second column must match the question's wording exactly, as it is compared as part of the
// full text.
void TMainStaleTest::changedChoiceIsNamedAndComputedAgain_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    QTest::newRow("Classic avoids polarisation") << "avoid"
                                                 << "the polarisation avoidance";
    QTest::newRow("reciprocals None to All") << "reciprocals"
                                             << "the reciprocals";
    QTest::newRow("depth levels") << "levels"
                                  << "the depth levels";
}

// A line of 48, levels 1 to 6, computed with Classic (with reciprocals before the polarisation is
// avoided); one choice changed without computing; Save
// as asks, names the choice alone, and saves the sequence of the choices shown.
void TMainStaleTest::changedChoiceIsNamedAndComputedAgain() {
    QFETCH(QString, change);
    QFETCH(QString, named);
    const QTemporaryDir folder;
    TMainWindowFixture fixture;
    GoToArrays(fixture, 48);
    TSequence& document = fixture.Document();
    SetFirstLevels(document.Spacings[0], 6);
    auto* reciprocals = fixture.Find<QComboBox>("ReciprocalsCB");
    // Reciprocals read potentials on electrodes that carried current: hazards to avoid.
    reciprocals->setCurrentIndex(change == "avoid" ? 1 : 0);
    WhenModal<TViewComputedFRm>([](TViewComputedFRm& dialog) { dialog.reject(); });
    fixture.Click("ComputeBtn");
    // A copy, because Save as computes again into the document itself.
    const auto computed = std::make_unique<TSequence>(document);
    if (change == "avoid") {
        fixture.Click("AvoidPolarisationChk");
    } else if (change == "reciprocals") {
        reciprocals->setCurrentIndex(1);
    } else {
        // Written straight into the document with no control touched, so the change has to be
        // found in the document's own levels.
        SetFirstLevels(document.Spacings[0], 5);
    }
    // Worked out on a copy after the change, with the options as they now stand. Computing in the
    // document itself would leave nothing stale to ask about.
    const auto expected = std::make_unique<TSequence>(document);
    ComputeSequence(*expected, fixture.Window().SurveyDocument->PlanOptions());
    // Makes sure the choice matters: if both sequences were equal, the checks below would pass
    // without a new computation. Given both ends, std::equal also tells different lengths apart.
    QVERIFY(!std::equal(expected->Quadripoles.begin(), expected->Quadripoles.begin() + expected->QuadCount,
                        computed->Quadripoles.begin(), computed->Quadripoles.begin() + computed->QuadCount));
    TMessageBox::ResetRecord();
    TMessageBox::SetNextAnswer(QMessageBox::Yes);
    TFileDialog::SetNextFileName(folder.filePath("saved.txt"));
    AcceptSaveOptions();

    Trigger(fixture, "Saveas1");

    QCOMPARE(StaleQuestions(), 1);
    QCOMPARE(TMessageBox::ShownTexts().constFirst(),
             StaleSequence + ": " + named + " changed after it was computed.\nCompute it again?");
    // Must come before the comparison below, which takes no end for the expected table and relies
    // on equal counts; a failed QCOMPARE leaves the test here.
    QCOMPARE(document.QuadCount, expected->QuadCount);
    QVERIFY(std::equal(document.Quadripoles.begin(), document.Quadripoles.begin() + document.QuadCount,
                       expected->Quadripoles.begin()));
    QVERIFY(QFile::exists(folder.filePath("saved.txt")));
}

VARANEL_UI_TEST_MAIN(TMainStaleTest)
#include "MainStaleTest.moc"
