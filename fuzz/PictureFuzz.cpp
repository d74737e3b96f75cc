// Draws arbitrary surveys: the first bytes choose the survey type, the view, the colouring and whether
// |K| is limited; the rest give the electrodes (positions in centimetres, as sequence files hold
// them) and the quadripoles (electrode numbers, 0 for a remote electrode, numbers past the table
// included). The chosen view is laid out and painted into an image.
#include "draw/PictureLayout.h"
#include "draw/PicturePainter.h"
#include "picture/PlotPoints.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Reads the bytes in order; answers 0 once they run out.
class TByteReader {
  public:
    TByteReader(const uint8_t* data, size_t size) : Data(data), Size(size) {}
    bool AtEnd() const { return Position >= Size; }
    uint8_t Byte() { return AtEnd() ? 0 : Data[Position++]; }
    int16_t Short() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }

  private:
    const uint8_t* Data;
    size_t Size;
    size_t Position = 0;
};

constexpr int MaxElectrodes = 200;
constexpr int MaxFuzzQuadripoles = 2000;

void FillSurvey(TSequence& sequence, TByteReader& bytes) {
    const int electrodes = bytes.Byte() % MaxElectrodes;
    sequence.NbNodes = electrodes;
    sequence.NbChannel = 1 + bytes.Byte() % 10;
    for (int e = 1; e <= electrodes; ++e) {
        TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(e)];
        electrode = {bytes.Short() / 100.0F, bytes.Short() / 100.0F, bytes.Short() / 100.0F, e};
    }
    int32_t count = 0;
    while (!bytes.AtEnd() && count < MaxFuzzQuadripoles) {
        TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(count++)];
        q = {bytes.Short(), bytes.Short(), bytes.Short(), bytes.Short()};
    }
    sequence.QuadCount = count;
}

// What the first two bytes choose.
struct TChoice {
    bool Borehole = false;
    TColourBy Colour = TColourBy::Injection;
    std::optional<double> KLimit;
    uint8_t View = 0;
};

TChoice ReadChoice(TByteReader& bytes) {
    constexpr std::array Colours{TColourBy::Injection, TColourBy::GeometricFactor, TColourBy::Level,
                                 TColourBy::Depth, TColourBy::CurrentPair};
    const uint8_t flags = bytes.Byte();
    TChoice choice;
    choice.Borehole = (flags & 1U) != 0;
    choice.Colour = Colours.at(static_cast<size_t>((flags >> 1U) % Colours.size()));
    if ((flags & 0x10U) != 0) {
        choice.KLimit = 100.0;
    }
    choice.View = bytes.Byte();
    return choice;
}

// The survey's default view, or on a surface grid one of its rows and columns as a pseudosection.
TPictureView ChosenView(const TSequence& sequence, const TChoice& choice) {
    const TPictureView view = DefaultView(sequence, choice.Borehole);
    if (view.Kind != TViewKind::Plan || choice.View == 0) {
        return view;
    }
    const std::vector<TGridLine> lines = GridLines(sequence);
    if (lines.empty()) {
        return view;
    }
    return {TViewKind::Pseudosection, lines[static_cast<size_t>(choice.View - 1) % lines.size()]};
}

void PaintView(const TSequence& sequence, const TChoice& choice, QImage& image) {
    const std::vector<TPlotPoint> points = PlotPoints(sequence, choice.Borehole);
    const TPictureLayout layout =
        LayoutPicture(sequence, points, {ChosenView(sequence, choice), choice.Colour, choice.KLimit});
    QPainter painter(&image);
    const QRectF page(image.rect());
    PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto sequence = std::make_unique<TSequence>();
    static QImage image(400, 250, QImage::Format_RGB32);
    TByteReader bytes(data, size);
    const TChoice choice = ReadChoice(bytes);
    *sequence = TSequence{};
    FillSurvey(*sequence, bytes);
    PaintView(*sequence, choice, image);
    return 0;
}
