#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection_store.h"
#include "creature_store.h"
#include "player_server_fixture.h"

// The player state against the local server, with the server's pets and creatures at hand and
// the screens the handlers reach recorded in `calls`.
class CreatureServerFixture : public PlayerServerFixture {
protected:
    void SetUp() override {
        PlayerServerFixture::SetUp();
        ASSERT_TRUE(store);
        creatures = std::make_unique<CreatureStore>(*store);
        owned = std::make_unique<CollectionStore>(*store);
        MessageScreens& screens = PacketManager::screens();
        installedScreens = screens;
        // No scene in these tests: the handlers that wait for one run at once.
        PacketManager::getInstance()->setSceneGate({});
        screens.drawTopInfo = [this] { calls.push_back("topInfo"); };
        screens.refreshBattleTeam = [this] { calls.push_back("battleTeam"); };
        screens.redrawZazidudiTab = [this] { calls.push_back("sealTab"); };
        screens.addUserDailyQuestCount = [this](int type, int amount) {
            calls.push_back("daily " + std::to_string(type) + " " + std::to_string(amount));
        };
        screens.addZuvuvorPassQuestCount = [this](int type, int amount) {
            calls.push_back("pass " + std::to_string(type) + " " + std::to_string(amount));
        };
        const auto portrait = [this](int condition, int value, int extra) {
            portraits.push_back(std::to_string(condition) + " " + std::to_string(value) + " " +
                                std::to_string(extra));
        };
        screens.checkPortraitCondition = portrait;
        user().setPortraitCheck(portrait);
    }
    void TearDown() override {
        PacketManager::screens() = installedScreens;
        PacketManager::getInstance()->setSceneGate({});
        PlayerServerFixture::TearDown();
    }

    bool portraitTested(const std::string& test) const {
        return std::find(portraits.begin(), portraits.end(), test) != portraits.end();
    }

    std::unique_ptr<CreatureStore> creatures;
    // The items and gold the creature changes spend and report.
    std::unique_ptr<CollectionStore> owned;
    std::vector<std::string> calls;
    // The portrait conditions tested, as "condition value extra"; the state's own goods and item
    // changes test theirs too.
    std::vector<std::string> portraits;
    MessageScreens installedScreens;
};
