#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kNoon = R"HELP(NOON SIGHT

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
