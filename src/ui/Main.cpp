/*
 * Starts the main window, wires its menus and buttons to their handlers, and deals with first
 * activation, closing and help. The constructor creates the controls and menus before connecting
 * them, and the first activation then puts the set-up steps into their starting state through
 * FormActivate. Closing goes through MayDiscardWork, which can stop it, and then FormCloseQuery,
 * which cannot.
 */
#include "ui/Main.h"

#include "ui/About.h"
#include "ui/ElectrodeGrid.h"
#include "ui/ElectrodeGridModel.h"
#include "ui/ElectrodeGridView.h"
#include "ui/GuardedHandler.h"
#include "ui/SurveyDocument.h"
#include "ui/platform/HelpWindow.h"
#include "ui/platform/ManualFile.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/SettingsKey.h"
#include "ui/platform/WebPages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <exception>

namespace {

constexpr int WindowWidth = 994;
constexpr int WindowHeight = 760;
constexpr int LastSpacingFactor = 12;

// The folder of the program file, ending in one separator.
QString ProgramFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    // A program in a root folder already has the slash, as in "C:/", and a second one must not be
    // added.
    return folder.endsWith('/') ? folder : folder + '/';
}

// The menu owns the new action, so callers keep the pointer for connecting but must not delete it.
QAction* AddNamedAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void AddNamedSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(name);
}

} // namespace

// The initialisers depend on the member order in the class: SurveyDocument is given the sequence
// in Document, and LastDirectory is a reference into SurveyDocument. Reordering those declarations
// would use objects not yet built. The cast to TDocumentSite is made here because that base is
// private and make_unique could not convert to it.
TMainFrm::TMainFrm()
    : Document(std::make_unique<TSequence>()),
      SurveyDocument(std::make_unique<TSurveyDocument>(*Document, static_cast<TDocumentSite&>(*this))),
      LastDirectory(SurveyDocument->LastDirectory), HelpFile(ManualFile(ProgramFolder())) {
    setObjectName("MainFrm");
    setWindowTitle("Varanel");
    // Controls and menus come first because the connect steps below use their pointers, which are
    // null until built.
    BuildControls();
    BuildMenu();
    BuildSaveAndNew();
    BuildRecentMenu();
    BuildEditMenu();
    BuildStatusBar();
    ConnectHandlers();
    ConnectArrayHandlers();
    ConnectFileHandlers();
    BuildKeyboard();
    ConnectExchangeHandlers();
    // No larger than the screen (a 1366 x 768 laptop keeps the window whole).
    const QRect available = screen()->availableGeometry();
    resize(std::min(WindowWidth, available.width()), std::min(WindowHeight, available.height()));
    // rect() must already have the new size. On a free area of 1920 by 1040 the centres are (959,
    // 519) and (496, 379), which places the window at (463, 140).
    move(available.center() - rect().center());
}

// Neither the application's signals nor the grid's reach the window any more: its children are
// destroyed after this, and the focus leaving them (a cell editor committing its text, for one)
// would call into a window that is no longer whole.
TMainFrm::~TMainFrm() {
    // The document members are destroyed before the child widgets, which go in the base class
    // destructor, so a late signal would reach handlers whose document is gone.
    disconnect(qApp, nullptr, this, nullptr);
    ElectrodeGrid->Model().blockSignals(true);
    StringGrid->blockSignals(true);
}

void TMainFrm::BuildMenu() {
    QMenuBar* mainMenu1 = menuBar();
    mainMenu1->setObjectName("MainMenu1");
    File1 = mainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Open1 = AddNamedAction(File1, "Open1", "&Open...");
    Saveas1 = AddNamedAction(File1, "Saveas1", "Save &as...");
    BuildExchangeMenu();

    Voir1 = mainMenu1->addMenu("&Help");
    Voir1->setObjectName("Voir1");
    Rubriquedaide1 = AddNamedAction(Voir1, "Rubriquedaide1", "&Help topics");
    AddNamedSeparator(Voir1, "N1");
    Orvandeontheweb1 = Voir1->addMenu("Orvande on the &web");
    Orvandeontheweb1->setObjectName("Orvandeontheweb1");
    Homepage1 = AddNamedAction(Orvandeontheweb1, "Homepage1", "&Home page");
    Productsupport1 = AddNamedAction(Orvandeontheweb1, "Productsupport1", "Product &support");
    Lastupdate1 = AddNamedAction(Orvandeontheweb1, "Lastupdate1", "&Last update");
    AddNamedSeparator(Voir1, "N2");
    Apropos1 = AddNamedAction(Voir1, "Apropos1", "&About");
}

void TMainFrm::ConnectHandlers() {
    ConnectHandler(SurfaceRb, &QRadioButton::clicked, this, &TMainFrm::TypeOfMeasurementClick);
    ConnectHandler(BoreholeRb, &QRadioButton::clicked, this, &TMainFrm::TypeOfMeasurementClick);
    ConnectHandler(Next1Btn, &QPushButton::clicked, this, &TMainFrm::Next1BtnClick);
    ConnectHandler(Previous2Btn, &QPushButton::clicked, this, &TMainFrm::Previous2BtnClick);
    ConnectHandler(Next2Btn, &QPushButton::clicked, this, &TMainFrm::Next2BtnClick);
    ConnectHandler(OriginBtn, &QPushButton::clicked, this, &TMainFrm::OriginBtnClick);
    ConnectHandler(Previous3Btn, &QPushButton::clicked, this, &TMainFrm::Previous3BtnClick);
    ConnectHandler(VerifGridBtn, &QPushButton::clicked, this, &TMainFrm::VerifGridBtnClick);
    ConnectHandler(ClearBtn, &QPushButton::clicked, this, &TMainFrm::ClearBtnClick);
    ConnectHandler(New3Btn, &QPushButton::clicked, this, &TMainFrm::New3BtnClick);
    ConnectHandler(Previous4Btn, &QPushButton::clicked, this, &TMainFrm::Previous4BtnClick);
    // These two buttons get a second handler. Qt calls slots in the order of connection, so this
    // loop stays below the connections above for the survey type to be shown after the step's own
    // handler has run.
    for (QPushButton* typeStep : {Next1Btn, Previous2Btn}) {
        ConnectHandler(typeStep, &QPushButton::clicked, this, &TMainFrm::ShowChosenSurveyType);
    }
    ConnectGridHandlers();

    ConnectHandler(Rubriquedaide1, &QAction::triggered, this, &TMainFrm::Rubriquedaide1Click);
    ConnectHandler(Homepage1, &QAction::triggered, this, &TMainFrm::Homepage1Click);
    ConnectHandler(Productsupport1, &QAction::triggered, this, &TMainFrm::Productsupport1Click);
    ConnectHandler(Lastupdate1, &QAction::triggered, this, &TMainFrm::Lastupdate1Click);
    ConnectHandler(Apropos1, &QAction::triggered, this, &TMainFrm::Apropos1Click);
}

// The first time the window becomes active it enters set-up step 1; later activations change nothing.
void TMainFrm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This event also arrives when the window loses activation, hence the test for being active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Activated) {
        // Set before the call, so that an activation arriving while FormActivate runs cannot enter
        // it again.
        Activated = true;
        FormActivate();
    }
}

// Must run only once, since the loop at the end appends to the spacing lists and a second run
// would duplicate their entries.
void TMainFrm::FormActivate() {
    SetChildrenEnabled(ElectrodeLocationGb, false, false);
    SetChildrenEnabled(CoordinatePanel, false, true);
    QuadripolePanel2->hide();
    QuadripolePanel1->hide();
    StringGrid->hide();
    for (QComboBox* spacingList : {Spacing2CB, Spacing3CB}) {
        // Signals are held back so that preparing the lists is not taken for the operator choosing
        // a spacing.
        const QSignalBlocker quiet(spacingList);
        spacingList->setCurrentIndex(0);
    }
    // The factor is the list index plus one, so "2 x spacing" has to land at index 1, after a
    // single entry already present, and "12 x spacing" at index 11.
    for (int factor = 2; factor <= LastSpacingFactor; ++factor) {
        const QString entry = QString::number(factor) + " x spacing";
        for (QComboBox* spacingList : {Spacing2CB, Spacing3CB}) {
            const QSignalBlocker quiet(spacingList);
            spacingList->addItem(entry);
        }
    }
}

// Closing asks only about unsaved work, and only its Cancel keeps the window open.
void TMainFrm::closeEvent(QCloseEvent* event) {
    if (!MayDiscardWork()) {
        event->ignore();
        return;
    }
    FormCloseQuery();
    event->accept();
}

// A failure is shown to the operator and goes no further, so closeEvent still accepts the close.
void TMainFrm::FormCloseQuery() {
    try {
        TSettingsKey::Create();
    } catch (const std::exception& error) {
        TMessageBox::Show(this, QString::fromLocal8Bit(error.what()));
    }
}

void TMainFrm::SetChildrenEnabled(QWidget* container, bool enabled, bool deep) {
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt keeps a widget disabled by its own call even after its parent is enabled again, so
        // what was disabled with the deep flag has to be enabled with it too.
        if (deep) {
            for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                inner->setEnabled(enabled);
            }
        }
        control->setEnabled(enabled);
    }
}

void TMainFrm::Rubriquedaide1Click() {
    ShowHelp();
}

void TMainFrm::ShowHelp() {
    // The path was worked out once, in the constructor.
    THelpWindow::Open(HelpFile);
}

void TMainFrm::Homepage1Click() {
    OpenWebPage(QString());
}

void TMainFrm::Productsupport1Click() {
    OpenWebPage("Support/support.html");
}

void TMainFrm::Lastupdate1Click() {
    OpenWebPage("Support/Download/Download_geophy.html");
}

void TMainFrm::Apropos1Click() {
    // The box lives on the stack: exec returns when it is closed, and it is then destroyed before
    // the window could delete it as a child.
    TAboutBoxFrm aboutBox(this);
    aboutBox.exec();
}
