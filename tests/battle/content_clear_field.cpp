/*
 * Signs a player in against the loopback server for each test and gives the tests their view of
 * requests, quest counts and alerts. SetUp swaps the quest hooks of the message screens for
 * recorders, and TearDown puts the former screens back. Waiting is done by pumping the main thread
 * until a condition holds.
 */
#include "content_clear_field.h"


#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/label.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "served_player.h"

void ContentClearTest::SetUp() {
    BattleJoinTest::SetUp();
    Language::TextTable texts;
    // Alert checks compare keys instead of translated text, so a test that expects another key
    // needs it in this list.
    for (const char* key : {"common_20", "common_711", "common_764", "common_774", "common_789", "common_912",
                            "common_945", "common_994", "common_1004", "common_1070", "common_1086", "common_1154", "common_1226",
                            "common_1373", "common_1496", "common_1569", "common_2077", "common_2078", "common_2178",
                            "common_2180", "common_2363"})
        texts[key] = key;
    Language::SetTextTable(0, texts);
    MessageScreens& screens = signInAgainst(server, installed);
    // The returned recorder keeps only the pointer to the name, which stays valid because the
    // callers pass string literals.
    const auto counter = [this](const char* name) {
        return [this, name](int type, int amount) {
            quests.push_back(std::string(name) + " " + std::to_string(type) + " +" + std::to_string(amount));
        };
    };
    screens.addUserPassQuestCount = counter("pass");
    screens.addUserDailyQuestCount = counter("daily");
    screens.addUserGuildQuestCount = counter("guild");
    screens.addZuvuvorPassQuestCount = counter("creature pass");
}

void ContentClearTest::TearDown() {
    // The recorders capture this fixture, so they must be gone before it is destroyed.
    PacketManager::screens() = installed;
    PopupManager::getInstance()->hideAlertPopup();
    UserInfo::getInstance().setUserIdx(0);
    Global::Close();
    Language::SetTextTable(0, {});
    BattleJoinTest::TearDown();
}

std::vector<support::RecordedRequest> ContentClearTest::sent(const std::string& path) const {
    return server.requestsTo(path);
}

// The count covers requests since the server started recording, not since this call.
bool ContentClearTest::awaitSent(const std::string& path, std::size_t count) {
    return support::pumpMainThreadUntil([&] { return sent(path).size() >= count; });
}

bool ContentClearTest::awaitUntil(const std::function<bool()>& done) { return support::pumpMainThreadUntil(done); }

std::string ContentClearTest::alertText() {
    PopupManager* popups = PopupManager::getInstance();
    if (!popups->isAlertPopup()) return {};
    return popups->getAlertTitleLable()->getString() + "|" + popups->getAlertContentLable()->getString();
}

// Does nothing when no alert is up, so check alertText first where the press matters.
void ContentClearTest::pressAlert() {
    PopupManager* popups = PopupManager::getInstance();
    if (popups->isAlertPopup()) popups->alertPopupCB(popups->getAlertButtonYes());
}
