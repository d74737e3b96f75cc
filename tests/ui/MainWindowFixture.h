#pragma once

#include "model/Sequence.h"
#include "ui/Main.h"

#include <QAbstractItemView>
#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TElectrodeGridModel;

// A main window, shown and active so that it stands in set-up step 1, driven through its
// controls as an operator would.
class TMainWindowFixture {
  public:
    TMainWindowFixture();
    ~TMainWindowFixture();

    TMainFrm& Window() { return *Frm; }
    TSequence& Document() { return *Frm->Document; }
    TElectrodeGridModel& Grid();
    QAbstractItemView& GridView() { return *Find<QAbstractItemView>("StringGrid"); }

    // The control with that objectName; throws when there is none.
    template <typename TWidget = QWidget> TWidget* Find(const char* name) {
        auto* widget = Frm->findChild<TWidget*>(name);
        if (widget == nullptr) {
            throw std::logic_error(std::string("no control named ") + name);
        }
        return widget;
    }

    void Click(const char* name);
    // Replaces the text of an edit as typed from the keyboard.
    void Type(const char* name, const QString& text);
    // The text of an edit or a label.
    QString Text(const char* name);
    // Types the text into a data cell of the electrode grid and presses Enter; with enter false
    // the cell editor stays open.
    void TypeIntoCell(int col, int row, const QString& text, bool enter = true);
    // Waits for the turn of the event loop to end that makes the grid's changes so far one step of
    // its undo history; throws when it does not end.
    void CloseGridStep();
    // Puts the electrodes into their slots and sets NbNodes to their count.
    void PlaceElectrodes(const std::vector<TElectrode>& electrodes);

  private:
    std::unique_ptr<TMainFrm> Frm;
};

// Whether the control itself is enabled, whatever its containers are.
bool OwnEnabled(const QWidget* control);
