#pragma once

#include "gui/frame/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace test {

/// While alive, closes every message box as soon as it is shown (with its OK
/// button, else its escape or first button) and records what it showed; also
/// counts the beeps. A test drives the window as usual and reads the record
/// afterwards:
///
///   test::DialogCatcher catcher;
///   QTest::keyClicks(field, "60");
///   EXPECT_EQ(catcher.Texts(), QStringList{"Out of Range"});
///   EXPECT_EQ(catcher.Beeps(), 0);
class DialogCatcher : public QObject {
public:
    struct Caught {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton;  ///< the text of the button Enter presses, empty when none
        int width = 0;          ///< the box's width as shown, in pixels
    };

    DialogCatcher()
    {
        qApp->installEventFilter(this);
        gui::frame::SetBeepObserver([this] { ++beeps_; });
    }
    ~DialogCatcher() override
    {
        gui::frame::SetBeepObserver({});
        qApp->removeEventFilter(this);
    }
    DialogCatcher(const DialogCatcher&) = delete;
    DialogCatcher& operator=(const DialogCatcher&) = delete;

    const std::vector<Caught>& Messages() const { return messages_; }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& m : messages_)
            texts << m.text;
        return texts;
    }
    int Beeps() const { return beeps_; }

    /// Queues the answer to a question box: the next box that has this
    /// button is answered with it (each queued answer is used once). Boxes
    /// shown while the queue is empty, or without the queued button, close as
    /// before: OK, else the escape button (No of a Yes/No question).
    void Answer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    /// Queues Enter as the answer to the next box: it presses whatever button
    /// the box made its default.
    void AnswerWithEnter() { answers_.push_back(QMessageBox::NoButton); }
    /// Runs step while the next box is up, before it is answered: what the
    /// program may do meanwhile, such as closing the window below.
    void WhileShown(std::function<void()> step) { whileShown_ = std::move(step); }

    void Clear()
    {
        messages_.clear();
        beeps_ = 0;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        Caught caught{box->windowTitle(), box->text(), box->icon(), {}, {}};
        for (QAbstractButton* b : box->buttons())
            caught.buttons << b->text();
        if (box->defaultButton())
            caught.defaultButton = box->defaultButton()->text();
        messages_.push_back(caught);
        // Closed from the box's own event loop, as the user would. The
        // offscreen platform does not give the activation back to the window
        // below when a modal box closes; a desktop does, so it is done here.
        QPointer<QWidget> below = QApplication::activeWindow();
        QAbstractButton* answer = nullptr;
        bool enter = false;
        if (!answers_.empty() && answers_.front() == QMessageBox::NoButton) {
            enter = true;
            answers_.pop_front();
        } else if (!answers_.empty() && box->button(answers_.front())) {
            answer = box->button(answers_.front());
            answers_.pop_front();
        }
        QMetaObject::invokeMethod(
            box,
            [this, index = messages_.size() - 1, box, below, answer, enter, step = std::exchange(whileShown_, {})] {
                // Laid out by now: the box sizes itself as it is shown.
                if (index < messages_.size())
                    messages_[index].width = box->width();
                if (step)
                    step();
                if (enter) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(box, &press);
                    if (box->isVisible())
                        box->reject();  // a box without a default button
                    if (below) {
                        below->activateWindow();
                        QCoreApplication::processEvents();
                    }
                    return;
                }
                QAbstractButton* button = answer ? answer : box->button(QMessageBox::Ok);
                if (!button)
                    button = box->escapeButton();
                if (!button && !box->buttons().isEmpty())
                    button = box->buttons().first();
                if (button)
                    button->click();
                else
                    box->reject();
                if (below) {
                    below->activateWindow();
                    QCoreApplication::processEvents();
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::vector<Caught> messages_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::function<void()> whileShown_;
    int beeps_ = 0;
};

} // namespace test
