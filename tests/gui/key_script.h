#pragma once

// Keys typed into a box as a student types them, written as one script, and
// text pasted or dropped into it.

#include "dialog_catcher.h"
#include "gui/frame/field_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace test {

/// Puts text on the clipboard and pastes it with Shift+Insert.
inline void Paste(QWidget* w, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
}

/// Drops text onto the start of box from another program that offers the
/// given actions, as the platform hands such a drag to the box's window: the
/// drag enters the window and moves over the box, then is let go there,
/// whatever the window said while it moved. Returns what the other program
/// is told: the action taken, or Qt::IgnoreAction when the drop was not
/// taken (the other program then keeps its text, also for a move). Some
/// programs read the answer to the last move, others that to the drop: the
/// two must agree.
inline Qt::DropAction Drop(QWidget* box, const QString& text, Qt::DropActions offered = Qt::CopyAction)
{
    QMimeData data;
    data.setText(text);
    QWindow* window = box->window()->windowHandle();
    EXPECT_NE(window, nullptr) << "the box's window is not shown";
    if (!window)
        return Qt::IgnoreAction;
    const QPoint at = box->mapTo(box->window(), QPoint(1, box->height() / 2));
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted() && enter.dropAction() != Qt::IgnoreAction) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QApplication::sendEvent(window, &move);
    const Qt::DropAction moved = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    const Qt::DropAction dropped = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    EXPECT_EQ(moved, dropped) << "the last move and the drop tell the other program apart";
    return dropped;
}

/// Types a key script into w: plain characters, and in braces {bs}, {del},
/// {home}, {end}, {left}, {S-left} (extend the selection), {enter}, {^a} {^c}
/// {^v} {^x} {^z} (Ctrl+letter), {S-ins} (Shift+Insert), {paste:TEXT} (TEXT
/// put on the clipboard, then Shift+Insert), and the context menu's {all}
/// (Select All) and {undo}. A script starting with "=" is set by the program
/// instead of typed.
inline void Play(QWidget* w, const QString& script)
{
    if (script.startsWith('=')) {
        static_cast<gui::frame::FieldWidget*>(w)->setText(script.mid(1));
        return;
    }
    for (int i = 0; i < script.size(); ++i) {
        if (script[i] != '{') {
            QTest::keyClick(w, script[i].toLatin1());
            continue;
        }
        const int close = script.indexOf('}', i);
        const QString token = script.mid(i + 1, close - i - 1);
        i = close;
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (token == "bs") QTest::keyClick(w, Qt::Key_Backspace);
        else if (token == "del") QTest::keyClick(w, Qt::Key_Delete);
        else if (token == "home") QTest::keyClick(w, Qt::Key_Home);
        else if (token == "end") QTest::keyClick(w, Qt::Key_End);
        else if (token == "all" && edit) edit->selectAll();
        else if (token == "undo" && edit) edit->undo();
        else if (token.startsWith("paste:")) Paste(w, token.mid(6));
        else if (token == "left") QTest::keyClick(w, Qt::Key_Left);
        else if (token == "S-left") QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
        else if (token == "enter") QTest::keyClick(w, Qt::Key_Return);
        else if (token == "S-ins") QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        else if (token.startsWith('^')) QTest::keyClick(w, Qt::Key(Qt::Key_A + (token[1].unicode() - 'a')), Qt::ControlModifier);
        else ADD_FAILURE() << "unknown key token " << token.toStdString();
    }
}

/// Pastes "x" at the end of box, which holds the focus: the box shows
/// expected, red with "Out of Range" once, and the keyboard cannot leave it;
/// Backspace mends it, and the keyboard leaves it.
inline void ExpectPastedLetterMarkedThenMended(gui::frame::FieldWidget* box, const QString& expected,
                                               DialogCatcher& catcher)
{
    catcher.Clear();
    Play(box, QStringLiteral("{end}{paste:x}"));
    EXPECT_EQ(box->text(), expected);
    EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
    EXPECT_EQ(box->Colour(), core::frame::BoxColour::Red);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keyboard left a refused text";
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Colour(), core::frame::BoxColour::Normal);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box) << "the keyboard cannot leave the mended text";
}

} // namespace test
