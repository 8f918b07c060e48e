#pragma once

// A whole program in a test: its end is recorded instead of quitting the
// test's event loop, and it runs in a folder of its own (opening the
// favourites creates their file in the current folder).

#include "gui/frame/program.h"
#include "gui/frame/tool_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test {

struct ProgramFixture : ::testing::Test {
    QTemporaryDir folder;
    QString previousFolder = QDir::currentPath();
    bool ended = false;
    gui::frame::Program program{[this] { ended = true; }};

    ProgramFixture() { QDir::setCurrent(folder.path()); }
    ~ProgramFixture() override { QDir::setCurrent(previousFolder); }

    QAbstractButton* Launcher(const char* name)
    {
        return program.Window(gui::frame::WindowId::Form3).findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    void Close(gui::frame::WindowId id)
    {
        program.Window(id).close();
        QCoreApplication::processEvents();
    }
    bool Shown(gui::frame::WindowId id) const
    {
        const gui::frame::ToolWindow* w = program.Existing(id);
        return w && w->isVisible();
    }
};

} // namespace test
