/*
 * Gives the tower, relic defense, ruins expedition, lab, guild raid and test field popups their
 * slot type, start button and way into battle. Except for the test field, showPopup sets slotType,
 * opens through openStandard and draws the button from the player's counts and the game settings
 * once the deck index is read. startBattle then relies on that drawing, in several contents by
 * taking a visible price button to mean a paid entry. The lab and the guild raid ask the server
 * before they enter, while the others join directly through GameScene.
 */
#include "features/content_entry/counted_content_popups.h"

#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "dungeon_generated.h"
#include "features/dungeons/dungeon_defense_popup.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "features/guild/town_guild_raid_popup.h"
#include "features/team_editing/deck_view.h"
#include "guild_generated.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kCountedGems = 2;
constexpr int kCountedGoodsReward = 1;
constexpr int kLabEntered = 127;
constexpr int kLabClosed = 50;
constexpr int kLabFirstBoss = 30000;
constexpr int kRaidJoined = 1;

float countedSetting(int setting) { return GameManager::GetSettingValue(static_cast<E_SETTING>(setting)); }
int countedLimit(int setting) { return static_cast<int>(countedSetting(setting)); }

void countedAlert(const std::string& body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), body,
                                                nullptr, nullptr);
}

void toastTooFewGems() { PopupManager::getInstance()->showToastPopup(Language::Lang("common_611")); }

// The lab's boss picks the team; any other boss keeps the last one.
int labSlotTypeFor(int boss, int current) {
    // The slot types do not follow from the boss number by a formula: 30001 gives 11, but 30002 to
    // 30005 give 18 to 21.
    switch (boss) {
        case 30001: return 11;
        case 30002: return 18;
        case 30003: return 19;
        case 30004: return 20;
        case 30005: return 21;
        default: return current;
    }
}

}  // namespace

// --- Tower ---

GenomeTowerContentPopup* GenomeTowerContentPopup::create() { return initSharedPopup(new GenomeTowerContentPopup); }

// Used both for drawing the button and for the gem check at the start, so the price shown and the
// price checked come from one calculation. The tower counts paid entries separately, so the first
// one costs just the base.
int GenomeTowerContentPopup::paidPrice() const {
    return entryPrice(countedSetting(11), countedSetting(12), UserInfo::getInstance().getDungeonTowerPaidCount());
}

void GenomeTowerContentPopup::showPopup(DeckChanged callback) {
    slotType = 3;
    openStandard(std::move(callback), [this] { drawTowerEntry(); });
}

void GenomeTowerContentPopup::drawTowerEntry() {
    const UserInfo& user = UserInfo::getInstance();
    titleLabel->setString(ZubUtils::format(Language::Lang("common_167").c_str(), user.getDungeonTowerFloor()));
    const int limit = countedLimit(13);
    drawCountedEntry(limit, user.getDungeonTowerFreeCount(), paidPrice(), true);
    // Has to follow drawCountedEntry, whose choice it overrides. With 3 of 3 free and 5 of 5 paid
    // entries used, the price button just shown is replaced by a disabled free button. The `true`
    // passed above enables that button again once free entries are back.
    if (limit - user.getDungeonTowerFreeCount() < 1 && user.getDungeonTowerPaidCount() >= countedLimit(329)) {
        // The paid entries of the day are used up too.
        priceButton->setVisible(false);
        freeButton->setVisible(true);
        freeButton->setEnabled(false);
        freeButton->setText(Language::Lang("common_2163"), 0.0f);
    }
}

void GenomeTowerContentPopup::startBattle() {
    // The visible price button stands for a paid entry. The gems are checked again at the click,
    // since the balance may have changed after the button was drawn.
    if (priceButton->isVisible() && !hasGems(paidPrice())) {
        toastTooFewGems();
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->dungeonTowerJoin();
    if (DungeonTowerPopup* tower = hudSharedPopup<DungeonTowerPopup>()) tower->hidePopup(false);
    finishEntry(nullptr);
}

// --- Relic defense ---

RelicContentPopup* RelicContentPopup::create() { return initSharedPopup(new RelicContentPopup); }

void RelicContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_1099"));
}

int RelicContentPopup::paidPrice() const {
    return entryPrice(countedSetting(148), countedSetting(149), UserInfo::getInstance().relicDefence.paidMade);
}

void RelicContentPopup::showPopup(DeckChanged callback) {
    slotType = 6;
    // The price is worked out when the deck index has arrived, not when the popup is asked for.
    // Passing false is enough because nothing in this class disables the free button.
    openStandard(std::move(callback), [this] {
        drawCountedEntry(countedLimit(147), UserInfo::getInstance().relicDefence.freeUsed, paidPrice(), false);
    });
}

void RelicContentPopup::startBattle() {
    if (priceButton->isVisible() && !hasGems(paidPrice())) {
        toastTooFewGems();
        return;
    }
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->dungeonDefenseJoin();
    if (DungeonDefensePopup* relic = hudSharedPopup<DungeonDefensePopup>()) relic->hidePopup(false);
    finishEntry(nullptr);
}

// --- Ruins expedition ---

RuinsExpeditionContentPopup* RuinsExpeditionContentPopup::create() {
    return initSharedPopup(new RuinsExpeditionContentPopup);
}

void RuinsExpeditionContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_555"));
}

void RuinsExpeditionContentPopup::showPopup(DeckChanged callback) {
    slotType = 22;
    openStandard(std::move(callback), [this] {
        const int limit = countedLimit(401);
        const int used = UserInfo::getInstance().getRuinsExpeditionEventCount();
        // One counter covers free and paid entries, so the paid ones are what exceeds the limit:
        // with a limit of 2, the entry after 2 used costs the base and the entry after 3 costs one
        // increment more. Below the limit the difference is negative, but then the price is not
        // shown.
        const int price = entryPrice(countedSetting(402), countedSetting(403), used - limit);
        drawCountedEntry(limit, used, price, true);
        // Must be set on every paid drawing, because startBattle of this content has no gem check
        // of its own and depends on the button being disabled.
        if (priceButton->isVisible()) priceButton->setEnabled(hasGems(price));
    });
}

void RuinsExpeditionContentPopup::startBattle() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->dungeonRuinsExpeditionJoin();
    finishEntry("RuinsExpeditionEventPopup");
}

// --- Contaminated lab ---

LabContentPopup* LabContentPopup::create() { return initSharedPopup(new LabContentPopup); }

void LabContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_1057"));
}

// Like the ruins expedition, the lab has a single counter. With a limit of 1 and 3 plays used, the
// price is the base plus two increments.
int LabContentPopup::labPrice() const {
    const int used = UserInfo::getInstance().getContaminatedLabPlayCount();
    return entryPrice(countedSetting(198), countedSetting(199), used - countedLimit(197));
}

void LabContentPopup::showPopup(DeckChanged callback) {
    // The team is chosen anew at each opening, since the boss may have changed. For an unlisted
    // boss the slot type of the last opening stays, or 0 if there was none.
    slotType = static_cast<std::uint8_t>(labSlotTypeFor(UserInfo::getInstance().getContaminatedLabBoss(), slotType));
    openStandard(std::move(callback), [this] { drawLabEntry(); });
}

void LabContentPopup::drawLabEntry() {
    const UserInfo& user = UserInfo::getInstance();
    // Practice hides the price button, which also keeps startBattle from working out a price or
    // checking gems for it.
    if (user.getContaminatedLabPractice()) {
        priceButton->setVisible(false);
        freeButton->setVisible(true);
        freeButton->setText(Language::Lang("common_1046"), 0.0f);
        return;
    }
    const int price = labPrice();
    drawCountedEntry(countedLimit(197), user.getContaminatedLabPlayCount(), price, false);
    priceButton->setPriceData(kCountedGoodsReward, kCountedGems, price);
    if (priceButton->isVisible()) priceButton->setEnabled(hasGems(price));
}

// The common last step of a practice run and of an entry the server accepted. The lab can be
// entered from two HUD popups, so both names are hidden; finishEntry then closes the rest.
void LabContentPopup::enterLab() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->dungeonContaminatedLabJoin();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup("DungeonLabPopup");
    finishEntry("DungeonLabPracticePopup");
}

void LabContentPopup::startBattle() {
    // Stays 0 for a free entry, and recvLabEntry deducts nothing then.
    int price = 0;
    if (priceButton->isVisible()) {
        price = labPrice();
        if (!hasGems(price)) {
            toastTooFewGems();
            return;
        }
    }
    UserInfo& user = UserInfo::getInstance();
    // Practice enters at once, with no request to the server, so no rewards are set and no gems
    // are taken.
    if (user.getContaminatedLabPractice()) {
        enterLab();
        return;
    }
    // Bosses below the first lab boss have no number on the wire.
    const int boss = user.getContaminatedLabBoss();
    // The server gets the distance from 30000, so boss 30003 is sent as 3. The test also keeps a
    // negative difference from turning into a huge unsigned number.
    const unsigned int bossField = boss >= kLabFirstBoss ? static_cast<unsigned int>(boss - kLabFirstBoss) : 0u;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // `keep` holds the popup until the answer has been handled, as the lambda uses a plain `this`.
    // The price travels with the request, so the amount deducted is the one checked before
    // sending, even if the play count changes meanwhile.
    PacketManager::Dungeons::enterDungeonLab(
        bossField, [this, keep = platform::RefPtr<LabContentPopup>(this), price](const char* reply) {
            recvLabEntry(reply, price);
        });
}

void LabContentPopup::recvLabEntry(const char* reply, int price) {
    // Done before anything else so that the loading popup goes away on every path, including a
    // null reply, after which this popup just stays open.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (reply == nullptr) return;
    // The message verified the reply before handing it on.
    const auto* answer = flatbuffers::GetRoot<proto::proto_enterUserDungeonLabReply>(reply);
    const int result = answer->result();
    if (result == kLabEntered) {
        GameScene* scene = GameScene::getInstance();
        if (scene == nullptr) return;
        // Rewards count only for an entry the server took.
        scene->clearTempReward();
        // A FlatBuffers vector that was not sent reads as null, which here means no rewards.
        if (const auto* rewards = answer->rewards())
            for (const proto::proto_resourceInfo* reward : *rewards)
                scene->addReward(reward->type(), reward->index(), reward->count());
        // Corrects the local gem balance and redraws the HUD's top bar to match. The test also
        // makes the unsigned cast below correct, since only positive prices reach it.
        if (price > 0) {
            UserInfo::getInstance().subGoods(kCountedGems, static_cast<std::uint32_t>(price));
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
        }
        enterLab();
        return;
    }
    if (result == kLabClosed) {
        countedAlert(Language::Lang("common_1718"));
        return;
    }
    // Any other result is shown to the player with its number, and the popup stays open for
    // another try.
    countedAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
}

// --- Guild raid ---

CompanyRaidContentPopup* CompanyRaidContentPopup::create() { return initSharedPopup(new CompanyRaidContentPopup); }

void CompanyRaidContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_589"));
}

void CompanyRaidContentPopup::showPopup(DeckChanged callback) {
    slotType = 8;
    openStandard(std::move(callback), [this] {
        // A player without a guild is drawn as having used nothing; the missing guild is dealt
        // with when the start is confirmed.
        const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
        const int used = guild != nullptr ? guild->getRaidCount() : 0;
        const int paid = guild != nullptr ? guild->getRaidCountOver() : 0;
        drawCountedEntry(countedLimit(176), used, entryPrice(countedSetting(177), countedSetting(178), paid), false);
    });
}

void CompanyRaidContentPopup::startBattle() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownGuildRaidPopup* raid = hud != nullptr ? hud->getGuildRaidPopup() : nullptr;
    if (raid == nullptr || raid->getSelectTile() == 0) return;
    // Copied now, because the selection on the raid popup could change while the question is open.
    // Tile 0 means that nothing is selected, and the start has already stopped above.
    const int tile = raid->getSelectTile();
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1221"),
        [this, tile] {
            // Read when the player says yes, not when the question is shown, because the
            // membership may have ended in between.
            const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
            if (guild == nullptr || guild->getIdx() < 1) {
                // The raid belongs to a guild; without one nothing can be joined.
                platform::Log::info("guild raid entry: the player has no guild");
                return;
            }
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::GuildRaid::joinGuildRaid(
                tile, [this, keep = platform::RefPtr<CompanyRaidContentPopup>(this)](const char* reply) {
                    PopupManager::getInstance()->hideLoadingPopup(false);
                    const auto* answer =
                        reply != nullptr ? flatbuffers::GetRoot<proto::proto_joinGuildRaidTileReply>(reply)
                                         : nullptr;
                    // HUD and raid popup are looked up again instead of being captured, since
                    // either may have gone while the request was under way.
                    GameSceneUI* shown = GameSceneUI::getInstance();
                    TownGuildRaidPopup* raidPopup = shown != nullptr ? shown->getGuildRaidPopup() : nullptr;
                    if (answer != nullptr && answer->result() == kRaidJoined) {
                        if (GameScene* scene = GameScene::getInstance()) scene->dungeonGuildRaidJoin();
                        if (raidPopup != nullptr) raidPopup->hidePopup(false);
                        finishEntry(nullptr);
                    } else {
                        // A null reply and every refusal end here: this popup closes and the raid
                        // popup is shown again, so the player is back at the choice of a tile.
                        hidePopup();
                        if (raidPopup != nullptr) raidPopup->showPopup();
                    }
                });
        },
        nullptr);
}

// --- Damage test field ---

TestFieldContentPopup* TestFieldContentPopup::create() { return initSharedPopup(new TestFieldContentPopup); }

void TestFieldContentPopup::initUI() {
    ContentDeckPopup::initUI();
    titleLabel->setString(Language::Lang("common_1670"));
    // The button is fixed once here, as this entry has neither a limit nor a price; showPopup
    // draws nothing on it.
    freeButton->setText(Language::Lang("common_1216"), 0.0f);
    freeButton->setVisible(true);
    priceButton->setVisible(false);
}

void TestFieldContentPopup::showPopup(DeckChanged callback) {
    ContentDeckPopup::showPopup(std::move(callback));
    // Opens on slot type 0 and reads no deck index first, unlike the other contents here.
    if (DeckView* view = getDeckView()) view->show(0, true);
}

void TestFieldContentPopup::startBattle() {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both are checked before any state is changed, so a start that cannot go on leaves the
    // player's field position as it was.
    if (scene == nullptr || hud == nullptr) return;
    hud->showTopButtons(true);
    UserInfo& user = UserInfo::getInstance();
    const int x = scene->getDamageTestFieldX();
    const int y = scene->getDamageTestFieldY();
    // The old place must be saved before fieldX and fieldY are overwritten below. A coordinate
    // that already equals the test field's is not saved, so starting again from the test field
    // does not replace the remembered place with the test field itself.
    if (user.fieldX != x) user.prevFieldX = user.fieldX;
    if (user.fieldY != y) user.prevFieldY = user.fieldY;
    user.fieldX = x;
    user.fieldY = y;
    // Saved before the next line sets it to 0, otherwise the dungeon the player came from would be
    // lost.
    user.prevFieldDungeonIdx = user.fieldDungeonIdx;
    user.fieldDungeonIdx = 0;
    user.setPubDungeonFloorNum(0);
    user.setLocalMoveDirection(7);
    scene->moveAnimationStart();
    scene->setChangeCharacter(true);
    user.initDeckPassiveVal(0, true);
    scene->setDamageTestField(true);
    hud->allPopupClose(false);
}
