#include "ui/SurveyDocument.h"

#include "files/PositionsCompanion.h"
#include "files/SequenceFile.h"
#include "ui/DocumentSite.h"
#include "ui/FileNames.h"
#include "ui/SaveTogether.h"
#include "ui/Saveas.h"
#include "ui/SequenceInputs.h"
#include "ui/WaitCursor.h"
#include "ui/platform/BuildConfig.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <string>
#include <utility>

namespace {

// The surveyed positions saved beside a sequence file, as the document takes them.
struct TSavedPositions {
    std::optional<TSurveyedLayout> Layout;
    // What the line telling that the file was opened adds.
    QString Note;
    // Why positions present are not used.
    QString Refusal;
};

// Reads the positions saved beside the sequence file into a layout on the document's nodes, the
// document taking their origin; a file that cannot be read or does not match the electrodes is
// refused with the reason, and the electrodes stay on their nodes.
TSavedPositions ReadSavedPositions(TSequence& sequence, const std::string& fileName) {
    const std::string companionFile = PositionsCompanionName(fileName);
    const TCompanionRead read = ReadPositionsCompanion(companionFile);
    TSavedPositions saved;
    if (!read.Present) {
        return saved;
    }
    const QString name = QFileInfo(QString::fromStdString(companionFile)).fileName();
    const std::string mismatch =
        read.Problem.empty() ? CompanionMismatch(read.Companion, sequence) : read.Problem;
    if (!mismatch.empty()) {
        saved.Refusal =
            QStringLiteral("The surveyed positions in %1 are not used: %2; the electrodes stand on "
                           "their nominal nodes.")
                .arg(name, QString::fromStdString(mismatch));
        return saved;
    }
    sequence.Origin = read.Companion.Origin;
    saved.Layout = CompanionLayout(read.Companion, sequence);
    saved.Note = QStringLiteral(", surveyed positions from %1").arg(name);
    return saved;
}

constexpr qsizetype RecentFileCount = 8;

const QString UnsavedWorkQuestion =
    QStringLiteral("The electrode grid or the computed sequence has not been saved.\nSave it first?");
const QString StaleSequence =
    QStringLiteral("The sequence no longer matches the window: it was computed for another grid, survey "
                   "type, array or set of electrodes.");

QString WithSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// The program's folder while it runs from the folder it was built in; once installed, the user's
// home folder.
QString DefaultFolder() {
    const QString program = WithSeparator(QCoreApplication::applicationDirPath());
    const QString build = WithSeparator(QDir::cleanPath(QString::fromUtf8(BuildConfig::BuildFolder)));
    return program.startsWith(build) ? program : WithSeparator(QDir::homePath());
}

QString StartFolder() {
    const QString kept = TUserSettings::LastFolder();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? WithSeparator(kept) : DefaultFolder();
}

// A name chosen without an extension gets ".txt".
QString WithTextExtension(const QString& fileName) {
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + ".txt" : fileName;
}

TReadResult ReadElectrodes(TSequence& sequence, const QString& fileName) {
    const TWaitCursor busy;
    return ReadSequenceFile(sequence, LocalFileName(fileName));
}

} // namespace

TSurveyDocument::TSurveyDocument(TSequence& sequence, TDocumentSite& site, QObject* parent)
    : QObject(parent), LastDirectory(StartFolder()), Sequence(sequence), Site(site),
      SavedSections(SaveCoordinates | SaveQuadripoles), SavedSeparator(TabSeparator) {}

TSurveyDocument::~TSurveyDocument() = default;

QWidget* TSurveyDocument::Window() const {
    return Site.DocumentWindow();
}

// The title marks unsaved work only beside a file name: without a file it stays "Varanel".
void TSurveyDocument::SetUnsaved(bool unsaved) {
    UnsavedWork = unsaved;
    if (!unsaved) {
        Site.MarkGridSaved();
    }
    Window()->setWindowModified(unsaved && !DocumentFile.isEmpty());
}

void TSurveyDocument::SetDocumentFile(const QString& fileName) {
    DocumentFile = fileName;
    Window()->setWindowModified(false);
    Window()->setWindowTitle(fileName.isEmpty()
                                 ? QStringLiteral("Varanel")
                                 : QFileInfo(fileName).fileName() + QStringLiteral("[*] \u2014 Varanel"));
    SetUnsaved(UnsavedWork);
}

void TSurveyDocument::RememberFolder(const QString& fileName) {
    RememberLastFolder(LastDirectory, fileName);
}

// Edits of the grid heard in this turn of the event loop count as unsaved work too.
bool TSurveyDocument::MayDiscardWork() {
    Site.CloseGridEditStep();
    if (!UnsavedWork) {
        return true;
    }
    switch (TMessageBox::AskToSave(Window(), UnsavedWorkQuestion)) {
    case QMessageBox::Save:
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// An empty document: no electrode, no sequence, the default arrays, spacings and channel count.
void TSurveyDocument::New() {
    if (!MayDiscardWork()) {
        return;
    }
    ReplaceElectrodes([this] {
        const auto empty = std::make_unique<TSequence>();
        Sequence = *empty;
        DropSequence();
        return TReplaced{};
    });
}

// Back to step 1 before the dialog, whether a file is then chosen or not.
void TSurveyDocument::Open() {
    if (!MayDiscardWork()) {
        return;
    }
    Site.ReturnToFirstStep();
    const QString fileName =
        TFileDialog::GetOpenFileName(Window(), {"Open", LastDirectory, "Text file (*.Txt)", "Txt"});
    if (!fileName.isEmpty()) {
        ReadChosenFile(fileName);
    }
}

// A file named on the command line or in Open Recent may be gone: it is named, and the document and
// the recent files stay as they are.
void TSurveyDocument::OpenFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        TMessageBox::Show(Window(), fileName + " cannot be opened: the file does not exist.",
                          QMessageBox::Warning);
        return;
    }
    if (MayDiscardWork()) {
        ReadChosenFile(QFileInfo(fileName).absoluteFilePath());
    }
}

// The electrodes read replace the table. A file read whole becomes the window's file and a recent
// one; the reason a file could not be read whole is the detail of the error box.
void TSurveyDocument::ReadChosenFile(const QString& fileName) {
    RememberFolder(fileName);
    TReadResult read;
    TSavedPositions saved;
    ReplaceElectrodes([&] {
        read = ReadElectrodes(Sequence, fileName);
        if (!read.CoordinateFileError) {
            saved = ReadSavedPositions(Sequence, LocalFileName(fileName));
        }
        return TReplaced{read.Count, read.CoordinateFileError ? QString() : fileName, false};
    });
    if (saved.Layout) {
        KeepSurveyedLayout(std::move(*saved.Layout));
    }
    if (!saved.Refusal.isEmpty()) {
        TMessageBox::Show(Window(), saved.Refusal, QMessageBox::Warning);
    }
    if (read.CoordinateFileError) {
        TMessageBox::ShowWithDetail(
            Window(),
            QString::fromUtf8(CoordinateFileErrorMessage.data(),
                              static_cast<qsizetype>(CoordinateFileErrorMessage.size())),
            QString::fromStdString(read.Detail));
    } else {
        Site.Tell(QStringLiteral("Opened %1: %2 electrodes%3")
                      .arg(QFileInfo(fileName).fileName())
                      .arg(read.Count)
                      .arg(saved.Note));
    }
}

void TSurveyDocument::ReplaceElectrodes(const std::function<TReplaced()>& store) {
    Site.ReturnToFirstStep();
    Surveyed.Forget();
    Sequence.ResetGrid();
    const TReplaced replaced = store();
    Site.ShowReplacedElectrodes();
    UnsavedWork = replaced.Unsaved;
    SetDocumentFile(replaced.File);
    if (!replaced.File.isEmpty()) {
        RememberFile(replaced.File);
    }
}

bool TSurveyDocument::Save() {
    if (DocumentFile.isEmpty()) {
        return SaveAs();
    }
    return ReadyToWrite(TUse::Save) && Write(DocumentFile, SavedSections, SavedSeparator);
}

// The dialog proposes the file's own name; the options dialog picks the sections and separator.
bool TSurveyDocument::SaveAs() {
    if (!ReadyToWrite(TUse::Save)) {
        return false;
    }
    QString fileName = TFileDialog::GetSaveFileName(
        Window(),
        {"Save as", DocumentFile.isEmpty() ? LastDirectory : DocumentFile, "Text file (*.txt)", "txt"});
    if (fileName.isEmpty()) {
        return false;
    }
    fileName = WithTextExtension(fileName);
    RememberFolder(fileName);
    TSaveAsFrm optionsDialog(Window());
    optionsDialog.SetFileName(fileName);
    if (optionsDialog.exec() != QDialog::Accepted) {
        return false;
    }
    SavedSections = optionsDialog.Options();
    SavedSeparator = optionsDialog.Separator();
    return Write(fileName, SavedSections, SavedSeparator);
}

bool TSurveyDocument::ReadyToWrite(TUse use) {
    StorePendingEdits();
    return Site.CommitGrid() && SequenceReady(use);
}

// A file that cannot be written is reported; a complete write is told in the status bar.
bool TSurveyDocument::Write(const QString& fileName, int options, char separator) {
    const std::string localName = LocalFileName(fileName);
    std::vector<TFileContents> files{{localName, SequenceFileText(Sequence, options, separator)}};
    const bool borehole = Site.CurrentPlanOptions().Borehole;
    if (const std::optional<TSurveyedLayout> still = borehole ? std::nullopt : Surveyed.Still(Sequence)) {
        files.push_back({PositionsCompanionName(localName), PositionsCompanionText(*still, Sequence.Origin)});
    }
    if (const std::string problem = SaveTogether(files); !problem.empty()) {
        TMessageBox::Show(Window(), QString::fromStdString(problem), QMessageBox::Critical);
        return false;
    }
    UnsavedWork = false;
    SetDocumentFile(fileName);
    RememberFile(fileName);
    Site.Tell(QStringLiteral("Saved %1: %2 electrodes, %3 quadripoles")
                  .arg(QFileInfo(fileName).fileName())
                  .arg(Sequence.NbNodes)
                  .arg(Sequence.QuadCount));
    return true;
}

void TSurveyDocument::StorePendingEdits() {
    Site.StorePlanningEdits();
}

TPlanOptions TSurveyDocument::PlanOptions() {
    StorePendingEdits();
    return Site.CurrentPlanOptions();
}

void TSurveyDocument::SequencePlanned(bool generated, const TPlanOptions& options) {
    Inputs = std::make_unique<TSequenceInputs>(Sequence, options, generated,
                                               generated ? Site.CurrentDesignBudget() : 0);
    Site.ShowSequencePlanned(true);
}

// In the array step the sequence can be computed again; elsewhere a save may leave it out, and an
// export waits for the operator to compute it.
bool TSurveyDocument::SequenceReady(TUse use) {
    if (!Inputs || Sequence.QuadCount == 0) {
        return true;
    }
    const TPlanOptions options = PlanOptions();
    if (!Inputs->DifferFrom(Sequence, options, Inputs->Generated() ? Site.CurrentDesignBudget() : 0)) {
        return true;
    }
    if (Site.AtArrayStep()) {
        if (TMessageBox::Show(Window(), StaleSequence + "\nCompute it again?", QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != QMessageBox::Yes) {
            return false;
        }
        return Replan(options);
    }
    if (use != TUse::Save) {
        TMessageBox::Show(Window(), StaleSequence + "\nCompute it at the array step first.",
                          QMessageBox::Warning);
        return false;
    }
    if (TMessageBox::Show(Window(), StaleSequence + "\nSave the electrodes without it?",
                          QMessageBox::Question, QMessageBox::Yes | QMessageBox::Cancel,
                          QMessageBox::Yes) != QMessageBox::Yes) {
        return false;
    }
    DropSequence();
    return true;
}

// A list read from a file is optimised again as it stands; a generated sequence is generated again,
// or designed again when the design is chosen; false when the design is refused.
bool TSurveyDocument::Replan(const TPlanOptions& options) {
    const bool generated = Inputs->Generated();
    if (generated && Site.CurrentDesignBudget() != 0) {
        if (!Site.DesignAgain(options)) {
            return false;
        }
    } else {
        const TWaitCursor busy;
        if (generated) {
            ComputeSequence(Sequence, options);
        } else {
            PlanQuadripoles(Sequence, options);
        }
    }
    SequencePlanned(generated, options);
    SetUnsaved(true);
    Site.Tell(QStringLiteral("Sequence computed again: %1 quadripoles").arg(Sequence.QuadCount));
    return true;
}

void TSurveyDocument::DropSequence() {
    Sequence.QuadCount = 0;
    Inputs.reset();
    Site.ShowSequencePlanned(false);
}

void TSurveyDocument::KeepSurveyedLayout(TSurveyedLayout layout) {
    Surveyed.Keep(Sequence, std::move(layout));
}

TSurveyViews TSurveyDocument::Views(bool borehole) const {
    const std::optional<TSurveyedLayout> still = borehole ? std::nullopt : Surveyed.Still(Sequence);
    return still ? TSurveyViews(Sequence, *still) : TSurveyViews(Sequence);
}

QStringList TSurveyDocument::RecentFiles() const {
    return TUserSettings::RecentFiles();
}

void TSurveyDocument::RememberFile(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = TUserSettings::RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    TUserSettings::SetRecentFiles(files.mid(0, RecentFileCount));
    emit RecentFilesChanged();
}

void TSurveyDocument::ForgetRecentFile(const QString& fileName) {
    QStringList files = TUserSettings::RecentFiles();
    files.removeAll(fileName);
    TUserSettings::SetRecentFiles(files);
    emit RecentFilesChanged();
}
