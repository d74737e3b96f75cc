/*
 * Drives the grid-function dialog through its own widgets and checks that what the controls show
 * agrees with what Function, IncrementIn and Step return. Each test builds a new dialog, so no
 * choice or typed step passes from one test to the next. Controls are looked up by object name,
 * and the step arrows by the direction they point. The step is tried by arrow button, by key and
 * by typing, because the three ways do not share the same limits.
 */
#include "ui/Incgrid.h"
#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

class TIncgridTest : public QObject {
    Q_OBJECT

  private slots:
    void OpensOnIncrementByRowWithStepOne() {
        TIncGridFrm dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid function"));
        QCOMPARE(dialog.Function(), TGridFunction::Increment);
        QCOMPARE(dialog.IncrementIn(), TIncrementIn::Row);
        QCOMPARE(Child<QLineEdit>(dialog, "StepTxt")->text(), QStringLiteral("1"));
        QCOMPARE(dialog.Step(), 1);
        const auto* selection = Child<TRadioGroup>(dialog, "SelectionRg");
        QCOMPARE(selection->Item(0)->text(), QStringLiteral("Increment electrode value"));
        QCOMPARE(selection->Item(1)->text(), QStringLiteral("Delete all selection"));
        QCOMPARE(Child<TRadioGroup>(dialog, "TypeOfIncrementRg")->title(), QStringLiteral("Increment in :"));
    }

    void DeleteHidesTheIncrementPanel() {
        TIncGridFrm dialog;
        // A child of a window that is not shown reports isVisible() as false, so without this the
        // last check could never pass.
        dialog.show();
        auto* selection = Child<TRadioGroup>(dialog, "SelectionRg");
        auto* panel = Child<QWidget>(dialog, "IncrementPanel");
        ClickIndicator(selection->Item(1));
        QCOMPARE(dialog.Function(), TGridFunction::Delete);
        QVERIFY(!panel->isVisible());
        ClickIndicator(selection->Item(0));
        QCOMPARE(dialog.Function(), TGridFunction::Increment);
        QVERIFY(panel->isVisible());
    }

    void PresetsFollowTheSelection_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<TIncrementIn>("direction");
        QTest::addColumn<bool>("free");
        QTest::newRow("block") << 3 << 4 << TIncrementIn::Row << true;
        // A single row or column leaves only one direction to count in, so the preset picks it and
        // disables the choice; a block of 3 by 4 leaves it open.
        QTest::newRow("one row") << 4 << 1 << TIncrementIn::Row << false;
        QTest::newRow("one column") << 1 << 4 << TIncrementIn::Column << false;
    }

    void PresetsFollowTheSelection() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(TIncrementIn, direction);
        QFETCH(bool, free);
        TIncGridFrm dialog;
        dialog.PresetForSelection(columns, rows);
        QCOMPARE(dialog.IncrementIn(), direction);
        QCOMPARE(Child<TRadioGroup>(dialog, "TypeOfIncrementRg")->isEnabled(), free);
    }

    void StepArrowsWrapAtTheEnds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::ArrowType>("arrow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up from 1") << "1" << Qt::UpArrow << "2";
        QTest::newRow("up from 999") << "999" << Qt::UpArrow << "1000";
        // The steps run from -2000 to 2000, and one step past either end lands on the other.
        QTest::newRow("up from 2000") << "2000" << Qt::UpArrow << "-2000";
        QTest::newRow("down from -2000") << "-2000" << Qt::DownArrow << "2000";
        QTest::newRow("down from 0") << "0" << Qt::DownArrow << "-1";
        // "ab" gives no number to step from, so the arrow counts from the 1 the dialog opened with
        // and shows 2.
        QTest::newRow("up from text keeps the last position") << "ab" << Qt::UpArrow << "2";
    }

    void StepArrowsWrapAtTheEnds() {
        QFETCH(QString, typed);
        QFETCH(Qt::ArrowType, arrow);
        QFETCH(QString, shown);
        TIncGridFrm dialog;
        dialog.show();
        auto* step = Child<QLineEdit>(dialog, "StepTxt");
        step->setText(typed);
        QTest::mouseClick(Arrow(dialog, arrow), Qt::LeftButton);
        QCOMPARE(step->text(), shown);
        QCOMPARE(dialog.Step(), shown.toInt());
    }

    void StepKeysStepToo() {
        TIncGridFrm dialog;
        dialog.show();
        auto* step = Child<QLineEdit>(dialog, "StepTxt");
        // Two steps down from the opening 1 pass through 0 to -1, so zero is not skipped.
        QTest::keyClick(step, Qt::Key_Down);
        QTest::keyClick(step, Qt::Key_Down);
        QCOMPARE(step->text(), QStringLiteral("-1"));
    }

    void TypingStopsAtThreeCharactersAndTextReadsZero() {
        TIncGridFrm dialog;
        dialog.show();
        auto* step = Child<QLineEdit>(dialog, "StepTxt");
        step->clear();
        QTest::keyClicks(step, QStringLiteral("1234"));
        QCOMPARE(step->text(), QStringLiteral("123"));
        // Text set by the program may be longer than the three characters typing allows, as the
        // arrows need for 1000 and above.
        step->setText(QStringLiteral("-2000"));
        // Puts the cursor after the last character without selecting, so Backspace takes one 0
        // only. The four characters left are still kept.
        step->end(false);
        QTest::keyClick(step, Qt::Key_Backspace);
        QCOMPARE(step->text(), QStringLiteral("-200"));
        step->clear();
        QTest::keyClicks(step, QStringLiteral("x"));
        // A box without a number reads as 0, not as the last good step.
        QCOMPARE(dialog.Step(), 0);
    }

  private:
    // Picks the button by its arrow, not by its place among the children; null when none points
    // that way.
    static QToolButton* Arrow(const QWidget& dialog, Qt::ArrowType arrow) {
        for (auto* button : Child<TUpDown>(dialog, "StepUD")->findChildren<QToolButton*>()) {
            if (button->arrowType() == arrow) {
                return button;
            }
        }
        return nullptr;
    }
};

VARANEL_UI_TEST_MAIN(TIncgridTest)
#include "IncgridTest.moc"
