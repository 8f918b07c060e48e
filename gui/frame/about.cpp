/*
 * Builds the about box and the credits window, each by placing controls on the surface its base
 * class passes to Load. The about box shows the title and version from the app info, the tool
 * groups one per line, and a red warning under a grey rule. Its OK button closes it. Its Credits
 * button asks the owning Program to show the credits window and leaves the about box open. The
 * credits window fills its area with a read-only, unscrolled text whose lines are broken by hand.
 */
#include "gui/frame/about.h"

#include "core/frame/app_info.h"
#include "gui/frame/program.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace gui::frame {
namespace {

// Each group starts a line of its own; "&&" shows one ampersand.
constexpr const char* kToolGroups[] = {
    "Twilight Calculator, Sun/Moon Rise/Set, Star Finder, Sight Reduction && Fix, Noon Sight",
    "Sight Reduction Methods && Fix, Increments and Corrections, Sight Averaging",
    "Arc-Time and LMT-ZT Conversion, Navigation Math",
    "The Sailings, Course to Steer/Intended Track/Speed of Advance, Maneuvering Board",
    "Distance by Two Bearings, Course Made Good by Three Bearings, Distance to Horizon/Object",
    "Distance by Vertical Angle, Time/Speed/Distance, Compass Corrections, Length of Degree",
    "Tides, Currents",
};

// Broken into lines that fit the window's width in its font: the box has no
// scroll bars.
constexpr const char* kCredits =
    "Vellomar reproduces the methods and tables that navigation\n"
    "students work with by hand, and owes them to the published\n"
    "works behind them:\n"
    "\n"
    "- The Nautical Almanac, its increments and corrections tables\n"
    "  and its altitude correction tables.\n"
    "- The sight reduction tables for marine and air navigation\n"
    "  (Pub. No. 229 and Pub. No. 249), and the earlier tables\n"
    "  H.O. 208, H.O. 211 and H.O. 214.\n"
    "- The American Practical Navigator (Pub. No. 9).\n"
    "- The planetary theory VSOP87 (version D), the lunar theory\n"
    "  ELP-2000/82 and the IAU 1980 theory of nutation.\n"
    "- The tide and tidal current tables.\n";

// Each control gets an object name, so code such as FindControl can reach it by name through
// findChild.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

frmAbout::frmAbout(Program& program) : ToolWindow(program, WindowId::frmAbout) {}

void frmAbout::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    const QString title = QString::fromUtf8(core::frame::kAppTitle);
    setWindowTitle(QStringLiteral("About ") + title);

    auto* icon = MakeLabel(surface, "picIcon", QString());
    // The icon is the style's standard computer icon, drawn at 32 by 32 pixels.
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    Place(icon, 240, 120, 540, 540);

    auto* lblTitle = MakeLabel(surface, "lblTitle", title);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPointSizeF(11.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    QPalette navy = lblTitle->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblTitle->setPalette(navy);
    lblTitle->adjustSize();
    // The design's box is narrower than the title in the faces available here;
    // grow it to the right rather than cut the title.
    Place(lblTitle, 2760, 120, 1725, 240);
    // Width becomes the larger of the placed width and the title's size hint. E.g. if Place leaves
    // the box 115 pixels wide and the title needs 140, the label grows to 140 at the placed
    // height. A wider placed box is kept.
    lblTitle->resize(std::max(lblTitle->width(), lblTitle->sizeHint().width()), lblTitle->height());

    // E.g. a major of 2, minor of 1 and revision of 0 read "Version 2.1.0".
    Place(MakeLabel(surface, "lblVersion",
                    QStringLiteral("Version %1.%2.%3")
                        .arg(core::frame::kVersionMajor)
                        .arg(core::frame::kVersionMinor)
                        .arg(core::frame::kVersionRevision)),
          3120, 456, 1125, 225);

    QStringList groups;
    // Each doubled ampersand in a group becomes a single one before the groups are joined with
    // line breaks.
    for (const char* g : kToolGroups)
        groups << QString::fromUtf8(g).replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* description = MakeLabel(surface, "lblDescription", groups.join(QLatin1Char('\n')));
    // A group wider than the box wraps inside it instead of running past its right edge.
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(description, 120, 1080, 7035, 1410);

    auto* line = new QFrame(surface);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    QPalette grey = line->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    line->setPalette(grey);
    // The grey rule runs from the left edge, splitting the description from the warning and
    // buttons below.
    Place(line, 0, 3480, 7156, 15);

    // The newline keeps the warning heading on a line of its own; the sentence after it wraps
    // within the box.
    auto* disclaimer = MakeLabel(surface, "lblDisclaimer",
                                 QStringLiteral("Warning:   NOT FOR NAVIGATION\n"
                                                "Although this program will provide fairly accurate results, its primary "
                                                "purpose is instructional, and it should not be used for navigation."));
    QFont warnFont(QStringLiteral("Tahoma"));
    warnFont.setPointSizeF(9.75);
    disclaimer->setFont(warnFont);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = disclaimer->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    disclaimer->setPalette(red);
    Place(disclaimer, 360, 3600, 5025, 960);

    auto* ok = new QPushButton(QStringLiteral("OK"), surface);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    Place(ok, 5880, 3600, 1260, 345);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // OK is handed to the window both as its default and as its cancel button, so the one button
    // stands for either answer.
    SetDefaultButton(ok);
    SetCancelButton(ok);

    // The ampersand makes C the button's mnemonic.
    auto* credits = new QPushButton(QStringLiteral("&Credits"), surface);
    credits->setObjectName(QStringLiteral("cmdCredits"));
    Place(credits, 5880, 4200, 1260, 345);
    // The window is opened by its id through the Program that owns this one; the about box is not
    // closed.
    connect(credits, &QPushButton::clicked, this, [this] { Owner().Show(WindowId::frmCredits); });
}

frmCredits::frmCredits(Program& program) : ToolWindow(program, WindowId::frmCredits) {}

void frmCredits::Load(QWidget* surface)
{
    ToolWindow::Load(surface);
    auto* text = new QPlainTextEdit(QString::fromUtf8(kCredits), surface);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    // The text cannot be edited but can still be selected, by mouse or keyboard, and copied.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFrameShape(QFrame::NoFrame);
    QPalette cyan = text->palette();
    cyan.setColor(QPalette::Base, QColor(192, 255, 255));
    text->setPalette(cyan);
    // The box covers the window from its top-left corner at the size the window has when Load
    // runs.
    text->setGeometry(0, 0, width(), height());
}

} // namespace gui::frame
