#pragma once

// The fixture of the tide and current windows' tests: a program of its own
// with the main window open (so that closing a tool does not end it), the
// window under test shown, and the student's ways of driving it (clicks,
// typed keys) by the controls' names.

#include "dialog_catcher.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"
#include "text_ink.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tides_gui {

using gui::frame::FieldWidget;
using gui::frame::Program;
using gui::frame::ToolWindow;
using gui::frame::WindowId;

class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(WindowId id) : id_(id) {}

    void SetUp() override
    {
        program.Show(WindowId::Form3);
        Open();
    }

    void Open()
    {
        program.Show(id_);
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    ToolWindow& Window() { return program.Window(id_); }

    /// Brings a window back to the front, as a click on it does.
    void Activate(WindowId in)
    {
        program.Window(in).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window(in)));
    }
    void Activate() { Activate(id_); }

    template <class T>
    T* Control(const char* name, WindowId in)
    {
        T* control = program.Window(in).findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    template <class T>
    T* Control(const char* name) { return Control<T>(name, id_); }
    FieldWidget* Box(const char* name) { return Control<FieldWidget>(name); }
    QLineEdit* Text(const char* name) { return Control<QLineEdit>(name); }
    QCheckBox* Check(const char* name) { return Control<QCheckBox>(name); }

    /// Clicks into the box, selects its text and types over it. False when the
    /// click could not bring the focus (the box that had it refused).
    bool Type(const char* name, const QString& keys)
    {
        QLineEdit* box = Text(name);
        QTest::mouseClick(box, Qt::LeftButton);
        if (QApplication::focusWidget() != box)
            return false;
        box->selectAll();
        if (keys.isEmpty() && !box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : keys)
            QTest::keyClick(box, c.toLatin1());
        return true;
    }
    /// Types several boxes one after the other.
    void TypeAll(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        for (const auto& [name, keys] : entries)
            ASSERT_TRUE(Type(name, QString::fromLatin1(keys))) << name;
    }

    void Click(const char* button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }
    /// Clicks an option button near its round box.
    void Select(const char* name)
    {
        auto* option = Control<QRadioButton>(name);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    /// Clicks a check box on its square.
    void Tick(const char* name)
    {
        QCheckBox* box = Check(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    }

    const core::frame::Canvas& Surface(WindowId in) { return Control<gui::frame::CanvasWidget>("canvas", in)->Record(); }
    const core::frame::Canvas& Surface() { return Surface(id_); }
    /// The lines printed on the window, top to bottom.
    std::vector<std::string> Printed(WindowId in)
    {
        std::vector<std::string> lines;
        for (const auto& line : Surface(in).TextLines())
            lines.push_back(line.text);
        return lines;
    }
    std::vector<std::string> Printed() { return Printed(id_); }

    /// Every heading the window printed bold is drawn with thicker strokes
    /// than the same words in the regular face, not only wider. (A bold word
    /// inside a line follows the real end of the text before it, so only a
    /// text that starts its line stands where the record put it.)
    void ExpectBoldHeadingsDrawnBold()
    {
        int bold = 0;
        for (const auto& text : Surface().Texts()) {
            if (!text.font.bold || text.xTwips != 0)
                continue;
            ++bold;
            const test::TextInk shown = test::InkOnCanvas(Window(), *Control<gui::frame::CanvasWidget>("canvas"), text);
            const test::TextInk regular = test::InkOfRegular(text);
            EXPECT_GT(shown.width, regular.width) << text.text;
            EXPECT_GT(shown.amount, regular.amount * 13 / 10)
                << text.text << ": bold " << shown.amount << ", regular " << regular.amount;
        }
        EXPECT_GT(bold, 0) << "nothing was printed bold";
    }

    /// With VELLOMAR_SCREENSHOTS set to a folder, the window's picture is
    /// saved there under name, for looking at.
    void SavePicture(const QString& name, WindowId in)
    {
        const QString folder = qEnvironmentVariable("VELLOMAR_SCREENSHOTS");
        if (!folder.isEmpty())
            program.Window(in).grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    bool ended = false;
    Program program{[this] { ended = true; }};
    test::DialogCatcher catcher;

private:
    WindowId id_;
};

} // namespace tides_gui
