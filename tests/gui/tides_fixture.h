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
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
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

    /// Every heading the window printed bold (a bold text that starts its
    /// line) is drawn with thicker strokes than the same words in the regular
    /// face, not only wider.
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

    /// No two texts of a printed line share ink: each ends, as the window's
    /// font draws it, at or left of where the next one starts.
    void ExpectNoOverprint(WindowId in)
    {
        std::map<double, std::vector<std::pair<double, double>>> lines;  // y: each text's left and right, pixels
        for (const auto& text : Surface(in).Texts()) {
            const QFontMetricsF metrics(gui::frame::CanvasWidget::ToQFont(text.font));
            const double left = core::frame::TwipsToPixelsF(text.xTwips);
            lines[text.yTwips].emplace_back(left, left + metrics.horizontalAdvance(QString::fromStdString(text.text)));
        }
        for (auto& [y, texts] : lines) {
            std::sort(texts.begin(), texts.end());
            for (std::size_t i = 1; i < texts.size(); ++i)
                EXPECT_LE(texts[i - 1].second, texts[i].first + 1e-6) << "line at y " << y << " twips, text " << i;
        }
    }

    /// A location as a student types it, and whether the time printed after
    /// it on the localized data line passes to the next line.
    struct LocationRow {
        const char* note;
        QString name;
        bool nextLine;
    };

    /// For each row: types the location, presses `button`, and checks that the
    /// time (the first of `after`) stands at `column` of the location's line
    /// or of the next, that nothing printed overprints anything else of its
    /// line, and that the lines read back hold the caption and the whole name
    /// with the texts of `after` following in order.
    void ExpectLocationsPushTheTime(const std::vector<LocationRow>& rows, const char* button,
                                    const std::vector<std::string>& after, int column)
    {
        for (const auto& row : rows) {
            ASSERT_TRUE(Type("txtLocation", row.name)) << row.note;
            Click(button);
            EXPECT_TRUE(catcher.Texts().isEmpty()) << row.note;
            const auto texts = Surface().Texts();
            const auto name = std::find_if(texts.begin(), texts.end(),
                                           [&](const auto& t) { return t.text == row.name.toStdString(); });
            const auto time = std::find_if(name, texts.end(), [&](const auto& t) { return t.text == after.front(); });
            ASSERT_NE(name, texts.end()) << row.note;
            ASSERT_NE(time, texts.end()) << row.note;
            const double lineHeight = Surface().Metrics().Cell(name->font).lineHeightTwips;
            EXPECT_EQ(time->yTwips, name->yTwips + (row.nextLine ? lineHeight : 0)) << row.note;
            EXPECT_EQ(time->xTwips, (column - 1) * Surface().Metrics().Cell(time->font).columnWidthTwips) << row.note;
            ExpectNoOverprint(id_);

            std::map<double, std::string> lines;
            for (const auto& line : Surface().TextLines())
                lines[line.yTwips] = line.text;
            const std::string caption = "  Localized Data:  " + row.name.toStdString();
            std::string read = lines[name->yTwips];
            EXPECT_EQ(read.substr(0, caption.size()), caption) << row.note;
            read.erase(0, caption.size());
            if (row.nextLine)
                read += "\n" + lines[name->yTwips + lineHeight];
            std::size_t at = 0;
            for (const auto& text : after) {
                at = read.find(text, at);
                EXPECT_NE(at, std::string::npos) << row.note << ": " << text << " in order after the name in " << read;
                if (at == std::string::npos)
                    break;
                at += text.size();
            }
        }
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
