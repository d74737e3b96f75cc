/*
 * Builds the save options dialog and turns its widgets into the values a sequence writer takes.
 * The caller sets the file name, runs the dialog and, once it is accepted, reads the separator and
 * the sections. Both are read from the widgets at the time of the call, so the dialog must still
 * exist then.
 */
#include "ui/Saveas.h"

#include "files/SequenceFile.h"
#include "ui/DialogParts.h"
#include "ui/NamedWidget.h"
#include "ui/RadioGroup.h"
#include "ui/ShortFileName.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int FileLblWidth = 360;
// The file name keeps this many pixels clear of the label's edges.
constexpr int FileLblMargin = 4;
// The values are positions in the caption list given to SeparatorRg, so the two must keep the same
// order.
enum TSeparatorItem { CommaItem = 0, SpaceItem = 1, TabulationItem = 2 };
} // namespace

TSaveAsFrm::TSaveAsFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Save as "));
    FileLbl = MakeStaticText("FileLbl");
    // SetFileName measures against this width before the dialog is shown and laid out, so it has
    // to be fixed here.
    FileLbl->setFixedWidth(FileLblWidth);
    SeparatorRg = MakeNamed<TRadioGroup>(
        "SeparatorRg", QStringLiteral("Separator"),
        QStringList{QStringLiteral("Comma"), QStringLiteral("Space"), QStringLiteral("Tabulation")});
    SeparatorRg->SetItemIndex(TabulationItem);
    BitBtn1 = MakeOkButton(this, "BitBtn1");
    BitBtn2 = MakeCancelButton(this, "BitBtn2");

    auto* choices = new QHBoxLayout;
    choices->addWidget(SeparatorRg);
    choices->addWidget(MakeSaveInFileRg());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileLbl);
    layout->addLayout(choices);
    layout->addLayout(ButtonRow({BitBtn1, BitBtn2}));
}

QGroupBox* TSaveAsFrm::MakeSaveInFileRg() {
    SaveInFileRg = MakeNamed<QGroupBox>("SaveInFileRg", QStringLiteral("Save in file "));
    ElectodeCoordinateCb =
        MakeNamed<QCheckBox>("ElectodeCoordinateCb", QStringLiteral("Electode coordinate"));
    QuadripoleArrayCb = MakeNamed<QCheckBox>("QuadripoleArrayCb", QStringLiteral("Quadripole array"));
    ElectodeCoordinateCb->setChecked(true);
    QuadripoleArrayCb->setChecked(true);
    auto* layout = new QVBoxLayout(SaveInFileRg);
    layout->addWidget(ElectodeCoordinateCb);
    layout->addWidget(QuadripoleArrayCb);
    return SaveInFileRg;
}

void TSaveAsFrm::SetFileName(const QString& fileName) {
    const QFontMetrics metrics(font());
    // The name is shortened to 360 - 4 = 356 pixels, measured in the dialog's font.
    FileLbl->setText(
        ShortFileName(fileName, FileLbl->width() - FileLblMargin,
                      [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
}

char TSaveAsFrm::Separator() const {
    switch (SeparatorRg->ItemIndex()) {
    case CommaItem:
        return CommaSeparator;
    case SpaceItem:
        return SpaceSeparator;
    default:
        return TabSeparator;
    }
}

int TSaveAsFrm::Options() const {
    // The sections are combined as bit flags. With both boxes cleared the result is 0, which the
    // dialog accepts like the other choices.
    return (ElectodeCoordinateCb->isChecked() ? SaveCoordinates : 0) |
           (QuadripoleArrayCb->isChecked() ? SaveQuadripoles : 0);
}
