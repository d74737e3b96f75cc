#include "ui/Main.h"

#include "ui/GuardedHandler.h"
#include "ui/SurveyDocument.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// File > New survey (Ctrl+N) before Open, File > Save (Ctrl+S) before Save as.
void TMainFrm::BuildSaveAndNew() {
    Newsurvey1 = new QAction("New survey", File1);
    Newsurvey1->setObjectName("Newsurvey1");
    Newsurvey1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    File1->insertAction(Open1, Newsurvey1);
    Save1 = new QAction("Save", File1);
    Save1->setObjectName("Save1");
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    File1->insertAction(Saveas1, Save1);
}

void TMainFrm::ConnectFileHandlers() {
    ConnectHandler(Newsurvey1, &QAction::triggered, this, &TMainFrm::Newsurvey1Click);
    ConnectHandler(Open1, &QAction::triggered, this, &TMainFrm::Open1Click);
    ConnectHandler(Save1, &QAction::triggered, this, &TMainFrm::Save1Click);
    ConnectHandler(Saveas1, &QAction::triggered, this, &TMainFrm::Saveas1Click);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TMainFrm::Saveas1Click);
}

void TMainFrm::OpenDocumentFile(const QString& fileName) {
    SurveyDocument->OpenFile(fileName);
}

void TMainFrm::Newsurvey1Click() {
    SurveyDocument->New();
}

void TMainFrm::Open1Click() {
    SurveyDocument->Open();
}

void TMainFrm::Save1Click() {
    SurveyDocument->Save();
}

void TMainFrm::Saveas1Click() {
    SurveyDocument->SaveAs();
}
