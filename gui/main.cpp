#include "core/frame/app_info.h"
#include "gui/frame/application.h"
#include "gui/frame/first_paint.h"
#include "gui/frame/fonts.h"
#include "gui/frame/locale.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    gui::frame::Application app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(core::frame::kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(core::frame::kVersionMajor)
                                            .arg(core::frame::kVersionMinor)
                                            .arg(core::frame::kVersionRevision));
    // The end-of-program rule decides when the program ends, not the toolkit.
    QApplication::setQuitOnLastWindowClosed(false);
    gui::frame::InstallFontSubstitutes();
    // Work forms print numbers in the user's locale, read once here.
    gui::frame::UseLocaleDecimalSeparator(QLocale::system());

    gui::frame::Program program;
    gui::frame::FirstPaintReport::WatchIfAsked(program.Window(gui::frame::WindowId::Form3));
    program.Show(gui::frame::WindowId::Form3);
    return QApplication::exec();
}
