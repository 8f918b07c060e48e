#pragma once

// The application's title and version, as the about box and every message
// box caption show them.
namespace core::frame {

inline constexpr const char* kAppTitle = "Vellomar for the Kelmin Student";
inline constexpr const char* kProductName = "Vellomar";
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 6;
inline constexpr int kVersionRevision = 0;

} // namespace core::frame
