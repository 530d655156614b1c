#pragma once
#include <flatbuffers/flatbuffers.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "net/frame/message.h"
#include "net/frame/verified_reply.h"
#include "net/global.h"
#include "net/reply_reader.h"

// Sends a declared message and hands its handler the reply only once it has been verified against
// the message's reply table. Main thread only, like the web client.
class MessageFrame {
public:
    using HeaderOffset = flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_header>;
    using Options = MessageOptions;

    // Requests start this small and grow in the request pool.
    static constexpr std::size_t kInitialBuilderSize = 128;

    // A message with a body: `fill(builder, header)` builds the values and returns the request
    // table, with the header (null when the message has none) in field 0.
    template <BodyTable Request, class Reply, class Fill, class Handler>
    static void send(const Message<Request, Reply>& message, Fill&& fill, Handler handler,
                     Options options = {}) {
        WebClient& web = *Global::Instance()->Web();
        flatbuffers::FlatBufferBuilder builder(kInitialBuilderSize, Global::Instance()->MemPool());
        const HeaderOffset header = message.header ? web.getHeaderOffset(builder) : HeaderOffset();
        const flatbuffers::Offset<Request> root = std::forward<Fill>(fill)(builder, header);
        builder.Finish(root);
        Handlers handlers = handlersOf(message, std::move(handler), std::move(options));
        web.SendDirectRPC(std::string(message.path), message.method, builder,
                          std::move(handlers.reply), false, std::move(handlers.dropped));
    }

    // A message without a body: each parameter becomes one path segment.
    template <class Reply, class Handler>
    static void send(const Message<NoBody, Reply>& message, const std::vector<std::string>& parameters,
                     Handler handler, Options options = {}) {
        Handlers handlers = handlersOf(message, std::move(handler), std::move(options));
        Global::Instance()->Web()->SendDirectRPC(std::string(message.path), message.method, parameters,
                                                 std::move(handlers.reply), false, std::move(handlers.dropped));
    }

    // A read whose one path parameter is the player's user index.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, Handler handler, Options options = {}) {
        Handlers handlers = handlersOf(message, std::move(handler), std::move(options));
        Global::Instance()->Web()->SendDirectRead(std::string(message.path),
                                                  std::move(handlers.reply), false, std::move(handlers.dropped));
    }

    // A read whose path parameters are the player's user index, then the given ones.
    template <class Reply, class Handler>
    static void sendForUser(const Message<NoBody, Reply>& message, const std::vector<std::string>& after,
                            Handler handler, Options options = {}) {
        WebClient& web = *Global::Instance()->Web();
        std::vector<std::string> parameters{std::to_string(web.userIndexValue())};
        parameters.insert(parameters.end(), after.begin(), after.end());
        Handlers handlers = handlersOf(message, std::move(handler), std::move(options));
        web.SendDirectRead(std::string(message.path), parameters,
                           std::move(handlers.reply), false, std::move(handlers.dropped));
    }

    // The transport callback of a message: verifies the body, reads the result field, asks the
    // scene gate, then calls `handler(const VerifiedReply<Reply>&)`. False tells the transport the
    // reply was refused; a reply dropped by the gate counts as handled. Without a gate installed
    // there is no scene layer to ask, and the handler runs.
    template <class Request, class Reply, class Handler>
    static EventStateInfo::Callback replyHandler(const Message<Request, Reply>& message, Handler handler,
                                                 const Options& options = {}) {
        const std::function<void()> lower = message.cover ? options.lowerCover : std::function<void()>();
        return [message, handler = std::move(handler), gate = options.sceneGate, refused = options.refused,
                lower](const char* body, std::size_t length) {
            // Down before the handler runs, so that a handler sending the next covered message keeps
            // its cover up.
            if (lower) lower();
            const Reply* table = ReplyReader::read<Reply>(body, length, message.name, message.path);
            std::int32_t result = 0;
            if (table != nullptr && !reply_result::read(message.result, body, length, result)) {
                ReplyReader::refuse(message.name, message.path, length, "result field is of another width");
                table = nullptr;
            }
            if (table == nullptr) {
                if (refused) refused();
                return false;
            }
            if (message.needsScene && gate && !gate()) return true;
            handler(VerifiedReply<Reply>(*table, body, length, message.result, result, message.name));
            return true;
        };
    }

    // What the transport runs when it gives the request up: the cover down, then the sender told.
    template <class Request, class Reply>
    static EventStateInfo::Dropped droppedHandler(const Message<Request, Reply>& message, Options options) {
        if (!message.cover || !options.lowerCover) return std::move(options.dropped);
        return [lower = std::move(options.lowerCover), dropped = std::move(options.dropped)] {
            lower();
            if (dropped) dropped();
        };
    }

private:
    struct Handlers {
        EventStateInfo::Callback reply;
        EventStateInfo::Dropped dropped;
    };

    // The cover raised when the message declares one, and the transport's two callbacks, built
    // apart from the sending call (whose arguments are evaluated in no fixed order).
    template <class Request, class Reply, class Handler>
    static Handlers handlersOf(const Message<Request, Reply>& message, Handler handler, Options options) {
        if (message.cover && options.raiseCover) options.raiseCover();
        Handlers handlers;
        handlers.reply = replyHandler(message, std::move(handler), options);
        handlers.dropped = droppedHandler(message, std::move(options));
        return handlers;
    }
};
