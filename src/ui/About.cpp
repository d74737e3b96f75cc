/*
 * Builds a small dialog of fixed size and fills it with the program's details. The constructor
 * makes the widgets, BuildControls sets their look and nests them in layouts, and FormCreate then
 * puts in the texts and pictures. Adding the widgets to layouts also makes them children of the
 * dialog, which deletes them with itself.
 */
#include "ui/About.h"

#include "ui/NamedWidget.h"
#include "ui/platform/VersionInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ClientWidth = 506;
constexpr int ClientHeight = 295;
constexpr int PictureWidth = 140;
constexpr int PictureHeight = 188;
constexpr int IconSize = 32;
constexpr int ProductNamePixels = 16;

} // namespace

TAboutBoxFrm::TAboutBoxFrm(QWidget* parent)
    : QDialog(parent, Qt::Tool), ProgramIcon(MakeNamed<QLabel>("ProgramIcon")),
      ProductName(MakeNamed<QLabel>("ProductName", "Product Name")),
      Version(MakeNamed<QLabel>("Version", "Version")), Memo1(MakeNamed<QPlainTextEdit>("Memo1")),
      Image1(MakeNamed<QLabel>("Image1")), WindowsLbl(MakeNamed<QLabel>("WindowsLbl")) {
    setObjectName("AboutBoxFrm");
    setWindowTitle("About");
    BuildControls();
    setFixedSize(ClientWidth, ClientHeight);
    FormCreate();
}

void TAboutBoxFrm::BuildControls() {
    ProgramIcon->setFixedSize(PictureWidth, PictureHeight);
    QFont nameFont = ProductName->font();
    nameFont.setBold(true);
    // Set in pixels, like the dialog's fixed size, so that the name keeps its proportion to the
    // box whatever the screen's font scaling.
    nameFont.setPixelSize(ProductNamePixels);
    ProductName->setFont(nameFont);
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Keeps the keyboard focus off the text, which leaves it to the OK button.
    Memo1->setFocusPolicy(Qt::NoFocus);
    // Without its own fill the text area shows the panel's background and reads as part of it.
    Memo1->viewport()->setAutoFillBackground(false);
    Image1->setFixedSize(IconSize, IconSize);
    // QIcon may answer a pixmap smaller than asked for; scaling makes it fill the label all the
    // same.
    Image1->setScaledContents(true);

    // A lowered outer bevel round a raised inner one.
    auto* panel1 = MakeNamed<QFrame>("Panel1");
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* innerBevel = MakeNamed<QFrame>("Panel1Bevel");
    innerBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* bevelLayout = new QVBoxLayout(panel1);
    bevelLayout->setContentsMargins(0, 0, 0, 0);
    bevelLayout->addWidget(innerBevel);
    auto* panelLayout = new QGridLayout(innerBevel);
    // The picture takes column 0 over all three rows. Name, version and comments stand below each
    // other in column 1, the last two running on under the icon in column 2. The stretches give
    // spare room to the comments' cell.
    panelLayout->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
    panelLayout->addWidget(ProductName, 0, 1, Qt::AlignBottom);
    panelLayout->addWidget(Image1, 0, 2, Qt::AlignTop | Qt::AlignRight);
    panelLayout->addWidget(Version, 1, 1, 1, 2, Qt::AlignTop);
    panelLayout->addWidget(Memo1, 2, 1, 1, 2);
    panelLayout->setColumnStretch(1, 1);
    panelLayout->setRowStretch(2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QPushButton* bitBtn1 = buttons->button(QDialogButtonBox::Ok);
    bitBtn1->setObjectName("BitBtn1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    // The stretch gives the label the spare width and so holds the button at the right edge.
    bottom->addWidget(WindowsLbl, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel1, 1);
    layout->addLayout(bottom);
}

void TAboutBoxFrm::FormCreate() {
    WindowsLbl->setText(OperatingSystemName());
    Version->setText(VersionText(ProgramVersion()));
    ProductName->setText(QApplication::applicationDisplayName());
    ProgramIcon->setPixmap(QPixmap(":/VaranelPicture.png"));
    Image1->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
    for (const QString& line : ProgramComments()) {
        Memo1->appendPlainText(line);
    }
    // Appending can leave the view scrolled to the end; this brings the first line back into
    // sight.
    Memo1->moveCursor(QTextCursor::Start);
}
