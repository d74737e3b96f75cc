/*
 * Turns grid signals into undo steps on a QUndoStack and plays them back. Cell writes and line
 * moves pass through Hear into Pending, and Flush pushes them as one command, either from a zero
 * timer or before an operation that needs the stack up to date. A rebuild goes on the stack as two
 * snapshots made by Capture. Undo and Redo run the commands, which write the grid through Apply or
 * Restore, while Replay and Rebuilding keep the signals of those writes from being recorded again.
 */
#include "ui/GridHistory.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/GridNumbers.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>

#include <map>
#include <utility>

namespace {

// The changes of one step, already made when the step is recorded. An amendment joins the step
// before it.
class TGridEditCommand : public QUndoCommand {
  public:
    TGridEditCommand(TGridHistory& history, std::vector<TGridHistory::TChange> changes, bool amends)
        : QUndoCommand("grid edit"), History(history), Changes(std::move(changes)), Amends(amends) {}

    int id() const override { return 1; }
    // QUndoStack offers a pushed command to the one before it when their ids match. A rebuild
    // keeps the default id of -1, so an amendment pushed after one stays a step of its own.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* later = static_cast<const TGridEditCommand*>(other);
        if (!later->Amends) {
            return false;
        }
        Changes.insert(Changes.end(), later->Changes.begin(), later->Changes.end());
        return true;
    }

    void undo() override { History.Apply(Changes, true); }
    // Pushing a command calls redo at once, when the grid already holds the changes, so the first
    // call just sets Done and later calls write.
    void redo() override {
        if (Done) {
            History.Apply(Changes, false);
        }
        Done = true;
    }

  private:
    TGridHistory& History;
    std::vector<TGridHistory::TChange> Changes;
    bool Amends;
    bool Done = false;
};

// A rebuild of the grid: the two sides whole.
class TGridRebuildCommand : public QUndoCommand {
  public:
    TGridRebuildCommand(const QString& text, TGridHistory& history, TGridHistory::TState before,
                        TGridHistory::TState after)
        : QUndoCommand(text), History(history), Before(std::move(before)), After(std::move(after)) {}

    void undo() override { History.Restore(Before); }
    void redo() override {
        if (Done) {
            History.Restore(After);
        }
        Done = true;
    }

  private:
    TGridHistory& History;
    TGridHistory::TState Before;
    TGridHistory::TState After;
    bool Done = false;
};

} // namespace

TGridHistory::TGridHistory(TElectrodeGridModel& grid, TCable& cable, QObject* parent)
    : QObject(parent), Grid(grid), Cable(cable), UndoStack(new QUndoStack(this)) {
    connect(&grid, &TElectrodeGridModel::CellWritten, this, &TGridHistory::CellWritten);
    connect(&grid, &TElectrodeGridModel::LineMoved, this, &TGridHistory::LineMoved);
    connect(&grid, &TElectrodeGridModel::modelReset, this, [this] {
        // The reset caused by a rebuild under RecordRebuild belongs to that step and must leave
        // the earlier steps in place.
        if (!Rebuilding) {
            Forget();
        }
    });
}

void TGridHistory::CellWritten(int col, int row, const QString& before, const QString& after) {
    Hear(TCellChange{col, row, before, after});
}

void TGridHistory::LineMoved(Qt::Orientation orientation, int from, int to) {
    Hear(TLineMove{orientation, from, to});
}

void TGridHistory::Hear(TChange change) {
    // Replayed writes come back here as grid signals; recording them would push new steps and
    // discard those still to be redone.
    if (Replay || Rebuilding) {
        return;
    }
    Pending.push_back(std::move(change));
    // One timer serves the whole turn: two cells written by the same handler give two entries in
    // Pending and one step.
    if (!FlushScheduled) {
        FlushScheduled = true;
        QTimer::singleShot(0, this, &TGridHistory::Flush);
    }
}

void TGridHistory::Flush() {
    FlushScheduled = false;
    if (Pending.empty()) {
        return;
    }
    // The exchanges leave Pending empty and Amending off, so the step after this one starts on its
    // own.
    UndoStack->push(new TGridEditCommand(*this, std::exchange(Pending, {}), std::exchange(Amending, false)));
    emit Recorded();
}

void TGridHistory::AmendLastStep() {
    // Changes heard before this call must become their own step first, or they would be taken for
    // part of the correction.
    Flush();
    // At index 0 there is no step to join, so the next changes form an ordinary one.
    Amending = UndoStack->index() > 0;
}

void TGridHistory::RecordRebuild(const QString& text, const std::function<void()>& rebuild) {
    // Puts earlier changes below the rebuild on the stack, so that undoing it leads back to the
    // grid they produced.
    Flush();
    TState before = Capture();
    {
        const QScopedValueRollback rebuilding(Rebuilding, true);
        rebuild();
    }
    UndoStack->push(new TGridRebuildCommand(text, *this, std::move(before), Capture()));
    emit Recorded();
}

void TGridHistory::Undo() {
    // A change still pending becomes a step first and is then the one taken back.
    Flush();
    const QScopedValueRollback replaying(Replay, true);
    UndoStack->undo();
    RegisterNumbersOnGrid();
}

void TGridHistory::Redo() {
    // If this pushes a step, the stack drops those that could be done again, and the redo below
    // finds nothing to do.
    Flush();
    const QScopedValueRollback replaying(Replay, true);
    UndoStack->redo();
    RegisterNumbersOnGrid();
}

void TGridHistory::Forget() {
    // A flush timer may still be due; finding Pending empty, it pushes nothing.
    Pending.clear();
    UndoStack->clear();
}

void TGridHistory::Apply(const std::vector<TChange>& changes, bool backwards) {
    const auto applyOne = [this, backwards](const TChange& change) {
        if (const auto* cell = std::get_if<TCellChange>(&change)) {
            WriteCell(cell->Col, cell->Row, backwards ? cell->After : cell->Before,
                      backwards ? cell->Before : cell->After);
        } else {
            const auto& move = std::get<TLineMove>(change);
            // A move from 2 to 5 is taken back as a move from 5 to 2.
            const int from = backwards ? move.To : move.From;
            const int to = backwards ? move.From : move.To;
            if (move.Orientation == Qt::Vertical) {
                Grid.MoveRow(from, to);
            } else {
                Grid.MoveColumn(from, to);
            }
        }
    };
    if (backwards) {
        // The last change goes first: for a cell written from empty to 5 and then to 7, this
        // writes 5, then empty. The other order would end on 5.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            applyOne(*change);
        }
    } else {
        for (const TChange& change : changes) {
            applyOne(change);
        }
    }
}

// The number leaving a data cell is free again, the number written in use.
void TGridHistory::WriteCell(int col, int row, const QString& removed, const QString& written) {
    Grid.SetCell(col, row, written);
    if (col == 0 || row == 0) {
        return;
    }
    // Freeing comes before registering: when both texts read as 7, slot 7 must end up in use. A
    // text that holds no number touches no slot.
    if (const int32_t number = GridElectrodeNumber(removed); number != 0) {
        Cable.Electrodes[static_cast<size_t>(number)].Number = 0;
    }
    if (const int32_t number = GridElectrodeNumber(written); number != 0) {
        Cable.Electrodes[static_cast<size_t>(number)].Number = number;
    }
}

// The electrode table is replaced whole, so the cells go straight to SetCell without the
// bookkeeping of WriteCell.
void TGridHistory::Restore(const TState& state) {
    Cable.Electrodes = state.Electrodes;
    std::map<std::pair<int, int>, QString> texts;
    for (const TCell& cell : state.Cells) {
        texts[{cell.Col, cell.Row}] = cell.Text;
    }
    for (int col = 1; col < Grid.ColCount(); ++col) {
        for (int row = 1; row < Grid.RowCount(); ++row) {
            const auto text = texts.find({col, row});
            // A data cell missing from the snapshot was empty when it was taken, so it is cleared.
            const QString wanted = text == texts.end() ? QString() : text->second;
            if (Grid.Cell(col, row) != wanted) {
                Grid.SetCell(col, row, wanted);
            }
        }
    }
}

// The cell being edited, whose number the editor had set free, holds it again once its editor is gone.
void TGridHistory::RegisterNumbersOnGrid() {
    for (int col = 1; col < Grid.ColCount(); ++col) {
        for (int row = 1; row < Grid.RowCount(); ++row) {
            if (const int32_t number = Grid.CellNumber(col, row); number != 0) {
                Cable.Electrodes[static_cast<size_t>(number)].Number = number;
            }
        }
    }
}

TGridHistory::TState TGridHistory::Capture() const {
    TState state{Cable.Electrodes, {}};
    for (int col = 1; col < Grid.ColCount(); ++col) {
        for (int row = 1; row < Grid.RowCount(); ++row) {
            QString text = Grid.Cell(col, row);
            if (!text.isEmpty()) {
                state.Cells.push_back(TCell{col, row, std::move(text)});
            }
        }
    }
    return state;
}
