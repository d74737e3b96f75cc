#pragma once

#include "geometry/KeptSurveyedLayout.h"
#include "geometry/SurveyViews.h"
#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDocumentSite;
class TSequenceInputs;
struct TExportFormatEntry;

// The life of the survey document in the desktop program: the file it was read from or saved to,
// whether it holds work not saved yet, the folder the file dialogs start in, the recent files, the
// planning edits still to be stored, whether the sequence still matches the window, and the one
// path by which Open, Open Recent, Import electrodes and New replace the electrodes. The main window
// shows it and forwards the File menu's commands to it.
class TSurveyDocument : public QObject {
    Q_OBJECT
  public:
    TSurveyDocument(TSequence& sequence, TDocumentSite& site, QObject* parent = nullptr);
    ~TSurveyDocument() override;

    // The folder the file dialogs start in, with its trailing separator: the folder used last
    // (kept across runs), else the user's home folder, or the program's folder when the program
    // runs from its build folder.
    QString LastDirectory;

    // The file the title shows; empty for a document not read from or saved to a file.
    const QString& FileName() const { return DocumentFile; }
    bool Unsaved() const { return UnsavedWork; }
    void SetUnsaved(bool unsaved);

    // File menu.
    void New();
    void Open();
    // Opens the file (Open Recent, the command line) after the question about unsaved work.
    void OpenFile(const QString& fileName);
    // Writes to the file last opened or saved, as the last Save as did; without one, Save as.
    bool Save();
    bool SaveAs();
    void ImportElectrodes();
    void ImportSequence();
    void Export(const TExportFormatEntry& format);
    // Asks whether to save unsaved work before it is thrown away; answers whether to go on.
    bool MayDiscardWork();

    // Stores every planning edit still pending; every command that plans or writes a plan calls it
    // first.
    void StorePendingEdits();
    // The options a plan runs with, pending edits stored first.
    TPlanOptions PlanOptions();
    // A sequence was just planned into the table with these options.
    void SequencePlanned(bool generated, const TPlanOptions& options);
    // What a sequence is wanted for.
    enum class TUse { Show, Export, Save };
    // Whether the table may be used as it is: a sequence planned from other inputs than the window
    // shows is computed again first, or left out of a save, when the operator agrees.
    bool SequenceReady(TUse use);

    // Where the electrodes of a grid fitted to surveyed positions stand, kept until the electrodes
    // are replaced.
    void KeepSurveyedLayout(TSurveyedLayout layout);
    // The document with the electrodes where they stand, for geometric factors, pictures and exports;
    // the document alone without surveyed positions or for a borehole survey.
    TSurveyViews Views(bool borehole) const;

    QStringList RecentFiles() const;
    void ForgetRecentFile(const QString& fileName);

  signals:
    void RecentFilesChanged();

  private:
    // What a replacement of the electrodes leaves: their count, the file the title shows and
    // whether the new electrodes are work to save.
    struct TReplaced {
        int32_t Count = 0;
        QString File;
        bool Unsaved = false;
    };
    // Back to step 1, the grid fields reset, `store` fills the electrode table; then the grid, the
    // title and the recent files follow.
    void ReplaceElectrodes(const std::function<TReplaced()>& store);
    void ReadChosenFile(const QString& fileName);
    bool ReadyToWrite(TUse use);
    bool Write(const QString& fileName, int options, char separator);
    bool Replan(const TPlanOptions& options);
    void DropSequence();
    void SetDocumentFile(const QString& fileName);
    void RememberFolder(const QString& fileName);
    void RememberFile(const QString& fileName);
    QWidget* Window() const;

    TSequence& Sequence;
    TDocumentSite& Site;
    QString DocumentFile;
    bool UnsavedWork = false;
    // The sections and separator of the last Save as, which Save writes again.
    int SavedSections;
    char SavedSeparator;
    // What the sequence in the table was planned from; none for a table filled otherwise.
    std::unique_ptr<TSequenceInputs> Inputs;
    TKeptSurveyedLayout Surveyed;
};
