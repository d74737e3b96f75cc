#include "ui/platform/FileDialog.h"

#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>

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

// "*.txt" with its extension in capitals after the dot: "*.Txt".
QString CapitalisedExtension(const QString& pattern) {
    const qsizetype dot = pattern.lastIndexOf('.');
    if (dot < 0 || dot + 1 >= pattern.size()) {
        return pattern;
    }
    return pattern.left(dot + 1) + pattern.mid(dot + 1, 1).toUpper() + pattern.mid(dot + 2).toLower();
}

// Native file dialogs match a filter's patterns case for case. Each pattern is offered in lower
// case, in capitals and with a capital after the dot too, in a second pattern list after the
// caption; the dialogs read the last list and show the caption before it: "Text file (*.Txt)"
// becomes "Text file (*.Txt) (*.Txt *.txt *.TXT)".
QString AnyCaseFilter(const QString& filter) {
    static const QRegularExpression patternList(R"(\(([^()]*)\)\s*$)");
    const QRegularExpressionMatch match = patternList.match(filter);
    if (!match.hasMatch()) {
        return filter;
    }
    QStringList patterns;
    for (const QString& pattern : match.captured(1).split(' ', Qt::SkipEmptyParts)) {
        patterns << pattern << pattern.toLower() << pattern.toUpper() << CapitalisedExtension(pattern);
    }
    patterns.removeDuplicates();
    return filter + " (" + patterns.join(' ') + ')';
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
    QFileDialog dialog(parent, request.Caption, request.Directory, AnyCaseFilter(request.Filter));
    // Qt's own dialog shows the caption without the pattern list added to it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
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
