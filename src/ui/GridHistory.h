#pragma once

#include "model/Tcable.h"

#include <QObject>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

class QUndoStack;
class TElectrodeGridModel;

// The undo history of the electrode grid. It hears every cell written and every row or column
// moved; what changes within one turn of the event loop is one step. A step taken back (or done
// again) writes the cells as they were and keeps the grid editor's register of numbers in use
// (the electrode table's Number fields) in line with them. Building the grid again forgets the
// history, except for a rebuild run through RecordRebuild (Clear), which is itself a step.
class TGridHistory : public QObject {
    Q_OBJECT
  public:
    struct TCellChange {
        int Col;
        int Row;
        QString Before;
        QString After;
    };
    struct TLineMove {
        Qt::Orientation Orientation;
        int From;
        int To;
    };
    using TChange = std::variant<TCellChange, TLineMove>;

    TGridHistory(TElectrodeGridModel& grid, TCable& cable, QObject* parent = nullptr);

    QUndoStack* Stack() const { return UndoStack; }
    // Runs `rebuild`, which builds the grid again, as one step: the electrode table and the cells
    // before and after it.
    void RecordRebuild(const QString& text, const std::function<void()>& rebuild);
    // Closes the step the changes heard so far make.
    void Flush();
    // The changes heard next belong to the last step (a number the program corrects joins the
    // entry it corrects).
    void AmendLastStep();
    // Takes back (does again) the last step; then every number the cells hold is registered.
    void Undo();
    void Redo();
    // Forgets every step.
    void Forget();
    // Whether steps are being taken back or done again now.
    bool Replaying() const { return Replay; }
    // Whether changes heard wait for the end of this turn of the event loop to become a step.
    bool StepOpen() const { return !Pending.empty(); }

    // For the steps: writes the changes backwards (forwards), the register following each cell.
    void Apply(const std::vector<TChange>& changes, bool backwards);
    // For the steps: writes the whole grid and electrode table of a rebuild's side.
    struct TCell {
        int Col;
        int Row;
        QString Text;
    };
    struct TState {
        std::array<TElectrode, ElectrodeSlots> Electrodes;
        // The data cells that hold a text.
        std::vector<TCell> Cells;
    };
    void Restore(const TState& state);

  signals:
    // A new step was recorded.
    void Recorded();

  private:
    void CellWritten(int col, int row, const QString& before, const QString& after);
    void LineMoved(Qt::Orientation orientation, int from, int to);
    void Hear(TChange change);
    void WriteCell(int col, int row, const QString& removed, const QString& written);
    void RegisterNumbersOnGrid();
    TState Capture() const;

    TElectrodeGridModel& Grid;
    TCable& Cable;
    QUndoStack* UndoStack;
    std::vector<TChange> Pending;
    bool FlushScheduled = false;
    bool Amending = false;
    bool Replay = false;
    bool Rebuilding = false;
};
