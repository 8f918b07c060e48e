#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kInterpolate = R"HELP(NAVIGATION MATHEMATICS

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
