/*
 * Puts a running game scene in front of a scripted server, so that a test can open the pub
 * information popup the way a player does. SetUp fills the shared tables, writes the images and
 * starts the scene last. A test then scripts the pub read and the sales read, and taps the master,
 * whose popup comes back once the replies are in. Replies are built as finished buffers, and a
 * sent contribution can be read back from the server's record. The tables belong to singletons, so
 * TearDown empties them for the next test.
 */
#pragma once
// The pub master's popups against a scripted server: the shipped pub levels, the pub's locks
// open, and the master NPC whose tap opens the information popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/pub/info_pub.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "features/pub/town_pub_info_popup.h"
#include "features/town/town_fixture.h"
#include "platform/core/ref_ptr.h"
#include "pub_generated.h"
#include "scene/game_scene_ui.h"
#include "scene/pub/pub_npc.h"
#include "scene/town/talk_box.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_today_sales.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/pub_player.h"
#include "ui/popup_manager.h"

namespace pub_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The pub read of player 55.
struct PubRead {
    int level = 1;
    int exp = 0;
    int levelUpItems = 0;
    int advertWait = 0;
};

class PubPopupTest : public town_test::TownServerTest {
protected:
    void SetUp() override {
        // The base goes first because the steps below use its resources and its server.
        TownServerTest::SetUp();
        // Each text keeps the number and order of %d that its caller fills, so a key such as
        // str_pirupub_33 takes four integers. Tests compare the filled texts literally.
        Language::SetTextTable(0, {{"str_pirupub_11", "Lv %d"},
                                   {"str_pirupub_10", "Ad invest"},
                                   {"str_pirupub_8", "%d"},
                                   {"str_pirupub_37", "%d:%d:%d"},
                                   {"str_pirupub_33", "%d %d:%d:%d"},
                                   {"str_pirupub_90", "Not needed"},
                                   {"common_260", "Day full"},
                                   {"common_434", "Waiting"},
                                   {"common_393", "No video"},
                                   {"common_1992", "From level %d"},
                                   {"common_942", "Video failed"},
                                   {"common_1606", "Invested"},
                                   {"common_909", "Choose"},
                                   {"common_1801", "Guild points"},
                                   {"common_1004", "Error %d"}});
        // The shipped pub levels.
        const int marks[] = {0, 500, 1500, 4000, 9000};
        // Level 3, for example, gets outer 103, 9 customers, 1500 EXP, index 5004 and a count of
        // 15. The loop reads marks[level - 1], so marks needs an entry for each level made here.
        for (int level = 1; level <= 5; ++level) {
            auto* row = new InfoPub();
            row->setLevel(level);
            row->setPubOuter(static_cast<unsigned>(100 + level));
            row->setCustomer(3 * level);
            row->setEXP(static_cast<unsigned>(marks[level - 1]));
            row->setType(3);
            row->setIdx(static_cast<unsigned>(5001 + level));
            row->setCount(static_cast<unsigned>(5 * level));
            // The list takes over the row, so it is not released here, unlike the guests in
            // meetGuests.
            GameManager::getInstance().pub().pubList.adopt(row);
        }
        for (int lock = 70; lock <= 74; ++lock) setLock(lock, true);
        // Written 300 wide and 30 high, while the images of the next loop are 40 square.
        for (const char* image : {"res/ui/common/common_gauge_bg_sell_1.png", "res/ui/common/common_gauge_sell.png",
                                  "res/ui/common/common_gauge_bg_2.png"})
            resources.writePng(image, 300, 30);
        for (const char* image : {"res/ui/common/common_gauge_bg_sell_2.png", "res/ui/common/common_gauge_sell_bar.png",
                                  "res/ui/common/common_btn_minus_1.png", "res/ui/common/common_btn_plus_1.png",
                                  "res/ui/common/common_icon_bg_8.png", "res/ui/common/common_gauge_3.png",
                                  "res/ui/common/common_gauge_4.png"})
            resources.writePng(image, 40, 40);
        // A path without a route is answered with 404, so a test has to script each read it
        // depends on.
        server.fallback({404, "", "text/plain", false, false});
        // Runs last, when the tables, locks and images the scene may look up are in place.
        runGameScene();
    }
    void TearDown() override {
        // The player's pub, the levels and the locks outlive a test, so they are emptied before
        // the base takes its own setup down.
        support::forgetPlayersPub();
        GameManager::getInstance().pub().pubList.clear();
        GameManager::getInstance().guide().contentLockList.clear();
        TownServerTest::TearDown();
    }

    // Hands over a new row on each call and does not itself look for an earlier one with the same
    // index. An open lock asks for account level 0, a closed one for level 999.
    static void setLock(int idx, bool open) {
        auto* lock = new InfoContentLock();
        lock->setIdx(idx);
        lock->setUnlock_type(InfoContentLock::kAccountLevel);
        lock->setUnlock_idx(open ? 0 : 999);
        GameManager::getInstance().guide().contentLockList.adopt(lock);
    }

    // The reply's fields are positional: the wait for the advert is the sixth value after the
    // builder. The path is that of player 55, so another player's read would not match it.
    void answerPub(const PubRead& read) {
        server.route("GET", "/v1/user/pub/55", support::ScriptedReply{200, support::finishedBuffer([read](auto& fbb) {
                         return proto::Createproto_readPubReply(fbb, read.level, read.exp, read.levelUpItems, 0, false,
                                                                read.advertWait, 0, 0);
                     })});
    }
    // Today's sales: `count` guests of type 1, the wait and the ad shortcut flag.
    void answerSales(int count, unsigned wait, bool advertTaken = false) {
        server.route("GET", "/v1/user/pub/sales/55",
                     support::ScriptedReply{200, support::finishedBuffer([=](auto& fbb) {
                         std::vector<proto::proto_pubSaleInfo> sales;
                         // A count of 3 gives guests 1, 2 and 3 of type 1, the same numbers
                         // meetGuests gives. A count of 0 still sends a list, an empty one.
                         for (int i = 0; i < count; ++i) sales.emplace_back(1u, static_cast<unsigned>(i + 1), 1u);
                         return proto::Createproto_readPubSalesReplyDirect(fbb, wait, advertTaken, &sales);
                     })});
    }
    static void meetGuests(int count) {
        for (int i = 0; i < count; ++i) {
            auto* guest = new InfoPubMyGuest();
            guest->setNpcType(1);
            guest->setNpcIdx(i + 1);
            UserInfo::getInstance().getPubGuest().pushBack(guest);
            // The list keeps its own reference after pushBack, so the one from new is given up
            // here.
            guest->release();
        }
    }

    // The master's tap, as the player makes it, and the popup it opens once both reads answered.
    TownPubInfoPopup* openByMaster() {
        // Script both reads before calling this, or the fallback answers them. The result is null
        // when no information popup came up.
        master = PubNPC::create();
        auto* row = new InfoPubObject();
        row->setNpcType(InfoPubObject::PUB_INFO);
        master->setInfo(row, 0, 0);
        row->release();
        master->getTalkBox()->onClick();
        awaitReply();
        return popup();
    }
    static TownPubInfoPopup* popup() {
        // The cast yields null both when no popup has that name and when the one found is of
        // another type.
        return dynamic_cast<TownPubInfoPopup*>(GameSceneUI::getInstance()->getPopup(TownPubInfoPopup::kName));
    }
    static std::string contributeReply(std::int32_t result, int level, int exp,
                                       std::vector<proto::proto_resourceInfo> holdings = {}) {
        return support::finishedBuffer([=](auto& fbb) {
            return proto::Createproto_contributeUserPubReplyDirect(fbb, result, level, exp, 4, 60, 3600, &holdings);
        });
    }
    // Returns null when fewer than at + 1 contributions were sent. The result points into
    // sentBody, since the list of requests is gone on return, so the next successful call
    // invalidates it.
    const proto::proto_contributeUserPub* sentContribution(std::size_t at = 0) {
        const auto sent = server.requestsTo("/v1/user/pub/contributeUserPub");
        if (sent.size() <= at) return nullptr;
        sentBody = sent[at].body;
        return flatbuffers::GetRoot<proto::proto_contributeUserPub>(sentBody.data());
    }

    // Keeps the NPC referenced after openByMaster returns, while the test works with its popup.
    platform::RefPtr<PubNPC> master;
    std::string sentBody;
};

}  // namespace pub_test
