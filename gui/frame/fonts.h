#pragma once

namespace gui::frame {

/// Maps the design's font names to installed metric-compatible faces (the
/// substitutions are application-wide; safe to call more than once), so that
/// "Courier New" stays fixed-pitch and the layouts keep their widths.
void InstallFontSubstitutes();

} // namespace gui::frame
