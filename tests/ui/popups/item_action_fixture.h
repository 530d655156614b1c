#pragma once
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/equipment/info_item.h"
#include "features/crafting/making_fixture.h"
#include "item_generated.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "ui/popups/resource_popup.h"

namespace item_action_test {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kServer = "http://game.test/";

// The main scene with its HUD and the shared item information popup, a transport that records
// every request, and texts that read as their keys (numbers in formats after a space).
class ItemActionTest : public making_test::MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key :
             {"common_994", "common_984", "common_392", "common_3308", "common_720", "common_714", "common_713",
              "common_1631", "common_988", "common_977", "common_1344", "common_403", "common_1007", "common_1619",
              "common_478", "common_267", "common_785", "common_1139", "common_1059", "common_299", "common_832",
              "common_834", "common_835", "common_1032", "common_1533", "common_1731", "common_754", "common_3039",
              "common_3054", "common_3056", "common_3050", "common_3051", "common_3055", "common_2340"})
            texts[key] = key;
        texts["common_1004"] = "error %d";
        texts["common_53"] = "banned %s";
        texts["common_2707"] = "days %d %s";
        texts["common_2708"] = "hours %d %s";
        texts["common_182"] = "opened %s";
        texts["common_213"] = "chances %s";
        texts["common_142"] = "grade %d";
        Language::SetTextTable(0, texts);
        UserInfo::getInstance().setUserIdx(77);
        UserInfo::getInstance().lastBoxRewards.clear();
    }
    void TearDown() override {
        UserInfo::getInstance().lastBoxRewards.clear();
        for (int buff = 1; buff <= 3; ++buff) UserInfo::getInstance().setBuffTime(buff, 0);
        MakingTest::TearDown();
    }

    // An item of the table with the columns the actions read.
    static InfoItem* tableItem(int idx, int type, std::uint32_t held, int price = 0, int continuity = 0) {
        addItem(idx, held, type);
        InfoItem* item = tables().GetItemInfo(idx);
        item->setPrice(price);
        item->setContinuityType(continuity);
        return item;
    }
    ResourcePopup* showItem(int idx) {
        ResourcePopup* popup = ResourcePopup::shared();
        EXPECT_NE(popup, nullptr);
        if (popup) popup->showPopup(UserInfo::getInstance().getItem(idx), true);
        return popup;
    }

    // The path itself, or with a query after it.
    static bool sentTo(const platform::HttpTransfer& transfer, const std::string& path) {
        const std::string url = kServer + path;
        return transfer.url.rfind(url, 0) == 0 && (transfer.url.size() == url.size() || transfer.url[url.size()] == '?');
    }
    // The requests sent to a path, oldest first, as their tables.
    std::vector<std::string> bodiesTo(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const platform::HttpTransfer& transfer : sent())
            if (sentTo(transfer, path)) bodies.emplace_back(transfer.body.begin(), transfer.body.end());
        return bodies;
    }
    template <class Table>
    static const Table& bodyAs(const std::string& body) {
        return *flatbuffers::GetRoot<Table>(body.data());
    }
    // The next requests to the path are answered with the buffer `fill` builds.
    template <class Fill>
    void willAnswer(const std::string& path, Fill fill) {
        transport->script(kServer + path, {200, support::finishedBuffer(fill), ""});
    }
    template <class Until>
    static void waitFor(Until until) {
        EXPECT_TRUE(support::pumpMainThreadUntil(until)) << "alert \"" << alertText() << "\", toast \"" << toastText() << "\"";
    }
    static void confirmAlert() {
        PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    }
};

}  // namespace item_action_test
