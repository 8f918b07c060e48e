#pragma once

namespace gui::frame {

/// Maps each design font name to a stand-in for when its face is missing
/// (application-wide; safe to call more than once), so that "Courier New"
/// stays fixed-pitch and the layouts keep their widths, and loads the face the
/// main window draws with: the design's metric-compatible regular Tahoma,
/// where it is installed.
void InstallFontSubstitutes();

/// The above, and the design faces only the other windows use (bold Tahoma,
/// MS Sans Serif): every window but the main one, and every drawing surface,
/// calls it before it makes its controls. Safe to call more than once.
void InstallAllDesignFaces();

} // namespace gui::frame
