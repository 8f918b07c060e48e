#include "gui/frame/application.h"

#include <utility>
#include <vector>

namespace gui::frame {

namespace {

/// How many holds there are now (they nest: a loop inside a handler handles
/// events of its own), and what waits for the last of them to end.
struct Holds {
    int count = 0;
    std::vector<std::function<void()>> waiting;
};

Holds& Current()
{
    static Holds holds;
    return holds;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const HoldDiscards hold;
    return QApplication::notify(receiver, event);
}

HoldDiscards::HoldDiscards() { ++Current().count; }

HoldDiscards::~HoldDiscards()
{
    if (--Current().count > 0)
        return;
    for (const std::function<void()>& step : std::exchange(Current().waiting, {}))
        step();
}

void WhenNothingHolds(std::function<void()> step)
{
    if (Current().count == 0)
        step();
    else
        Current().waiting.push_back(std::move(step));
}

} // namespace gui::frame
