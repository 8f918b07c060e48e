#pragma once

#include "core/frame/number_format.h"

#include <string_view>

namespace test {

/// Plays a user whose locale writes decimals with another separator, for one
/// test: the program's start-up setting, undone when the scope ends.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(std::string_view separator) { core::frame::SetLocaleDecimalSeparator(separator); }
    ~DecimalSeparatorScope() { core::frame::SetLocaleDecimalSeparator("."); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;
};

} // namespace test
