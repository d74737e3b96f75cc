#pragma once

#include <QDialog>
#include <QString>

#include <functional>

// Every dialog that asks for values (the snap tolerance, the remote electrode, the origin) runs through
// here. Tests queue what the next dialogs do: a function that fills the dialog's controls and answers
// QDialog::Accepted or Rejected, so that no dialog waits for a person and the code that asks is driven
// without a window.
class TModalDialog {
  public:
    using TAnswer = std::function<int(QDialog&)>;

    // Answers the dialog from the queue, or shows it and answers what the operator did.
    static int Run(QDialog& dialog);

    // The next dialog is answered by this function instead of being shown (first in, first out).
    static void SetNextAnswer(TAnswer answer);
    // The object name of the last dialog run, shown or answered.
    static QString LastDialog();
    // Forgets the last dialog and the queued answers.
    static void ResetRecord();
};
