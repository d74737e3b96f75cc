/*
 * Runs a dialog either for real or through the next queued function, after noting its object name
 * in state shared by the whole process.
 */
#include "ui/platform/ModalDialog.h"

#include <QQueue>

namespace {

struct TModalDialogSeam {
    QQueue<TModalDialog::TAnswer> NextAnswers;
    QString LastDialog;
};

TModalDialogSeam& Seam() {
    static TModalDialogSeam seam;
    return seam;
}

} // namespace

int TModalDialog::Run(QDialog& dialog) {
    TModalDialogSeam& seam = Seam();
    seam.LastDialog = dialog.objectName();
    if (!seam.NextAnswers.isEmpty()) {
        // The function leaves the queue before it runs, so a dialog opened inside it takes the
        // next one.
        return seam.NextAnswers.dequeue()(dialog);
    }
    return dialog.exec();
}

void TModalDialog::SetNextAnswer(TAnswer answer) {
    Seam().NextAnswers.enqueue(std::move(answer));
}

QString TModalDialog::LastDialog() {
    return Seam().LastDialog;
}

void TModalDialog::ResetRecord() {
    Seam().NextAnswers.clear();
    Seam().LastDialog.clear();
}
