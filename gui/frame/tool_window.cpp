#include "gui/frame/tool_window.h"

#include "core/frame/twips.h"
#include "gui/frame/application.h"
#include "gui/frame/control_access.h"
#include "gui/frame/controls.h"
#include "gui/frame/fonts.h"
#include "gui/frame/program.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QGuiApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace gui::frame {

using core::frame::TwipsToPixels;

namespace {

/// Marks the controls of a closed window until they are deleted.
constexpr const char* kDiscarded = "discarded";

/// A small printer drawn at whatever size the button asks for: a sheet going
/// in at the top, the body, and a printed sheet coming out at the front.
/// The button asks for its picture at every paint; each size and mode is
/// drawn once and kept.
class PrinterIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal s = std::min(rect.width(), rect.height());
        const QPointF origin(rect.x() + (rect.width() - s) / 2, rect.y() + (rect.height() - s) / 2);
        const auto box = [&](qreal left, qreal top, qreal right, qreal bottom) {
            return QRectF(origin + QPointF(left * s, top * s), origin + QPointF(right * s, bottom * s));
        };
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        const QPen outline(QColor(64, 64, 64), std::max<qreal>(1, s / 16));
        painter->setPen(outline);

        painter->setBrush(Qt::white);
        painter->drawRect(box(0.28, 0.06, 0.72, 0.40));

        painter->setBrush(QColor(168, 168, 168));
        painter->drawRoundedRect(box(0.06, 0.34, 0.94, 0.74), s / 12, s / 12);
        painter->setBrush(QColor(40, 160, 40));
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(box(0.76, 0.42, 0.86, 0.52));

        painter->setPen(outline);
        painter->setBrush(Qt::white);
        painter->drawRect(box(0.22, 0.58, 0.78, 0.94));
        painter->setPen(QPen(QColor(64, 64, 64), std::max<qreal>(1, s / 24)));
        for (const qreal y : {0.70, 0.80})
            painter->drawLine(origin + QPointF(0.32 * s, y * s), origin + QPointF(0.68 * s, y * s));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const Drawn& drawn : drawn_)
            if (drawn.size == size && drawn.mode == mode && drawn.state == state)
                return drawn.picture;
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        drawn_.push_back({size, mode, state, picture});
        return picture;
    }

    QIconEngine* clone() const override { return new PrinterIconEngine; }

private:
    struct Drawn {
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
        QPixmap picture;
    };
    std::vector<Drawn> drawn_;  // a few: one button, a size or two, its modes
};

/// The print button's picture: the desktop theme's printer where it has
/// one, else our own.
QIcon PrinterIcon() { return QIcon::fromTheme(QStringLiteral("document-print"), QIcon(new PrinterIconEngine)); }

/// A box the student types into: an entry box, or a list one can type a
/// name into. A list's own text field stands for the list, not for itself,
/// and a read-only result box is none.
bool IsEntryBox(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->isEditable();
    const auto* box = qobject_cast<const QLineEdit*>(control);
    return box && !box->isReadOnly() && !qobject_cast<const QComboBox*>(box->parentWidget());
}

/// Buttons that a press carries out at once, as opposed to check boxes and
/// options, which Enter leaves alone.
bool IsPushButton(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control);
}

} // namespace

ToolWindow::ToolWindow(Program& program, WindowId id)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program), id_(id)
{
    // The main window draws with one face; loading the others before it is
    // shown would only delay it.
    if (id == WindowId::Form3)
        InstallFontSubstitutes();
    else
        InstallAllDesignFaces();
    const WindowDesign& d = Design(id);
    setObjectName(QString::fromLatin1(d.name));
    setWindowTitle(QString::fromUtf8(d.caption));
    setFixedSize(TwipsToPixels(d.widthTwips), TwipsToPixels(d.heightTwips));

    QFont font(QString::fromLatin1(d.fontName));
    font.setPointSizeF(d.fontPoints);
    setFont(font);

    QPalette pal = palette();
    switch (d.background) {
    case Background::SystemWindow: pal.setColor(QPalette::Window, pal.color(QPalette::Base)); break;
    case Background::MainWindow: pal.setColor(QPalette::Window, QColor(173, 192, 214)); break;
    case Background::ButtonFace: break;
    }
    setPalette(pal);
    setAutoFillBackground(true);
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::EnsureLoaded()
{
    if (IsLoaded())
        return;
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setGeometry(0, 0, width(), height());
    surface_ = surface;
    Load(surface);
    RaiseCaptionsOntoFrames(surface);
    surface->show();
    FocusFirstEntryBox();

    if (WindowDesignValues().centred) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
}

void ToolWindow::Load(QWidget* surface)
{
    const WindowDesign& d = WindowDesignValues();
    if (!d.printButton)
        return;
    auto* button = new QToolButton(surface);
    button->setObjectName(QString::fromLatin1(d.printButton));
    button->setIcon(PrinterIcon());
    button->setToolTip(QStringLiteral("Print window"));
    button->setAutoRaise(false);
    Place(button, d.printLeftTwips, d.printTopTwips, 310, 310);
    connect(button, &QToolButton::clicked, this, &ToolWindow::PrintButton_Click);
}

void ToolWindow::PrintButton_Click() { program_.Printer().PrintWindowImage(this); }

void ToolWindow::Unloading()
{
    if (WindowDesignValues().counted)
        program_.EndIfLastWindow();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // No window of the program refuses to close.
    if (isVisible())
        Unloading();
    event->accept();
    Unload();
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As when tabbing in. Done at the opening rather than at the load step:
    // a window that hands values over writes them between the two.
    if (!event->spontaneous())
        SelectWholeText(focusWidget());
}

void ToolWindow::Unload()
{
    if (!surface_)
        return;
    // The close may come from one of the window's own buttons, still inside
    // its click, or from a loop run below a handler (a message, the print
    // file dialog, a drag), which would carry out a deletion at once while
    // the handler goes on with its control when the loop returns: take the
    // controls off the window now, and delete them once nothing below may
    // use them.
    QWidget* old = surface_;
    surface_ = nullptr;
    // A drag of a control's text would go on after its window has gone, to
    // drop the text wherever the button is let go: end it, and its loop.
    if (!old->findChildren<QDrag*>().isEmpty())
        QDrag::cancel();
    old->hide();
    old->setParent(nullptr);
    old->setProperty(kDiscarded, true);
    WhenNothingHolds([old = QPointer<QWidget>(old)] {
        if (old)
            old->deleteLater();
    });
}

bool IsDiscarded(const QWidget* control)
{
    return control && control->window()->property(kDiscarded).toBool();
}

void ToolWindow::FocusFirstEntryBox()
{
    // A load step that chose where the keyboard starts keeps its choice.
    if (focusWidget())
        return;
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if (IsEntryBox(control) && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled()
            && control->isVisibleTo(this)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier; it is Enter all the same.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter presses the push button that has the focus, as Space does; the
    // key reaches the window because the button itself ignores it.
    if (enter && plain) {
        if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget()); focused && IsPushButton(focused)) {
            if (!event->isAutoRepeat() && focused->isEnabled())
                focused->click();
            return;
        }
    }
    QAbstractButton* button = enter ? defaultButton_.data()
                              : event->key() == Qt::Key_Escape ? cancelButton_.data() : nullptr;
    if (button && plain && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::Place(QWidget* control, int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    control->setGeometry(TwipsToPixels(leftTwips), TwipsToPixels(topTwips), TwipsToPixels(widthTwips),
                         TwipsToPixels(heightTwips));
}

} // namespace gui::frame
