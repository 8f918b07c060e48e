/*
 * Hands the Qt locale's decimal point, as UTF-8, to the core number formatting.
 */
#include "gui/frame/locale.h"

#include "core/frame/number_format.h"

#include <QLocale>

namespace gui::frame {

void UseLocaleDecimalSeparator(const QLocale& locale)
{
    core::frame::SetLocaleDecimalSeparator(locale.decimalPoint().toStdString());
}

} // namespace gui::frame
