#pragma once
#include <cstdint>
#include <vector>

#include "net/messages/packet_manager.h"

// The equipment and item messages.
class PacketManager::Item {
public:
    Item() = delete;

    // Trades the surplus pieces and parts the player chose to convert and toasts the result.
    // With conversion off it calls back at once with null when asked to, and otherwise does
    // nothing. A failed piece trade ends the run: the loading popup goes and the callback gets
    // that trade's reply, or null when the request was given up or its reply refused.
    static void autoConversion(const ReplyCallback& callback, bool callBackWhenOff);
    // Breaks the pieces chosen for conversion, 20 per request, until none is left; calls back once,
    // with the last reply, with null when there was nothing to break, or with a failed reply.
    static void sendAutoTradePiece(const ReplyCallback& callback);
    // Feeds the parts chosen for conversion to recipe 0; null when there was nothing to feed, or
    // when the request was given up or its reply refused.
    static void sendAutoTradePart(const ReplyCallback& callback);
    // Breaks the listed pieces into pieces' rewards, or into transfer material; a success applies
    // the rewards and drops the pieces, a 108 names the worn piece. The callback gets the reply
    // whatever its result, and null when the request was given up or its reply refused.
    static void disassembleUserEquipment(const std::vector<std::uint32_t>& ids, bool transferMaterial,
                                         const ReplyCallback& callback);
    // Sells the listed pieces; a success adds the reply's gold, redraws the top bar and drops the
    // pieces. The callback gets the reply whatever its result, and null when the request was given
    // up or its reply refused.
    static void sellUserEquipment(const std::vector<std::uint32_t>& ids, const ReplyCallback& callback);
};
