#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kCTS_SOA = R"HELP(CTS/TR/SOA

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
