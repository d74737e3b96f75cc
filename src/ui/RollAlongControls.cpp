/*
 * Plans the rolls of a long line from two typed counts, shows a summary and writes one file per
 * roll. Compute copies the counts into Planned and fills Plan, which in turn decides whether Save
 * is enabled. Save plans again from Planned rather than from the boxes, so counts edited after
 * Compute reach the files only after another Compute. Both handlers build their summary from Plan
 * and Planned.
 */
#include "ui/RollAlongControls.h"

#include "files/RollAlongFiles.h"
#include "files/SequenceFile.h"
#include "generate/Compute.h"
#include "plan/CutSequence.h"
#include "plan/RollAlongReport.h"
#include "ui/DialogParts.h"
#include "ui/FileNames.h"
#include "ui/WaitCursor.h"
#include "ui/platform/FileDialog.h"
#include "ui/platform/MessageBox.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextOption>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int DefaultCable = 48;
constexpr int DefaultRoll = 12;

QSpinBox* MakeCountBox(QWidget* parent, const char* name, int least, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range comes before the value, because a spin box clamps what it is given to the range in
    // force.
    box->setRange(least, LastScannedSlot);
    box->setValue(value);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default otherwise, and Enter typed in a count box could
    // then click this one.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The line is kept by reference and must outlive the dialog; the options and the folder are
// copied.
TRollAlongFrm::TRollAlongFrm(const TSequence& line, const TPlanOptions& options, const QString& folder,
                             QWidget* parent)
    : QDialog(parent), Line(line), Options(options), SaveFolder(folder),
      CableEdn(MakeCountBox(this, "CableEdn", 2, DefaultCable)),
      RollEdn(MakeCountBox(this, "RollEdn", 1, DefaultRoll)),
      ComputeRollsBtn(MakeButton(this, "ComputeRollsBtn", QStringLiteral("Compute"))),
      SaveRollsBtn(MakeButton(this, "SaveRollsBtn", QStringLiteral("Save..."))),
      RollSummaryTxt(new QPlainTextEdit(this)) {
    setObjectName("RollAlongFrm");
    setWindowTitle(QStringLiteral("Roll-along"));
    RollSummaryTxt->setObjectName("RollSummaryTxt");
    RollSummaryTxt->setReadOnly(true);
    RollSummaryTxt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lines break between words only: a file name stays whole.
    RollSummaryTxt->setWordWrapMode(QTextOption::WordWrap);
    RollSummaryTxt->setMinimumSize(520, 220);
    RollSummaryTxt->setPlaceholderText(QStringLiteral("Compute plans the rolls of the array chosen."));
    SaveRollsBtn->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Electrodes on the cable:"), CableEdn);
    form->addRow(QStringLiteral("Roll (electrodes moved):"), RollEdn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(RollSummaryTxt);
    QPushButton* closeButton = MakeCancelButton(this, "CloseBtn");
    closeButton->setText(QStringLiteral("Close"));
    layout->addLayout(ButtonRow({ComputeRollsBtn, SaveRollsBtn, closeButton}));
    connect(ComputeRollsBtn, &QPushButton::clicked, this, &TRollAlongFrm::ComputeRollsBtnClick);
    connect(SaveRollsBtn, &QPushButton::clicked, this, &TRollAlongFrm::SaveRollsBtnClick);
}

TRollAlongFrm::~TRollAlongFrm() = default;

TRollAlongOptions TRollAlongFrm::Rolls() const {
    return {CableEdn->value(), RollEdn->value()};
}

// Each roll generates the array panel's choices over its own cable; only the rolls' figures are kept.
void TRollAlongFrm::ComputeRollsBtnClick() {
    Planned = Rolls();
    std::string refusal;
    {
        const TWaitCursor busy;
        // A trial generation over the whole line finds the shortest quadripole of the array. It
        // runs on a copy because it fills the sequence, while Line stays as the caller gave it.
        auto line = std::make_unique<TSequence>(Line);
        GenerateQuadripoles(*line, false);
        // With a cable of 48, a shortest span of 50 is refused, while one of exactly 48 still fits
        // and is planned.
        if (const int32_t shortest = ShortestQuadripoleSpan(*line); shortest > Planned.Cable) {
            refusal = "A cable of " + std::to_string(Planned.Cable) +
                      " electrodes holds no quadripole of the array chosen: the shortest spans " +
                      std::to_string(shortest) + " electrodes.";
            // Drops the plan of an earlier Compute, so that Save cannot write rolls the summary no
            // longer shows.
            Plan = {};
        } else {
            // The visitor has nothing to store here and accepts each roll; Save passes one that
            // stages the files instead.
            Plan = PlanGeneratedRollAlong(Line, Planned, Options, [](const TRoll&) { return true; });
        }
    }
    RollSummaryTxt->setPlainText(QString::fromStdString(refusal.empty() ? Summary({}, {}) : refusal));
    SaveRollsBtn->setEnabled(!Plan.Rolls.empty());
}

std::string TRollAlongFrm::Summary(const std::vector<std::string>& files, const std::string& older) const {
    std::string text = DescribeRollAlong(Plan, Planned, Options.Optimise, files);
    if (const std::string cut = CutSequenceNotice(Plan.NotGenerated); !cut.empty()) {
        text += "In a roll, " + cut + ".\n";
    }
    if (!older.empty()) {
        text += "The " + older + ".\n";
    }
    return text;
}

// The rolls are planned again, each roll's file staged as it is planned, and written together: all of
// them or none. The summary then names each roll's file.
void TRollAlongFrm::SaveRollsBtnClick() {
    const QString fileName =
        TFileDialog::GetSaveFileName(this, {QStringLiteral("Save rolls"), SaveFolder,
                                            QStringLiteral("Text file (*.txt)"), QStringLiteral("txt")});
    if (fileName.isEmpty()) {
        return;
    }
    SaveFolder = FolderOf(fileName);
    const std::string outputFile = LocalFileName(fileName);
    // Holds the first failure met: a refused name skips the planning and goes straight to the
    // message box.
    std::string problem = RollStemRefusal(outputFile);
    std::vector<std::string> files;
    if (problem.empty()) {
        const TWaitCursor busy;
        // Taken from the plan on show before it is replaced below, since the staging is given the
        // number of rolls before it visits the first.
        const int32_t count = static_cast<int32_t>(Plan.Rolls.size());
        TFileSetSave set;
        TRollFileStaging staging(set, "Roll-along", outputFile, count, SaveCoordinates | SaveQuadripoles,
                                 TabSeparator);
        Plan = PlanGeneratedRollAlong(Line, Planned, Options, staging.Visit());
        // The commit is reached only when the staging reports no problem; otherwise its problem is
        // the one shown.
        problem = staging.Problem().empty() ? set.Commit() : staging.Problem();
        files = staging.Files();
    }
    if (!problem.empty()) {
        TMessageBox::Show(this, QString::fromStdString(problem), QMessageBox::Critical);
        return;
    }
    const auto count = static_cast<int32_t>(files.size());
    const std::string older = DescribeOlderRollFiles(OlderRollFiles(outputFile, count), count);
    // The summary shows bare names: "/data/line-roll01.txt" becomes "line-roll01.txt".
    for (std::string& file : files) {
        file = QFileInfo(QString::fromStdString(file)).fileName().toStdString();
    }
    RollSummaryTxt->setPlainText(QString::fromStdString(Summary(files, older)));
}
