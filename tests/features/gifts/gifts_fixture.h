/*
 * Prepares a mailbox whose outside inputs are all scripted, then gives the cases ways to drive and
 * read it. SetUp puts images, texts, ad settings, an empty mail list and a known bag size in place
 * and swaps the video player for one that just stores callbacks. A case then routes its list and
 * receive replies, calls openMailbox and reads rows, request paths or the reward popup. Replies
 * have to be routed before the step that asks for them. TearDown closes the popups first and then
 * undoes the shared player state.
 */
#pragma once
// The mailbox against the loopback server: the player 77's posts as a test scripts them, their
// receipts, the limited-offer report and the advert report, with the HUD of the main scene.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/result_popups.h"
#include "data/mail/info_gift.h"
#include "features/gifts/gift_ads_item.h"
#include "features/gifts/gift_item.h"
#include "features/gifts/gift_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "mail_generated.h"
#include "reward_generated.h"
#include "state/contents_timer.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"
#include "ui/rewarded_video.h"

namespace gifts_test {

namespace proto = GameWeb::Document::Protocol::Definition;

inline constexpr const char* kListPath = "/v0/user/post/readUserPostInfoList/77";
// A prefix, not a whole path: the post's index is appended, so post 12 is received at ".../77/12".
// Both answerReceive and receivedPaths depend on the trailing slash.
inline constexpr const char* kReceivePath = "/v1/user/post/receiveUserPostInfo/77/";
// Receiving mail is a limited-offer trigger of the kind that reads the offers again.
inline constexpr const char* kOfferReadPath = "/v0/limitpackagelist/77";
inline constexpr const char* kFinishAdsPath = "/v3/user/resource/finishAds";

// Serves both directions: the rewards a post announces in the list, and the goods a receive reply
// pays out.
struct PostReward {
    int type;
    int index;
    int count;
};
// The title is a text key. The default "mail_1" is one that SetUp maps to itself, so a row's title
// can be compared with the key.
struct Post {
    int index;
    std::vector<PostReward> rewards;
    bool received = false;
    std::string title = "mail_1";
};

class GiftsTest : public deck_test::DeckViewTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the steps below use its server, resources and
        // helpers. TearDown mirrors this by calling the base last.
        DeckViewTest::SetUp();
        for (const char* image : {"res/ui/common/popup/common_popup_bg_1.png", "res/ui/common/popup/common_popup_x.png",
                                  "res/ui/common/popup/common_popup_bottom_1.png", "res/ui/event/event_list_bg_4.png",
                                  "res/ui/craft/craft_material_paper_1.png", "res/ui/common/common_btn_ads.png",
                                  "res/ui/common/common_ad_icon.png", "res/ui/common/common_ad_icon_1.png",
                                  "res/ui/common/common_btn_textbg_2.png", "res/ui/common/common_btn_textbg_1_off.png",
                                  "res/icon/shop/shop_5001.png"})
            resources.writePng(image, 60, 60);
        // Starts from the texts already installed, since SetTextTable takes a whole table and a
        // fresh one would lose them. Keys map to themselves so that a check can name the key it
        // expects.
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : {"common_861", "common_701", "common_653", "common_655", "common_699", "common_704",
                                "common_1815", "common_295", "common_858", "common_1711", "common_1712", "common_1805",
                                "common_292", "common_1134", "common_1384", "common_393", "common_942", "common_989",
                                "mail_1"})
            table[key] = key;
        // These texts keep their placeholders so that the formatted values can be checked: "a" and
        // "b" come out as "a|b".
        table["common_1107"] = "%s|%s";
        table["common_3186"] = "reset %s";
        table["common_2484"] = "cool %s";
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        GameManager::SetSettingValue(E_SETTING::ADS_GIFTBOX_ITEM_COUNT, 1);
        GameManager::SetSettingValue(E_SETTING::ADS_GIFTBOX_DAILY_LIMIT, 5);
        setLock(65, true);
        InstallResultPopups();
        // No video runs: the callback is stored, and the case decides when the video ends and with
        // what result. The replaced player is kept for TearDown.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            videoCallbacks().push_back(std::move(callback));
        });
        // A null vector leaves the field out of the buffer, whereas answerPosts({}) writes a
        // vector of length zero.
        const std::string empty = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_readUserPostInfoListReplyDirect(fbb, nullptr);
        });
        server.route("GET", kListPath, support::ScriptedReply{200, empty});
        // Saved before the overwrite, so that the fixed room of 100 plus 0 does not reach later
        // cases.
        savedBag = {user().inventoryBase, user().inventoryExtra};
        user().inventoryBase = 100;
        user().inventoryExtra = 0;
    }
    void TearDown() override {
        // The HUD is absent when a case never built the scene, hence the check. Popups go before
        // the state they show is reset below.
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
        PopupManager::getInstance()->hideLoadingPopup(true);
        settle();
        rewarded_video::setPlayer(previousPlayer);
        // The list is static and outlives the fixture, so callbacks left here would turn up in the
        // next case.
        videoCallbacks().clear();
        user().clearNewGiftList();
        user().setExistGift(0);
        user().setTimer(GiftADSItem::kTimerType, 0, 0, 0);
        user().inventoryBase = savedBag.first;
        user().inventoryExtra = savedBag.second;
        DeckViewTest::TearDown();
    }

    static std::vector<rewarded_video::ResultCallback>& videoCallbacks() {
        static std::vector<rewarded_video::ResultCallback> callbacks;
        return callbacks;
    }

    // Offsets of finished post tables are gathered first and the reply is created last, because a
    // FlatBuffers table cannot be started while another is open. The rewards are plain structs
    // copied into the buffer, so the local vector may die with its loop turn.
    void answerPosts(const std::vector<Post>& posts) {
        server.route("GET", kListPath, support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                          std::vector<flatbuffers::Offset<proto::proto_userPostInfo>> tables;
                                                          for (const Post& post : posts) {
                                                              std::vector<proto::proto_postReward> rewards;
                                                              for (const PostReward& r : post.rewards)
                                                                  rewards.emplace_back(r.type, r.index, r.count);
                                                              tables.push_back(proto::Createproto_userPostInfoDirect(
                                                                  fbb, post.index, &rewards, post.title.c_str(), "a", "b",
                                                                  post.received));
                                                          }
                                                          return proto::Createproto_readUserPostInfoListReplyDirect(fbb, &tables);
                                                      })});
    }
    // Scripts the answer for one post. The result code travels in the body while the HTTP status
    // stays 200.
    void answerReceive(int index, std::uint8_t code, const std::vector<PostReward>& rewards) {
        server.route("GET", kReceivePath + std::to_string(index),
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> paid;
                                                for (const PostReward& r : rewards) {
                                                    const auto goods = proto::Createproto_goodsResource(fbb, r.type, r.index, r.count);
                                                    // The resource is a union, so the table needs both
                                                    // the type tag and the offset of the goods built
                                                    // just before it.
                                                    paid.push_back(proto::Createproto_totalResourceInfo(
                                                        fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                                                }
                                                return proto::Createproto_receiveUserPostInfoReplyDirect(fbb, code, index, &paid, false);
                                            })});
    }

    // As the player opens it: the top bar's mail button, then the list read.
    GiftPopup* openMailbox() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        hud->onClick_TopMenu(hud->getTopButton(GameSceneUI::TOP_MAILBOX));
        auto* popup = dynamic_cast<GiftPopup*>(hud->getPrebuilt(GiftPopup::kName));
        EXPECT_NE(popup, nullptr);
        // Waits for the request to reach the server and then for its reply, so the rows are read
        // after the list has arrived.
        awaitRequests(kListPath, 1);
        awaitReply();
        return popup;
    }
    // Rows without a gift are passed over; null means the tab shows no row for that post.
    static GiftItem* rowOf(const GiftPopup* popup, int tab, int post) {
        for (GiftItem* row : popup->getShownRows(tab))
            if (row->getGift() != nullptr && row->getGift()->getGiftIdx() == post) return row;
        return nullptr;
    }
    std::vector<std::string> receivedPaths() const {
        std::vector<std::string> paths;
        // rfind with position 0 tests for the prefix alone. What is left is the post's index as
        // text, and a post requested twice is listed twice.
        for (const support::RecordedRequest& request : server.requests())
            if (request.path.rfind(kReceivePath, 0) == 0) paths.push_back(request.path.substr(std::string(kReceivePath).size()));
        return paths;
    }

    // The rewards the reward popup's shown rows list, in order.
    static std::vector<std::pair<int, int>> listedRewards() {
        // Pairs hold index and count; the reward's type is left out. Hidden rows are skipped
        // because getRows can include rows not in use.
        std::vector<std::pair<int, int>> listed;
        for (CellRewardList* row : RewardPopup::shared()->getRows()) {
            if (!row->isVisible()) continue;
            const StructReward& reward = row->getCell()->getReward();
            listed.emplace_back(reward.index, reward.count);
        }
        return listed;
    }

    rewarded_video::Player previousPlayer = nullptr;
    // The bag's room as the case found it.
    std::pair<decltype(UserInfo::inventoryBase), decltype(UserInfo::inventoryExtra)> savedBag{};
};

}  // namespace gifts_test
