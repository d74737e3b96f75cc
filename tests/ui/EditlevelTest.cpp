/*
 * Opens the level dialog on spacings built in code, works it through its named controls as a user
 * would, and compares its labels, check marks, answer and messages. Two countings meet here:
 * levels run from 1 to 64, while list items and the level array start at 0, so level n is item n -
 * 1. The dialog keeps its edits to itself, and the tests read them back through its own Levels().
 * The record of shown messages belongs to TMessageBox and not to a dialog, so it is reset before
 * each test function.
 */
#include "ui/Editlevel.h"
#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "model/Sequence.h"
#include "ui/platform/MessageBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {
// Takes levels counted from 1 and marks them at index level - 1: {1, 2, 5} sets entries 0, 1 and
// 4. A level must lie between 1 and LevelCount, as nothing here checks it and 0 would wrap to a
// huge index.
TSpacing SpacingOf(float factor, std::initializer_list<int> levels) {
    TSpacing spacing{factor, {}};
    for (int level : levels) {
        spacing.Level[static_cast<size_t>(level - 1)] = 1;
    }
    return spacing;
}

// The result needs no null check, because Child ends the test program when the list is missing.
QListWidget* Levels(const TEditLevelFrm& dialog) {
    return Child<QListWidget>(dialog, "CheckListBox1");
}
} // namespace

class TEditlevelTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and each data row. Without the reset, a message
    // from one test would spoil the checks for no message, or for exactly one, in a later test.
    void init() {
        TMessageBox::ResetRecord();
        TMessageBox::SetUnattended(true);
    }

    void LabelsShowLevelsAsMultiplesOfTheDipole_data() {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("factorShown");
        QTest::addColumn<QStringList>("firstLabels");
        QTest::addColumn<QString>("lastLabel");
        // A label is the level divided by the whole factor, reduced to lowest terms: with factor
        // 2, level 2 reads 1, level 3 reads 3/2 and level 64 reads 32.
        QTest::newRow("1") << 1.0F << 1 << QStringList{"1", "2", "3", "4"} << "64";
        QTest::newRow("2") << 2.0F << 2 << QStringList{"1/2", "1", "3/2", "2"} << "32";
        QTest::newRow("3") << 3.0F << 3 << QStringList{"1/3", "2/3", "1", "4/3"} << "64/3";
        // 2.7 lies nearer to 3, so labels in halves show that the factor is cut off and not
        // rounded.
        QTest::newRow("2.7 truncates") << 2.7F << 2 << QStringList{"1/2", "1", "3/2", "2"} << "32";
        // A factor of 0 cannot divide the levels, so the dialog has to count it as 1.
        QTest::newRow("0 reads as 1") << 0.0F << 1 << QStringList{"1", "2", "3", "4"} << "64";
    }

    void LabelsShowLevelsAsMultiplesOfTheDipole() {
        QFETCH(float, factor);
        QFETCH(int, factorShown);
        QFETCH(QStringList, firstLabels);
        QFETCH(QString, lastLabel);
        TEditLevelFrm dialog(SpacingOf(factor, {}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit level"));
        QCOMPARE(dialog.Factor(), factorShown);
        QListWidget* list = Levels(dialog);
        QCOMPARE(list->count(), LevelCount);
        for (int i = 0; i < firstLabels.size(); ++i) {
            QCOMPARE(list->item(i)->text(), firstLabels[i]);
        }
        QCOMPARE(list->item(LevelCount - 1)->text(), lastLabel);
    }

    void EveryLevelIsInSightInFiveColumns() {
        TEditLevelFrm dialog(SpacingOf(1.0F, {1}));
        dialog.show();
        // Item rectangles come from the laid out list, so the window must be on screen before they
        // are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* list = Levels(dialog);
        QSet<int> columns;
        for (int i = 0; i < LevelCount; ++i) {
            const QRect item = list->visualItemRect(list->item(i));
            QVERIFY2(list->viewport()->rect().contains(item), qPrintable(list->item(i)->text()));
            // Items of one column share their left edge, so the number of different edges is the
            // number of columns.
            columns.insert(item.left());
        }
        QCOMPARE(columns.size(), 5);
    }

    void ThirdSpacingReadsTwentyOneAtLevel63() {
        TEditLevelFrm dialog(SpacingOf(3.0F, {}));
        // Item 62 is level 63, and 63/3 reduces to a whole number, shown without a denominator.
        QCOMPARE(Levels(dialog)->item(62)->text(), QStringLiteral("21"));
    }

    void ChecksTheSelectedLevelsAndAnswersTheEditedOnes() {
        TEditLevelFrm dialog(SpacingOf(1.0F, {1, 2, 5}));
        dialog.show();
        QListWidget* list = Levels(dialog);
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(4)->checkState(), Qt::Checked);
        // Level 2 is cleared and level 64 checked, one change in each direction, while 1 and 5
        // stay as they were given.
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(63)->setCheckState(Qt::Checked);
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        std::array<uint8_t, LevelCount> expected{};
        expected[0] = expected[4] = expected[63] = 1;
        QVERIFY(dialog.Levels() == expected);
        QVERIFY(TMessageBox::ShownTexts().isEmpty());
    }

    // This dialog differs from the one in OtherSpacingMayHaveNoLevel by its factor: 1 demands at
    // least one level, 2 does not.
    void FirstSpacingWithoutLevelStaysOpen() {
        TEditLevelFrm dialog(SpacingOf(1.0F, {1}));
        dialog.show();
        Levels(dialog)->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(TMessageBox::LastText(), QStringLiteral("Select at least one level"));
        QVERIFY(dialog.isVisible());
        // The result still has its starting value, so the refused click has not finished the
        // dialog in some hidden way.
        QCOMPARE(dialog.result(), 0);

        Levels(dialog)->item(3)->setCheckState(Qt::Checked);
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), QDialog::Accepted);
        // The count is still 1 from the refused click: the accepted one added no message.
        QCOMPARE(TMessageBox::ShownTexts().size(), 1);
    }

    void OtherSpacingMayHaveNoLevel() {
        TEditLevelFrm dialog(SpacingOf(2.0F, {4}));
        dialog.show();
        Levels(dialog)->item(3)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QCOMPARE(dialog.result(), QDialog::Accepted);
        QVERIFY(TMessageBox::ShownTexts().isEmpty());
        QCOMPARE(CountLevels(TSpacing{2.0F, dialog.Levels()}), 0);
    }

    void AllAndNoneCheckAndClearEveryLevel() {
        TEditLevelFrm dialog(SpacingOf(2.0F, {3}));
        dialog.show();
        QTest::mouseClick(Child<QPushButton>(dialog, "AllBtn"), Qt::LeftButton);
        // Levels() follows the check marks at once, without the dialog being accepted first.
        QCOMPARE(CountLevels(TSpacing{2.0F, dialog.Levels()}), LevelCount);
        QTest::mouseClick(Child<QPushButton>(dialog, "NoneBtn"), Qt::LeftButton);
        QCOMPARE(CountLevels(TSpacing{2.0F, dialog.Levels()}), 0);
        QVERIFY(dialog.isVisible());
    }

    // A click checks level 3; Shift-clicks then check 3 to 7 and clear 5 to 7.
    void ShiftClickChangesRangeOfLevels() {
        TEditLevelFrm dialog(SpacingOf(1.0F, {}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* list = Levels(dialog);
        const auto clickBox = [list](int level, Qt::KeyboardModifiers modifiers) {
            const QRect item = list->visualItemRect(list->item(level - 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                              QPoint(item.left() + 8, item.center().y()));
        };
        clickBox(3, {});
        clickBox(7, Qt::ShiftModifier);
        std::array<uint8_t, LevelCount> expected{};
        for (int level = 3; level <= 7; ++level) {
            expected[static_cast<size_t>(level - 1)] = 1;
        }
        QVERIFY(dialog.Levels() == expected);

        // The range runs from the box clicked last, which is now 7 and no longer 3. Level 5 was
        // checked, so the click clears it, and 5 to 7 take that new state; 3 and 4 stay checked.
        clickBox(5, Qt::ShiftModifier);
        expected[4] = expected[5] = expected[6] = 0;
        QVERIFY(dialog.Levels() == expected);
    }

    void ShowsSpacingItEdits_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("shown");
        // The spacing index counts from 0, and the first spacing is named without a factor.
        QTest::newRow("first") << 0 << 1.0F << "First spacing";
        QTest::newRow("second") << 1 << 2.0F << "Second spacing (2 x spacing)";
        QTest::newRow("third") << 2 << 5.0F << "Third spacing (5 x spacing)";
    }

    void ShowsSpacingItEdits() {
        QFETCH(int, k);
        QFETCH(float, factor);
        QFETCH(QString, shown);
        TEditLevelFrm dialog(SpacingOf(factor, {}));
        dialog.ShowSpacing(k);
        dialog.show();
        auto* spacing = Child<QLabel>(dialog, "SpacingLbl");
        QCOMPARE(spacing->text(), shown);
        QVERIFY(spacing->isVisible());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit level"));
    }

    void EscapeDoesNotClose() {
        TEditLevelFrm dialog(SpacingOf(1.0F, {1}));
        dialog.show();
        // A QDialog closes on Escape by default, so this holds only as long as the dialog handles
        // the key itself.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
    }
};

VARANEL_UI_TEST_MAIN(TEditlevelTest)
#include "EditlevelTest.moc"
