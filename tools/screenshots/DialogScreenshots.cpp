// Saves a picture of each secondary window, filled from a computed line of ten electrodes, into the
// folder given as argument: varanel_dialog_screenshots <folder>. Runs on any Qt platform, offscreen too.

#include "model/Sequence.h"
#include "plan/SequencePlan.h"
#include "ui/Editlevel.h"
#include "ui/Editsequence.h"
#include "ui/Incgrid.h"
#include "ui/Saveas.h"
#include "ui/Viewcomputed.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

#include <memory>

namespace {
// Returns the sequence to the caller, who owns it, and hands the figures back through the
// reference. Electrodes and levels must be in place before ComputeSequence runs.
std::unique_ptr<TSequence> ComputedLine(TSequenceStatistics& statistics) {
    auto sequence = std::make_unique<TSequence>();
    sequence->XGridSize = 10;
    for (int32_t n = 1; n <= 10; ++n) {
        // Electrode numbers start at 1 and are also the index, while positions start at 0:
        // electrode 10 stands at x = 9.
        sequence->Electrodes[static_cast<size_t>(n)] = TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n};
    }
    sequence->NbNodes = 10;
    SetFirstLevels(sequence->Spacings[0], 6);
    statistics = ComputeSequence(*sequence, TPlanOptions{}).Statistics;
    return sequence;
}

bool Save(QDialog& dialog, const QDir& folder, const QString& name) {
    dialog.show();
    // Handles the pending layout and paint events, so that the picture shows the finished window.
    QApplication::processEvents();
    // The format follows from the .png suffix. The folder is not created here, so a missing one
    // makes save return false.
    const bool saved = dialog.grab().save(folder.filePath(name + QStringLiteral(".png")));
    dialog.hide();
    return saved;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: varanel_dialog_screenshots <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TSequenceStatistics statistics;
    // Declared before the dialogs, the sequence is destroyed after them and outlives those built
    // on it.
    const auto sequence = ComputedLine(statistics);
    bool saved = true;

    TEditLevelFrm level(sequence->Spacings[0]);
    // The &= operator does not short-circuit: Save still runs after an earlier failure, so one
    // lost picture does not stop the others.
    saved &= Save(level, folder, QStringLiteral("EditLevel"));
    TViewComputedFRm computed;
    computed.SetStatistics(statistics);
    saved &= Save(computed, folder, QStringLiteral("ViewComputed"));
    TEditSequenceFrm viewer(*sequence);
    saved &= Save(viewer, folder, QStringLiteral("EditSequenceQuadripole"));
    // The same viewer is pictured twice, the second time on the tab page with index 1.
    viewer.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    saved &= Save(viewer, folder, QStringLiteral("EditSequenceElectrode"));
    TSaveAsFrm saveAs;
    saveAs.SetFileName(folder.absoluteFilePath(QStringLiteral("line10.txt")));
    saved &= Save(saveAs, folder, QStringLiteral("SaveAs"));
    TIncGridFrm incGrid;
    incGrid.PresetForSelection(4, 1);
    saved &= Save(incGrid, folder, QStringLiteral("IncGrid"));
    // Exit code 1 means at least one picture could not be saved; 2 is kept for wrong usage.
    return saved ? 0 : 1;
}
