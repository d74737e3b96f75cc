#pragma once

#include "DialogTestSupport.h"
#include "MainWindowFixture.h"

#include "model/Tcable.h"
#include "ui/Saveas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <vector>

// Electrodes 1 to count on a line along X, one metre apart, from X = 0.
inline std::vector<TElectrode> ElectrodeLine(int count) {
    std::vector<TElectrode> line;
    for (int32_t n = 1; n <= count; ++n) {
        line.push_back(TElectrode{static_cast<float>(n - 1), 0.0F, 0.0F, n});
    }
    return line;
}

// A surface survey of a line of electrodes, walked through the set-up steps into the array panel.
inline void GoToArrays(TMainWindowFixture& fixture, int electrodes) {
    fixture.PlaceElectrodes(ElectrodeLine(electrodes));
    fixture.Click("Next1Btn");
    fixture.Click("Next2Btn");
    fixture.Click("New3Btn");
}

// Picks an entry of a drop-down list as an operator does: opens the list, moves to the entry and
// presses Enter.
inline void Choose(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* entries = list->view();
    if (!QTest::qWaitFor([entries] { return entries->isVisible(); })) {
        throw std::runtime_error("the list does not open");
    }
    entries->setCurrentIndex(entries->model()->index(index, 0));
    QTest::keyClick(entries, Qt::Key_Return);
}

// Answers the next save options dialog with OK, after clearing the boxes named.
inline void AcceptSaveOptions(const QStringList& boxesToClear = {}) {
    WhenModal<TSaveAsFrm>([boxesToClear](TSaveAsFrm& dialog) {
        for (const QString& box : boxesToClear) {
            ClickIndicator(Child<QCheckBox>(dialog, box.toLatin1().constData()));
        }
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    });
}
