// Draws arbitrary surveys: the bytes give the electrodes (positions in centimetres, as sequence files
// hold them) and the quadripoles (electrode numbers, 0 for a remote electrode, numbers past the table
// included); every view of the survey is laid out in every colouring and painted into an image.
#include "draw/PictureLayout.h"
#include "draw/PicturePainter.h"
#include "picture/PlotPoints.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <memory>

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

void PaintEveryView(const TSequence& sequence, bool borehole, QImage& image) {
    const std::vector<TPlotPoint> points = PlotPoints(sequence, borehole);
    std::vector<TPictureView> views{DefaultView(sequence, borehole)};
    if (views.front().Kind == TViewKind::Plan) {
        for (const TGridLine& line : GridLines(sequence)) {
            views.push_back({TViewKind::Pseudosection, line});
        }
    }
    for (const TPictureView& view : views) {
        for (const TColourBy colour : {TColourBy::Injection, TColourBy::GeometricFactor, TColourBy::Level,
                                       TColourBy::Depth, TColourBy::CurrentPair}) {
            const TPictureLayout layout = LayoutPicture(sequence, points, {view, colour, 100.0});
            QPainter painter(&image);
            const QRectF page(image.rect());
            PaintPicture(painter, layout, page, FitTransform(layout, PlotArea(page)));
        }
    }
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
    const bool borehole = (bytes.Byte() & 1U) != 0;
    *sequence = TSequence{};
    FillSurvey(*sequence, bytes);
    PaintEveryView(*sequence, borehole, image);
    return 0;
}
