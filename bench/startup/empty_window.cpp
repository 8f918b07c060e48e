// The yardstick of the start-up measurement: an empty window of the toolkit,
// measured by the same first-paint report as the program's main window.
#include "gui/frame/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(780, 280);
    gui::frame::FirstPaintReport::WatchIfAsked(window);
    window.show();
    return QApplication::exec();
}
