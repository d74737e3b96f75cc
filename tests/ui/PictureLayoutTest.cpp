#include "draw/PictureLayout.h"
#include "SurveyFixtures.h"
#include "UiTestMain.h"
#include "draw/PictureExport.h"
#include "draw/PicturePainter.h"
#include "draw/PngBytes.h"
#include "draw/PointText.h"
#include "draw/ScaleTicks.h"
#include "draw/SvgMarkOrder.h"
#include "plan/SequencePlan.h"
#include "ui/PictureCanvas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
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

    // A bar labels its two ends first, then the powers of ten, then their 2 and 5 multiples (round
    // steps on a linear scale), keeping only the labels that leave room for those before them.
    void ScalesLabelTheirEndsAndRoundSteps() {
        const auto values = [](const std::vector<TScaleTick>& ticks) {
            QStringList labels;
            for (const TScaleTick& tick : ticks) {
                labels << tick.Label;
            }
            return labels.join(QLatin1Char(' '));
        };
        QCOMPARE(values(ScaleTicks(12.566, 25132.7, true, false, 0)),
                 QStringLiteral("12.6 25133 100 1000 10000 20 200 2000 20000 50 500 5000"));
        QCOMPARE(values(ScaleTicks(0.52, 3.1, false, false, 3)), QStringLiteral("0.52 3.1 1 2 3"));
        QCOMPARE(values(ScaleTicks(1.0, 3.0, false, true, 8)), QStringLiteral("1 3 2"));
        QCOMPARE(values(ScaleTicks(2e5, 1.26e6, true, false, 0)), QStringLiteral("2e5 1.26e6 1e6 5e5"));
        // Labels 10 units long at their value: 12.6 and 25133 first, then what does not touch them.
        const auto fitting = FittingTicks(
            ScaleTicks(12.566, 25132.7, true, false, 0), [](double v) { return 40.0 * std::log10(v); },
            [](const QString&) { return 10.0; }, 2.0);
        QCOMPARE(values(fitting), QStringLiteral("12.6 25133 100 1000 10000 200 2000 50 500 5000"));
    }

    // A logarithmic axis of data (the |K| histogram) labels the powers of ten at an even stride, then
    // the data's own smallest and largest values where they fit, never the edges of the bars.
    void LogarithmicAxesLabelDecadesEvenlyAndTheDataEnds() {
        const auto labels = [](double low, double high, double smallest, double largest, double perDecade) {
            QStringList shown;
            for (const TScaleTick& tick : LogarithmicDataTicks(
                     low, high, smallest, largest,
                     [perDecade](double v) { return perDecade * std::log10(v); },
                     [](const QString&) { return 10.0; }, 2.0)) {
                shown << tick.Label;
            }
            return shown.join(QLatin1Char(' '));
        };
        QCOMPARE(labels(10.0, 2511.9, 12.6, 2229.0, 40.0), QStringLiteral("10 100 1000 2229"));
        QCOMPARE(labels(1.0, 1e6, 1.5, 9e5, 10.0), QStringLiteral("1 100 10000 1e6"));
        QCOMPARE(labels(0.01, 1e5, 0.02, 9e4, 5.0), QStringLiteral("1 1000"));
        QCOMPARE(labels(20.0, 80.0, 21.0, 79.0, 100.0), QStringLiteral("21 79 50"));
    }

    // An exported PNG decodes to the very pixels painted, whatever the image's format.
    void PngKeepsEveryPixel() {
        const auto survey = ComputedGrid(8, 3);
        const auto points = PlotPoints(*survey, false);
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::Injection, 10.0});
        QImage painted(PicturePageSize, QImage::Format_RGB32);
        {
            QPainter painter(&painted);
            const QRectF page(painted.rect());
            PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
        }
        const QImage exported = QImage::fromData(EncodePicture(TPictureFormat::Png, layout), "PNG");
        QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), painted);
        const QImage rgb888 = painted.convertToFormat(QImage::Format_RGB888);
        QCOMPARE(QImage::fromData(PngBytes(rgb888), "PNG").convertToFormat(QImage::Format_RGB888), rgb888);
        QVERIFY(PngBytes(QImage()).isEmpty());
    }

    // Every colouring says what it shows, with its units; the level tells which rank it is.
    void ColourCaptionsSayWhatTheyShow() {
        const auto survey = ComputedGrid(24, 1);
        const auto points = PlotPoints(*survey, false);
        const TPictureView view = DefaultView(*survey, false);
        const auto caption = [&](TColourBy colourBy) {
            return LayoutPicture(*survey, points, {view, colourBy, {}}).Scale.Caption;
        };
        QCOMPARE(caption(TColourBy::GeometricFactor), QStringLiteral("|K| (m)"));
        QCOMPARE(caption(TColourBy::Depth), QStringLiteral("pseudo-depth (m)"));
        QCOMPARE(caption(TColourBy::Level), QStringLiteral("level: rank of pseudo-depth"));
        QCOMPARE(caption(TColourBy::Injection), QStringLiteral("injection (8 colours in turn)"));
        QCOMPARE(caption(TColourBy::CurrentPair), QStringLiteral("current pair A, B (8 colours in turn)"));
    }

    // Points of one pair of current electrodes share a colour; pairs that follow each other differ.
    void CurrentPairsTakeThePaletteInTurn() {
        const auto survey = ComputedGrid(12, 1);
        const auto points = PlotPoints(*survey, false);
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::CurrentPair, {}});
        std::map<std::pair<int32_t, int32_t>, QColor> colours;
        std::vector<std::pair<int32_t, int32_t>> order;
        for (const TMark& mark : layout.Marks) {
            const TQuadripole& q = points[mark.Point].Electrodes;
            const auto [known, added] = colours.try_emplace({q.A, q.B}, mark.Fill);
            QCOMPARE(known->second, mark.Fill);
            if (added) {
                order.emplace_back(q.A, q.B);
            }
        }
        QCOMPARE(layout.Scale.High, static_cast<double>(colours.size()));
        for (size_t i = 1; i < order.size(); ++i) {
            QVERIFY(colours[order[i]] != colours[order[i - 1]]);
        }
    }

    // In a plan, points at one place count each other; only the last drawn (the deepest) is painted
    // and found under the mouse, larger for more points; the hover lists them all.
    void PointsAtOnePlaceAreCounted() {
        const auto survey = ComputedGrid(8, 3);
        const auto points = PlotPoints(*survey, false);
        const TPictureLayout layout =
            LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::Depth, {}});
        std::map<std::pair<double, double>, std::vector<size_t>> places;
        for (size_t i = 0; i < layout.Marks.size(); ++i) {
            places[{layout.Marks[i].At.x(), layout.Marks[i].At.y()}].push_back(i);
        }
        QVERIFY(places.size() < layout.Marks.size());
        const QTransform toPage = FitTransform(layout, PlotArea(QRectF(0, 0, 1600, 900)));
        for (const auto& [place, marks] : places) {
            for (const size_t i : marks) {
                QCOMPARE(layout.Marks[i].Count, static_cast<int32_t>(marks.size()));
                QCOMPARE(layout.Marks[i].Covered, i != marks.back());
            }
            QCOMPARE(MarksAtPlaceOf(layout, marks.front()), marks);
            const double deepest = *points[layout.Marks[marks.back()].Point].PseudoDepth;
            for (const size_t i : marks) {
                QVERIFY(*points[layout.Marks[i].Point].PseudoDepth <= deepest);
            }
            QCOMPARE(MarkAt(layout, toPage, toPage.map(layout.Marks[marks.front()].At)),
                     std::optional<size_t>{marks.back()});
        }
        QVERIFY(MarkRadiusOf(2) > MarkRadiusOf(1));
        QCOMPARE(MarkRadiusOf(1000), 2.0 * MarkRadius);
    }

    // Resting the mouse on a place of several points lists them all, the one on top first.
    void HoverListsEveryPointAtAPlace() {
        const auto survey = ComputedGrid(8, 3);
        const auto points = PlotPoints(*survey, false);
        TPictureCanvas canvas;
        canvas.resize(900, 600);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.SetLayout(LayoutPicture(*survey, points, {DefaultView(*survey, false), TColourBy::Depth, {}}),
                         &points, true);
        const auto& marks = canvas.Layout().Marks;
        const auto top = std::find_if(marks.begin(), marks.end(),
                                      [](const TMark& m) { return m.Count > 1 && !m.Covered; });
        QVERIFY(top != marks.end());
        const QPoint at = canvas.WorldToWidget().map(top->At).toPoint();
        QHelpEvent hover(QEvent::ToolTip, at, canvas.mapToGlobal(at));
        QApplication::sendEvent(&canvas, &hover);
        const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), top->Count);
        QCOMPARE(lines.front(), PointText(points[top->Point]));
    }

    // Nothing of a picture, its title, colour bar and notes included, is painted outside its page,
    // even on a small one.
    void TextsStayOnThePage() {
        const auto survey = ComputedGrid(8, 3);
        const auto points = PlotPoints(*survey, false);
        for (const TColourBy colourBy : {TColourBy::Injection, TColourBy::CurrentPair,
                                         TColourBy::GeometricFactor, TColourBy::Level, TColourBy::Depth}) {
            TPictureLayout layout =
                LayoutPicture(*survey, points, {DefaultView(*survey, false), colourBy, 123456.75});
            layout.Title = QString(300, QLatin1Char('W'));
            QImage image(1000, 800, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            const QRectF page(200, 200, 600, 400);
            {
                QPainter painter(&image);
                PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
            }
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!page.contains(QPointF(x + 0.5, y + 0.5)) && qAlpha(image.pixel(x, y)) != 0) {
                        QFAIL(qPrintable(QStringLiteral("painted at %1, %2 outside the page").arg(x).arg(y)));
                    }
                }
            }
        }
    }

    // Discs of one look are drawn together, but discs that touch keep their order.
    void SvgGroupsLooksWithoutReorderingOverlaps() {
        const std::vector<TMarkDisc> discs{{{0, 0}, 5, 1},   {{6, 0}, 5, 2},   {{100, 0}, 5, 1},
                                           {{200, 0}, 5, 2}, {{300, 0}, 5, 1}, {{3, 0}, 5, 1}};
        const std::vector<size_t> order = SvgMarkOrder(discs);
        QCOMPARE(order, (std::vector<size_t>{0, 2, 4, 3, 1, 5}));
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
