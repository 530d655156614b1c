/*
 * Formats a number that did not fit its target type into one string, so it reaches the log as a
 * single warning.
 */
#include "toolkit/checked_number.h"

#include <sstream>
#include <string>

#include "platform/core/log.h"

void checked_number::report(NumberSource source, long double value, std::string_view what) {
    std::ostringstream line;
    line << source.where << ": " << source.field << ' ' << value << " is out of range, " << what;
    platform::Log::warning(line.str());
}
