#pragma once
// The world-map dungeon entry popup opened through the HUD's own instance against the loopback
// server: dungeons made in the tables, the dungeon read and the sweep answered as scripted.
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/guide/guide_tables.h"
#include "data/shop/info_shop.h"
#include "data/skills/info_skill.h"
#include "dungeon_entries_generated.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "reward_generated.h"
#include "support/advert_routes.h"
#include "timers_generated.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/rewarded_video.h"

namespace dungeon_join_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// Used both to script the answer and to pick the sweeps out of the recorded requests, so the two
// cannot drift apart.
inline constexpr const char* kSweepPath = "/v4/user/dungeon/clearAllDungeon";
inline constexpr const char* kTicketPath = "/v0/user/item/useTicket";

class DungeonJoinPopupTest : public content_entry_test::ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        // SetTextTable() is given a whole table, so the new texts are added to a copy of those the
        // base fixture set.
        Language::TextTable table = texts();
        // A text that reads as its own key lets a case expect the key itself, whatever the real
        // wording is.
        for (const char* key : {"common_800", "common_611", "common_1936", "common_1937", "common_1017", "common_612",
                                "common_994", "common_540", "common_888", "common_893", "common_3064", "common_940",
                                "common_1224", "common_535", "common_300", "common_894", "common_396", "common_393",
                                "common_942", "common_3183", "common_770", "common_24", "common_27", "common_291",
                                "common_1007", "common_2685", "lock_62"})
            table[key] = key;
        // These texts keep their placeholders, so a case can also check the numbers or names put
        // into them.
        table["common_541"] = "common_541 %d %d";
        table["common_939"] = "common_939 %s";
        table["common_168"] = "%d-%d-%d";
        table["common_298"] = "common_298 %d %d";
        table["common_181"] = "size %s";
        table["common_1004"] = "common_1004 %d";
        Language::SetTextTable(0, table);
        for (const char* image : {"res/ui/dungeon/dungeon_art_1.png", "res/ui/dungeon/dungeon_art_2.png",
                                  "res/ui/dungeon/volcano_dungeon_art.png", "res/ui/common/common_btn_1_off.png",
                                  "res/ui/common/common_btn_1.png", "res/ui/common/common_id_bg_1.png"})
            resources.writePng(image, 200, 100);
        // No dungeon is current until openOn() sets one, so a case cannot start on a dungeon left
        // by another.
        GameScene::getInstance()->setCurrentDungeon(nullptr);
        for (const auto& [setting, value] : std::vector<std::pair<int, float>>{{8, 50}, {9, 25}, {10, 3}, {435, 5}, {489, 2}})
            GameManager::SetSettingValue(static_cast<E_SETTING>(setting), value);
        user().inventoryBase = 100;
        user().inventoryExtra = 0;
        user().setTimer(6, 0, 0, 0);
        user().setTimer(5, 0, 0, 0);
        setLock(62, true);
        // setPlayer() hands back the player it replaces, which is kept for the tear-down to put
        // back.
        previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback callback) {
            videoCallbacks().push_back(std::move(callback));
        });
    }
    void TearDown() override {
        // Hidden first, while the tables, the timers and the server it works with are still in
        // place.
        if (DungeonJoinPopup* shown = popup(); shown != nullptr && shown->isVisible()) shown->hidePopup(false);
        rewarded_video::setPlayer(previousPlayer);
        // The stored callbacks come from this case's popup work and must not be found, or called,
        // by the next case.
        videoCallbacks().clear();
        for (int timer : {5, 6, 30}) user().setTimer(timer, 0, 0, 0);
        // Null unless the case turned the advert pass on; 0 days turn it off again.
        if (pass != nullptr) pass->setDay(0);
        GameManager::getInstance().guide().contentLockList.clear();
        GameManager::getInstance().equipment().itemList.clear();
        GameManager::getInstance().characters().monsterList.clear();
        GameManager::getInstance().characters().bossList.clear();
        user().inventoryBase = 0;
        // Last, in the reverse of the set-up, since the lines above still use what the base
        // fixture provides.
        ContentEntryTest::TearDown();
    }

    // One list for the whole run rather than one for each case, so that the player's lambda can
    // reach it without holding the fixture. That is why a case counts from an empty list only if
    // the tear-down has cleared it.
    static std::vector<rewarded_video::ResultCallback>& videoCallbacks() {
        static std::vector<rewarded_video::ResultCallback> callbacks;
        return callbacks;
    }

    static DungeonJoinPopup* popup() { return hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName); }

    // A dungeon of floors at these first levels, named "floor_<index>".
    static InfoDungeon* addDungeon(int index, bool cleared, const std::vector<int>& levels) {
        // The dungeon is filled with its floors before the world map's table adopts it. The
        // returned pointer is for use while that table still holds the dungeon.
        auto* made = new InfoDungeon();
        made->setIdx(index);
        made->setCleared(cleared);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            auto* floor = new InfoWorldMap();
            floor->setDungeonIdx(index);
            // Floors count from 1 while the levels count from 0: levels {10, 25} make floor 1 at
            // level 10 and floor 2 at level 25. An empty list makes a dungeon without floors.
            floor->setFloorNum(static_cast<int>(i) + 1);
            floor->setLevel(levels[i]);
            floor->setFieldType(1);
            floor->setNameKey("floor_" + std::to_string(index));
            made->addFloor(floor);
        }
        GameManager::getInstance().world().dungeonMap.adopt(index, made);
        return made;
    }

    // The path names the user and the dungeon, so an answer scripted for one dungeon is not given
    // for another.
    static std::string readPath(int dungeon) {
        return "/v0/user/dungeonInfo/" + std::to_string(kUser) + "/" + std::to_string(dungeon);
    }

    // The dungeon read answers the counts and the one dungeon's flags.
    void answerRead(int dungeon, bool cleared, bool running, int freeCount, int paidCount) {
        server.route("GET", readPath(dungeon),
                     support::ScriptedReply{200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                                                // The reply lists this one dungeon, with state 2
                                                // when it is running and 0 when it is not.
                                                const std::vector<flatbuffers::Offset<proto::proto_dungeonEntry>> entries{
                                                    proto::Createproto_dungeonEntry(fbb, dungeon, running ? 2 : 0, cleared)};
                                                // The vector is built as an argument, thus before
                                                // the reply's table is begun; FlatBuffers does not
                                                // allow a vector to be created while a table is
                                                // open.
                                                return proto::Createproto_readDungeonReply(
                                                    fbb, fbb.CreateVector(entries), static_cast<unsigned>(freeCount),
                                                    static_cast<unsigned>(paidCount));
                                            })});
    }

    // Shown on dungeon `index` (made current) after its read answered these values.
    DungeonJoinPopup* openOn(InfoDungeon* shown, int freeCount, int paidCount, bool running = false) {
        GameScene::getInstance()->setCurrentDungeon(shown);
        // The cleared flag is taken from the dungeon itself, so the read agrees with the tables.
        answerRead(shown->getIdx(), shown->getCleared(), running, freeCount, paidCount);
        DungeonJoinPopup* entry = popup();
        // A popup still shown from an earlier opening would end the wait below at once, before the
        // new read was answered.
        if (entry->isVisible()) entry->hidePopup(false);
        entry->showPopup(DungeonJoinPopup::DUNGEON_POPUP_NORMAL, true);
        // The popup becomes visible some time after showPopup(), so the main thread is pumped
        // until it does.
        EXPECT_TRUE(support::pumpMainThreadUntil([entry] { return entry->isVisible(); }));
        awaitReply();
        return entry;
    }

    static std::string sweepText(const DungeonJoinPopup* entry) { return entry->getSweepButton()->label->getString(); }

    static void holdTickets(std::uint32_t count) {
        // Tickets are held as item 1103 of the equipment tables, whose item list the tear-down
        // empties.
        auto* item = new InfoItem();
        item->setIdx(1103);
        item->setCount(count);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }

    void answerSweep(const std::string& reply) { server.route("POST", kSweepPath, support::ScriptedReply{200, reply}); }

    // One sweep as the server received it. FlatBuffers normally leaves out a field that equals its
    // default, and by_ad() reads false both then and when false was written. `adFieldPresent`
    // tells the two apart.
    struct SentSweep {
        unsigned dungeon = 0;
        bool adFieldPresent = false;
        bool byAd = false;
    };
    // Each sweep sent, its body verified as the request table.
    std::vector<SentSweep> sweepsSent() const {
        // Kept in the order the requests were recorded, so sent[0] is the case's first sweep.
        std::vector<SentSweep> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != kSweepPath) continue;
            // The body is checked against the table's layout before any field is read from it.
            flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size());
            EXPECT_TRUE(verifier.VerifyBuffer<proto::proto_clearAllDungeon>(nullptr));
            const auto* body = flatbuffers::GetRoot<proto::proto_clearAllDungeon>(request.body.data());
            // CheckField() asks whether the field was written into the body at all, whatever its
            // value.
            sent.push_back({body->dungeon_index(),
                            reinterpret_cast<const flatbuffers::Table*>(body)->CheckField(proto::proto_clearAllDungeon::VT_BY_AD),
                            body->by_ad()});
        }
        return sent;
    }

    rewarded_video::Player previousPlayer = nullptr;
    // Set by a case that turns the advert pass on, and read only by the tear-down.
    InfoShop* pass = nullptr;
};

}  // namespace dungeon_join_test
