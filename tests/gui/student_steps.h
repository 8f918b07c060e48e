#pragma once

// What a student does across a program's windows, by window and control
// names, written as a list of steps a table row can hold, and the fixture of
// such tables.

#include "dialog_catcher.h"
#include "key_script.h"
#include "program_fixture.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace test {

/// One thing a student does: open a window, type over a box ("" empties it),
/// type at the end of what a box holds (a key script), drop text onto the
/// start of a box with the keyboard left where it is, click a button, select
/// an option, choose a list entry, or pick the only favourite place and
/// press "Use Location".
struct Step {
    enum Kind { Open, Type, TypeOn, Drop, Click, Select, Choose, UseFavourite } kind;
    gui::frame::WindowId window;
    const char* name = nullptr;
    const char* text = nullptr;
};

inline Step Open(gui::frame::WindowId w) { return {Step::Open, w}; }
inline Step Type(gui::frame::WindowId w, const char* box, const char* keys) { return {Step::Type, w, box, keys}; }
inline Step TypeOn(gui::frame::WindowId w, const char* box, const char* script)
{
    return {Step::TypeOn, w, box, script};
}
inline Step DropOn(gui::frame::WindowId w, const char* box, const char* text) { return {Step::Drop, w, box, text}; }
inline Step Click(gui::frame::WindowId w, const char* button) { return {Step::Click, w, button}; }
inline Step Select(gui::frame::WindowId w, const char* option) { return {Step::Select, w, option}; }
inline Step Choose(gui::frame::WindowId w, const char* list, const char* entry)
{
    return {Step::Choose, w, list, entry};
}
inline Step UseFavourite() { return {Step::UseFavourite, gui::frame::WindowId::Form7}; }

/// Several steps one after the other.
inline std::vector<Step> Steps(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// Carries out steps on the windows of a program.
class Student {
public:
    explicit Student(gui::frame::Program& program) : program_(program) {}

    template <class T>
    T* Control(gui::frame::WindowId id, const char* name)
    {
        T* control = program_.Window(id).findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    void Do(const Step& step)
    {
        using gui::frame::FieldWidget;
        switch (step.kind) {
        case Step::Open: {
            program_.Show(step.window);
            gui::frame::ToolWindow& window = program_.Window(step.window);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            break;
        }
        case Step::Type:
        case Step::TypeOn: {
            auto* box = Control<FieldWidget>(step.window, step.name);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), box) << step.name << " did not take the keyboard";
            if (step.kind == Step::TypeOn) {
                QTest::keyClick(box, Qt::Key_End);
            } else {
                box->selectAll();
                if (*step.text == '\0')
                    QTest::keyClick(box, Qt::Key_Backspace);
            }
            Play(box, QString::fromLatin1(step.text));
            break;
        }
        case Step::Drop: {
            auto* box = Control<FieldWidget>(step.window, step.name);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(QApplication::focusWidget(), box) << step.name << " has the keyboard already";
            test::Drop(box, QString::fromLatin1(step.text));
            break;
        }
        case Step::Click: {
            auto* button = Control<QPushButton>(step.window, step.name);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Step::Select: {
            auto* option = Control<QRadioButton>(step.window, step.name);
            ASSERT_NE(option, nullptr);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            ASSERT_TRUE(option->isChecked()) << step.name;
            break;
        }
        case Step::Choose: {
            auto* list = Control<QComboBox>(step.window, step.name);
            ASSERT_NE(list, nullptr);
            const int index = list->findText(QString::fromLatin1(step.text));
            ASSERT_GE(index, 0) << step.name << ": " << step.text;
            list->setCurrentIndex(index);
            break;
        }
        case Step::UseFavourite: {
            Do(Open(gui::frame::WindowId::Form7));
            auto* list = Control<QListWidget>(gui::frame::WindowId::Form7, "lstFavorites");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            list->setCurrentRow(0);
            Do(Click(gui::frame::WindowId::Form7, "cmdUse"));
            break;
        }
        }
    }

    /// Each step in turn, up to the first that fails fatally.
    void Do(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            Do(step);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

private:
    gui::frame::Program& program_;
};

/// A table of rows that each carry out steps on a program of their own,
/// catching its messages.
template <class Row>
struct StepsFixture : ProgramFixture, ::testing::WithParamInterface<Row> {
    DialogCatcher catcher;
    Student student{program};
};

} // namespace test
