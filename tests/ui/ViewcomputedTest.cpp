/*
 * Fills the statistics dialog with chosen figures and checks the text, visibility, captions and
 * placement of its labels. Tests build a fresh dialog, hand it figures through SetStatistics,
 * SetPlanResult or ShowDesignBudget, and read the labels back by object name through the helpers
 * at the end of the class. No sequence is computed here, so the expected texts follow from the
 * literals in each test. The default locale is the one setting the tests share, and it must be set
 * before a figure is formatted.
 */
#include "ui/Viewcomputed.h"
#include "DialogTestSupport.h"
#include "UiTestMain.h"
#include "optimise/Statistics.h"
#include "plan/SequencePlan.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

// Qt Test runs initTestCase first and then the other private slots one by one. A failed QCOMPARE
// or QVERIFY returns from its slot at once, so the checks after it are not reached.
class TViewcomputedTest : public QObject {
    Q_OBJECT

  private slots:
    // Real numbers must come out with the decimal comma of a German locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void ShowsTheSevenFigures() {
        TViewComputedFRm dialog;
        // The initialiser is positional: quadripoles, injections and channels of the original
        // sequence, the same three of the optimized one, then the gain. Six different counts make
        // a swapped label show up.
        dialog.SetStatistics(TSequenceStatistics{320, 207, 1, 331, 61, 8, 207.0 / 61.0});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Computed"));
        QCOMPARE(Text(dialog, "OriginalQuadMaxLblx"), QStringLiteral("320"));
        QCOMPARE(Text(dialog, "OriginalInjectionLblx"), QStringLiteral("207"));
        QCOMPARE(Text(dialog, "NumberOfChannelLblx"), QStringLiteral("1"));
        QCOMPARE(Text(dialog, "OptimizedQuadMaxLblx"), QStringLiteral("331"));
        QCOMPARE(Text(dialog, "OptimizedStepCountLblx"), QStringLiteral("61"));
        QCOMPARE(Text(dialog, "OptimizedChanUsedLblx"), QStringLiteral("8"));
        // 207 / 61 is about 3.39, shown with one decimal and the locale's comma.
        QCOMPARE(Text(dialog, "OptimizedQuadByStepRatioLblx"), QStringLiteral("3,4"));
    }

    void ShowsTheAcquisitionTimesUnderTheFigures() {
        TViewComputedFRm dialog;
        // The two times are 4 seconds for each injection: 10960 * 4 = 43840 and 2108 * 4 = 8432.
        // They have to agree with the 4.0 passed to SetPlanResult below.
        TPlanResult result{TSequenceStatistics{16000, 10960, 10, 16000, 2108, 10, 10960.0 / 2108.0},
                           1802,
                           43840.0,
                           8432.0,
                           0,
                           {}};
        dialog.SetPlanResult(result, 4.0);
        QCOMPARE(Text(dialog, "OptimizedStepCountLblx"), QStringLiteral("2108"));
        QCOMPARE(Text(dialog, "OptimizedQuadByStepRatioLblx"), QStringLiteral("5,2"));
        // 43840 s is 12 * 3600 + 10 * 60 + 40, and 8432 s is 2 * 3600 + 20 * 60 + 32.
        QCOMPARE(Text(dialog, "OriginalAcquisitionTimeLblx"), QStringLiteral("12 h 10 min 40 s"));
        QCOMPARE(Text(dialog, "OptimizedAcquisitionTimeLblx"), QStringLiteral("2 h 20 min 32 s"));
        QCOMPARE(Text(dialog, "InjectionsLowerBoundLblx"), QStringLiteral("1802"));
        QCOMPARE(CaptionOf(dialog, "InjectionsLowerBoundLblx"),
                 QStringLiteral("Lower bound of injections :"));
        QCOMPARE(CaptionOf(dialog, "OriginalAcquisitionTimeLblx"), QStringLiteral("Original sequence :"));
    }

    void TellsWhenTheTableCutTheSequence() {
        TViewComputedFRm dialog;
        TPlanResult result;
        result.Statistics = TSequenceStatistics{16000, 1600, 10, 16000, 1600, 10, 1.0};
        dialog.SetPlanResult(result, 4.0);
        // The dialog is never shown here, so isVisible() would be false in both cases. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(Child<QLabel>(dialog, "CutSequenceLbl")->isHidden());
        result.QuadripolesNotGenerated = 40950;
        // The same dialog is filled a second time, so the label has to follow each new result and
        // not just the first.
        dialog.SetPlanResult(result, 4.0);
        QVERIFY(!Child<QLabel>(dialog, "CutSequenceLbl")->isHidden());
        QCOMPARE(
            Text(dialog, "CutSequenceLbl"),
            QStringLiteral("The sequence was cut at 16000 quadripoles: 40950 quadripoles of the request were "
                           "not generated."));
    }

    // With reciprocals, the normal and reciprocal shares of both stages stand apart; the window is
    // told in injections.
    void ShowsNormalAndReciprocalApart() {
        TViewComputedFRm dialog;
        TPlanResult result;
        // The totals match the splits given further down: 54 = 27 + 27 quadripoles, 40 = 25 + 15
        // injections before optimisation and 20 = 12 + 8 after it, which gives the gain of 2.0.
        result.Statistics = TSequenceStatistics{54, 40, 4, 54, 20, 4, 2.0};
        result.Quality.WindowInjections = 15;
        dialog.SetPlanResult(result, 4.0);
        QCOMPARE(Text(dialog, "PolarisationWindowLblx"), QStringLiteral("15 injection(s)"));
        // No reciprocals are set in the result yet, so the group stays hidden.
        QVERIFY(Child<QGroupBox>(dialog, "ReciprocalSplitGb")->isHidden());

        result.Quality.Reciprocals.Requested = 27;
        result.Quality.Reciprocals.Added = 27;
        result.Quality.Original = TMeasurementSplit{27, 27, 25, 15};
        result.Quality.Optimized = TMeasurementSplit{27, 27, 12, 8};
        dialog.SetPlanResult(result, 4.0);
        QVERIFY(!Child<QGroupBox>(dialog, "ReciprocalSplitGb")->isHidden());
        QCOMPARE(Text(dialog, "OriginalSplitQuadLblx"), QStringLiteral("27 / 27"));
        QCOMPARE(Text(dialog, "OriginalSplitInjectionLblx"), QStringLiteral("25 / 15"));
        QCOMPARE(Text(dialog, "OptimizedSplitInjectionLblx"), QStringLiteral("12 / 8"));
        // At 4 seconds for each injection, 25 and 15 injections take 100 s and 60 s. Minutes and
        // seconds are padded to two digits, hours are not.
        QCOMPARE(Text(dialog, "OriginalSplitTimeLblx"), QStringLiteral("0 h 01 min 40 s / 0 h 01 min 00 s"));
        QCOMPARE(Text(dialog, "OptimizedSplitTimeLblx"), QStringLiteral("0 h 00 min 48 s / 0 h 00 min 32 s"));
    }

    // A design has no gain; the injections it used of its budget take the gain's place.
    void DesignShowsItsBudgetInPlaceOfTheGain() {
        TViewComputedFRm dialog;
        const auto gain = Child<QLabel>(dialog, "OptimizedQuadByStepRatioLblx");
        const auto budget = Child<QLabel>(dialog, "DesignBudgetLblx");
        // Both states are checked before the call as well, so the test proves a swap and not just
        // a fixed layout.
        QVERIFY(!gain->isHidden() && budget->isHidden());
        dialog.ShowDesignBudget(5, 6);
        QVERIFY(gain->isHidden() && !budget->isHidden());
        QCOMPARE(budget->text(), QStringLiteral("5 of 6 injections"));
    }

    void GainStaysEmptyWithoutInjections() {
        TViewComputedFRm dialog;
        // With zero injections there is no ratio to form, so the gain is std::nullopt. It must
        // give an empty text, while the zero counts are still written as "0".
        dialog.SetStatistics(TSequenceStatistics{0, 0, 1, 0, 0, 1, std::nullopt});
        QCOMPARE(Text(dialog, "OptimizedStepCountLblx"), QStringLiteral("0"));
        QCOMPARE(Text(dialog, "OptimizedChanUsedLblx"), QStringLiteral("1"));
        QCOMPARE(Text(dialog, "OptimizedQuadByStepRatioLblx"), QString());
    }

    void CaptionsNameEachFigure() {
        TViewComputedFRm dialog;
        const QStringList groups{
            QStringLiteral("Original sequence statistics"), QStringLiteral("Optimized sequence statistics"),
            QStringLiteral("Estimated acquisition time"),   QStringLiteral("Data quality"),
            QStringLiteral("Normal / reciprocal"),          QStringLiteral("Resolution")};
        QStringList shown;
        // findChildren also returns hidden groups, so "Normal / reciprocal" is in the list
        // although no result was set. The comparison covers the order of the groups too.
        for (const auto* group : dialog.findChildren<QGroupBox*>()) {
            shown << group->title();
        }
        QCOMPARE(shown, groups);
        QCOMPARE(CaptionOf(dialog, "NumberOfChannelLblx"), QStringLiteral("Number of channel(s) used :"));
        QCOMPARE(CaptionOf(dialog, "OptimizedChanUsedLblx"),
                 QStringLiteral("Number of channels finally used :"));
        QCOMPARE(CaptionOf(dialog, "OptimizedQuadByStepRatioLblx"), QStringLiteral("Optimization gain :"));
        QCOMPARE(CaptionOf(dialog, "OptimizedStepCountLblx"), QStringLiteral("Number of injection :"));
    }

    void OkAndCancelCloseWithTheirResults() {
        for (const char* button : {"OkBtn", "BitBtn1"}) {
            TViewComputedFRm dialog;
            dialog.show();
            QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
            // The name is wrapped in a QByteArray because comparing two const char pointers would
            // compare addresses, not text.
            QCOMPARE(dialog.result(), QByteArray(button) == "OkBtn" ? QDialog::Accepted : QDialog::Rejected);
        }
    }

    // The seven figures of both groups stand in one column, right-aligned.
    void FiguresStandInOneRightAlignedColumn() {
        TViewComputedFRm dialog;
        dialog.SetStatistics(TSequenceStatistics{320, 207, 1, 331, 61, 8, 207.0 / 61.0});
        dialog.show();
        // The layout has to be applied before positions are read, hence the wait for the exposed
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect first = Place(dialog, "OriginalQuadMaxLblx");
        for (const char* name :
             {"OriginalInjectionLblx", "NumberOfChannelLblx", "OptimizedQuadMaxLblx",
              "OptimizedStepCountLblx", "OptimizedChanUsedLblx", "OptimizedQuadByStepRatioLblx"}) {
            // Equal left and right edges mean equal widths, so right alignment puts the last
            // characters of "320" and "3,4" under each other.
            QCOMPARE(Place(dialog, name).left(), first.left());
            QCOMPARE(Place(dialog, name).right(), first.right());
            QVERIFY(Child<QLabel>(dialog, name)->alignment().testFlag(Qt::AlignRight));
        }
    }

  private:
    // Where a static text stands in the dialog.
    static QRect Place(const QWidget& dialog, const char* name) {
        const QLabel* text = Child<QLabel>(dialog, name);
        // The labels' own positions are relative to their parents. Mapping to the dialog makes
        // labels from different groups comparable.
        return QRect(text->mapTo(&dialog, QPoint(0, 0)), text->size());
    }

    static QString Text(const QWidget& dialog, const char* name) {
        return Child<QLabel>(dialog, name)->text();
    }

    // The caption label standing just before a static text.
    static QString CaptionOf(const QWidget& dialog, const char* name) {
        const QLabel* text = Child<QLabel>(dialog, name);
        // The caption is found by its buddy link, not by its position, among the labels under the
        // same parent. Without a match the result is empty, which fails a comparison with a real
        // caption.
        for (const auto* label : text->parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() == text) {
                return label->text();
            }
        }
        return {};
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated .moc has to be included
// after it.
VARANEL_UI_TEST_MAIN(TViewcomputedTest)
#include "ViewcomputedTest.moc"
