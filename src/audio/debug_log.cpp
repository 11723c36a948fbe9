/*
 * Formats one message and passes it, prefixed, to the system's report.
 */
#include "audio/debug_log.h"

namespace korvath {

void DebugLog::report(fmt::string_view format, fmt::format_args values) const {
  system_.report("Tonlyr: " + fmt::vformat(format, values));
}

}  // namespace korvath
