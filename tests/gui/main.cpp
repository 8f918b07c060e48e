#include "gui/frame/application.h"

#include <gtest/gtest.h>

// Every gui test drives real windows; they need the program's own application
// object, which keeps a closed window's controls while a handler may use them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::frame::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
