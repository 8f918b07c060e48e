#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kSRF = R"HELP(SIGHT REDUCTION & FIX

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
