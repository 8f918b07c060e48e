#pragma once

#include "core/frame/field_rules.h"

namespace test {

/// A box colour as a word, so that a failure says which colour it got.
inline const char* ColourName(core::frame::BoxColour c)
{
    using core::frame::BoxColour;
    switch (c) {
    case BoxColour::Keep: return "Keep";
    case BoxColour::Normal: return "Normal";
    case BoxColour::Red: return "Red";
    case BoxColour::Locked: return "Locked";
    }
    return "?";
}

} // namespace test
