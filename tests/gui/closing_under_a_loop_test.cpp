#include "gui/frame/printing.h"
#include "program_fixture.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

using gui::frame::Printing;
using gui::frame::WindowId;
using test::ProgramFixture;

/// Runs a loop of its own, as the toolkit's drag or a file dialog does, and
/// closes the window from inside it; notes whether the loop returned and
/// whether the control below was still there when it did.
struct StandInLoop {
    QPointer<QWidget> control;
    std::function<void()> close;
    bool returned = false;
    bool controlAtReturn = false;

    void Run()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            close();
            // A real loop goes on after the close: what the close posted is
            // carried out before the loop ends.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        returned = true;
        controlAtReturn = !control.isNull();
    }
};

/// Stands in for the drag of a text box's text, whose loop the offscreen
/// platform does not run: the first mouse move over the box runs the loop
/// inside the move's delivery, where the box's handler would run the drag's,
/// and the box then handles the move itself.
class DragStandIn : public QObject {
public:
    explicit DragStandIn(StandInLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove || loop_.returned)
            return false;
        loop_.Run();
        // A box that went in the loop can take the move no more: the test
        // says so rather than crash.
        return !loop_.controlAtReturn;
    }

private:
    StandInLoop& loop_;
};

// A window closed while a loop runs below one of its controls' handlers (the
// drag of its text, the print file dialog) goes off the screen at once, but
// the control must outlive the loop, whose handler goes on with it once the
// loop returns. Once the event loop has run, the control is gone, and the
// window opens again as new.
TEST_F(ProgramFixture, AControlOutlivesALoopRunBelowItsHandlerWhenItsWindowCloses)
{
    enum class Loop { Drag, FileDialog };
    enum class Closer { QWindowClose, QWidgetClose };
    struct Case {
        const char* label;
        WindowId window;
        const char* control;
        Loop loop;
        Closer closer;
    };
    const Case cases[] = {
        {"Help's text, QWindow::close", WindowId::Form6, "txtHelpGeneral", Loop::Drag, Closer::QWindowClose},
        {"Help's text, QWidget::close", WindowId::Form6, "txtHelpGeneral", Loop::Drag, Closer::QWidgetClose},
        {"the credits, QWindow::close", WindowId::frmCredits, "Text1", Loop::Drag, Closer::QWindowClose},
        {"the credits, QWidget::close", WindowId::frmCredits, "Text1", Loop::Drag, Closer::QWidgetClose},
        // Last: a machine with a printer asks for no file.
        {"60D = ST's print button, file dialog", WindowId::Form16, "cmdPrint", Loop::FileDialog,
         Closer::QWindowClose},
    };
    program.Show(WindowId::Form3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gui::frame::ToolWindow& window = program.Window(c.window);
        program.Show(c.window);
        const auto find = [&] { return window.findChild<QWidget*>(QString::fromLatin1(c.control)); };
        StandInLoop loop{find(), [&] {
                             if (c.closer == Closer::QWindowClose)
                                 window.windowHandle()->close();
                             else
                                 window.close();
                         }};
        ASSERT_FALSE(loop.control.isNull());

        if (c.loop == Loop::Drag) {
            // Pressed on the selected text and moved, as a drag starts.
            auto* box = qobject_cast<QPlainTextEdit*>(loop.control.data());
            ASSERT_NE(box, nullptr);
            box->selectAll();
            DragStandIn standIn(loop);
            box->viewport()->installEventFilter(&standIn);
            QTest::mousePress(box->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
            QTest::mouseMove(box->viewport(), QPoint(60, 40));
            // The button is let go over the main window.
            QTest::mouseRelease(&program.Window(WindowId::Form3), Qt::LeftButton, {}, QPoint(2, 2));
        } else {
            if (program.Printer().ApplicationPrinter() != Printing::PdfFileEntry())
                GTEST_SKIP() << "a real printer is installed: no file name is asked for";
            QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtSpeed")), "12");
            program.Printer().askPdfFileName = [&](QWidget*) {
                loop.Run();
                return QString();  // cancelled
            };
            QTest::mouseClick(loop.control, Qt::LeftButton);
            program.Printer().askPdfFileName = {};
        }

        EXPECT_TRUE(loop.returned);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(loop.controlAtReturn) << "the control went before the loop below its handler returned";
        QTest::qWait(0);
        EXPECT_TRUE(loop.control.isNull()) << "the control outlived the event";

        program.Show(c.window);
        ASSERT_NE(find(), nullptr);
        if (auto* box = qobject_cast<QPlainTextEdit*>(find()))
            EXPECT_FALSE(box->textCursor().hasSelection());
        else
            EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtSpeed"))->text(), QString());
        window.close();
    }
}

} // namespace
