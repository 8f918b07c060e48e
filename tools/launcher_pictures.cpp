// Draws the main window's launcher pictures when the program is built: each
// launcher's standard picture as the toolkit's style gives it, at the size a
// launcher button shows it and at twice that, written as a C++ source of
// premultiplied ARGB pixels. The main window then starts without decoding
// the style's image files (three sizes of each picture) or scaling them.
//
// Usage: launcher_pictures OUTPUT.cpp  (run with QT_QPA_PLATFORM=offscreen)
#include "gui/frame/launchers.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <iterator>

namespace {

using gui::frame::kLaunchers;

void WritePixels(QTextStream& out, const QString& name, const QImage& image)
{
    out << "constexpr std::uint32_t " << name << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << (column++ % 8 == 0 ? "\n    " : " ") << QStringLiteral("0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
        }
    }
    out << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: launcher_pictures OUTPUT.cpp\n");
        return 2;
    }
    QToolButton probe;
    probe.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize shown = probe.iconSize();

    QString text;
    QTextStream out(&text);
    out << "// Made by tools/launcher_pictures.cpp when the program is built; do not edit.\n"
        << "#include \"gui/frame/launcher_pictures.h\"\n\n"
        << "namespace gui::frame {\nnamespace {\n\n";
    QStringList rows;
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i) {
        const QIcon icon = QApplication::style()->standardIcon(kLaunchers[i].picture);
        QStringList sizes;
        for (const QSize size : {shown, shown * 2}) {
            const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QString name = QStringLiteral("k%1_%2").arg(QString::fromLatin1(kLaunchers[i].name)).arg(size.width());
            WritePixels(out, name, image);
            sizes << QStringLiteral("{%1, %2, %3}").arg(image.width()).arg(image.height()).arg(name);
        }
        rows << QStringLiteral("    {%1},").arg(sizes.join(QStringLiteral(", ")));
    }
    out << "\n} // namespace\n\n"
        << "const LauncherPictureData kLauncherPictureData[] = {\n" << rows.join(QLatin1Char('\n')) << "\n};\n"
        << "const std::size_t kLauncherPictureCount = " << rows.size() << ";\n\n"
        << "} // namespace gui::frame\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) != text.toUtf8().size()) {
        std::fprintf(stderr, "launcher_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
