#pragma once

#include "core/frame/canvas.h"

#include <QFont>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPainter;

namespace gui::frame {

class PreparedReplay;

/// A window's persistent drawing surface: replays a core canvas record with
/// QPainter on every paint, so what was printed stays until the record is
/// cleared and comes back after the window was covered. The replay is
/// prepared once for each revision of the record (fonts resolved, every
/// text's place found and its glyphs shaped), and a paint draws only what
/// lies in the area it covers. It lies below the window's controls and lets
/// mouse clicks through to them. Grabbing the window (the print button)
/// paints it through the same path.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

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
    std::unique_ptr<PreparedReplay> prepared_;  // of record_ at preparedRevision_
    std::uint64_t preparedRevision_ = 0;
};

} // namespace gui::frame
