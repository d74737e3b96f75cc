#include "TempFolder.h"
#include "draw/PictureColours.h"
#include "draw/PictureExport.h"
#include "draw/PicturePainter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

namespace {

const std::string Fixtures = VARANEL_CLI_FIXTURES;

struct TRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs the program as on a machine without a display: no X or Wayland server, no Qt platform set.
TRun RunWithoutDisplay(const std::string& arguments, const TTempFolder& folder) {
    const std::string out = folder.File("stdout");
    const std::string err = folder.File("stderr");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                std::string(VARANEL_CLI_PROGRAM) + " " + arguments + " > " + out + " 2> " +
                                err;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
}

// The quadripoles of the run's JSON that have a place in a surface picture.
size_t DrawnPoints(const nlohmann::json& figures) {
    size_t drawn = 0;
    for (const auto& point : figures.at("points")) {
        drawn += point.at("pseudo_depth").is_null() ? 0 : 1;
    }
    return drawn;
}

// The number of separate patches, inside the plotting area, of pixels exactly in one of the
// injection colours; patches smaller than a mark's inside are stray edge pixels.
size_t CountMarksByColour(const QImage& image) {
    std::set<QRgb> palette;
    for (int injection = 1; injection <= 8; ++injection) {
        palette.insert(InjectionColour(injection).rgb());
    }
    // Inside the frame of the plotting area.
    const QRect plot = PlotArea(QRectF(image.rect())).toAlignedRect().adjusted(2, 2, -2, -2);
    std::vector<bool> seen(static_cast<size_t>(image.width() * image.height()), false);
    const auto slot = [&image](QPoint p) { return static_cast<size_t>(p.y() * image.width() + p.x()); };
    size_t marks = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (seen[slot({x, y})] || palette.count(colour) == 0) {
                continue;
            }
            std::vector<QPoint> stack{{x, y}};
            seen[slot({x, y})] = true;
            size_t size = 0;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (plot.contains(q) && !seen[slot(q)] && image.pixel(q) == colour) {
                        seen[slot(q)] = true;
                        stack.push_back(q);
                    }
                }
            }
            marks += size >= 8 ? 1 : 0;
        }
    }
    return marks;
}

// The drawn marks of an SVG: its circle and ellipse elements; fails the test when the file is not XML.
size_t CountSvgMarks(const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    size_t marks = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("ellipse"))) {
            ++marks;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return marks;
}

} // namespace

// A dipole-dipole line of twelve, levels 1 to 4, in the generated order: 9 + 8 + 7 + 6 points, each
// at its own place.
TEST(CliPicture, PngOfALineHoldsOneMarkPerPoint) {
    const TTempFolder folder;
    const std::string png = folder.File("line.png");
    const TRun run =
        RunWithoutDisplay("--line 12 --levels 1-4 --no-optimise --json --points --picture " + png, folder);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const auto figures = nlohmann::json::parse(run.Out);
    ASSERT_EQ(figures.at("points").size(), 30U);
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), PicturePageSize);
    EXPECT_EQ(CountMarksByColour(image), DrawnPoints(figures));
}

// Points at one place share one mark: a line's pseudosection places them by X and pseudo-depth, a
// grid's plan by X and Y, a borehole section by X and Z.
TEST(CliPicture, SvgParsesAndHoldsOneMarkPerPlace) {
    const std::pair<std::string, std::array<const char*, 2>> cases[] = {
        {"--line 24 --levels 1-6 --colour k --k-limit 500", {"x", "pseudo_depth"}},
        {"--grid 6 5 --array \"Wenner\" --levels 1-2", {"x", "y"}},
        {"--electrodes " + Fixtures + "/boreholes4x16.txt --borehole --levels 1-3 --colour level",
         {"x", "z"}},
        {"--line 10 --array \"complete pole-pole\" --levels 1-4 --colour pair", {"x", "pseudo_depth"}}};
    for (const auto& [survey, axes] : cases) {
        SCOPED_TRACE(survey);
        const TTempFolder folder;
        const std::string svg = folder.File("picture.svg");
        const TRun run = RunWithoutDisplay(survey + " --json --points --picture " + svg, folder);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        const auto figures = nlohmann::json::parse(run.Out);
        std::set<std::pair<long long, long long>> places;
        for (const auto& point : figures.at("points")) {
            if (!point.at(axes[0]).is_null() && !point.at(axes[1]).is_null()) {
                places.emplace(std::llround(point.at(axes[0]).get<double>() * 1e5),
                               std::llround(point.at(axes[1]).get<double>() * 1e5));
            }
        }
        ASSERT_GT(places.size(), 0U);
        EXPECT_EQ(CountSvgMarks(svg), places.size());
    }
}

// The JSON points carry what the picture draws: the median depth, the injection of the chain
// rule (the last one is the count) and K.
TEST(CliPicture, JsonListsThePlottingPoints) {
    const TTempFolder folder;
    const TRun run =
        RunWithoutDisplay("--line 10 --levels 1 --channels 3 --no-optimise --json --points", folder);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const auto figures = nlohmann::json::parse(run.Out);
    const auto& points = figures.at("points");
    ASSERT_EQ(points.size(), figures.at("original").at("quadripoles").get<size_t>());
    EXPECT_EQ(points.back().at("injection"), figures.at("original").at("injections"));
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        EXPECT_EQ(p.at("number"), i + 1);
        EXPECT_NEAR(p.at("pseudo_depth").get<double>(), 0.416, 0.002);
        EXPECT_NEAR(std::abs(p.at("k").get<double>()), 6.0 * 3.141592653589793, 1e-5);
        const double mean = (p.at("a").get<double>() + p.at("b").get<double>() + p.at("m").get<double>() +
                             p.at("n").get<double>()) /
                                4.0 -
                            1.0;
        EXPECT_DOUBLE_EQ(p.at("x").get<double>(), mean);
    }
    const TRun without = RunWithoutDisplay("--line 10 --levels 1 --json", folder);
    EXPECT_FALSE(nlohmann::json::parse(without.Out).contains("points"));
}

TEST(CliPicture, RefusesBadPictureOptions) {
    const TTempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {"--picture out.jpg",
         "varanel-cli: --picture: \"out.jpg\" is not accepted; give a file name ending in .svg"},
        {"--picture out.svg --colour red", "varanel-cli: --colour: \"red\" is not accepted"},
        {"--picture out.svg --k-limit 0", "varanel-cli: --k-limit: \"0\" is not accepted"},
        {"--colour k", "varanel-cli: --colour: not accepted without --picture"},
        {"--points", "varanel-cli: --points: not accepted without --json"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const TRun run = RunWithoutDisplay("--line 10 " + arguments, folder);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err.rfind(error, 0), 0U) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    const TRun unwritable =
        RunWithoutDisplay("--line 10 --picture " + folder.File("no/such/folder.png"), folder);
    EXPECT_EQ(unwritable.Exit, 1);
    EXPECT_EQ(unwritable.Err.rfind("varanel-cli: --picture: ", 0), 0U) << unwritable.Err;
}

// An exported picture names what it shows above the plot.
TEST(CliPicture, PictureCarriesATitle) {
    const TTempFolder folder;
    const std::string svg = folder.File("line.svg");
    const TRun run = RunWithoutDisplay("--line 12 --levels 1-4 --picture " + svg, folder);
    ASSERT_EQ(run.Exit, 0) << run.Err;
    EXPECT_NE(ReadBytes(svg).find(">dipole-dipole, 12 electrodes, spacing 1: 4 levels, classic optimiser, 30 "
                                  "quadripoles, "),
              std::string::npos);
}

// The pseudosection of a surveyed line is drawn along its profile, and its axis says so.
TEST(CliPicture, SurveyedLineIsDrawnAlongItsProfile) {
    const TTempFolder folder;
    std::string table = "id,x,y,z\n";
    for (int k = 0; k < 12; ++k) {
        const double scatter = ((k * 37) % 9 - 4) * 0.005;
        table += std::to_string(k + 1) + "," + std::to_string(700.0 + 2.165 * k + scatter) + "," +
                 std::to_string(200.0 + 1.25 * k - scatter) + "," + std::to_string(10.0 + 0.2 * k) + "\n";
    }
    const std::string positions = folder.Write("line.csv", table);
    for (const auto& [survey, caption] : {std::pair<std::string, bool>{"--electrodes-csv " + positions, true},
                                          std::pair<std::string, bool>{"--line 12", false}}) {
        const std::string svg = folder.File("line.svg");
        const TRun run = RunWithoutDisplay(survey + " --levels 1-4 --picture " + svg, folder);
        ASSERT_EQ(run.Exit, 0) << run.Err;
        EXPECT_EQ(ReadBytes(svg).find(">Distance along profile (m)<") != std::string::npos, caption)
            << survey;
    }
}
