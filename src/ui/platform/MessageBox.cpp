/*
 * Passes message boxes through one function, Answer, which records the text and detail in state
 * shared by the whole process and then settles the result: a queued answer, else the default
 * button while unattended, else a real modal box. The public calls that show a box differ only in
 * what they hand to Answer. Queued answers and modes must be set before the box they are meant
 * for, because Answer reads them on entry.
 */
#include "ui/platform/MessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QQueue>

#include <functional>

namespace {

struct TMessageBoxSeam {
    QQueue<QMessageBox::StandardButton> NextAnswers;
    QString LastText;
    // Every text since the last ResetRecord, kept only while recording.
    QStringList Texts;
    QString LastDetail;
    bool Unattended = false;
    bool Recording = false;
};

TMessageBoxSeam& Seam() {
    static TMessageBoxSeam seam;
    return seam;
}

// Records the box, then answers it from the queue, with its default button while unattended, or
// by showing it dressed by `dress`.
QMessageBox::StandardButton Answer(QWidget* parent, const QString& text, const QString& detail,
                                   QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton,
                                   const std::function<void(QMessageBox&)>& dress) {
    TMessageBoxSeam& seam = Seam();
    seam.LastText = text;
    if (seam.Recording) {
        seam.Texts.append(text);
    }
    seam.LastDetail = detail;
    // The queue goes before the unattended mode: with Discard queued and unattended set, a first
    // AskToSave answers Discard and a second one Save. A queued button is not checked against the
    // buttons of the box.
    if (!seam.NextAnswers.isEmpty()) {
        return seam.NextAnswers.dequeue();
    }
    if (seam.Unattended) {
        return defaultButton;
    }
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // An empty detail adds no button for unfolding it.
    box.setDetailedText(detail);
    dress(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Stands in for "nothing to adjust", since calling an empty std::function throws.
void Undressed(QMessageBox& /*box*/) {}

} // namespace

QMessageBox::StandardButton TMessageBox::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    return Answer(parent, text, QString(), icon, buttons, defaultButton, Undressed);
}

void TMessageBox::ShowWithDetail(QWidget* parent, const QString& text, const QString& detail) {
    // The answer is dropped, yet this box still uses up a queued one.
    Answer(parent, text, detail, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, Undressed);
}

// The buttons carry their captions on every desktop (some themes would say "Close without Saving").
QMessageBox::StandardButton TMessageBox::AskToSave(QWidget* parent, const QString& text) {
    const QMessageBox::StandardButtons buttons =
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    return Answer(parent, text, QString(), QMessageBox::Warning, buttons, QMessageBox::Save,
                  [](QMessageBox& box) {
                      box.setObjectName("AskToSaveBox");
                      // button() gives null for a button the box lacks, so each one relabelled
                      // here must be in the set above.
                      box.button(QMessageBox::Save)->setText("&Save");
                      box.button(QMessageBox::Discard)->setText("&Discard");
                      box.button(QMessageBox::Cancel)->setText("Cancel");
                      // Escape or closing the window then counts as Cancel, not as a choice to
                      // discard.
                      box.setEscapeButton(QMessageBox::Cancel);
                  });
}

void TMessageBox::SetNextAnswer(QMessageBox::StandardButton answer) {
    Seam().NextAnswers.enqueue(answer);
}

void TMessageBox::SetUnattended(bool unattended) {
    Seam().Unattended = unattended;
}

void TMessageBox::SetRecording(bool recording) {
    Seam().Recording = recording;
}

QString TMessageBox::LastText() {
    return Seam().LastText;
}

QStringList TMessageBox::ShownTexts() {
    return Seam().Texts;
}

QString TMessageBox::LastDetail() {
    return Seam().LastDetail;
}

// The unattended and recording modes stay as they were.
void TMessageBox::ResetRecord() {
    Seam().Texts.clear();
    Seam().LastText.clear();
    Seam().LastDetail.clear();
    Seam().NextAnswers.clear();
}
