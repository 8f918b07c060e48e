#pragma once

namespace gui::frame {

/// Loads the design's metric-compatible Tahoma and MS Sans Serif faces where
/// they are installed, and maps each design font name to a stand-in for when
/// its face is missing (application-wide; safe to call more than once), so
/// that "Courier New" stays fixed-pitch and the layouts keep their widths.
void InstallFontSubstitutes();

} // namespace gui::frame
