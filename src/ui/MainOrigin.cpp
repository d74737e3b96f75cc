// The origin of the document's coordinates in step 2: typed offsets that a float cannot hold are
// offered an origin, as imported positions are; the origin is shown under the grid fields and may be
// typed there.
#include "ui/Main.h"

#include "files/NumberParse.h"
#include "files/QuadripoleList.h"
#include "geometry/SurveyedPositions.h"
#include "ui/LocaleNumbers.h"
#include "ui/OriginDialog.h"
#include "ui/OriginQuestion.h"
#include "ui/platform/MessageBox.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

std::optional<double> ReadCoordinate(const QLineEdit* edit) {
    const std::optional<std::string> number = WithDecimalPoint(edit->text());
    return number ? ParseDecimalDouble(*number) : std::nullopt;
}

// The offset from the moved origin, with every digit typed (the edit is read again as the grid is built).
void ShowMovedOffset(QLineEdit* edit, double typed, double shift) {
    if (shift != 0.0) {
        edit->setText(QString::number(typed - shift, 'g', 12)
                          .replace('.', QString::fromStdString(LocaleDecimalSeparator())));
    }
}

// The document's electrodes where they really stand.
std::vector<TSurveyedPosition> RealPositions(const TSequence& document) {
    std::vector<TSurveyedPosition> positions;
    const TOrigin& origin = document.Origin;
    for (const TElectrode& e : document.Electrodes) {
        if (e.Number != 0) {
            positions.push_back({e.Number, TrueCoordinate(e.X, origin.X), TrueCoordinate(e.Y, origin.Y),
                                 TrueCoordinate(e.Z, origin.Z)});
        }
    }
    return positions;
}

} // namespace

// The offsets are typed from the document's origin. When a float cannot hold one within the tolerance,
// the operator is asked to move the origin to one that brings it within reach: accepted, the electrodes
// and offsets keep their real positions from the new origin and the edits show the offsets from it;
// refused, nothing changes. A text that does not read as a number is left to the reading of step 2.
bool TMainFrm::HoldTypedOffsets() {
    const double x = ReadCoordinate(XGridOffsetLblx).value_or(0.0);
    const double yz = ReadCoordinate(YZGridOffsetLblx).value_or(0.0);
    const bool borehole = BoreholeEnabled();
    const std::vector<std::string> lost = OffsetPrecisionProblems(x, yz, TOrigin{}, borehole);
    if (lost.empty()) {
        return true;
    }
    const TOrigin shift = SuggestedOffsetOrigin(x, yz, TOrigin{}, borehole);
    const TOrigin& origin = Document->Origin;
    const TOrigin moved{origin.X + shift.X, origin.Y + shift.Y, origin.Z + shift.Z};
    if (TMessageBox::Show(this, OriginQuestion("offsets", lost, moved, "coordinate"), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) != QMessageBox::Yes) {
        return false;
    }
    Document->MoveOrigin(shift, borehole);
    ShowMovedOffset(XGridOffsetLblx, x, shift.X);
    ShowMovedOffset(YZGridOffsetLblx, yz, borehole ? shift.Z : shift.Y);
    ShowOrigin();
    return true;
}

// The origin typed: the electrodes and the typed offsets keep their real positions and are held from
// the new origin. An origin from which a float cannot hold them within the tolerance is refused with
// what it would lose, and nothing changes.
void TMainFrm::OriginBtnClick() {
    const TOrigin old = Document->Origin;
    const std::optional<TOrigin> typed = AskOrigin(this, old);
    if (!typed || *typed == old) {
        return;
    }
    const bool borehole = BoreholeEnabled();
    const double x = ReadCoordinate(XGridOffsetLblx).value_or(0.0);
    const double yz = ReadCoordinate(YZGridOffsetLblx).value_or(0.0);
    std::vector<std::string> lost =
        OffsetPrecisionProblems(x + old.X, yz + (borehole ? old.Z : old.Y), *typed, borehole);
    const std::vector<std::string> electrodes = PrecisionProblems(RealPositions(*Document), *typed);
    lost.insert(lost.end(), electrodes.begin(), electrodes.end());
    if (!lost.empty()) {
        TMessageBox::Show(this,
                          "The origin stays " + QString::fromStdString(OriginText(old)) + ": from " +
                              QString::fromStdString(OriginText(*typed)) +
                              " single precision cannot hold these coordinates within 0.001 m:\n" +
                              QString::fromStdString(DescribeProblems(lost)),
                          QMessageBox::Warning);
        return;
    }
    const TOrigin shift{typed->X - old.X, typed->Y - old.Y, typed->Z - old.Z};
    Document->MoveOrigin(shift, borehole);
    ShowMovedOffset(XGridOffsetLblx, x, shift.X);
    ShowMovedOffset(YZGridOffsetLblx, yz, borehole ? shift.Z : shift.Y);
    ShowOrigin();
}

void TMainFrm::ShowOrigin() {
    const TOrigin& origin = Document->Origin;
    OriginLbl->setText("Origin : (" + FormatReal(origin.X) + "; " + FormatReal(origin.Y) + "; " +
                       FormatReal(origin.Z) + ")");
    OriginLbl->setVisible(origin.X != 0.0 || origin.Y != 0.0 || origin.Z != 0.0);
}
