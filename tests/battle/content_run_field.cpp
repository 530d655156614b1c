/*
 * Signs a player in for the content runs and writes toasts, alerts and tower popups into one list,
 * so a test can check their order as well as their text. Requests and replies are awaited by
 * pumping the main thread, and TearDown puts the former screens back.
 */
#include "content_run_field.h"

#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "served_player.h"

void ContentRunTest::SetUp() {
    BattleJoinTest::SetUp();
    MessageScreens& screens = signInAgainst(server, installed);
    screens.toast = [this](const std::string& text) { shown.push_back("toast " + text); };
    screens.alertThen = [this](const std::string& title, const std::string& text, std::function<void()> closed) {
        shown.push_back("alert " + title + "|" + text);
        // Acts as a player who closes the alert at once. The alert is logged first, so whatever
        // the callback shows comes after it; an empty callback would throw if called.
        if (closed) closed();
    };
    screens.towerPopup = [this](bool show, bool flag) {
        shown.push_back(std::string(show ? "tower show " : "tower hide ") + (flag ? "true" : "false"));
    };
    screens.showLoading = [this] { ++loadingShows; };
    screens.hideLoading = [this] { ++loadingHides; };
}

void ContentRunTest::TearDown() {
    PacketManager::screens() = installed;
    UserInfo::getInstance().setUserIdx(0);
    Global::Close();
    Language::SetTextTable(0, {});
    BattleJoinTest::TearDown();
}

std::vector<support::RecordedRequest> ContentRunTest::sent(const std::string& path) const {
    return server.requestsTo(path);
}

bool ContentRunTest::awaitSent(const std::string& path, std::size_t count) {
    return support::pumpMainThreadUntil([&] { return sent(path).size() >= count; });
}

bool ContentRunTest::awaitReply() {
    // Without the second condition, 0 hides against 0 shows would count as a reply before any
    // request had begun.
    return support::pumpMainThreadUntil([&] { return loadingHides >= loadingShows && loadingShows > 0; });
}

Character* ContentRunTest::enemyAt(int id, const platform::Vec2& at, std::int64_t hp) {
    Character* enemy = place(Character::create(tableMonster(id), false, battle->getPlace(), false), false, at);
    enemy->setMaxHp(hp);
    enemy->setState(CharacterNode::STATE_IDLE);
    return enemy;
}

Character* ContentRunTest::heroAt(int id, const platform::Vec2& at) {
    // The local variable hides the fixture's hero function from its own initializer on, hence the
    // qualified name.
    Character* hero = place(Character::create(BattleFieldTest::hero(id), true, battle->getPlace(), false), true, at);
    hero->setState(CharacterNode::STATE_IDLE);
    return hero;
}
