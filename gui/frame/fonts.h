#pragma once

namespace gui::frame {

/// Maps each design font name to a stand-in for when its face is missing
/// (application-wide), so that "Courier New" stays fixed-pitch and the
/// layouts keep their widths, and loads the face the main window draws with:
/// the design's metric-compatible regular Tahoma, where it is installed. The
/// first call does the work; later ones cost nothing.
void InstallFontSubstitutes();

/// The above, and the design faces only the other windows use (bold Tahoma,
/// MS Sans Serif): every window but the main one, and every drawing surface,
/// calls it before it makes its controls. Bold Tahoma is drawn with thick
/// strokes at the bold face's widths. Later calls cost nothing.
void InstallAllDesignFaces();

} // namespace gui::frame
