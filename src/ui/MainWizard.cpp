#include "ui/Main.h"

#include "geometry/NominalGrid.h"
#include "model/GridCheck.h"
#include "model/GridInference.h"
#include "ui/ElectrodeGrid.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GridHistory.h"
#include "ui/LocaleNumbers.h"
#include "ui/QualityControls.h"
#include "ui/SurveyDocument.h"
#include "ui/SurveyedGridReport.h"
#include "ui/platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The entry of a spacing list that stands for the factor: factor - 1 truncated, "Not used" for a
// factor of 1 or less, no entry (-1) beyond the last one.
int SpacingListIndex(float factor, int entries) {
    if (!(factor > 1.0F)) {
        return 0;
    }
    const double index = std::trunc(static_cast<double>(factor) - 1.0);
    return index < entries ? static_cast<int>(index) : -1;
}

void SetListIndexQuietly(QComboBox* list, int index) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

void ShowCount(QLabel* text, int32_t count) {
    text->setText(QString::number(count));
}

// The first axis of the grid with more nodes than a grid may have, as "the X grid has 2500 nodes,
// more than 2000"; empty when both fit.
QString OversizedAxis(const TSequence& document, bool borehole) {
    const std::pair<const char*, int32_t> axes[] = {{"X", document.XGridSize},
                                                    {borehole ? "Z" : "Y", document.YZGridSize}};
    for (const auto& [axis, size] : axes) {
        if (size > MaxGridNodes) {
            return QString("the %1 grid has %2 nodes, more than %3").arg(axis).arg(size).arg(MaxGridNodes);
        }
    }
    return {};
}

// The electrodes of the table that no cell of the grid shows.
std::vector<int32_t> ElectrodesNotInGrid(const TElectrodeGridModel& grid, const TCable& cable) {
    std::vector<bool> shown(ElectrodeSlots, false);
    for (int32_t col = 1; col < grid.ColCount(); ++col) {
        for (int32_t row = 1; row < grid.RowCount(); ++row) {
            const int32_t number = grid.CellNumber(col, row);
            if (number > 0 && number < ElectrodeSlots) {
                shown[static_cast<size_t>(number)] = true;
            }
        }
    }
    std::vector<int32_t> unseen;
    for (int32_t slot = 1; slot < ElectrodeSlots; ++slot) {
        if (cable.Electrodes[static_cast<size_t>(slot)].Number != 0 && !shown[static_cast<size_t>(slot)]) {
            unseen.push_back(slot);
        }
    }
    return unseen;
}

QString UnseenElectrodesQuestion(size_t count) {
    const QString electrodes =
        count == 1 ? QStringLiteral("1 electrode stands") : QStringLiteral("%1 electrodes stand").arg(count);
    return electrodes + QStringLiteral(" in no cell of this grid: kept, they would be saved and counted in "
                                       "use without being seen.\nDrop them? No goes back to the grid "
                                       "dimensions.");
}

} // namespace

bool TMainFrm::BoreholeEnabled() const {
    return BoreholeRb->isEnabledTo(TypeOfMeasurementGb);
}

void TMainFrm::TypeOfMeasurementClick() {
    for (QLabel* zCaption : {ZGridSizeLbl, ZGridOffsetLbl, ZGridSpacingLbl}) {
        zCaption->setVisible(BoreholeRb->isChecked());
    }
    for (QLabel* yCaption : {YGridSizeLbl, YGridOffsetLbl, YGridSpacingLbl}) {
        yCaption->setVisible(SurfaceRb->isChecked());
    }
}

void TMainFrm::Next1BtnClick() {
    SetChildrenEnabled(ElectrodeLocationGb, true, false);
    TypeOfMeasurementClick();
    TypeOfMeasurementGb->setEnabled(false);
    Next1Btn->setEnabled(false);
    BoreholeRb->setEnabled(BoreholeRb->isChecked());
    SurfaceRb->setEnabled(SurfaceRb->isChecked());

    const bool borehole = BoreholeRb->isChecked();
    BoreholeArrayTypeList->setVisible(borehole);
    for (QWidget* surfaceControl :
         std::initializer_list<QWidget*>{SecondSpacingGb, ThirdSpacingGb, ArrayTypeList}) {
        surfaceControl->setVisible(SurfaceRb->isChecked());
    }

    InferGridX(*Document);
    if (borehole) {
        InferGridZ(*Document);
    } else {
        InferGridY(*Document);
    }
    // A surface grid that cannot be built from the electrodes is fitted to them when it can be.
    if (!borehole && !GridProblem(*Document, borehole).empty()) {
        if (std::optional<TSurveyedLayout> fitted =
                FitGridOfElectrodes(*Document, this, DefaultSnapTolerance)) {
            SurveyDocument->KeepSurveyedLayout(std::move(*fitted), DefaultSnapTolerance);
            NbNodesLblx->setText(QString::number(Document->NbNodes));
        }
    }
    ShowGridFields();
    // A grid that cannot be built from the electrodes is not offered: the operator sets it.
    if (const std::string problem = GridProblem(*Document, borehole); !problem.empty()) {
        TMessageBox::Show(this, "The grid cannot be taken from the electrodes: " +
                                    QString::fromStdString(problem) + ". Set the grid spacings and sizes.");
        for (QLineEdit* edit : {XGridSpacingLblx, YZGridSpacingLblx, LineGridXTxt, LineGridYZTxt}) {
            edit->clear();
        }
    }
}

void TMainFrm::ShowGridFields() {
    XGridSpacingLblx->setText(FormatReal(Document->XGridSpacing));
    YZGridSpacingLblx->setText(FormatReal(Document->YZGridSpacing));
    LineGridXTxt->setText(QString::number(Document->XGridSize));
    LineGridYZTxt->setText(QString::number(Document->YZGridSize));
    YZGridOffsetLblx->setText(FormatReal(Document->YZGridOffset));
    XGridOffsetLblx->setText(FormatReal(Document->XGridOffset));
    ShowOrigin();
}

void TMainFrm::Previous2BtnClick() {
    SetChildrenEnabled(ElectrodeLocationGb, false, false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{TypeOfMeasurementGb, Next1Btn, BoreholeRb, SurfaceRb}) {
        control->setEnabled(true);
    }
}

// A text that is not a real number sets the field to 0 and the edit to "0", without a message.
void TMainFrm::ReadRealEdit(QLineEdit* edit, float& field) {
    const std::optional<float> value = ReadReal(edit->text());
    field = value.value_or(0.0F);
    if (!value) {
        edit->setText("0");
    }
}

// A grid typed with more than MaxGridNodes nodes on an axis, or with nodes closer than
// LeastNodeSpacing, is not built, nor one with offsets a float cannot hold unless an origin is taken:
// the operator stays in step 2 to set it again. Electrodes that stand in no cell of the grid are not
// kept unseen: the operator drops them or stays in step 2.
void TMainFrm::Next2BtnClick() {
    if (!HoldTypedOffsets()) {
        return;
    }
    ReadRealEdit(XGridSpacingLblx, Document->XGridSpacing);
    ReadRealEdit(YZGridSpacingLblx, Document->YZGridSpacing);
    ReadRealEdit(XGridOffsetLblx, Document->XGridOffset);
    ReadRealEdit(YZGridOffsetLblx, Document->YZGridOffset);
    Document->YZGridSize = ReadInteger(LineGridYZTxt->text()).value_or(1);
    Document->XGridSize = ReadInteger(LineGridXTxt->text()).value_or(1);
    QString problem = OversizedAxis(*Document, BoreholeEnabled());
    if (problem.isEmpty()) {
        problem = QString::fromStdString(CrowdedNodesProblem(*Document, BoreholeEnabled()));
    }
    if (!problem.isEmpty()) {
        TMessageBox::Show(this, "The grid cannot be built: " + problem + ".");
        return;
    }
    const QString offGrid = ElectrodesOffGridText(*Document, BoreholeEnabled());
    ElectrodeGrid->Build(BoreholeEnabled());
    if (!DropElectrodesNotInGrid(offGrid)) {
        return;
    }
    SetChildrenEnabled(ElectrodeLocationGb, false, false);
    StringGrid->show();
    SetChildrenEnabled(CoordinatePanel, true, true);
}

// Dropping them is one step of the grid's undo history. `offGrid` tells how far the electrodes off
// the grid stand from its nodes: it leads the question, or is shown alone when every electrode has
// its cell.
bool TMainFrm::DropElectrodesNotInGrid(const QString& offGrid) {
    const std::vector<int32_t> unseen = ElectrodesNotInGrid(ElectrodeGrid->Model(), *Document);
    if (unseen.empty()) {
        if (!offGrid.isEmpty()) {
            TMessageBox::Show(this, offGrid, QMessageBox::Warning);
        }
        return true;
    }
    const QString question = UnseenElectrodesQuestion(unseen.size());
    if (TMessageBox::Show(this, offGrid.isEmpty() ? question : offGrid + "\n\n" + question,
                          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::No) != QMessageBox::Yes) {
        return false;
    }
    ElectrodeGrid->History().RecordRebuild("Drop electrodes", [this, &unseen] {
        for (const int32_t number : unseen) {
            Document->Electrodes[static_cast<size_t>(number)] = TElectrode{};
        }
        ElectrodeGrid->Build(BoreholeEnabled());
    });
    return true;
}

void TMainFrm::Previous3BtnClick() {
    SetChildrenEnabled(ElectrodeLocationGb, true, false);
    SetChildrenEnabled(CoordinatePanel, false, true);
    GridToElectrodes();
    StringGrid->hide();
}

void TMainFrm::VerifGridBtnClick() {
    GridToElectrodes();
}

// Unsaved work is offered for saving first. Empties the electrode table and rebuilds the grid, as
// one step of the grid's undo history; NbNodes stays until the next commit.
void TMainFrm::ClearBtnClick() {
    if (!MayDiscardWork()) {
        return;
    }
    ElectrodeGrid->Clear([this] { Next2BtnClick(); });
}

void TMainFrm::New3BtnClick() {
    if (!GridToElectrodes()) {
        return;
    }
    StringGrid->setEnabled(false);
    SetChildrenEnabled(CoordinatePanel, false, true);
    QuadripolePanel1->show();
    QuadripolePanel2->show();
    SetArrayPanelFromDocument();
}

// Shows the document's arrays, level counts, spacing factors and channel count without running
// the change handlers of those controls.
void TMainFrm::SetArrayPanelFromDocument() {
    SetListIndexQuietly(ArrayTypeList, Document->ArrayType);
    SetListIndexQuietly(BoreholeArrayTypeList, Document->BoreholeArrayType);
    QualityControls->ShowSeparationsFor(BoreholeRb->isChecked(), Document->ArrayType);
    ShowDesignChoice();
    QualityControls->ShowSeparations(*Document);
    ShowCount(DepthLevel1Txt, CountLevels(Document->Spacings[0]));
    ShowCount(DepthLevel2Txt, CountLevels(Document->Spacings[1]));
    SetListIndexQuietly(Spacing2CB, SpacingListIndex(Document->Spacings[1].Factor, Spacing2CB->count()));
    ShowCount(DepthLevel3Txt, CountLevels(Document->Spacings[2]));
    SetListIndexQuietly(Spacing3CB, SpacingListIndex(Document->Spacings[2].Factor, Spacing3CB->count()));
    ChannelEdn->setText(QString::number(Document->NbChannel));
}

void TMainFrm::Previous4BtnClick() {
    StringGrid->setEnabled(true);
    SetChildrenEnabled(CoordinatePanel, true, true);
    QuadripolePanel1->hide();
    QuadripolePanel2->hide();
}
