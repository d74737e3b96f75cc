#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program goes through here. Tests queue the answers of the next boxes
// (or let boxes answer themselves) and read what was shown, so no box waits for a person.
class TMessageBox {
  public:
    // Shows the text in a modal box captioned with the application's name and answers the button
    // pressed. Plain messages take the defaults: no icon, one OK button.
    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text,
                                            QMessageBox::Icon icon = QMessageBox::NoIcon,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::Ok);
    // A plain message with a detailed text the operator can unfold under it.
    static void ShowWithDetail(QWidget* parent, const QString& text, const QString& detail);
    // Asks whether to save work before it is thrown away: "Save" (the default, also Alt+S),
    // "Discard" (Alt+D) or "Cancel" (Escape); answers QMessageBox::Save, Discard or Cancel.
    static QMessageBox::StandardButton AskToSave(QWidget* parent, const QString& text);

    // The next box is answered with this button without being shown (first in, first out).
    static void SetNextAnswer(QMessageBox::StandardButton answer);
    // While unattended, a box with no queued answer is answered with its default button, unseen.
    static void SetUnattended(bool unattended);
    // While recording (in tests), every text shown is kept until the next ResetRecord.
    static void SetRecording(bool recording);
    // The text of the last box, and while recording of every box since the last ResetRecord,
    // shown or answered.
    static QString LastText();
    static QStringList ShownTexts();
    // The detailed text of the last box; empty when it had none.
    static QString LastDetail();
    // Forgets the texts and the queued answers.
    static void ResetRecord();
};
