/*
 * Builds the main window's launcher surface: two red Tahoma titles, then one icon-over-caption
 * button for each entry of kLaunchers, whose click asks the owning Program to show that entry's
 * window.
 */
#include "gui/frame/form3.h"

#include "gui/frame/launcher_pictures.h"
#include "gui/frame/launchers.h"
#include "gui/frame/program.h"

#include <QLabel>
#include <QToolButton>

#include <cstddef>
#include <iterator>

namespace gui::frame {
namespace {

QLabel* RedLabel(QWidget* parent, const char* name, const char* text, double points)
{
    // The label is parented to the surface, which owns it from here on.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    return label;
}

} // namespace

Form3::Form3(Program& program) : ToolWindow(program, WindowId::Form3) {}

void Form3::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    // Both titles go through one loop, and the object name tells which geometry and size each
    // gets.
    for (QLabel* label : {RedLabel(surface, "Label1", "Vellomar", 24), RedLabel(surface, "Label2", "for the YELM/ZAV Kelmin student", 14.25)}) {
        const bool first = label->objectName() == QLatin1String("Label1");
        // The geometry is given in twips: the title is 3135 twips wide at the top, and the
        // subtitle is 3975 wide, 480 twips down.
        Place(label, first ? 4440 : 3960, first ? 0 : 480, first ? 3135 : 3975, first ? 495 : 375);
        // The design's boxes fit the original faces; where ours are wider,
        // widen the box about its centre rather than cut the text.
        const int extra = label->sizeHint().width() - label->width();
        // With a shortfall of 7 pixels, the label moves 4 pixels left and takes the hint's full
        // width, so its centre stays about where it was.
        if (extra > 0)
            label->setGeometry(label->x() - (extra + 1) / 2, label->y(), label->sizeHint().width(), label->height());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    for (std::size_t i = 0; i < std::size(kLaunchers); ++i) {
        const LauncherButton& b = kLaunchers[i];
        auto* button = new QToolButton(surface);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromUtf8(b.caption));
        button->setIcon(LauncherPicture(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        Place(button, b.leftTwips, b.topTwips, b.widthTwips, kLauncherHeightTwips);
        const WindowId shows = b.shows;
        // The target is captured by value, so each button keeps its own window after the loop
        // variable is gone.
        connect(button, &QToolButton::clicked, this, [this, shows] { Owner().Show(shows); });
    }
}

} // namespace gui::frame
