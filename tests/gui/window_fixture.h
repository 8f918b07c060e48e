#pragma once

// A tool window driven as a student drives it, with the main window beside
// it (so that closing the tool does not end the program) and every message
// box caught: click into boxes and type, click buttons and options, read
// what the window printed on its surface.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>  // mouse clicks go through the window (tests/CMakeLists.txt)
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

template <class Window, gui::frame::WindowId Id>
struct WindowFixture : ::testing::Test {
    gui::frame::Program program{[] {}};
    Window* form = nullptr;
    DialogCatcher catcher;

    void SetUp() override
    {
        program.Show(gui::frame::WindowId::Form3);
        Open();
    }

    void Open()
    {
        program.Show(Id);
        form = &program.Get<Window>(Id);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void Close()
    {
        form->close();
        QCoreApplication::processEvents();
    }

    template <class T>
    T* Control(const char* name) const
    {
        T* control = form->template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    gui::frame::FieldWidget* Box(const char* name) const { return Control<gui::frame::FieldWidget>(name); }
    gui::frame::CanvasWidget* Canvas() const { return Control<gui::frame::CanvasWidget>("canvas"); }

    /// Clicks into the box, selects its text and types over it (an empty
    /// text empties the box). False when the click could not bring the focus
    /// (the box that had it refused to be left).
    bool Type(const char* name, const QString& text)
    {
        gui::frame::FieldWidget* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        if (text.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(box, c.toLatin1());
        return true;
    }

    /// Tab from the box: true when the focus left it.
    bool TabLeaves(const char* name)
    {
        gui::frame::FieldWidget* box = Box(name);
        QTest::keyClick(box, Qt::Key_Tab);
        return QApplication::focusWidget() != box;
    }

    void Click(const char* button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }

    /// Clicks an option button near its round box.
    void Select(const char* name)
    {
        QRadioButton* option = Control<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    /// With VELLOMAR_SCREENSHOTS set to a folder, saves the window's picture
    /// there as name.png, for looking at.
    void Shot(const char* name) const
    {
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    /// The texts printed on the window's surface, in the order printed.
    std::vector<std::string> Printed() const
    {
        std::vector<std::string> texts;
        for (const auto& t : Canvas()->Record().Texts())
            texts.push_back(t.text);
        return texts;
    }
};

} // namespace test
