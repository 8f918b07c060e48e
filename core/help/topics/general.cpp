#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kGeneral = R"HELP(GENERAL

a. Purpose:

b.  System requirements

c. Windows:

d. Tool Tip Text:

e. Inputs:

f. Almanac:

g. Data display anomalies:

h. Printing:

i. Dates and times:
)HELP";

} // namespace core::help::topics
