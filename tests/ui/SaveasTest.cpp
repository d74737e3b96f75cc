/*
 * Tests the save-as dialog and the shortening of the file name it shows. The dialog tests build a
 * fresh dialog, find its controls by object name, and compare what Separator(), Options() or the
 * file label gives after clicks or a new name. The shortening is tested first by itself, with a
 * width function that counts characters, and then through the label with real font metrics, where
 * only the shape of the text and its fit can be checked.
 */
#include "ui/Saveas.h"
#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "files/SequenceFile.h"
#include "ui/RadioGroup.h"
#include "ui/ShortFileName.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

class TSaveasTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryDialogOpensOnTabulationWithBothSections() {
        for (int time = 0; time < 2; ++time) {
            TSaveAsFrm dialog;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Save as "));
            // Item 2 is Tabulation, as the rows of SeparatorFollowsTheItem_data() show.
            QCOMPARE(Child<TRadioGroup>(dialog, "SeparatorRg")->ItemIndex(), 2);
            QCOMPARE(dialog.Separator(), '\t');
            QCOMPARE(dialog.Options(), SaveCoordinates | SaveQuadripoles);
            QCOMPARE(Child<QCheckBox>(dialog, "ElectodeCoordinateCb")->text(),
                     QStringLiteral("Electode coordinate"));
            QCOMPARE(Child<QCheckBox>(dialog, "QuadripoleArrayCb")->text(),
                     QStringLiteral("Quadripole array"));
            // What the first dialog was given must not reach the second.
            dialog.show();
            ClickIndicator(Child<TRadioGroup>(dialog, "SeparatorRg")->Item(0));
            ClickIndicator(Child<QCheckBox>(dialog, "ElectodeCoordinateCb"));
            ClickIndicator(Child<QCheckBox>(dialog, "QuadripoleArrayCb"));
            QCOMPARE(dialog.Separator(), ',');
            QCOMPARE(dialog.Options(), 0);
        }
    }

    void SeparatorFollowsTheItem_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<char>("separator");
        QTest::newRow("Comma") << 0 << ',';
        QTest::newRow("Space") << 1 << ' ';
        QTest::newRow("Tabulation") << 2 << '\t';
    }

    void SeparatorFollowsTheItem() {
        QFETCH(int, item);
        QFETCH(char, separator);
        TSaveAsFrm dialog;
        dialog.show();
        ClickIndicator(Child<TRadioGroup>(dialog, "SeparatorRg")->Item(item));
        QCOMPARE(dialog.Separator(), separator);
    }

    void OneSectionAlone() {
        TSaveAsFrm dialog;
        dialog.show();
        ClickIndicator(Child<QCheckBox>(dialog, "QuadripoleArrayCb"));
        // Both sections start ticked, so one click clears the quadripoles and leaves the
        // coordinates.
        QCOMPARE(dialog.Options(), SaveCoordinates);
    }

    // The full path is 28 characters long. Each limit from 27 down to 9 is exactly the length of
    // the text expected for it, for example 4 + 6 + 10 = 20 for "/.../lines/north.txt", so a text
    // as wide as the limit still counts as fitting.
    void ShortensLeadingDirectoriesOneAtATime_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QString>("shown");
        const QString path = QStringLiteral("/home/survey/lines/north.txt");
        QTest::newRow("fits") << path << 40 << path;
        QTest::newRow("first directory") << path << 27 << QStringLiteral("/.../survey/lines/north.txt");
        QTest::newRow("two directories") << path << 20 << QStringLiteral("/.../lines/north.txt");
        QTest::newRow("all directories") << path << 14 << QStringLiteral("/.../north.txt");
        QTest::newRow("root dropped") << path << 13 << QStringLiteral(".../north.txt");
        QTest::newRow("name alone") << path << 9 << QStringLiteral("north.txt");
        // The file name itself is never cut, even when it is wider than the limit.
        QTest::newRow("name too wide") << path << 3 << QStringLiteral("north.txt");
        QTest::newRow("bare name") << QStringLiteral("n.txt") << 1 << QStringLiteral("n.txt");
    }

    void ShortensLeadingDirectoriesOneAtATime() {
        QFETCH(QString, fileName);
        QFETCH(int, maxWidth);
        QFETCH(QString, shown);
        // One unit per character makes the expected texts independent of the fonts on the machine.
        const auto characters = [](const QString& text) { return static_cast<int>(text.size()); };
        QCOMPARE(ShortFileName(fileName, maxWidth, characters), shown);
    }

    void FileLabelShowsANameThatFits() {
        TSaveAsFrm dialog;
        auto* label = Child<QLabel>(dialog, "FileLbl");
        dialog.SetFileName(QStringLiteral("/tmp/l12.txt"));
        QCOMPARE(label->text(), QStringLiteral("/tmp/l12.txt"));
        // Forty directories make over 200 characters, too wide for the label, so some of them have
        // to go.
        dialog.SetFileName(QStringLiteral("/deep").repeated(40) + QStringLiteral("/lines/l12.txt"));
        QVERIFY(label->text().startsWith(QStringLiteral("/.../deep/")));
        QVERIFY(label->text().endsWith(QStringLiteral("/deep/lines/l12.txt")));
        const QFontMetrics metrics(dialog.font());
        // The name has to fit in the label's width less 4 pixels.
        QVERIFY(metrics.horizontalAdvance(label->text()) <= label->width() - 4);
        // One directory fewer cut away would not fit.
        const QString longer = QString(label->text()).insert(5, QStringLiteral("deep/"));
        QVERIFY(metrics.horizontalAdvance(longer) > label->width() - 4);
    }
};

VARANEL_UI_TEST_MAIN(TSaveasTest)
#include "SaveasTest.moc"
