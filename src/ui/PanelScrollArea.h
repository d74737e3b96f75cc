#pragma once

#include <QScrollArea>

// A side panel that scrolls up and down when the window is lower than its controls. The area
// shows exactly while the panel is not hidden, so hiding the panel takes its place away too.
class TPanelScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    explicit TPanelScrollArea(QWidget* panel, QWidget* parent = nullptr);

    // The width of the area for the panel: the panel's least width and room for the scroll bar.
    static int WidthFor(const QWidget* panel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
