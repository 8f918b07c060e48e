#pragma once

// Keys typed into a box as a student types them, written as one script, and
// text pasted or dropped into it.

#include "dialog_catcher.h"
#include "gui/frame/field_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace test {

/// Puts text on the clipboard and pastes it with Shift+Insert.
inline void Paste(QWidget* w, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
}

/// Dragged text that counts how often it is read: between programs every
/// reading is a round trip to the program the drag came from.
class CountedText : public QMimeData {
public:
    explicit CountedText(const QString& text) { setText(text); }
    int Reads() const { return reads_; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        ++reads_;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    mutable int reads_ = 0;
};

/// What another program that text is dragged from is told, and how often its
/// text was read while the drag moved over the box and in all.
struct DragAnswers {
    std::vector<Qt::DropAction> moves;              ///< the answer to each move
    Qt::DropAction dropped = Qt::IgnoreAction;      ///< to the drop, if it was let go
    int readsWhileMoving = 0;
    int reads = 0;                                  ///< entering, moving and at the drop
};

/// Drags text from another program that offers the given actions over box,
/// as the platform hands such a drag to the box's window: the drag enters the
/// window and moves across the box and back to its start, then is let go
/// there or leaves the window. A move carries the answer to the last one.
/// The answers are the action taken, or Qt::IgnoreAction when the drop was
/// not taken (the other program then keeps its text, also for a move).
inline DragAnswers Drag(QWidget* box, const QString& text, Qt::DropActions offered, bool letGo)
{
    DragAnswers answers;
    CountedText data(text);
    QWindow* window = box->window()->windowHandle();
    EXPECT_NE(window, nullptr) << "the box's window is not shown";
    if (!window)
        return answers;
    const auto at = [box](int x) { return box->mapTo(box->window(), QPoint(x, box->height() / 2)); };
    QDragEnterEvent enter(at(1), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    const int readsAtEnter = data.Reads();
    Qt::DropAction last = enter.isAccepted() ? enter.dropAction() : Qt::IgnoreAction;
    for (const int x : {1, box->width() / 3, box->width() * 2 / 3, box->width() - 2, 1}) {
        QDragMoveEvent move(at(x), offered, &data, Qt::LeftButton, Qt::NoModifier);
        if (last != Qt::IgnoreAction) {
            move.setDropAction(last);
            move.accept();
        } else {
            move.setDropAction(Qt::IgnoreAction);
        }
        QApplication::sendEvent(window, &move);
        last = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
        answers.moves.push_back(last);
    }
    answers.readsWhileMoving = data.Reads() - readsAtEnter;
    if (letGo) {
        QDropEvent drop(QPointF(at(1)), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        answers.dropped = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(window, &leave);
    }
    answers.reads = data.Reads();
    return answers;
}

/// Drops text onto the start of box from another program (see Drag) and
/// returns what it is told. Some programs read the answer to the last move,
/// others that to the drop: every move must answer as the drop does, and no
/// move may read the text. reads, where given, receives how often the text
/// was read in all.
inline Qt::DropAction Drop(QWidget* box, const QString& text, Qt::DropActions offered = Qt::CopyAction,
                           int* reads = nullptr)
{
    const DragAnswers answers = Drag(box, text, offered, true);
    for (const Qt::DropAction moved : answers.moves)
        EXPECT_EQ(moved, answers.dropped) << "a move and the drop tell the other program apart";
    EXPECT_EQ(answers.readsWhileMoving, 0) << "the moves read the dragged text";
    if (reads)
        *reads = answers.reads;
    return answers.dropped;
}

/// Chooses an entry of w's context menu, named by its caption without its
/// "&" and shortcut ("Paste", "Undo"). The entry may close w's window
/// meanwhile, which then takes w and its menu with it.
inline void ChooseFromMenu(QWidget* w, const QString& entry)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), w->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(w, &event);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0).remove('&') == entry)
            chosen = action;
    }
    EXPECT_NE(chosen, nullptr) << entry.toStdString() << " is not in the menu";
    const QPointer<QWidget> box = w;
    if (chosen)
        chosen->trigger();
    if (menu)
        menu->close();
    if (!box || !box->isVisible())
        return;
    // Closing the menu gives its window the keyboard back, as a desktop does.
    box->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
}

/// Commits text into w as an input method does, all of it in one event.
inline void Commit(QWidget* w, const QString& text)
{
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QApplication::sendEvent(w, &composed);
}

/// Sends one key event that brings text, as some keyboards and remote
/// desktops send several characters at once.
inline void KeyWithText(QWidget* w, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(text.at(0).unicode()), text, Qt::NoModifier);
}

/// Types a key script into w: plain characters, and in braces {bs}, {del},
/// {home}, {end}, {left}, {S-left} (extend the selection), {enter}, {^a} {^c}
/// {^v} {^x} {^z} (Ctrl+letter), {S-ins} (Shift+Insert), {middle} (a middle
/// click, the selection's paste), {paste:TEXT} (TEXT put on the clipboard,
/// then Shift+Insert), the box's own {all} (Select All) and {undo},
/// {menu:ENTRY}, an entry chosen from its context menu, {drop:TEXT}, TEXT
/// dropped onto its start from another program, {im:TEXT}, TEXT committed at
/// once by an input method, and {key:TEXT}, one key event that brings TEXT. A
/// script starting with "=" is set by the program instead of typed.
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
        else if (token.startsWith("menu:")) ChooseFromMenu(w, token.mid(5));
        else if (token.startsWith("drop:")) Drop(w, token.mid(5));
        else if (token.startsWith("im:")) Commit(w, token.mid(3));
        else if (token.startsWith("key:")) KeyWithText(w, token.mid(4));
        else if (token == "left") QTest::keyClick(w, Qt::Key_Left);
        else if (token == "S-left") QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
        else if (token == "enter") QTest::keyClick(w, Qt::Key_Return);
        else if (token == "S-ins") QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        else if (token == "middle") QTest::mouseClick(w, Qt::MiddleButton);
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
