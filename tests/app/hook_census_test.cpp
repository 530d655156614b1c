/*
 * Checks the census of hook slots, the replaceable functions through which parts of the game call
 * each other. The census is compared with its own waiting list and with real slots that the tests
 * empty, fill and put back. Those slots are shared by the whole program, so each test that changes
 * one restores it before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/hook_census.h"
#include "net/messages/packet_manager.h"
#include "scene/pub/pub_npc.h"

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(HookCensusTest, EverySlotIsListedOnceUnderItsHolder) {
    const HookSlots slots = hook_census::declared();
    std::set<std::string> names;
    for (const HookSlot& slot : slots) {
        // insert reports false for a name already in the set, which is how a slot listed twice
        // shows up.
        EXPECT_TRUE(names.insert(slot.name).second) << slot.name << " is listed twice";
        EXPECT_NE(slot.name.find('.'), std::string::npos) << slot.name;
    }
    for (const char* name : {"MessageScreens.setAttendAlarm", "MessageScreens.alertWithSubText",
                             "PacketManager.fieldSupportersChanged", "UserInfo.portraitCheck",
                             "GuildTables.raidPhase", "EquipScreenLinks.showEquipPicker", "GameSceneUI.townQuestOpener"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(HookCensusTest, TheWaitingListNamesOnlyDeclaredSlotsNothingInstalledYet) {
    const HookSlots slots = hook_census::declared();
    for (const hook_census::WaitingHook& hook : hook_census::waiting()) {
        const auto slot =
            std::find_if(slots.begin(), slots.end(), [&hook](const HookSlot& declared) { return declared.name == hook.hook; });
        ASSERT_NE(slot, slots.end()) << hook.hook << " names no slot";
        EXPECT_FALSE(slot->installed) << hook.hook << " is installed now: take it off the waiting list";
        EXPECT_FALSE(contains(hook_census::unset(), hook.hook));
    }
}

TEST(HookCensusTest, AnEntryNothingFilledIsNamedUntilItIsFilledAgain) {
    MessageScreens& screens = PacketManager::screens();
    // The function is moved out and later moved back, so the slot ends with what it held at the
    // start.
    auto installed = std::move(screens.setAttendAlarm);
    screens.setAttendAlarm = {};
    EXPECT_TRUE(contains(hook_census::unset(), "MessageScreens.setAttendAlarm"));
    screens.setAttendAlarm = std::move(installed);
    EXPECT_FALSE(contains(hook_census::unset(), "MessageScreens.setAttendAlarm"));
}

TEST(HookCensusTest, AKeptSlotIsPutBackWhereACaseClearedOrReplacedItAndOneFilledSinceStays) {
    MessageScreens& screens = PacketManager::screens();
    ASSERT_TRUE(screens.setAttendAlarm);
    // Two std::function objects cannot be compared, so the type of the stored callable stands for
    // its identity.
    const std::type_info& installed = screens.setAttendAlarm.target_type();
    {
        // Kept restores the slot when it goes out of scope, so the checks come after the block.
        const hook_census::Kept kept({"MessageScreens.setAttendAlarm"});
        screens.setAttendAlarm = {};
    }
    ASSERT_TRUE(screens.setAttendAlarm);
    EXPECT_EQ(screens.setAttendAlarm.target_type(), installed);
    {
        // The holder's name with its dot covers that holder's slots without naming each one.
        const hook_census::Kept kept({"MessageScreens."});
        screens.setAttendAlarm = [](bool) {};
    }
    EXPECT_EQ(screens.setAttendAlarm.target_type(), installed);

    // A slot empty when the case begins.
    const PubNPC::ScreenOpener opener = PubNPC::SetScreenOpener({});
    ASSERT_TRUE(opener) << "the pub's screens install their opener";
    {
        const hook_census::Kept kept({"PubNPC."});
        PubNPC::SetScreenOpener([](int, const char*) {});
    }
    // One call does two things: it puts the original opener back and returns the one set in the
    // block, which must not be empty.
    EXPECT_TRUE(PubNPC::SetScreenOpener(opener)) << "a slot filled only during the case is left as it is";
}

}  // namespace
