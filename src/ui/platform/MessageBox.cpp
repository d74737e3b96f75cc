#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QQueue>

namespace {

struct TMessageBoxSeam {
    QQueue<QMessageBox::StandardButton> NextAnswers;
    QStringList Texts;
    bool Unattended = false;
};

TMessageBoxSeam& Seam() {
    static TMessageBoxSeam seam;
    return seam;
}

} // namespace

QMessageBox::StandardButton TMessageBox::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    TMessageBoxSeam& seam = Seam();
    seam.Texts.append(text);
    if (!seam.NextAnswers.isEmpty()) {
        return seam.NextAnswers.dequeue();
    }
    if (seam.Unattended) {
        return defaultButton;
    }
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void TMessageBox::SetNextAnswer(QMessageBox::StandardButton answer) {
    Seam().NextAnswers.enqueue(answer);
}

void TMessageBox::SetUnattended(bool unattended) {
    Seam().Unattended = unattended;
}

QString TMessageBox::LastText() {
    const QStringList& texts = Seam().Texts;
    return texts.isEmpty() ? QString() : texts.last();
}

QStringList TMessageBox::ShownTexts() {
    return Seam().Texts;
}

void TMessageBox::ResetRecord() {
    Seam().Texts.clear();
    Seam().NextAnswers.clear();
}
