#pragma once

#include "core/frame/canvas.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace gui::frame {

/// A window's persistent drawing surface: replays a core canvas record with
/// QPainter, so what was printed stays until the record is cleared and comes
/// back after the window was covered. The replay is kept as a picture until
/// the record's revision or the widget's size changes, so a paint of an
/// unchanged record only copies it. It lies below the window's controls and
/// lets mouse clicks through to them. Grabbing the window (the print button)
/// paints it through the same path.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    /// The live record, sized to this widget in twips (also before the widget
    /// is first shown, when a hidden window is drawn on). After drawing into
    /// it, call update() to show the result.
    core::frame::Canvas& Record();
    const core::frame::Canvas& Record() const { return record_; }

    /// Replaces the record by a copy of `record` (its size becomes this
    /// widget's) and repaints.
    void Replay(const core::frame::Canvas& record);

    /// Paints `record` on any paint device. The painter's coordinates must be
    /// 96-dpi pixels (15 twips each); on a printer, scale the painter first.
    static void Render(QPainter& painter, const core::frame::Canvas& record);

    /// The Qt font for a canvas font: its name, pixel size at 96 dpi, bold
    /// and underline. Installs the design faces on first use.
    static QFont ToQFont(const core::frame::CanvasFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    core::frame::Canvas record_;
    QImage picture_;                      // record_ replayed, for the next paints
    std::uint64_t pictureRevision_ = 0;
    bool pictureValid_ = false;
};

} // namespace gui::frame
