/*
 * Turns a reported chat message into one note in the request log, through a handler that holds log
 * by reference, so log must outlive the routes.
 */
#include "chat_report_routes.h"


#include "chat_generated.h"
#include "player_route.h"
#include "request_log.h"
#include "route_body.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

}  // namespace

bool ChatReportRoutes::add(RouteTable& routes, RequestLog& log, std::string& error) {
    return routes.add(
        player_route::playerBody<proto::proto_reportChatMessage>(
            "v0/user/reportChatMessage", "proto_reportChatMessage",
            [&log](const proto::proto_reportChatMessage& body, std::uint32_t user) {
                // The texts are other players': logged only as printable bytes.
                log.note("chat report: user " + std::to_string(user) + " reports \"" +
                         RequestLog::printable(route_body::textOf(body.name())) + "\": \"" +
                         RequestLog::printable(route_body::textOf(body.message())) + "\"");
                // Each report gets the same reply, whatever its texts held, so the sender is not
                // told what was written to the log.
                return route_body::unreadReply();
            }),
        error);
}
