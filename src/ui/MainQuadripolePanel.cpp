/*
 * Builds the array panel: the array lists, three spacing groups, the multi-channel group and the
 * commands, stacked in one column. BuildQuadripolePanel1 creates the controls first and then
 * places them, using BuildSpacingGb for each spacing and BuildMultiChannelGb for the channels and
 * optimiser. The quality and design controls are objects of their own that supply ready groups for
 * the column. The panel's width is fixed at the end, from its finished contents.
 */
#include "ui/Main.h"

#include "generate/Compute.h"
#include "plan/PlanOptionTable.h"
#include "ui/DesignControls.h"
#include "ui/NamedWidget.h"
#include "ui/QualityControls.h"
#include "ui/ThemeIcon.h"
#include "ui/TypedLengthValidator.h"
#include "ui/UpDown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int LevelTextWidth = 40;
constexpr int ChannelEditWidth = 32;
constexpr int ChannelEditLength = 2;

// The catalogue's length is part of its type, so a template serves both the surface and the
// borehole arrays. Entries keep the catalogue's order.
template <size_t Size>
QComboBox* MakeArrayList(const char* name, const std::array<TArrayEntry, Size>& catalogue) {
    auto* list = MakeNamed<QComboBox>(name);
    for (const TArrayEntry& entry : catalogue) {
        // The length is passed along because the name is given as data and size, and need not end
        // in a zero.
        list->addItem(QString::fromUtf8(entry.Name.data(), static_cast<qsizetype>(entry.Name.size())));
    }
    return list;
}

// Row 0 is "Not used"; this function adds no other rows.
QComboBox* MakeSpacingList(const char* name) {
    auto* list = MakeNamed<QComboBox>(name);
    list->addItem("Not used");
    return list;
}

// The button that opens the depth-level dialog of spacing `tag` (0, 1 or 2).
QToolButton* MakeLevelButton(const char* name, int tag) {
    auto* button = MakeNamed<QToolButton>(name);
    button->setAutoRaise(true);
    button->setIcon(ThemeIcon("document-properties"));
    button->setToolTip("Edit depth level");
    // The number travels with the button as a dynamic property, so code that receives the button
    // can tell which spacing it belongs to.
    button->setProperty("Tag", tag);
    return button;
}

QLabel* MakeLevelText(const char* name) {
    auto* text = MakeNamed<QLabel>(name, "0");
    text->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    text->setAlignment(Qt::AlignCenter);
    text->setFixedWidth(LevelTextWidth);
    return text;
}

QPushButton* MakeCommandButton(const char* name, const QString& caption, const char* icon) {
    return MakeNamed<QPushButton>(name, ThemeIcon(icon), caption);
}

} // namespace

QFrame* TMainFrm::BuildQuadripolePanel1() {
    QuadripolePanel1 = MakeNamed<QFrame>("QuadripolePanel1");
    QuadripolePanel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    ArrayTypeLbl = MakeNamed<QLabel>("ArrayTypeLbl", "Type of array :");
    ArrayTypeList = MakeArrayList("ArrayTypeList", SurfaceArrays);
    BoreholeArrayTypeList = MakeArrayList("BoreholeArrayTypeList", BoreholeArrays);
    // The designed array is added to the surface list alone. Entries at or after its row move down
    // by one, so from there on a row number is no longer the catalogue index.
    ArrayTypeList->insertItem(
        DesignedArrayItem(),
        QString::fromUtf8(DesignedArrayName.data(), static_cast<qsizetype>(DesignedArrayName.size())));
    Spacing2CB = MakeSpacingList("Spacing2CB");
    Spacing3CB = MakeSpacingList("Spacing3CB");
    DepthLevel1Btn = MakeLevelButton("DepthLevel1Btn", 0);
    DepthLevel2Btn = MakeLevelButton("DepthLevel2Btn", 1);
    DepthLevel3Btn = MakeLevelButton("DepthLevel3Btn", 2);
    // The second and third spacings start at "Not used", so their levels cannot be edited yet. The
    // first spacing has no such list and its button stays enabled.
    DepthLevel2Btn->setEnabled(false);
    DepthLevel3Btn->setEnabled(false);
    DepthLevel1Txt = MakeLevelText("DepthLevel1Txt");
    DepthLevel2Txt = MakeLevelText("DepthLevel2Txt");
    DepthLevel3Txt = MakeLevelText("DepthLevel3Txt");
    FirstSpacingGb =
        BuildSpacingGb("FirstSpacingGb", "First spacing", nullptr, DepthLevel1Btn, DepthLevel1Txt);
    SecondSpacingGb =
        BuildSpacingGb("SecondSpacingGb", "Second spacing", Spacing2CB, DepthLevel2Btn, DepthLevel2Txt);
    ThirdSpacingGb =
        BuildSpacingGb("ThirdSpacingGb", "Third spacing", Spacing3CB, DepthLevel3Btn, DepthLevel3Txt);
    ComputeBtn = MakeCommandButton("ComputeBtn", "&Compute", "system-run");
    ViewBtn = MakeCommandButton("ViewBtn", "&View", "document-print-preview");
    BitBtn1 = MakeCommandButton("BitBtn1", "Save as", "document-save-as");
    PictureBtn = MakeCommandButton("PictureBtn", "P&icture", "image-x-generic");
    PictureBtn->setEnabled(false);
    RollAlongBtn = MakeCommandButton("RollAlongBtn", "Roll-along...", "media-seek-forward");
    // Both objects must exist before the column is filled, as their groups are placed in it below.
    QualityControls = new TQualityControls(this);
    DesignControls = new TDesignControls(this);

    // The two array lists share one place; the survey type shows one of them.
    auto* arrayLists = new QGridLayout;
    // Both lists sit in the same cell, so switching between them moves nothing else.
    arrayLists->addWidget(ArrayTypeList, 0, 0);
    arrayLists->addWidget(BoreholeArrayTypeList, 0, 0);

    // Hidden spacing groups keep their room, so that the commands below them stay in place.
    for (QWidget* spacingGroup : {SecondSpacingGb, ThirdSpacingGb}) {
        QSizePolicy policy = spacingGroup->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        spacingGroup->setSizePolicy(policy);
    }
    // Commands that belong beside View go into its row.
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(ViewBtn);
    viewRow->addWidget(PictureBtn);

    auto* layout = new QVBoxLayout(QuadripolePanel1);
    layout->addWidget(ArrayTypeLbl);
    layout->addLayout(arrayLists);
    layout->addSpacing(6);
    // The list's type is spelled out because the controls are of different classes.
    // BuildMultiChannelGb runs while the list is being made, so the channel and optimiser controls
    // do not exist before this point.
    for (QWidget* control : std::initializer_list<QWidget*>{
             FirstSpacingGb, SecondSpacingGb, ThirdSpacingGb, QualityControls->SeparationsGroup(),
             BuildMultiChannelGb(), QualityControls->QualityGroup(), ComputeBtn}) {
        layout->addWidget(control);
    }
    // A design's budget stands in place of the spacings.
    layout->insertWidget(layout->indexOf(FirstSpacingGb), DesignControls->BudgetGroup());
    // Added after the loop, so the row stands below Compute.
    layout->addLayout(viewRow);
    layout->addWidget(RollAlongBtn);
    layout->addWidget(BitBtn1);
    // Takes up the spare height, which keeps the controls together at the top.
    layout->addStretch();
    // As wide as the form has it, or as the longest array name or caption needs.
    QuadripolePanel1->setFixedWidth(std::max(SidePanelWidth, QuadripolePanel1->sizeHint().width()));
    return QuadripolePanel1;
}

// A null spacingList means a spacing without a choice list, as for the first one; the group then
// holds just its level row.
QGroupBox* TMainFrm::BuildSpacingGb(const char* name, const QString& caption, QComboBox* spacingList,
                                    QToolButton* levelButton, QLabel* levelText) {
    auto* group = MakeNamed<QGroupBox>(name, caption);
    auto* layout = new QVBoxLayout(group);
    if (spacingList != nullptr) {
        layout->addWidget(spacingList);
    }
    auto* levels = new QHBoxLayout;
    levels->addWidget(new QLabel(spacingList != nullptr ? "Level :" : "Level  :"));
    levels->addWidget(levelText);
    levels->addWidget(levelButton);
    levels->addStretch();
    layout->addLayout(levels);
    return group;
}

QGroupBox* TMainFrm::BuildMultiChannelGb() {
    MultiChannelGb = MakeNamed<QGroupBox>("MultiChannelGb", "Multi-channel optimization");
    NbChannelLbl = MakeNamed<QLabel>("NbChannelLbl", "Nb channel  :");
    ChannelEdn = MakeNamed<QLineEdit>("ChannelEdn", "10");
    ChannelEdn->setFixedWidth(ChannelEditWidth);
    ChannelEdn->setValidator(new TTypedLengthValidator(ChannelEdn, ChannelEditLength));
    // The arrows take their limits from the --channels option, as the grid size arrows do from
    // theirs.
    const TNumberRange counts = OptionRange("--channels");
    ChannelEdnUpDown = new TUpDown(ChannelEdn, static_cast<int>(counts.Low), static_cast<int>(counts.High),
                                   static_cast<int>(counts.High), false);
    ChannelEdnUpDown->setObjectName("ChannelEdnUpDown");
    // Matches the height of the edit, so the two look like one control.
    ChannelEdnUpDown->setFixedHeight(ChannelEdn->sizeHint().height());

    auto* channels = new QHBoxLayout;
    channels->addWidget(NbChannelLbl);
    channels->addWidget(ChannelEdn);
    channels->addWidget(ChannelEdnUpDown);
    channels->addStretch();
    auto* layout = new QVBoxLayout(MultiChannelGb);
    layout->addLayout(channels);
    // The optimiser controls go under the channel row; this layout takes ownership of theirs, and
    // the group becomes their parent.
    layout->addLayout(BuildOptimiserControls());
    return MultiChannelGb;
}
