#include "ui/Main.h"

#include "files/SequenceExport.h"
#include "ui/GuardedHandler.h"
#include "ui/SurveyDocument.h"

#include <QAction>
#include <QMenu>

namespace {

QAction* AddNamedAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

void TMainFrm::BuildExchangeMenu() {
    Importsequence1 = AddNamedAction(File1, "Importsequence1", "Import sequence...");
    Exportsequence1 = File1->addMenu("Export sequence");
    Exportsequence1->setObjectName("Exportsequence1");
    Pygimlidata1 = AddNamedAction(Exportsequence1, "Pygimlidata1", "pyGIMLi unified data...");
    Resipyprotocol1 = AddNamedAction(Exportsequence1, "Resipyprotocol1", "ResIPy protocol...");
    Resipycsv1 = AddNamedAction(Exportsequence1, "Resipycsv1", "ResIPy CSV sequence...");
    R3tprotocol1 = AddNamedAction(Exportsequence1, "R3tprotocol1", "R3t protocol...");
    Csvtable1 = AddNamedAction(Exportsequence1, "Csvtable1", "CSV table...");
    Importelectrodes1 = AddNamedAction(File1, "Importelectrodes1", "Import electrodes...");
}

void TMainFrm::ConnectExchangeHandlers() {
    ConnectHandler(Importsequence1, &QAction::triggered, this, &TMainFrm::Importsequence1Click);
    ConnectHandler(Pygimlidata1, &QAction::triggered, this, &TMainFrm::Pygimlidata1Click);
    ConnectHandler(Resipyprotocol1, &QAction::triggered, this, &TMainFrm::Resipyprotocol1Click);
    ConnectHandler(Resipycsv1, &QAction::triggered, this, &TMainFrm::Resipycsv1Click);
    ConnectHandler(R3tprotocol1, &QAction::triggered, this, &TMainFrm::R3tprotocol1Click);
    ConnectHandler(Csvtable1, &QAction::triggered, this, &TMainFrm::Csvtable1Click);
    ConnectHandler(Importelectrodes1, &QAction::triggered, this, &TMainFrm::Importelectrodes1Click);
}

void TMainFrm::Importsequence1Click() {
    SurveyDocument->ImportSequence();
}

void TMainFrm::Pygimlidata1Click() {
    SurveyDocument->Export(TExportFormat::Pygimli, "pyGIMLi unified data (*.dat *.ohm)", "dat");
}

void TMainFrm::Resipyprotocol1Click() {
    SurveyDocument->Export(TExportFormat::R2, "ResIPy protocol (*.dat)", "dat");
}

// ResIPy's custom sequence a,b,m,n, with the electrode positions beside it ("name-electrodes.csv").
void TMainFrm::Resipycsv1Click() {
    SurveyDocument->Export(TExportFormat::Resipy, "ResIPy CSV sequence (*.csv)", "csv");
}

// R3t's protocol, with the electrode positions beside it ("name-electrodes.csv").
void TMainFrm::R3tprotocol1Click() {
    SurveyDocument->Export(TExportFormat::R3t, "R3t protocol (*.dat)", "dat");
}

void TMainFrm::Csvtable1Click() {
    SurveyDocument->Export(TExportFormat::Csv, "CSV table (*.csv)", "csv");
}

void TMainFrm::Importelectrodes1Click() {
    SurveyDocument->ImportElectrodes();
}
