#include "core/help/topics/topic_sources.h"

namespace core::help::topics {

extern const std::string_view kFavorites = R"HELP(FAVORITE PLACES

a. Purpose:

b. Operation:
)HELP";

} // namespace core::help::topics
