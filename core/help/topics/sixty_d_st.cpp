#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view k60DST = R"HELP(60D=ST

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
