// The survey document without a window: its rules (the stale sequence, saving, the title) run against
// a site that answers for the window, and its questions go through the message, file-dialog and
// dialog seams.
#include "TestFiles.h"
#include "UiTestMain.h"

#include "files/ExportFormats.h"
#include "files/SequenceFile.h"
#include "plan/SequencePlan.h"
#include "ui/DocumentSite.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/ModalDialog.h"
#include "ui/platform/UserSettings.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Needed for the answer column of staleSequenceIsNamedAndPlannedAgain_data().
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// A site without a window: the options it shows are a value the test sets.
class TWindowlessSite : public TDocumentSite {
  public:
    TPlanOptions Options;
    QString Title;
    bool Modified = false;
    // Counts the calls to PlanAgain(), so a test can tell whether the document asked for a new
    // plan.
    int PlansAgain = 0;

    QWidget* DialogParent() override { return nullptr; }
    void ShowTitle(const QString& title, bool modified) override {
        Title = title;
        Modified = modified;
    }
    // Stands in for the save-as dialog: both sections, separated by tabs.
    std::optional<TSaveChoice> AskSaveChoice(const QString&) override {
        return TSaveChoice{SaveCoordinates | SaveQuadripoles, TabSeparator};
    }
    void ReturnToFirstStep() override {}
    void SelectSurfaceSurvey() override {}
    bool AtArrayStep() const override { return true; }
    void ShowReplacedElectrodes() override {}
    bool CommitGrid() override { return true; }
    void CloseGridEditStep() override {}
    void MarkGridSaved() override {}
    void StorePlanningEdits() override {}
    TPlanOptions CurrentPlanOptions() override { return Options; }
    void PlanAndShow(bool) override {}
    // Reports success without computing anything, so the sequence stays as it was and only the
    // count shows that the document asked.
    bool PlanAgain(bool, const TPlanOptions&) override {
        ++PlansAgain;
        return true;
    }
    void ShowSequencePlanned(bool) override {}
    void Tell(const QString&) override {}
};

// The next dialog answers OK with the value typed into its spin box of that name.
void AnswerWith(const char* box, double value) {
    // The answer runs later, when the dialog opens, so the name and value are captured by copy.
    // Only the pointer to the name is copied, so the text has to live until then, as a string
    // literal does.
    TModalDialog::SetNextAnswer([=](QDialog& dialog) {
        dialog.findChild<QDoubleSpinBox*>(box)->setValue(value);
        return static_cast<int>(QDialog::Accepted);
    });
}

// A line of twelve electrodes one metre apart, levels 1 to 4.
std::unique_ptr<TSequence> Line() {
    auto line = std::make_unique<TSequence>();
    // Electrodes are numbered from 1, and so are the array places used: electrode 1 stands at x =
    // 0 and electrode 12 at x = 11.
    for (int32_t n = 1; n <= 12; ++n) {
        line->Electrodes[static_cast<size_t>(n)] = TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n};
    }
    line->NbNodes = 12;
    line->XGridSpacing = line->YZGridSpacing = 1.0F;
    line->XGridSize = 12;
    line->YZGridSize = 1;
    SetFirstLevels(line->Spacings[0], 4);
    return line;
}

} // namespace

class TSurveyDocumentTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test and each data row, so no answer or shown text carries over from the
    // one before.
    void init() {
        TMessageBox::ResetRecord();
        TFileDialog::ResetRecord();
        TModalDialog::ResetRecord();
    }
    void staleSequenceIsNamedAndPlannedAgain_data();
    void staleSequenceIsNamedAndPlannedAgain();
    void saveAsWritesTheFileAndShowsItInTheTitle();
    void importAsksTheSnapToleranceAndKeepsIt();
    void exportAsksWhereTheRemoteElectrodeStands();
};

void TSurveyDocumentTest::staleSequenceIsNamedAndPlannedAgain_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("compute again") << QMessageBox::Yes;
    QTest::newRow("cancel") << QMessageBox::Cancel;
}

void TSurveyDocumentTest::staleSequenceIsNamedAndPlannedAgain() {
    QFETCH(QMessageBox::StandardButton, answer);
    auto sequence = std::make_unique<TSequence>();
    TWindowlessSite site;
    TSurveyDocument document(*sequence, site);
    *sequence = *Line();
    // The site's options are matched to the sequence before it is computed, and SequencePlanned()
    // then tells the document which options it was planned with. After these steps the sequence
    // counts as current, and SequenceReady() passes without a new plan.
    TakeDocument(site.Options, *sequence);
    ComputeSequence(*sequence, site.Options);
    document.SequencePlanned(true, document.PlanOptions());
    QVERIFY(document.SequenceReady(TSurveyDocument::TUse::Show));
    QCOMPARE(site.PlansAgain, 0);

    // The depth levels go from 4 to 3 and the options follow, but nothing is computed again, so
    // the quadripoles still belong to the old levels.
    SetFirstLevels(sequence->Spacings[0], 3);
    TakeDocument(site.Options, *sequence);
    TMessageBox::SetNextAnswer(answer);

    // Yes plans again once and the sequence is ready; Cancel plans nothing and the caller is told
    // not to go on.
    QCOMPARE(document.SequenceReady(TSurveyDocument::TUse::Show), answer == QMessageBox::Yes);
    QVERIFY2(TMessageBox::LastText().contains(": the depth levels changed"),
             qPrintable(TMessageBox::LastText()));
    QCOMPARE(site.PlansAgain, answer == QMessageBox::Yes ? 1 : 0);
    // The earlier check on the current sequence showed no box, and the stale one asks once only.
    QCOMPARE(TMessageBox::ShownTexts().size(), 1);
}

void TSurveyDocumentTest::saveAsWritesTheFileAndShowsItInTheTitle() {
    const QTemporaryDir folder;
    auto sequence = std::make_unique<TSequence>();
    TWindowlessSite site;
    TSurveyDocument document(*sequence, site);
    *sequence = *Line();
    // Marked unsaved first, so the checks at the end show that saving cleared the mark.
    document.SetUnsaved(true);
    // The name is given without a suffix; the file is expected as line.txt.
    TFileDialog::SetNextFileName(folder.filePath("line"));

    QVERIFY(document.SaveAs());

    QVERIFY(QFile::exists(folder.filePath("line.txt")));
    QCOMPARE(document.FileName(), folder.filePath("line.txt"));
    // Qt replaces "[*]" in a window title with its mark for modified content, so the placeholder
    // is there even after a save.
    QCOMPARE(site.Title, QStringLiteral("line.txt[*] \u2014 Varanel"));
    QVERIFY(!site.Modified);
    QVERIFY(!document.Unsaved());
}

// Twelve surveyed electrodes 2.5 m apart on a line at a bearing of 30 degrees need a fitted grid: the
// import asks its snap tolerance, and the tolerance taken is the one offered by the next import.
void TSurveyDocumentTest::importAsksTheSnapToleranceAndKeepsIt() {
    const QTemporaryDir folder;
    QByteArray table;
    for (int n = 1; n <= 12; ++n) {
        // East grows by the sine of 30 degrees, 0.5, and north by its cosine, 0.8660254. Electrode
        // 2 lies 2.5 m along, which gives the row 2,501.250,202.165,100.
        const double along = 2.5 * (n - 1);
        table += QByteArray::number(n) + "," + QByteArray::number(500.0 + along * 0.5, 'f', 3) + "," +
                 QByteArray::number(200.0 + along * 0.8660254, 'f', 3) + ",100\n";
    }
    const QString file = WriteFile(folder.filePath("line.csv"), table);
    auto sequence = std::make_unique<TSequence>();
    TWindowlessSite site;
    TSurveyDocument document(*sequence, site);
    // Both answers are queued before the import, which asks for the file and then for the
    // tolerance before it returns.
    TFileDialog::SetNextFileName(file);
    AnswerWith("SnapToleranceEdn", 0.3);

    document.ImportElectrodes();

    QCOMPARE(TModalDialog::LastDialog(), QString("SnapToleranceFrm"));
    QCOMPARE(sequence->NbNodes, 12);
    QCOMPARE(document.PlanOptions().SnapTolerance, 0.3);
    // The tolerance goes to the user settings as well as to the open document.
    QCOMPARE(TUserSettings::PlanOptions().SnapTolerance, 0.3);
    double offered = 0.0;
    // Reads the value the dialog opens with and then cancels. Capturing by reference works because
    // the dialog runs inside the ImportElectrodes() call below, while offered still exists.
    TModalDialog::SetNextAnswer([&](QDialog& dialog) {
        offered = dialog.findChild<QDoubleSpinBox*>("SnapToleranceEdn")->value();
        return static_cast<int>(QDialog::Rejected);
    });
    TFileDialog::SetNextFileName(file);
    document.SetUnsaved(false);
    document.ImportElectrodes();
    // offered starts at 0, so this also fails if the second import never opens the dialog.
    QCOMPARE(offered, 0.3);
}

// A pole-pole sequence exported for ResIPy lists the remote electrodes: the export asks where they stand
// and writes them there.
void TSurveyDocumentTest::exportAsksWhereTheRemoteElectrodeStands() {
    const QTemporaryDir folder;
    auto sequence = std::make_unique<TSequence>();
    TWindowlessSite site;
    TSurveyDocument document(*sequence, site);
    *sequence = *Line();
    sequence->ArrayType = 0; // complete pole-pole
    TakeDocument(site.Options, *sequence);
    ComputeSequence(*sequence, site.Options);
    document.SequencePlanned(true, document.PlanOptions());
    // The line runs from x = 0 to 11, so -40 cannot be the position of one of its own electrodes,
    // and finding it in the file points to the remote one.
    AnswerWith("RemoteXEdn", -40.0);
    TFileDialog::SetNextFileName(folder.filePath("pole.csv"));

    document.Export(*FindExportFormat(TExportFormat::Resipy));

    QCOMPARE(TModalDialog::LastDialog(), QString("RemotePositionFrm"));
    QVERIFY(QFile::exists(folder.filePath("pole.csv")));
    // The electrodes go to a second file beside the chosen one, named after it: pole.csv gives
    // pole-electrodes.csv.
    QVERIFY(ReadFile(folder.filePath("pole-electrodes.csv")).contains("-40"));
}

VARANEL_UI_TEST_MAIN(TSurveyDocumentTest)
#include "SurveyDocumentTest.moc"
