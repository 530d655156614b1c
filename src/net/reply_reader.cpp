/*
 * Builds the single error line that a refused reply leaves in the log, with its name, optional
 * path, byte count and reason.
 */
#include "net/reply_reader.h"

#include <string>

#include "platform/core/log.h"

void ReplyReader::refuse(std::string_view reply, std::string_view path, std::size_t length,
                         std::string_view why) {
    std::string line = "reply ";
    line.append(reply);
    if (!path.empty()) line.append(" of ").append(path);
    line.append(" refused (").append(std::to_string(length)).append(" bytes): ").append(why);
    platform::Log::error(line);
}
