#pragma once

// A fixture for the increments, arc-time and sight-averaging windows: a
// program of its own with the main window open beside the tool (so closing
// the tool does not end it), message boxes caught, and the student's actions:
// clicks into boxes, typed keys, option clicks and button presses.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

template <class Window, gui::frame::WindowId kId>
class ToolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        program.Show(gui::frame::WindowId::Form3);
        form = &program.Get<Window>(kId);
        Activate(*form);
    }

    /// Shows and activates a window of the program, as a click on it does.
    void Activate(gui::frame::ToolWindow& window)
    {
        program.Show(window.Id());
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void ActivateMainWindow() { Activate(program.Window(gui::frame::WindowId::Form3)); }

    template <class T>
    T* Control(const QString& name) const
    {
        T* control = form->template findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    gui::frame::FieldWidget* Box(const QString& name) const { return Control<gui::frame::FieldWidget>(name); }
    gui::frame::CanvasWidget* Canvas() const { return Control<gui::frame::CanvasWidget>(QStringLiteral("canvas")); }

    /// Clicks an option button near its round box.
    void Select(const QString& name)
    {
        QRadioButton* option = Control<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void Click(const QString& name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }

    /// Clicks into the box, selects its text and types over it ("{bs}" is
    /// Backspace; an empty script empties the box). False when the click could
    /// not bring the focus (the box that had it refused to be left).
    bool Type(const QString& name, const QString& script)
    {
        gui::frame::FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        QString rest = script;
        if (rest.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        while (!rest.isEmpty()) {
            if (rest.startsWith(QStringLiteral("{bs}"))) {
                QTest::keyClick(box, Qt::Key_Backspace);
                rest.remove(0, 4);
            } else {
                QTest::keyClick(box, rest[0].toLatin1());
                rest.remove(0, 1);
            }
        }
        return true;
    }

    /// Clicks into the box and presses Tab: true when the focus left it.
    bool TabLeaves(const QString& name)
    {
        gui::frame::FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box) << name.toStdString() << " did not take the focus";
        QTest::keyClick(box, Qt::Key_Tab);
        return QApplication::focusWidget() != box;
    }

    /// The lines printed on the window, top to bottom.
    std::vector<std::string> Printed() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Canvas()->Record().TextLines())
            lines.push_back(line.text);
        return lines;
    }

    /// With VELLOMAR_SCREENSHOTS set to a folder, the window's picture as it is now.
    void SaveShot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    static std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

    gui::frame::Program program{[] {}};
    Window* form = nullptr;
    DialogCatcher catcher;
};

} // namespace test
