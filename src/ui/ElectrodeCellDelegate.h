#pragma once

#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

// Edits the cells of the electrode grid in a line edit whose first text is not simply the cell's:
// before an editor opens on a cell, the delegate asks what it should show, and whether it should
// open there at all. Enter puts the text typed into the cell and closes the editor at once.
class TElectrodeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Receives the cell about to be edited and its text, which it may replace; answers false when
    // no editor may open on that cell.
    using TOpening = std::function<bool(const QModelIndex& index, QString& text)>;

    TElectrodeCellDelegate(TOpening opening, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    TOpening Opening;
    // The editor just created and the text it opens with; later updates show the cell's text.
    mutable QPointer<QWidget> OpenedEditor;
    mutable QString OpenedText;
};
