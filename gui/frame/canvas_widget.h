#pragma once

#include "core/frame/canvas.h"

#include <QFont>
#include <QRegion>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

namespace gui::frame {

class PreparedReplay;

/// A window's persistent drawing surface: replays a core canvas record with
/// QPainter on every paint, so what was printed stays until the record is
/// cleared and comes back after the window was covered. The record measures
/// a proportional text with the font the widget draws it with, so every text
/// is drawn where the record put it. The replay is prepared once for each
/// revision of the record (fonts resolved, every text's glyphs shaped), and a
/// paint draws only what lies in the area it covers. A change of the record
/// repaints only where the new drawing differs from the one shown, so the
/// controls lying over the rest are not painted again. It lies below the
/// window's controls and lets mouse clicks through to them. Grabbing the
/// window (the print button) paints it through the same path.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    ~CanvasWidget() override;

    /// The live record, sized to this widget in twips (also before the widget
    /// is first shown, when a hidden window is drawn on). After drawing into
    /// it, call ShowChanges() to show the result.
    core::frame::Canvas& Record();
    const core::frame::Canvas& Record() const { return record_; }

    /// Shows what was drawn into the record since it was last shown. When
    /// the event loop comes back (a handler may draw in several steps), the
    /// area where the new drawing can differ from the one shown is repainted:
    /// wherever an operation that the two do not share alike can leave ink.
    /// What both begin and end with alike is not repainted. Nothing is
    /// repainted when the record did not change. A paint that comes first
    /// (a grab, a repaint) shows the new drawing all the same.
    void ShowChanges();

    /// Replaces the record by a copy of `record` (its size becomes this
    /// widget's) and shows it, as ShowChanges().
    void Replay(const core::frame::Canvas& record);

    /// How many measured texts the widgets keep for each font: texts differ
    /// with every input, and a long session must not hoard them.
    static constexpr std::size_t kMeasuredTextsKept = 20000;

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
    bool ChangedSinceShown() const { return !shownRevision_ || *shownRevision_ != record_.Revision(); }
    /// Makes the record as it is now the drawing shown; returns the area, in
    /// this widget's pixels, where it can differ from the one shown before.
    QRegion TakeChanges();
    void ShowPendingChanges();

    core::frame::Canvas record_;
    std::unique_ptr<PreparedReplay> shown_;  // what the screen shows, or will at the next paint
    std::optional<std::uint64_t> shownRevision_;  // record_'s revision in shown_; none after Replay()
    bool showPending_ = false;
};

} // namespace gui::frame
