/*
 * Builds the widgets of the main window and lays them out in three bands: the survey type and grid
 * settings on top, the electrode grid beside the scrolling array panel in the middle, and the step
 * buttons and node count at the bottom. BuildControls drives the other builders, each of which
 * stores its widgets in the form's members and returns a group or panel for its caller to place.
 * Some builders read members set by earlier ones, so the order of the calls matters.
 * ShowChosenSurveyType is separate: it only recolours the two survey type buttons.
 */
#include "ui/Main.h"

#include "plan/PlanOptionTable.h"
#include "ui/ElectrodeGrid.h"
#include "ui/ElectrodeGridView.h"
#include "ui/NamedWidget.h"
#include "ui/PanelScrollArea.h"
#include "ui/StartHint.h"
#include "ui/ThemeIcon.h"
#include "ui/TypedLengthValidator.h"
#include "ui/UpDown.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes in pixels. The panel height and group width constants are lower limits passed to
// SetLeastHeight and SetLeastWidth; RealEditWidth is also a lower limit, which MakeRealEdit may
// exceed, while NextPanelWidth and SizeEditWidth are fixed widths.
constexpr int TopPanelHeight = 105;
constexpr int TypeOfMeasurementWidth = 241;
constexpr int ElectrodeLocationWidth = 681;
constexpr int BottomPanelHeight = 28;
constexpr int NextPanelWidth = 89;
constexpr int RealEditWidth = 68;
constexpr int SizeEditWidth = 48;
constexpr int SizeEditLength = 4;
// The room a line edit leaves between its frame and its text, on both sides together.
constexpr int EditTextMargins = 6;
const QString StartHintText =
    QStringLiteral("Choose the type of measurement, surface or borehole, then click Next to set the grid.");

// The least width or height of the form, grown where the contents need more (a larger font); call
// it once the widget's layout holds its controls.
void SetLeastWidth(QWidget* widget, int width) {
    // The larger of the two wins: with a width of 241, contents that need 260 give 260 and
    // contents that need 200 give 241. A widget without a layout reports no useful hint, so a call
    // made too early would leave just the constant.
    widget->setMinimumWidth(std::max(width, widget->minimumSizeHint().width()));
}

void SetLeastHeight(QWidget* widget, int height) {
    widget->setMinimumHeight(std::max(height, widget->minimumSizeHint().height()));
}

QFrame* MakePanel(const char* name, QFrame::Shadow shadow) {
    auto* panel = MakeNamed<QFrame>(name);
    // Shape and shadow occupy separate bits of the frame style, so they can be combined into one
    // value.
    panel->setFrameStyle(QFrame::StyledPanel | shadow);
    return panel;
}

QLineEdit* MakeEdit(const char* name, const QString& text, int width) {
    auto* edit = MakeNamed<QLineEdit>(name, text);
    edit->setFixedWidth(width);
    return edit;
}

// A real-number edit of the grid, wide enough for a UTM northing such as -5412345.67.
QLineEdit* MakeRealEdit(const char* name, const QString& text) {
    QLineEdit* edit = MakeEdit(name, text, RealEditWidth);
    // The style computes the outer size from this option. initFrom copies the font metrics and
    // state of the edit but not the frame width, which is therefore set by hand on the next lines.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const QSize coordinate(edit->fontMetrics().horizontalAdvance(QStringLiteral("-5412345.67")) +
                               EditTextMargins,
                           edit->fontMetrics().height());
    // Adds the frame and padding of the current style to the measured text, so the result follows
    // both the font and the platform's look.
    const int width = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, coordinate, edit).width();
    // Replaces the fixed width given by MakeEdit, and never goes below it: a computed 91 gives 91,
    // a computed 60 gives 68.
    edit->setFixedWidth(std::max(RealEditWidth, width));
    return edit;
}

// A step button: its picture points the way it goes, at the side it points to.
QPushButton* MakeStepButton(const char* name, const QString& caption, bool forward) {
    auto* button = MakeNamed<QPushButton>(name, caption);
    button->setIcon(ThemeIcon(forward ? "go-next" : "go-previous"));
    if (forward) {
        // A button draws its icon before its caption in reading order, so right-to-left puts the
        // forward arrow on the right.
        button->setLayoutDirection(Qt::RightToLeft);
    }
    return button;
}

// A grid size edit with its up-down: 4 typed characters, arrows over the range of the option wrapping
// round. Both
// go straight into the group that lays them out, so that enabling the group's controls reaches them.
QHBoxLayout* SizeEditWithArrows(QLineEdit*& edit, TUpDown*& arrows, const char* editName,
                                const char* arrowsName, std::string_view option) {
    // Both pointers are references to the caller's members, so this call is what sets LineGridXTxt
    // and LineGridXUD, or their YZ counterparts.
    edit = MakeEdit(editName, "1", SizeEditWidth);
    edit->setValidator(new TTypedLengthValidator(edit, SizeEditLength));
    // The limits come from the option table under the given option name, so the arrows follow a
    // change made there without an edit here.
    const TNumberRange sizes = OptionRange(option);
    arrows = new TUpDown(edit, static_cast<int>(sizes.Low), static_cast<int>(sizes.High), 1, true);
    arrows->setObjectName(arrowsName);
    arrows->setFixedHeight(edit->sizeHint().height());
    // The layout has no parent yet; the caller must add it to the group's layout, which then owns
    // it.
    auto* layout = new QHBoxLayout;
    // No gap here and a stretch at the end keep the arrows against the edit, with any spare width
    // to their right.
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addWidget(arrows);
    layout->addStretch();
    return layout;
}

} // namespace

// Document must exist before this call, as it is dereferenced at once for the electrode grid.
void TMainFrm::BuildControls() {
    ElectrodeGrid = new TElectrodeGrid(*Document, this);
    StringGrid = ElectrodeGrid->View();

    // Built before the start hint because it creates TypeOfMeasurementGb, which the hint is given
    // below.
    QFrame* topPanel = BuildTopPanel();
    // The start hint and the grid share one place: the hint shows in step 1, the grid from step 3.
    auto* gridPlace = new QGridLayout;
    gridPlace->addWidget(StringGrid, 0, 0);
    gridPlace->addWidget(MakeNamed<TStartHint>("StartHintLbl", StartHintText, TypeOfMeasurementGb), 0, 0);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the grid all the width that the array panel leaves.
    middle->addLayout(gridPlace, 1);
    // The array panel scrolls on a screen lower than its controls.
    middle->addWidget(new TPanelScrollArea(BuildQuadripolePanel1()));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topPanel);
    // Spare height goes to this row, as the panels above and below have no stretch.
    layout->addLayout(middle, 1);
    // Must come after BuildQuadripolePanel1, whose panel sets a width here, and after
    // ElectrodeGrid is created, which is given the node count label.
    layout->addWidget(BuildBottomPanel());
    setCentralWidget(central);
}

QFrame* TMainFrm::BuildTopPanel() {
    TopPanel = MakePanel("TopPanel", QFrame::Sunken);
    auto* layout = new QHBoxLayout(TopPanel);
    layout->addWidget(BuildTypeOfMeasurementGb());
    layout->addWidget(BuildElectrodeLocationGb());
    layout->addStretch();
    // Called last, when both groups are in the layout and the hint covers them.
    SetLeastHeight(TopPanel, TopPanelHeight);
    return TopPanel;
}

QGroupBox* TMainFrm::BuildTypeOfMeasurementGb() {
    TypeOfMeasurementGb = MakeNamed<QGroupBox>("TypeOfMeasurementGb", "Type of measurement");
    SurfaceRb = MakeNamed<QRadioButton>("SurfaceRb", "Surface ( X,Y location)");
    // The form starts as a surface survey; BuildElectrodeLocationGb hides the Z captions to match.
    // Both buttons share the group as parent, so checking one unchecks the other.
    SurfaceRb->setChecked(true);
    BoreholeRb = MakeNamed<QRadioButton>("BoreholeRb", "Borehole ( X,Z location)");
    for (QRadioButton* type : {SurfaceRb, BoreholeRb}) {
        // The buttons may grow in width but not shrink below their captions, and their height
        // stays fixed.
        type->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    Next1Btn = MakeStepButton("Next1Btn", "&Next", true);
    Next1Btn->setFlat(true);

    auto* layout = new QGridLayout(TypeOfMeasurementGb);
    // Spans both columns, while the borehole button below shares its row with Next.
    layout->addWidget(SurfaceRb, 0, 0, 1, 2);
    layout->addWidget(BoreholeRb, 1, 0);
    layout->addWidget(Next1Btn, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    SetLeastWidth(TypeOfMeasurementGb, TypeOfMeasurementWidth);
    return TypeOfMeasurementGb;
}

// Qt greys every control of a disabled group, its own state aside: in steps 2 to 4 the survey type
// chosen, whose button stays enabled in the disabled group, keeps the colours of an enabled button.
void TMainFrm::ShowChosenSurveyType() {
    // Reads the enabled states as they stand, so it has to run again after they change.
    for (QRadioButton* type : {SurfaceRb, BoreholeRb}) {
        // Starting from the group's palette each time drops the colours of an earlier call.
        QPalette palette = TypeOfMeasurementGb->palette();
        // In a disabled group isEnabled() is false for both buttons. isEnabledTo leaves the group
        // itself out: with SurfaceRb enabled and BoreholeRb disabled on its own, SurfaceRb alone
        // passes.
        if (!TypeOfMeasurementGb->isEnabled() && type->isEnabledTo(TypeOfMeasurementGb)) {
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                                   QPalette::Base, QPalette::Button, QPalette::Window}) {
                // A disabled button is painted with the Disabled colours, so the Active ones are
                // copied over them.
                palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
            }
        }
        type->setPalette(palette);
    }
}

// The Y and Z directions share one set of edits, the YZ members; their captions alone exist twice.
QGroupBox* TMainFrm::BuildElectrodeLocationGb() {
    ElectrodeLocationGb = MakeNamed<QGroupBox>("ElectrodeLocationGb", "Electrode location");
    XGridSpacingLbl = MakeNamed<QLabel>("XGridSpacingLbl", "X grid spacing  :");
    XGridSpacingLblx = MakeRealEdit("XGridSpacingLblx", "1");
    Label1 = MakeNamed<QLabel>("Label1", "X grid offset  :");
    XGridOffsetLblx = MakeRealEdit("XGridOffsetLblx", "0");
    XGridSizeLbl = MakeNamed<QLabel>("XGridSizeLbl", "X grid size :");
    QHBoxLayout* xSize =
        SizeEditWithArrows(LineGridXTxt, LineGridXUD, "LineGridXTxt", "LineGridXUD", "--x-size");
    YGridSpacingLbl = MakeNamed<QLabel>("YGridSpacingLbl", "Y grid spacing  :");
    ZGridSpacingLbl = MakeNamed<QLabel>("ZGridSpacingLbl", "Z grid spacing  :");
    YZGridSpacingLblx = MakeRealEdit("YZGridSpacingLblx", "1");
    YGridOffsetLbl = MakeNamed<QLabel>("YGridOffsetLbl", "Y grid offset  :");
    ZGridOffsetLbl = MakeNamed<QLabel>("ZGridOffsetLbl", "Z grid offset  :");
    YZGridOffsetLblx = MakeRealEdit("YZGridOffsetLblx", "0");
    YGridSizeLbl = MakeNamed<QLabel>("YGridSizeLbl", "Y grid size :");
    ZGridSizeLbl = MakeNamed<QLabel>("ZGridSizeLbl", "Z grid size :");
    QHBoxLayout* yzSize =
        SizeEditWithArrows(LineGridYZTxt, LineGridYZUD, "LineGridYZTxt", "LineGridYZUD", "--yz-size");
    Previous2Btn = MakeStepButton("Previous2Btn", "&Previous", false);
    Next2Btn = MakeStepButton("Next2Btn", "&Next", true);
    OriginLbl = MakeNamed<QLabel>("OriginLbl", "");
    // An explicitly hidden widget stays hidden when its window is shown. ShowOrigin fills in the
    // text and shows the label once a coordinate of the origin is not zero.
    OriginLbl->hide();
    OriginBtn = MakeNamed<QPushButton>("OriginBtn", "&Origin...");

    // The X row on top, the Y or Z row below; a Y caption and its Z twin share one place.
    auto* layout = new QGridLayout(ElectrodeLocationGb);
    layout->setHorizontalSpacing(8);
    // Column 0 holds Previous, columns 1, 3 and 5 the captions, 2, 4 and 6 the edits, and 7 holds
    // Next.
    layout->addWidget(XGridSpacingLbl, 0, 1);
    layout->addWidget(XGridSpacingLblx, 0, 2);
    layout->addWidget(Label1, 0, 3);
    layout->addWidget(XGridOffsetLblx, 0, 4);
    layout->addWidget(XGridSizeLbl, 0, 5);
    layout->addLayout(xSize, 0, 6);
    layout->addWidget(Previous2Btn, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Twins in one cell overlap, so just one of each pair should be visible at a time.
    for (QLabel* caption : {YGridSpacingLbl, ZGridSpacingLbl}) {
        layout->addWidget(caption, 1, 1);
    }
    layout->addWidget(YZGridSpacingLblx, 1, 2);
    for (QLabel* caption : {YGridOffsetLbl, ZGridOffsetLbl}) {
        layout->addWidget(caption, 1, 3);
    }
    layout->addWidget(YZGridOffsetLblx, 1, 4);
    for (QLabel* caption : {YGridSizeLbl, ZGridSizeLbl}) {
        layout->addWidget(caption, 1, 5);
    }
    layout->addLayout(yzSize, 1, 6);
    layout->addWidget(Next2Btn, 1, 7, Qt::AlignRight | Qt::AlignBottom);
    // Under the offsets, across the captions and edits: a long origin widens nothing.
    layout->addWidget(OriginBtn, 2, 0, Qt::AlignLeft);
    layout->addWidget(OriginLbl, 2, 1, 1, 6);
    // Spare width collects in the column of the size edits, whose own layout ends in a stretch.
    layout->setColumnStretch(6, 1);
    for (QLabel* zCaption : {ZGridSpacingLbl, ZGridOffsetLbl, ZGridSizeLbl}) {
        zCaption->hide();
    }
    SetLeastWidth(ElectrodeLocationGb, ElectrodeLocationWidth);
    // As wide as its controls need, however wide the window.
    ElectrodeLocationGb->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return ElectrodeLocationGb;
}

QFrame* TMainFrm::BuildBottomPanel() {
    BottomPanel = MakePanel("BottomPanel", QFrame::Plain);
    QuadripolePanel2 = MakePanel("QuadripolePanel2", QFrame::Raised);
    // Takes its width from the array panel so that the two line up; QuadripolePanel1 must have its
    // final width by now.
    QuadripolePanel2->setFixedWidth(TPanelScrollArea::WidthFor(QuadripolePanel1));
    Previous4Btn = MakeStepButton("Previous4Btn", "&Previous", false);
    auto* quadripoleLayout = new QHBoxLayout(QuadripolePanel2);
    quadripoleLayout->setContentsMargins(4, 2, 4, 2);
    quadripoleLayout->addWidget(Previous4Btn);
    quadripoleLayout->addStretch();

    auto* layout = new QHBoxLayout(BottomPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildCoordinatePanel(), 1);
    layout->addWidget(QuadripolePanel2);
    SetLeastHeight(BottomPanel, BottomPanelHeight);
    return BottomPanel;
}

QFrame* TMainFrm::BuildCoordinatePanel() {
    CoordinatePanel = MakePanel("CoordinatePanel", QFrame::Raised);
    Panel1 = MakeNamed<QFrame>("Panel1");
    Previous3Btn = MakeStepButton("Previous3Btn", "&Previous", false);
    VerifGridBtn = MakeNamed<QPushButton>("VerifGridBtn", "Refresh");
    ClearBtn = MakeNamed<QPushButton>("ClearBtn", "Clear");
    NbNodesLbl = MakeNamed<QLabel>("NbNodesLbl", "Nb Nodes :");
    NbNodesLblx = MakeNamed<QLabel>("NbNodesLblx", "0");
    NbNodesLblx->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    NbNodesLblx->setAlignment(Qt::AlignCenter);
    // 48 + 16 = 64 pixels at least, so a short count does not shrink the box.
    NbNodesLblx->setMinimumWidth(SizeEditWidth + 16);
    // Hands the label to the grid, which shows its count there; the "0" above is the text until
    // then.
    ElectrodeGrid->ShowCountIn(NbNodesLblx);
    auto* panel1Layout = new QHBoxLayout(Panel1);
    panel1Layout->setContentsMargins(4, 2, 4, 2);
    for (QWidget* control : std::initializer_list<QWidget*>{Previous3Btn, VerifGridBtn, ClearBtn}) {
        panel1Layout->addWidget(control);
    }
    panel1Layout->addSpacing(16);
    panel1Layout->addWidget(NbNodesLbl);
    panel1Layout->addWidget(NbNodesLblx);
    panel1Layout->addStretch();

    Panel2 = MakeNamed<QFrame>("Panel2");
    Panel2->setFixedWidth(NextPanelWidth);
    New3Btn = MakeStepButton("New3Btn", "&Next", true);
    auto* panel2Layout = new QHBoxLayout(Panel2);
    panel2Layout->setContentsMargins(4, 2, 4, 2);
    panel2Layout->addWidget(New3Btn);

    auto* layout = new QHBoxLayout(CoordinatePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Panel1 takes the spare width, which keeps Next in its fixed-width panel at the right edge.
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel2);
    return CoordinatePanel;
}
