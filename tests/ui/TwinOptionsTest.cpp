// The desktop and the command line offer the same options: each row of the option table names a flag
// the command line takes and controls the window has, every option and every input control is in a
// row or in the short lists of one program's own, and a control is disabled where its option does
// not apply.
#include "MainWindowFixture.h"
#include "UiTestMain.h"

#include "cli/CliOptions.h"
#include "plan/PlanOptionTable.h"
#include "ui/SnapTolerance.h"
#include "ui/SurveyDocument.h"
#include "ui/UpDown.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

template <typename TList> bool Holds(const TList& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool InSomeRow(std::string_view control) {
    const auto& rows = PlanOptionRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TPlanOptionRow& row) { return Holds(row.Controls, control); });
}

// The object names of the window's controls and commands.
QSet<QString> WindowNames(QWidget& window) {
    QSet<QString> names;
    for (const QObject* child : window.findChildren<QObject*>()) {
        names.insert(child->objectName());
    }
    return names;
}

// The window's named controls that take a choice or a value.
QStringList InputControls(QWidget& window) {
    QStringList names;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const bool input = qobject_cast<const QLineEdit*>(child) || qobject_cast<const QComboBox*>(child) ||
                           qobject_cast<const QCheckBox*>(child) ||
                           qobject_cast<const QRadioButton*>(child) ||
                           qobject_cast<const QAbstractSpinBox*>(child);
        if (input && !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            names << child->objectName();
        }
    }
    return names;
}

} // namespace

class TTwinOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void everyOptionHasItsTwin();
    void controlIsDisabledWhereItsOptionDoesNotApply();
    void numericControlsTakeTheTablesRange();
};

void TTwinOptionsTest::everyOptionHasItsTwin() {
    const std::vector<std::string> flags = CliOptionFlags();
    for (const std::string& flag : flags) {
        const bool inRow = std::any_of(PlanOptionRows().begin(), PlanOptionRows().end(),
                                       [&](const TPlanOptionRow& row) { return row.Flag == flag; });
        QVERIFY2(inRow || Holds(CommandLineOnlyOptions(), flag), flag.c_str());
    }
    TMainWindowFixture fixture;
    const QSet<QString> names = WindowNames(fixture.Window());
    for (const TPlanOptionRow& row : PlanOptionRows()) {
        QVERIFY2(Holds(flags, row.Flag), row.Flag.data());
        for (const std::string_view control : row.Controls) {
            QVERIFY2(
                names.contains(QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()))),
                control.data());
        }
    }
    for (const std::string_view control : DesktopOnlyControls()) {
        QVERIFY2(names.contains(QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()))),
                 control.data());
    }
    for (const QString& control : InputControls(fixture.Window())) {
        const std::string name = control.toStdString();
        QVERIFY2(InSomeRow(name) || Holds(DesktopOnlyControls(), name), qPrintable(control));
    }
}

void TTwinOptionsTest::controlIsDisabledWhereItsOptionDoesNotApply() {
    TMainWindowFixture fixture;
    auto* keepOrder = fixture.Find<QCheckBox>("KeepOrderChk");
    for (const bool kept : {true, false}) {
        keepOrder->setChecked(kept);
        for (const TPlanOptionRow& row : PlanOptionRows()) {
            if (row.Applies != TWhere::Optimised) {
                continue;
            }
            for (const std::string_view control : row.Controls) {
                QVERIFY2(OwnEnabled(fixture.Find(std::string(control).c_str())) != kept, control.data());
            }
        }
        QCOMPARE(fixture.Window().SurveyDocument->PlanOptions().Optimise, !kept);
    }
}

// The arrows of a numeric box, and the spin box of the import's dialog, step over the range the table
// holds for the option, which the command line checks too.
void TTwinOptionsTest::numericControlsTakeTheTablesRange() {
    TMainWindowFixture fixture;
    int checked = 0;
    for (const TPlanOptionRow& row : PlanOptionRows()) {
        if (!row.Numbers) {
            continue;
        }
        for (const TUpDown* arrows : fixture.Window().findChildren<TUpDown*>()) {
            if (Holds(row.Controls, arrows->Box()->objectName().toStdString())) {
                QCOMPARE(arrows->Minimum(), static_cast<int>(row.Numbers->Low));
                QCOMPARE(arrows->Maximum(), static_cast<int>(row.Numbers->High));
                ++checked;
            }
        }
    }
    // The channels and the two grid sizes.
    QVERIFY(checked >= 3);
    const auto positions = std::make_unique<TSequence>();
    TSnapToleranceFrm snap(*positions);
    const auto* tolerance = snap.findChild<QDoubleSpinBox*>("SnapToleranceEdn");
    QCOMPARE(tolerance->minimum(), OptionRange("--snap-tolerance").Low);
    QCOMPARE(tolerance->maximum(), OptionRange("--snap-tolerance").High);
}

VARANEL_UI_TEST_MAIN(TTwinOptionsTest)
#include "TwinOptionsTest.moc"
