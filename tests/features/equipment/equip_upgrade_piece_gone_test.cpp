/*
 * Opens the equipment popups on a piece, takes that piece out of the player's equipment and then
 * presses a button or lets a late reply arrive. The popups must go on with the piece they show:
 * requests still name id 21, and the screens opened next receive that piece. Two tests run tables
 * of cases through the same order: open, lose the piece, forget earlier requests, press, wait for
 * the loading cover to go down. The other two change things while a reinforce or rare request is
 * out, and check what the reply still applies and whether the effect plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/equipment/equip_decomposition_popup.h"
#include "features/equipment/equip_transfer_popup.h"
#include "features/equipment/equip_upgrade_fixture.h"
#include "features/equipment/mini_equip_popup.h"
#include "scene/hud_popup_of.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

}  // namespace

namespace equip_test {

// The popup shows piece 21 when the player's equipment loses it (sold, decomposed, a list read
// that no longer names it): what the popup still shows is its own, and every press and late reply
// reads that, never the freed record. Slots 2 and 3 of the piece hold added options.
class EquipUpgradePieceGoneTest : public EquipUpgradeTest {
protected:
    static constexpr const char* kLockPath = "/v0/user/equipment/updateUserEquipmentLock";

    // The base SetUp has to run first, since addOptions writes through the piece it makes. The
    // stock covers several presses: a reinforce costs 3 of its item and 1000 gold, against the 9
    // and 5000 given here, so no button is disabled for want of payment.
    void SetUp() override {
        EquipUpgradeTest::SetUp();
        addOptions();
        user().setItem(kReinforceItem, 9);
        user().setItem(kHolyWater, 1);
        user().setItem(kRareScroll, 9);
        user().setItem(kOptionScroll, 9);
        user().setGoods(1, 5000);
        // Refusals, but for the settle, which has none: each press ends at once.
        answer(kRarePath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_upgradeUserEquipmentReply(fbb, 6, 21, 0);
        });
        // Code 1 is a refusal, so the press ends without an effect that would block the next case.
        answerReinforce(1, 3, 9);
        answer(kOptionPath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentOptionReply(fbb, 6, 21, 0, 0.0f, 0);
        });
        // The option and value are those the keep, cancel and retry cases open the page with: slot
        // 2, option 31, 0.15.
        answer(kSettlePath, [](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_updateUserEquipmentOptionCompleteReply(fbb, 0, 21, 31, 0.15f, 0, 2);
        });
    }
    // Piece 21 again, as the fixture makes it.
    void ownAgain() {
        // A lost piece is freed, so the next case needs a new record under the same id. Level 3
        // matters: from there on, reinforcing without holy water asks for a confirmation first.
        piece = own(1001, 21, 8);
        piece->setReinforceLevel(3);
        addOptions();
    }
    void addOptions() {
        // Slot 2 starts at 0.10, which differs from the 0.15 that the keep, cancel and retry cases
        // hold as the pending value.
        piece->setOption(2, 1, 31, 0.10f);
        piece->setOption(3, 2, 32, 0.20f);
    }
    // What a reply that drops the piece from the player's equipment does; the fixture's pointer
    // is not to be read afterwards.
    void losePiece() {
        // The pointer is cleared right after the removal, before the assertion can return, because
        // the case loops test it for null to decide whether to call ownAgain.
        user().subEquip(21);
        piece = nullptr;
        ASSERT_EQ(user().getEquip(21), nullptr);
    }
    static bool coverDown() { return !PopupManager::getInstance()->isLoadingPopup(); }
    // Reports a missing menu with EXPECT, because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns a pointer.
    static EquipTransformListPopup* menu() {
        auto* open = hudPopupOf<EquipTransformListPopup>();
        EXPECT_NE(open, nullptr);
        return open;
    }
    // One instance per request type gives the case table a single function pointer type for
    // requests of different types. Request must have a unique_id field.
    template <class Request>
    static std::uint32_t pieceIn(const support::RecordedRequest& request) {
        return bodyOf<Request>(request).unique_id();
    }
};

// The popup is opened while the piece is still owned, and the button is looked up and pressed
// after the loss. A case that reads the freed record, or looks id 21 up in the player's equipment,
// would fail to send 21.
TEST_F(EquipUpgradePieceGoneTest, EveryButtonActsOnTheShownPieceAfterThePlayersEquipmentLostIt) {
    using Test = EquipUpgradePieceGoneTest;
    const struct {
        const char* button;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach the
        // popup through static functions. It runs before the loss and may still change the piece,
        // as the plain reinforce case does to get below the warning level.
        void (*open)(InfoEquip* piece);
        // The button pressed once the piece is gone; an alert's yes follows when `confirm`.
        const platform::Node* (*pressed)();
        bool confirm;
        // The request it sends for piece 21, or null when it sends none, and the piece it names.
        const char* path;
        // Read only when path is set, so the cases without a request can leave it null.
        std::uint32_t (*sentPiece)(const support::RecordedRequest&);
        // Whether it opens the compact popup of the piece's table record.
        bool showsRecord = false;
    } cases[] = {
        {"rare", [](InfoEquip* p) { upgrade().showRarePopup(p); },
         []() -> const platform::Node* { return upgrade().getRareButton(); }, false, kRarePath,
         &Test::pieceIn<proto::proto_upgradeUserEquipment>},
        {"reinforce", [](InfoEquip* p) { p->setReinforceLevel(2); upgrade().showReinforcePopup(p); },
         []() -> const platform::Node* { return upgrade().getReinforceButton(); }, false, kReinforcePath,
         &Test::pieceIn<proto::proto_reinforceUserEquipment>},
        {"reinforce with the warning", [](InfoEquip* p) { upgrade().showReinforcePopup(p); },
         []() -> const platform::Node* { return upgrade().getReinforceButton(); }, true, kReinforcePath,
         &Test::pieceIn<proto::proto_reinforceUserEquipment>},
        {"holy water", [](InfoEquip* p) { upgrade().showReinforcePopup(p); },
         []() -> const platform::Node* { return upgrade().getHolyWaterCheck(); }, false, nullptr, nullptr},
        {"option change",
         [](InfoEquip* p) {
             // The row is chosen while the piece is still owned, which leaves the change button as
             // the one press made after the loss.
             upgrade().showOptionPopup(p);
             Test::tap(upgrade().getOptionRow(1));
         },
         []() -> const platform::Node* { return upgrade().getOptionChangeButton(); }, false, kOptionPath,
         &Test::pieceIn<proto::proto_updateUserEquipmentOption>},
        {"keep", [](InfoEquip* p) { upgrade().showOptionPopup(p, 2, 31, 0.15f); },
         []() -> const platform::Node* { return upgrade().getKeepButton(); }, true, kSettlePath,
         &Test::pieceIn<proto::proto_updateUserEquipmentOptionComplete>},
        {"cancel", [](InfoEquip* p) { upgrade().showOptionPopup(p, 2, 31, 0.15f); },
         []() -> const platform::Node* { return upgrade().getCancelButton(); }, true, kSettlePath,
         &Test::pieceIn<proto::proto_updateUserEquipmentOptionComplete>},
        {"retry", [](InfoEquip* p) { upgrade().showOptionPopup(p, 2, 31, 0.15f); },
         []() -> const platform::Node* { return upgrade().getRetryButton(); }, true, kSettlePath,
         &Test::pieceIn<proto::proto_updateUserEquipmentOptionComplete>},
        {"equipment cell", [](InfoEquip* p) { upgrade().showRarePopup(p); },
         []() -> const platform::Node* { return upgrade().getEquipCell(); }, false, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // From the second case on the piece is null, because the case before it lost it.
        if (!piece) ownAgain();
        c.open(piece);
        ASSERT_TRUE(upgrade().isVisible());
        losePiece();
        // Drops what opening the page or an earlier case sent, so that the count of one below
        // belongs to this press.
        server.forgetRequests();
        const platform::Node* button = c.pressed();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        tap(button);
        if (c.confirm) pressAlertYes();
        if (c.path) {
            ASSERT_TRUE(until([&] { return requestsTo(c.path).size() == 1; }));
            EXPECT_EQ(c.sentPiece(requestsTo(c.path)[0]), 21u) << "the shown piece's own id";
        }
        // The cover stays up while a request is out. Going on before it is down would let this
        // reply land in the next case.
        ASSERT_TRUE(until(coverDown));
        settle();
        EXPECT_EQ(upgrade().getEquip()->getUniqueId(), 21u);
        auto* mini = hudPopupOf<MiniEquipPopup>();
        // The compact popup may not exist yet, and then counts as not shown.
        ASSERT_EQ(mini && mini->isVisible(), c.showsRecord);
        if (c.showsRecord) {
            ASSERT_NE(mini->getEquip(), nullptr);
            EXPECT_EQ(mini->getEquip()->getIndex(), 1001) << "the table record, not the piece";
            mini->hidePopup();
        }
    }
}

// The request goes out while the piece is owned and its reply is held until the piece is gone. The
// reply then has two effects to tell apart: the stock it carries is taken, 9 items becoming 6,
// while its level 3 finds no owned piece, so the shown one stays at 2. The effect and the overlay
// still run on the shown piece.
TEST_F(EquipUpgradePieceGoneTest, AReinforceReplyAfterThePieceLeftPlaysOnTheShownPiece) {
    piece->setReinforceLevel(2);
    upgrade().showReinforcePopup(piece);
    server.route("POST", kReinforcePath,
                 support::heldReply(support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                     return upgrade_proto::Createproto_reinforceUserEquipmentReply(fbb, 0, 21, 3, kReinforceItem, 6,
                                                                                   kHolyWater, 1, 4000);
                 })));
    tap(upgrade().getReinforceButton());
    // Waiting for the held request puts the loss between sending and answering; losing the piece
    // earlier would test the press instead.
    ASSERT_TRUE(until([&] { return server.requestsHeld() == 1; }));
    losePiece();
    server.release();
    ASSERT_TRUE(until(coverDown));
    ASSERT_TRUE(upgrade().isEffectPlaying());
    EXPECT_EQ(upgrade().getEquip()->getReinforceLevel(), 2) << "the reply names a piece the player no longer holds";
    EXPECT_EQ(user().getItemCount(kReinforceItem), 6u);
    playEffect();
    ASSERT_TRUE(overlay()->isVisible());
    // Compares pointers: the overlay gets the very piece the popup holds.
    EXPECT_EQ(overlay()->getEquip(), upgrade().getEquip());
    overlay()->hidePopup();
    settle();
}

// The piece stays owned here and it is the showing that ends, by closing the popup, by showing
// another piece, or by showing another page for the same piece. The reply must change piece 21 but
// start no effect on a page that did not ask for it.
TEST_F(EquipUpgradePieceGoneTest, AReplyForAShowingGoneAppliesToItsPieceAndPlaysNothing) {
    own(1001, 22, 8)->setReinforceLevel(1);
    const struct {
        const char* ending;
        bool rare;
        // What happens to the popup while the request is out.
        void (*meanwhile)();
    } cases[] = {
        {"reinforce, the popup closed", false, [] { upgrade().hidePopup(); }},
        {"reinforce, another piece shown", false, [] { upgrade().showReinforcePopup(user().getEquip(22)); }},
        {"rare, the popup closed", true, [] { upgrade().hidePopup(); }},
        {"rare, the reinforce page shown", true, [] { upgrade().showReinforcePopup(user().getEquip(21)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        // Both levels are reset for each case, since the reply of the case before raised one of
        // them: reinforce from 2 to 3, or rare from 1 to 2.
        piece->setReinforceLevel(2);
        piece->setRareLevel(1);
        server.forgetRequests();
        if (c.rare) {
            answer(kRarePath, [](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_upgradeUserEquipmentReply(fbb, 0, 21, 2);
            });
            upgrade().showRarePopup(piece);
            // Frames are run here, before the press, because none may run between the press and
            // the change made by meanwhile.
            settle();
            press(upgrade().getRareButton());
        } else {
            answerReinforce(0, 3, 6, 1, 4000);
            upgrade().showReinforcePopup(piece);
            settle();
            press(upgrade().getReinforceButton());
        }
        // No frame since the press: its reply is not handled before this.
        ASSERT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        c.meanwhile();
        // The request count and then the cover show that the reply has been handled, so the checks
        // for no effect are not made too early.
        ASSERT_TRUE(until([&] { return requestsTo(c.rare ? kRarePath : kReinforcePath).size() == 1; }));
        ASSERT_TRUE(until(coverDown));
        settle();
        EXPECT_EQ(c.rare ? piece->getRareLevel() : piece->getReinforceLevel(), c.rare ? 2 : 3) << "the reply applies";
        EXPECT_FALSE(upgrade().isEffectPlaying());
        EXPECT_FALSE(overlay()->isVisible());
        upgrade().hidePopup();
    }
}

// The detail popup, its operation menu and the screens the menu opens hold the piece the same way.
TEST_F(EquipUpgradePieceGoneTest, TheDetailPopupAndItsMenuActOnTheShownPieceAfterThePlayersEquipmentLostIt) {
    // The loop waits for the cover to go down after the lock press, so this request needs an
    // answer too.
    answer(kLockPath, [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_updateUserEquipmentLockReply(fbb, 127, 0);
    });
    // Below the caps, at the level a transfer takes.
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 15.0f);
    const struct {
        const char* button;
        // Opens the menu on the detail popup's piece before the piece goes.
        bool viaMenu;
        // Called after the loss. For the menu's rows it finds the menu that was opened while the
        // piece was still owned.
        const platform::Node* (*pressed)();
        // The piece the screen answering the press holds.
        InfoEquip* (*held)();
        // Whether the press sends the lock for piece 21.
        bool locks = false;
    } cases[] = {
        {"lock", false, []() -> const platform::Node* { return popup().getLockButton(); },
         [] { return popup().getEquip(); }, true},
        {"operation", false, []() -> const platform::Node* { return popup().getOperationButton(); },
         [] { return menu()->getEquip(); }},
        {"menu's reinforce row", true, []() -> const platform::Node* { return menu()->getRowButton(0); },
         [] { return upgrade().getEquip(); }},
        {"menu's transfer row", true, []() -> const platform::Node* { return menu()->getRowButton(1); },
         [] { return hudPopupOf<EquipTransferPopup>()->getEquip(); }},
        {"menu's decomposition row", true, []() -> const platform::Node* { return menu()->getRowButton(4); },
         [] { return hudPopupOf<EquipDecompositionPopup>()->getEquip(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        if (!piece) ownAgain();
        // Set in each pass, because ownAgain makes the piece at level 3.
        piece->setReinforceLevel(5);
        popup().showPopup(piece, nullptr, EquipPopup::VIEW_FULL, 0);
        ASSERT_TRUE(popup().isVisible());
        // With viaMenu the menu takes its piece before the loss and the row is pressed after it.
        // The operation case does the reverse and opens the menu from a detail popup whose piece
        // is already gone.
        if (c.viaMenu) {
            tap(popup().getOperationButton());
            ASSERT_NE(hudPopupOf<EquipTransformListPopup>(), nullptr);
        }
        losePiece();
        server.forgetRequests();
        const platform::Node* button = c.pressed();
        ASSERT_NE(button, nullptr);
        tap(button);
        if (c.locks) {
            ASSERT_TRUE(until([&] { return requestsTo(kLockPath).size() == 1; }));
            EXPECT_EQ(bodyOf<proto::proto_updateUserEquipmentLock>(requestsTo(kLockPath)[0]).unique_id(), 21u);
        }
        ASSERT_TRUE(until(coverDown));
        settle();
        // The screen is asked for its piece after the frames have run, so a pointer it lost or
        // replaced on the way would show here.
        const InfoEquip* held = c.held();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->getUniqueId(), 21u);
        // Closes the detail popup together with whatever the press opened, so the next case starts
        // from its own showPopup.
        GameSceneUI::getInstance()->allPopupClose(false);
        settle();
    }
    GameManager::SetSettingValue(E_SETTING::EQUIPMENT_REINFORCE_LIMIT, 0.0f);
}

}  // namespace equip_test
