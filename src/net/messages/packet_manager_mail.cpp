/*
 * Reads the player's gifts and posts and keeps the lists in UserInfo in step with the replies.
 * readGift and readNewGift clear their list before refilling it, while readGiftLast adds to what
 * is held. recvNewGift claims one post and marks it as received without removing it. Entries are
 * built by giftOf or postOf, added to a list and then released, since the list holds its own
 * reference. Each reply handler calls back last, after its changes to the lists.
 */
#include "net/messages/packet_manager_mail.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/mail/info_gift.h"
#include "mail_generated.h"
#include "net/messages/packet_manager_item.h"
#include "platform/core/ref_vector.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::HttpMethod;
using GiftListReply = proto::proto_userGiftListReply;
using PostListReply = proto::proto_readUserPostInfoListReply;
using ReceiveReply = proto::proto_receiveUserPostInfoReply;

// The daily quest that counts received posts; each successful recvNewGift adds 1 to it.
constexpr int kReceivedPostQuest = 13;

constexpr ResultText kReceiveFailures[] = {{1, "common_1134", ResultReport::Alert},
                                           {2, "common_1384", ResultReport::Alert},
                                           {7, "common_292", ResultReport::Alert}};

constexpr Message<proto::proto_getUserGift, GiftListReply> kReadGift{
    .name = "readGift", .path = "v0/user/gift/getUserGiftExceptCompleted"};
constexpr Message<proto::proto_getLastUserGift, GiftListReply> kReadGiftLast{
    .name = "readGiftLast", .path = "v0/user/gift/getLastUserGift"};
constexpr Message<NoBody, PostListReply> kReadNewGift{
    .name = "readNewGift", .path = "v0/user/post/readUserPostInfoList", .method = HttpMethod::Get};
// With no request body, the post's index goes along as a string argument of sendForUser. This is
// the one mail message with a failure list, which checkResult works from.
constexpr Message<NoBody, ReceiveReply> kRecvNewGift{.name = "recvNewGift",
                                                     .path = "v1/user/post/receiveUserPostInfo",
                                                     .method = HttpMethod::Get,
                                                     .result = ResultKind::OneByte,
                                                     .needsScene = true,
                                                     .failures = kReceiveFailures};

// FlatBuffers gives null for a string field that is absent, which becomes an empty string here.
std::string textOf(const flatbuffers::String* text) { return text != nullptr ? text->str() : std::string(); }

// An older gift carries one reward, in slot 0. The caller releases it once a list holds it.
InfoGift* giftOf(const proto::proto_userGiftInfo& table) {
    auto* gift = new InfoGift();
    // The older table supplies no second argument and no received flag, so they are filled in as
    // empty and false.
    gift->setGiftData(table.index(), textOf(table.message()), textOf(table.info_arg1()), {}, false);
    gift->setReward(0, table.reward_type(), table.reward_index(), table.reward_count());
    gift->countReward(table.reward_type());
    return gift;
}

// A post has ten slots: rewards past the tenth all land in the last one, and every reward counts.
InfoGift* postOf(const proto::proto_userPostInfo& table) {
    auto* post = new InfoGift();
    post->setGiftData(table.index(), textOf(table.message()), textOf(table.info_arg1()), textOf(table.info_arg2()),
                      table.received());
    // A post without a rewards vector is valid and simply has no slot set.
    if (const auto* rewards = table.rewards()) {
        int number = 0;
        for (const proto::proto_postReward* reward : *rewards) {
            // With 12 rewards, numbers 0 to 8 go to slots 0 to 8, and numbers 9, 10 and 11 all go
            // to slot 9, while countReward runs 12 times. Without the limit the slot number would
            // run past the last slot.
            post->setReward(std::min(number, InfoGift::kRewardSlots - 1), reward->type(), reward->index(),
                            reward->count());
            post->countReward(reward->type());
            ++number;
        }
    }
    return post;
}

}  // namespace

void PacketManager::Mail::readGift(ReplyCallback callback) {
    send(
        kReadGift,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getUserGift(fbb, header);
        },
        [callback = std::move(callback)](const VerifiedReply<GiftListReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // Cleared before the gifts are looked at, so a reply without any leaves the list empty
            // rather than stale.
            user.clearGiftList();
            if (const auto* gifts = reply->gifts()) {
                for (const proto::proto_userGiftInfo* table : *gifts) {
                    InfoGift* gift = giftOf(*table);
                    user.addGiftList(gift, false);
                    gift->release();
                }
            }
            callBack(callback, reply.body());
        });
}

void PacketManager::Mail::readGiftLast(ReplyCallback callback) {
    // The highest index held marks where the reply should begin: with gifts 12, 40 and 7 held, 40
    // is sent. An empty list sends 0.
    std::uint32_t highest = 0;
    for (const InfoGift* gift : UserInfo::getInstance().getGifts())
        highest = std::max(highest, static_cast<std::uint32_t>(gift->getGiftIdx()));
    send(
        kReadGiftLast,
        [highest](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_getLastUserGift(fbb, header, highest);
        },
        [callback = std::move(callback)](const VerifiedReply<GiftListReply>& reply) {
            UserInfo& user = UserInfo::getInstance();
            // Only the gifts held before the reply count as known; the snapshot keeps them alive.
            const platform::RefVector<InfoGift> held = user.getGifts();
            if (const auto* gifts = reply->gifts()) {
                for (const proto::proto_userGiftInfo* table : *gifts) {
                    // The highest index was taken when the request was made. Another read answered
                    // in the meantime may already have added some of these gifts, and those are
                    // skipped by index.
                    const bool known = std::any_of(held.begin(), held.end(), [table](const InfoGift* gift) {
                        return gift->getGiftIdx() == table->index();
                    });
                    if (known) continue;
                    InfoGift* gift = giftOf(*table);
                    // Each new gift goes to the front in turn, so a reply listing 41 and then 42
                    // leaves 42 ahead of 41.
                    user.addGiftList(gift, true);
                    gift->release();
                }
            }
            callBack(callback, reply.body());
        });
}

void PacketManager::Mail::readNewGift(ReplyCallback callback, std::function<void()> failed) {
    sendForUser(kReadNewGift, [callback = std::move(callback)](const VerifiedReply<PostListReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        // The flag is lowered first and raised again by any post not yet received. It therefore
        // ends at 0 when there are no posts or all of them are received, and at 1 as soon as one
        // is waiting.
        user.setExistGift(0);
        user.clearNewGiftList();
        if (const auto* posts = reply->posts()) {
            for (const proto::proto_userPostInfo* table : *posts) {
                InfoGift* post = postOf(*table);
                user.addNewGiftList(post, false);
                post->release();
                if (!table->received()) user.setExistGift(1);
            }
        }
        callBack(callback, reply.body());
    }, failed);
}

void PacketManager::Mail::recvNewGift(unsigned int idx, bool all, ReplyCallback callback, std::function<void()> failed) {
    sendForUser(kRecvNewGift, {std::to_string(idx)},
                [all, callback = std::move(callback)](const VerifiedReply<ReceiveReply>& reply) {
                    // A refused receive still hands its reply to the callback, but leaves before
                    // the quest count, the rewards and the received mark, so none of them change.
                    if (!checkResult(kRecvNewGift, reply)) {
                        callBack(callback, reply.body());
                        return;
                    }
                    const MessageScreens& screens = PacketManager::screens();
                    MessageScreens::call(screens.addUserDailyQuestCount, kReceivedPostQuest, 1);
                    if (const auto* rewards = reply->rewards()) {
                        for (const proto::proto_totalResourceInfo* record : *rewards) {
                            const StructReward reward = GameManager::GetRewardData(record);
                            MessageScreens::call(screens.addReward, reward, reply->is_new());
                            if (all) MessageScreens::call(screens.addPopupReward, reward);
                        }
                    }
                    // Looked up by the index in the reply, not by the one requested. The lookup
                    // can give null, for instance if the list was read anew in between; the
                    // rewards above stand either way.
                    if (InfoGift* post = UserInfo::getInstance().getNewGiftList(reply->index()))
                        post->setIsReceived(true);
                    if (!all) {
                        MessageScreens::call(screens.fittedToast, Language::Lang("common_858"));
                        // The conversion gets an empty callback, so the mail callback below does
                        // not wait for its outcome.
                        Item::autoConversion({}, false);
                    }
                    callBack(callback, reply.body());
                },
                failed);
}
