/*
 * Fills the File menu with the import and export commands and hands each one chosen to
 * SurveyDocument. The export format travels as an integer in the action's data, written when the
 * submenu is built and read back when a command is triggered. BuildExchangeMenu has to run before
 * ConnectExchangeHandlers, which connects the actions and submenu it creates.
 */
#include "ui/Main.h"

#include "files/ExportFormats.h"
#include "ui/GuardedHandler.h"
#include "ui/SurveyDocument.h"

#include <QAction>
#include <QMenu>

#include <string>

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
    // One command per export format; each calls the one export handler with its format.
    for (const TExportFormatEntry& entry : ExportFormats()) {
        // The temporary std::string supplies the terminating zero a const char* needs and lives
        // until the call returns, by which time the object name has been copied.
        QAction* action = AddNamedAction(
            Exportsequence1, std::string(entry.Command).c_str(),
            QString::fromUtf8(entry.Caption.data(), static_cast<qsizetype>(entry.Caption.size())));
        action->setData(static_cast<int>(entry.Format));
    }
    Importelectrodes1 = AddNamedAction(File1, "Importelectrodes1", "Import electrodes...");
}

void TMainFrm::ConnectExchangeHandlers() {
    ConnectHandler(Importsequence1, &QAction::triggered, this, &TMainFrm::Importsequence1Click);
    // The submenu's own signal carries the action chosen, so a format added to the table needs no
    // connection here.
    ConnectHandler(Exportsequence1, &QMenu::triggered, this, &TMainFrm::ExportClick);
    ConnectHandler(Importelectrodes1, &QAction::triggered, this, &TMainFrm::Importelectrodes1Click);
}

void TMainFrm::Importsequence1Click() {
    SurveyDocument->ImportSequence();
}

// The export command of one format of the table.
void TMainFrm::ExportClick(QAction* action) {
    // A format that FindExportFormat does not know gives null, and nothing is exported.
    if (const TExportFormatEntry* entry =
            FindExportFormat(static_cast<TExportFormat>(action->data().toInt()))) {
        SurveyDocument->Export(*entry);
    }
}

void TMainFrm::Importelectrodes1Click() {
    SurveyDocument->ImportElectrodes();
}
