/*
 * Opens a cell editor with a text chosen by a callback, which can also refuse the cell.
 * createEditor asks the callback and keeps the text, and the first setEditorData for that editor
 * uses it up. Enter is caught in the event filter to commit and close immediately.
 */
#include "ui/ElectrodeCellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

TElectrodeCellDelegate::TElectrodeCellDelegate(TOpening opening, QObject* parent)
    : QStyledItemDelegate(parent), Opening(std::move(opening)) {}

QWidget* TElectrodeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    // The callback starts from the cell's own text, so leaving it untouched opens the usual
    // editor.
    QString text = index.data(Qt::EditRole).toString();
    if (!Opening(index, text)) {
        return nullptr;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    OpenedEditor = editor;
    OpenedText = text;
    return editor;
}

void TElectrodeCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit != nullptr && editor == OpenedEditor) {
        // Forgotten after one use, so later model updates go to the base class and show the cell's
        // value. An editor that is not a line edit goes there from the start.
        OpenedEditor = nullptr;
        edit->setText(OpenedText);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

// The line edit's own Enter commits later, after the key is handled; whoever hears the key's
// release must find the text in its cell already.
bool TElectrodeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The commit comes before the close, while the editor still holds the text. Returning
            // true keeps the key from the line edit and from the base delegate's own handling of
            // Enter.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
