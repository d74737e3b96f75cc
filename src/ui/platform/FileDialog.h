#pragma once

#include <QString>

class QWidget;

// What the program asks of a file dialog.
struct TFileRequest {
    QString Caption;
    // The folder the dialog opens in, or a file in it, whose name the dialog proposes.
    QString Directory;
    // In Qt's form, for example "Text file (*.Txt)".
    QString Filter;
    // Added to a name typed without one, without the dot, for example "Txt".
    QString DefaultSuffix;
};

// Every file dialog of the program goes through here. Tests queue the names the next dialogs
// answer (or let dialogs cancel themselves) and read what the last dialog was asked.
class TFileDialog {
  public:
    // The full path of the file chosen, or an empty text when the operator cancels.
    static QString GetOpenFileName(QWidget* parent, const TFileRequest& request);
    // As GetOpenFileName; the dialog does not ask before replacing an existing file.
    static QString GetSaveFileName(QWidget* parent, const TFileRequest& request);

    // The next dialog answers this name without being shown (first in, first out); an empty
    // name answers as a cancelled dialog.
    static void SetNextFileName(const QString& fileName);
    // While unattended, a dialog with no queued name is cancelled, unseen.
    static void SetUnattended(bool unattended);
    // The request of the last dialog, shown or answered.
    static TFileRequest LastRequest();
    // Forgets the last request and the queued names.
    static void ResetRecord();
};
