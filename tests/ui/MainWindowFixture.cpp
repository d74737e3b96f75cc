/*
 * Drives a real main window with simulated mouse and key events, so that a test goes through the
 * same handlers as an operator. The constructor has to get the window active first, because typing
 * relies on the keyboard focus. Controls are looked up by objectName at the time of the call.
 * PlaceElectrodes goes round the controls and writes straight into the document.
 */
#include "MainWindowFixture.h"

#include "ui/ElectrodeGridModel.h"
#include "ui/GridHistory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TMainWindowFixture::TMainWindowFixture() : Frm(std::make_unique<TMainFrm>()) {
    Frm->show();
    Frm->activateWindow();
    if (!QTest::qWaitForWindowActive(Frm.get())) {
        throw std::runtime_error("the main window does not become active");
    }
}

TMainWindowFixture::~TMainWindowFixture() = default;

TElectrodeGridModel& TMainWindowFixture::Grid() {
    return *qobject_cast<TElectrodeGridModel*>(GridView().model());
}

void TMainWindowFixture::Click(const char* name) {
    auto* button = Find<QAbstractButton>(name);
    // Qt drops a mouse click on a disabled button without a word; throwing shows at once that the
    // test is in the wrong step.
    if (!button->isEnabled() || button->isHidden()) {
        throw std::logic_error(std::string(name) + " cannot be clicked now");
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void TMainWindowFixture::Type(const char* name, const QString& text) {
    auto* edit = Find<QLineEdit>(name);
    edit->setFocus();
    // Real key events respect the length limit of the edit, which setText() would not.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QString TMainWindowFixture::Text(const char* name) {
    if (auto* edit = Frm->findChild<QLineEdit*>(name)) {
        return edit->text();
    }
    return Find<QLabel>(name)->text();
}

void TMainWindowFixture::TypeIntoCell(int col, int row, const QString& text, bool enter) {
    QAbstractItemView& view = GridView();
    view.setFocus();
    // Callers count cells from 1, the model from 0: column 3, row 2 is index(1, 2).
    view.setCurrentIndex(view.model()->index(row - 1, col - 1));
    // The first key opens the cell editor, which takes the keys after it.
    for (const QChar key : text) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    // Enter closes the editor; its release goes to the grid, which has the focus again.
    if (enter) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    }
}

void TMainWindowFixture::CloseGridStep() {
    const auto* history = Frm->findChild<TGridHistory*>();
    if (history == nullptr || !QTest::qWaitFor([history] { return !history->StepOpen(); })) {
        throw std::runtime_error("the grid's changes do not become a step of its history");
    }
}

void TMainWindowFixture::PlaceElectrodes(const std::vector<TElectrode>& electrodes) {
    for (const TElectrode& electrode : electrodes) {
        // The slot is the electrode's own number, so the numbers must differ: a repeated one would
        // overwrite its slot and still be counted in NbNodes.
        Document().Electrodes.at(static_cast<size_t>(electrode.Number)) = electrode;
    }
    Document().NbNodes = static_cast<int32_t>(electrodes.size());
}

bool OwnEnabled(const QWidget* control) {
    return control->parentWidget() == nullptr ? control->isEnabled()
                                              : control->isEnabledTo(control->parentWidget());
}
