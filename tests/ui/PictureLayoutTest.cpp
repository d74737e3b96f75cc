#include "draw/PictureLayout.h"
#include "SurveyFixtures.h"
#include "UiTestMain.h"
#include "draw/PicturePainter.h"
#include "draw/PointText.h"
#include "plan/SequencePlan.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Electrodes on an nx by ny grid, 1 m apart and numbered row by row, with dipole-dipole levels 1
// to 4 computed.
std::unique_ptr<TSequence> ComputedGrid(int nx, int ny) {
    constexpr int32_t dipoleDipole = 2;
    auto survey = MakeGridSurvey(nx, ny);
    survey->ArrayType = dipoleDipole;
    SetFirstLevels(survey->Spacings[0], 4);
    ComputeSequence(*survey, TPlanOptions{});
    return survey;
}

} // namespace

class TPictureLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void ALineOpensAsAPseudosection() {
        const auto survey = ComputedGrid(10, 1);
        const auto points = PlotPoints(*survey, false);
        const TPictureView view = DefaultView(*survey, false);
        QCOMPARE(view.Kind, TViewKind::Pseudosection);
        const TPictureLayout layout = LayoutPicture(*survey, points, {view, TColourBy::Injection, {}});
        QCOMPARE(layout.Marks.size(), points.size());
        QCOMPARE(layout.Electrodes.size(), size_t{10});
        QVERIFY(layout.DepthAxis);
        for (const TMark& mark : layout.Marks) {
            const TPlotPoint& p = points[mark.Point];
            QCOMPARE(mark.At, QPointF(p.X, -*p.PseudoDepth));
            QCOMPARE(mark.Fill, InjectionColour(p.Injection));
        }
        for (const TPlotPoint& p : points) {
            if (p.Injection > 1) {
                QVERIFY(InjectionColour(p.Injection) != InjectionColour(p.Injection - 1));
            }
        }
    }

    // Over relief the pseudosection stands on the elevations: each point hangs its pseudo-depth
    // below the mean elevation of its electrodes, and the axis reads elevation.
    void OverReliefPointsHangBelowTheSurface() {
        const auto survey = ComputedGrid(10, 1);
        for (int32_t n = 1; n <= 10; ++n) {
            survey->Electrodes[static_cast<size_t>(n)].Z = 100.0F + 0.5F * static_cast<float>(n);
        }
        const auto points = PlotPoints(*survey, false);
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::Injection, {}});
        QVERIFY(!layout.DepthAxis);
        QCOMPARE(layout.YCaption, "Elevation (m)");
        QCOMPARE(layout.Electrodes.front(), QPointF(0.0, 100.5));
        for (const TMark& mark : layout.Marks) {
            const TPlotPoint& p = points[mark.Point];
            QVERIFY(p.Z > 100.0);
            QCOMPARE(mark.At, QPointF(p.X, p.Z - *p.PseudoDepth));
        }
    }

    // A grid opens in plan view; each row and column can be shown as a pseudosection of the points
    // whose electrodes all stand on it.
    void AGridLineShowsItsOwnPoints() {
        const auto survey = ComputedGrid(6, 3);
        const auto points = PlotPoints(*survey, false);
        QCOMPARE(DefaultView(*survey, false).Kind, TViewKind::Plan);
        const auto lines = GridLines(*survey);
        QCOMPARE(lines.size(), size_t{9});
        QCOMPARE(lines[1], (TGridLine{TGridLine::TAxis::Row, 1.0}));
        QCOMPARE(lines[3], (TGridLine{TGridLine::TAxis::Column, 0.0}));
        size_t shownOnRows = 0;
        for (size_t row = 0; row < 3; ++row) {
            const TPictureLayout layout = LayoutPicture(
                *survey, points, {{TViewKind::Pseudosection, lines[row]}, TColourBy::Level, {}});
            QCOMPARE(layout.Electrodes.size(), size_t{6});
            for (const TMark& mark : layout.Marks) {
                QCOMPARE(points[mark.Point].Y, static_cast<double>(row));
            }
            shownOnRows += layout.Marks.size();
        }
        // Dipole-dipole runs along the rows only.
        QCOMPARE(shownOnRows, points.size());
    }

    void TheLimitMarksLargeGeometricFactors() {
        const auto survey = ComputedGrid(12, 1);
        const auto points = PlotPoints(*survey, false);
        const double limit = 100.0;
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::GeometricFactor, limit});
        const auto exceeding =
            std::count_if(layout.Marks.begin(), layout.Marks.end(), [](const TMark& m) { return m.Exceeds; });
        const auto expected = std::count_if(points.begin(), points.end(),
                                            [limit](const TPlotPoint& p) { return std::abs(p.K) > limit; });
        QVERIFY(expected > 0);
        QCOMPARE(exceeding, expected);
        QCOMPARE(layout.Scale.Kind, TColourScale::TKind::Logarithmic);
    }

    void HoverFindsThePointUnderTheMouse() {
        const auto survey = ComputedGrid(10, 1);
        const auto points = PlotPoints(*survey, false);
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::Injection, {}});
        const QTransform toPage = FitTransform(layout, PlotArea(QRectF(0, 0, 800, 500)));
        const TMark& mark = layout.Marks[5];
        QCOMPARE(MarkAt(layout, toPage, toPage.map(mark.At) + QPointF(2.0, 2.0)), std::optional<size_t>{5});
        QVERIFY(!MarkAt(layout, toPage, QPointF(1.0, 1.0)));
    }

    void PointTextNamesTheQuadripole() {
        TPlotPoint point;
        point.Index = 122;
        point.Electrodes = {1, 2, 5, 6};
        point.K = -75.398;
        point.Injection = 14;
        QCOMPARE(PointText(point), QStringLiteral("#123  A 1  B 2  M 5  N 6  K \u221275.40  injection 14"));
        point.K = 6283.1853;
        QVERIFY(PointText(point).contains(QStringLiteral("K 6283.19 ")));
    }
};

VARANEL_UI_TEST_MAIN(TPictureLayoutTest)
#include "PictureLayoutTest.moc"
