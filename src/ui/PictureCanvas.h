#pragma once

#include "draw/PictureLayout.h"

#include <QPoint>
#include <QTransform>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

// The picture on screen: draws a layout as the exports do, zooms with the wheel around the mouse,
// pans with a drag, shows the text of the hovered point (of every point at its place) as a tooltip
// and reports a click on a point.
class TPictureCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit TPictureCanvas(QWidget* parent = nullptr);

    // Shows the layout, whose marks refer to these points; keeps the zoom unless told to fit.
    void SetLayout(TPictureLayout layout, const std::vector<TPlotPoint>* points, bool fit);
    // Fits the whole picture into the widget.
    void Fit();
    // The world-to-widget transform of what is shown.
    QTransform WorldToWidget() const;
    const TPictureLayout& Layout() const { return Shown; }

  signals:
    // The operator clicked the point of this plotting-point index.
    void PointClicked(size_t point);
    // The layout, the zoom or the pan changed what is shown.
    void ViewChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::optional<size_t> PointAt(QPoint at) const;
    void Redraw();
    QString PlaceText(size_t mark) const;

    TPictureLayout Shown;
    const std::vector<TPlotPoint>* Points = nullptr;
    // Zoom and pan, applied after the fit.
    QTransform View;
    std::optional<QPoint> DragFrom;
    bool Dragged = false;
};
