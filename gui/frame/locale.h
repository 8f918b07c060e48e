#pragma once

class QLocale;

namespace gui::frame {

/// Makes the locale's decimal separator the one the work forms and results
/// print numbers with (core::frame::LocaleDecimalSeparator). The program calls
/// it once at start with the system's locale; entry boxes and files keep "."
/// whatever it is.
void UseLocaleDecimalSeparator(const QLocale& locale);

} // namespace gui::frame
