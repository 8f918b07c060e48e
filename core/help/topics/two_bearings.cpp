#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kTwoBearings = R"HELP(DISTANCE BY TWO BEARINGS/FIX BY CROSS BEARINGS/COURSE MADE GOOD BY THREE BEARINGS

a. Purpose:

b. Operation:

c. Accuracy/Resolution:
)HELP";

} // namespace core::help::topics
