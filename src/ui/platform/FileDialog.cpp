#include "ui/platform/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct TFileDialogSeam {
    QQueue<QString> NextNames;
    TFileRequest Last;
    bool Unattended = false;
};

TFileDialogSeam& Seam() {
    static TFileDialogSeam seam;
    return seam;
}

QString AskForFile(QWidget* parent, const TFileRequest& request, QFileDialog::AcceptMode mode) {
    TFileDialogSeam& seam = Seam();
    seam.Last = request;
    if (!seam.NextNames.isEmpty()) {
        return seam.NextNames.dequeue();
    }
    if (seam.Unattended) {
        return QString();
    }
    QFileDialog dialog(parent, request.Caption, request.Directory, request.Filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString TFileDialog::GetOpenFileName(QWidget* parent, const TFileRequest& request) {
    return AskForFile(parent, request, QFileDialog::AcceptOpen);
}

QString TFileDialog::GetSaveFileName(QWidget* parent, const TFileRequest& request) {
    return AskForFile(parent, request, QFileDialog::AcceptSave);
}

void TFileDialog::SetNextFileName(const QString& fileName) {
    Seam().NextNames.enqueue(fileName);
}

void TFileDialog::SetUnattended(bool unattended) {
    Seam().Unattended = unattended;
}

TFileRequest TFileDialog::LastRequest() {
    return Seam().Last;
}

void TFileDialog::ResetRecord() {
    Seam().Last = TFileRequest{};
    Seam().NextNames.clear();
}
