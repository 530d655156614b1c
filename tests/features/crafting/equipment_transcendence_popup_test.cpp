/*
 * Tests the popup that raises a piece to its next grade by consuming two groups of materials. The
 * fixture seeds records, upgrade rows and owned pieces, then mostly calls the popup's click
 * handlers directly and reads back lists, labels and make state. The usual path is main piece,
 * first group, second group of pieces or items, a request with a scripted reply, the result
 * effect, the upgrade effect and a follow-up that rebuilds the popup. Player state, tables, texts
 * and message hooks are shared objects, so seeding comes before the popup is shown and changes are
 * taken back afterwards.
 */
#include "features/crafting/equipment_transcendence_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "features/crafting/cell_need_material.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/making_fixture.h"
#include "features/equipment/filter_data.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "item_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "platform/ui/scroll_view.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "shop_generated.h"
#include "scene/hud_popup_of.h"
#include "state/deck_info.h"
#include "support/box_skeleton.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "support/main_thread_pump.h"
#include "support/timing_offer_watch.h"
#include "team_list_generated.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

using making_test::MakingTest;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kGradeUrl = "http://game.test/v1/user/equipment/grade";
constexpr int kMainIdx = 1001;
constexpr int kOtherIdx = 900;
// Has a record but no upgrade row in these tests, so a piece of it has no next grade.
constexpr int kTopIdx = 1002;
// Material type for a second group that takes pieces by kind instead of by index: 1003 qualifies
// as well as 1001.
constexpr int kWeaponKinds = 102;

// Adds to MakingTest one main index with an upgrade row, helpers that own pieces and build
// replies, and texts that show their own key. Where ownFirstMaterials() is used, unique id 1 is
// the main piece and 11, 12 and 13 are its first materials.
class TranscendenceTest : public MakingTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // The tests tell the two join images apart by file name, so both have to exist.
        for (const char* join : {"res/ui/common/common_plus_off.png", "res/ui/common/common_plus_on.png"})
            resources.writePng(join, 20, 20);
        resources.write("res/ui/effect/box.json", testing_support::kBoxSkeleton);
        resources.write("res/ui/effect/Equip_ani.json", R"({"animations": [{"name": "Equip_5", "duration": 1}]})");
        // The "white" event, one second into the two, is where the upgrade effect takes over. A
        // later test replaces this file with one that lacks the event.
        resources.write("res/ui/effect/spine_reinforce.json", R"({"bones": [{"name": "icon", "position": [10, 20], "scale": [1.5, 1.5]}],
            "animations": [{"name": "animation_transcend", "duration": 2,
                            "events": [{"name": "white", "time": 1}, {"name": "sound", "time": 1.5, "string": "up.mp3"}]}]})");
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1381", "common_2788", "common_2736", "common_2756", "common_2846", "common_2734",
                                "common_1261", "common_233", "common_2827", "eqpt_msg01", "eqpt_msg02", "common_829",
                                "common_1507", "common_1931", "common_1932", "common_302", "common_292",
                                "common_1017", "common_250", "common_1738"}) {
            // A key stands for its own text in capitals, so an expected string tells which key the
            // popup used. toupper() gets an unsigned value because a negative char is undefined
            // input for it.
            std::string shown = key;
            for (char& letter : shown) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            texts[key] = shown;
        }
        // These four take arguments, so they need real formats; the arguments then show up in the
        // result, as in "deck 3 of ".
        texts["common_2813"] = "grade %d %s %d/%d";
        texts["common_139"] = "G%d";
        texts["common_2817"] = "deck %d of %s";
        texts["common_2819"] = "%s of %s";
        Language::SetTextTable(0, texts);
        UserInfo& user = UserInfo::getInstance();
        // Room for 100 pieces keeps the bag-full state out of the way unless a test lowers it.
        user.inventoryBase = 100;
        user.inventoryExtra = 0;
        // Event names collect in a shared object, so those of earlier tests are dropped first.
        platform::AttributionKit::getInstance().reset();
        addRecord(kMainIdx, 1, 1);
        addRecord(kOtherIdx, 6, 6);
        addRecord(kTopIdx, 1, 2);
        // The row the popup tests use: (1001, 6) from grade 5.
        addUpgrade(kMainIdx, 6, 5000, kMainIdx, 5, 2, kWeaponKinds, 5, 2);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        // subEquip() changes the list being walked, so the loop runs over a copy of it.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        user.inventoryBase = 0;
        MakingTest::TearDown();
    }

    // P1 with its first materials, two grade-five pieces for the second group, a grade-seven row
    // to go on to and the gold for both.
    InfoEquip* ownGradeSixRun() {
        // Grade 7 asks for one piece of its own index and one weapon piece, both of grade 6. The
        // popup finds this row once the main piece has reached 6.
        addUpgrade(kMainIdx, 7, 8000, kMainIdx, 6, 1, kWeaponKinds, 6, 1);
        InfoEquip* main = ownFirstMaterials();
        addRecord(1003, 1, 3);
        // Rare levels 0 and 1 sort before F3's 3, so auto-select takes 31 and 32 for the second
        // group and leaves 13.
        own(31, 1003, 5, 0);
        own(32, 1003, 5, 1);
        setGold(5000);
        return main;
    }
    static void addRecord(int idx, int mainKind, int subKind) {
        auto* record = new InfoEquip();
        record->setIndex(idx);
        record->setMainType(mainKind);
        record->setSubType(subKind);
        record->setTableGrade(1);
        record->setNameKey("equip_" + std::to_string(idx));
        tables().equipList.adopt(record);
    }
    // A row raises idx to grade. Group 1 names its material by index, group 2 by type; midx2 is
    // used by the transfer-material row, where it names the item to spend, and stays 0 for the
    // others.
    static InfoMaking* addUpgrade(int idx, int grade, int price, int midx1, int mgrade1, int mcnt1, int mtype2,
                                  int mgrade2, int mcnt2, int midx2 = 0) {
        auto* row = new InfoMaking();
        row->setResultIdx(idx);
        row->setGrade(grade);
        row->setPrice(price);
        row->setMaterialIdx(1, midx1);
        row->setMaterialGrade(1, mgrade1);
        row->setMaterialCount(1, mcnt1);
        row->setMaterialType(2, mtype2);
        row->setMaterialIdx(2, midx2);
        row->setMaterialGrade(2, mgrade2);
        row->setMaterialCount(2, mcnt2);
        tables().makingEquipUpgradeList.adopt(row);
        return row;
    }
    // The order is unique id, index, grade, rare level, all plain integers, so swapped arguments
    // still compile. The returned pointer is the player state's own piece, not a copy.
    static InfoEquip* own(std::uint32_t uniqueId, int idx, int grade, int rare) {
        UserInfo::OwnedPiece piece;
        piece.equipIdx = idx;
        piece.uniqueId = uniqueId;
        piece.grade = grade;
        piece.rareLevel = rare;
        UserInfo::getInstance().addEquip(piece);
        return UserInfo::getInstance().getEquip(uniqueId);
    }
    EquipmentTranscendencePopup* popup() {
        // The scene is opened on first use; later calls in the same test get the popup from the
        // HUD that is already there.
        if (GameSceneUI::getInstance() == nullptr) openScene();
        return hudPopupOf<EquipmentTranscendencePopup>();
    }
    // Entries that show an item come out as 0, so an expected list can mix them with unique ids.
    static std::vector<std::uint32_t> ids(const EquipmentTranscendencePopup::List& list) {
        std::vector<std::uint32_t> out;
        for (const InfoEquipForMaking* entry : list) out.push_back(entry->equip != nullptr && entry->item == nullptr ? entry->equip->getUniqueId() : 0u);
        return out;
    }
    // The dot may not have been created yet, and a cell without one counts as dark.
    static bool alarmOn(const CellItem* cell) { return cell->getParts().alarm != nullptr && cell->getParts().alarm->isVisible(); }
    static LackOfMaterialsPopup* lack() { return hudPrebuiltPopup<LackOfMaterialsPopup>(LackOfMaterialsPopup::kName); }
    // Walks the HUD's popup list for a visible CountPopup by type; null means no count is being
    // asked for.
    static CountPopup* shownCountPopup() {
        for (PopupBase* shown : GameSceneUI::getInstance()->popupList) {
            if (auto* count = dynamic_cast<CountPopup*>(shown); count && count->isVisible()) return count;
        }
        return nullptr;
    }
    // The item that can stand in for a grade 5 piece in the second group of a main piece of type
    // 1.
    static int pieceItemOfMain() { return GameManager::GetEquipPieceIdx(5, static_cast<E_MAKINGTYPE>(1), false); }

    // F1, F2, F3 of rare levels 1, 2, 3 (owned in the order F3, F1, F2) and P1, the main piece.
    InfoEquip* ownFirstMaterials() {
        // Neither this order nor its reverse matches the rare levels, so a list reading 11, 12, 13
        // must have been sorted. P1 shares index and grade with them, yet is left out of its own
        // materials.
        own(13, kMainIdx, 5, 3);
        own(11, kMainIdx, 5, 1);
        own(12, kMainIdx, 5, 2);
        return own(1, kMainIdx, 5, 1);
    }
    // A popup on P1 with F1 and F2 picked by auto-select.
    EquipmentTranscendencePopup* pickFirstMaterials(InfoEquip* main) {
        EquipmentTranscendencePopup* shown = popup();
        shown->showPopup(main);
        // One call fills the first group and moves the list on to the second; tests call it again
        // to fill that one.
        shown->onClick_AutoSelect(nullptr);
        return shown;
    }
    // (reward kind, index, count) of the reply's resources.
    using Resource = std::array<int, 3>;
    // Builds the reply from its leaves up, since flatbuffers needs nested tables finished before
    // the table that refers to them. The HTTP status is 200 for refusals too; the result code
    // inside tells them apart, with 0 for success.
    static support::ScriptedTransport::Reply gradeReply(int result, std::int32_t gold = 0, int grade = 0,
                                                        bool withPiece = true,
                                                        const std::vector<Resource>& resources = {}) {
        return {200, support::finishedBuffer([&](auto& fbb) {
                    const std::vector<proto::proto_equipmentOption> options{{31, 2.5f}, {32, 4.0f}};
                    // A null offset leaves the piece out of the buffer, which gives a success that
                    // cannot be applied.
                    const auto piece = withPiece ? proto::Createproto_gradedEquipmentDirect(fbb, grade, &options)
                                                 : flatbuffers::Offset<proto::proto_gradedEquipment>();
                    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> records;
                    for (const Resource& r : resources) {
                        const auto goods = proto::Createproto_goodsResource(fbb, r[0], r[1], r[2]);
                        records.push_back(proto::Createproto_totalResourceInfo(
                            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                    }
                    return proto::Createproto_createUserEquipmentReply_v1(fbb, static_cast<std::uint8_t>(result), gold, piece,
                                                                          fbb.CreateVector(records));
                }),
                ""};
    }
    bool sendAndAnswer(EquipmentTranscendencePopup* shown, const support::ScriptedTransport::Reply& reply) {
        transport->script(kGradeUrl, reply);
        // The handler is called directly, so the popup has to be ready to make. In another state
        // nothing is sent, the transfer count stays put and the wait ends with false.
        const std::size_t before = transport->transferCount();
        shown->onClick_MakeBtn(nullptr);
        return support::pumpMainThreadUntil([&] {
            return transport->transferCount() > before && !PopupManager::getInstance()->isLoadingPopup();
        });
    }
    // The result points into the bodies member, so the next call makes an earlier pointer invalid.
    // Null means no grade request was sent.
    const proto::proto_createUserEquipment_v1* lastGradeBody() {
        bodies.clear();
        for (const platform::HttpTransfer& transfer : sent()) {
            if (transfer.url.rfind(kGradeUrl, 0) == 0) bodies.push_back(transfer.body);
        }
        return bodies.empty() ? nullptr : flatbuffers::GetRoot<proto::proto_createUserEquipment_v1>(bodies.back().data());
    }
    std::vector<std::vector<char>> bodies;
};

// The quest counts a transcendence reports, recorded while it lives; the screens' own hooks come
// back with it.
struct QuestCountsSeen {
    std::vector<std::vector<int>> daily;
    std::vector<std::vector<int>> eventQuests;
    std::vector<std::vector<int>> internQuests;
    // Initialised before the constructor body runs, so it holds the screens' hooks as they were
    // before the replacements go in.
    MessageScreens saved = PacketManager::screens();

    QuestCountsSeen() {
        MessageScreens& screens = PacketManager::screens();
        // The hooks capture this, so the recorder has to stay at one address; copying is deleted
        // below for that reason.
        screens.addUserDailyQuestCount = [this](int type, int amount) { daily.push_back({type, amount}); };
        screens.addEventQuestCount = [this](int a, int b, int c, int d) { eventQuests.push_back({a, b, c, d}); };
        screens.addInternQuestCount = [this](int a, int b, int c, int d) { internQuests.push_back({a, b, c, d}); };
    }
    ~QuestCountsSeen() { PacketManager::screens() = saved; }
    QuestCountsSeen(const QuestCountsSeen&) = delete;
    QuestCountsSeen& operator=(const QuestCountsSeen&) = delete;
};

TEST_F(TranscendenceTest, ListsTranscendablePiecesFirstWithTheirDotAndNothingElse) {
    // P1's row needs two pieces of its own kind and, beyond those, one weapon piece of grade 5.
    tables().makingEquipUpgradeList.clear();
    addUpgrade(kMainIdx, 6, 5000, kMainIdx, 5, 2, kWeaponKinds, 5, 1);
    addUpgrade(kMainIdx, 5, 100, kMainIdx, 4, 1, kWeaponKinds, 4, 1);
    addUpgrade(kOtherIdx, 4, 100, kOtherIdx, 3, 1, 6, 3, 1);
    own(1, kMainIdx, 5, 1);
    // Pieces 2 and 3 have rows but no second piece of their index and grade, so they are listed
    // without a dot. 4 and 5 are kept out by lock and storage, 6 by having no row.
    own(2, kMainIdx, 4, 2);
    own(3, kOtherIdx, 3, 0);
    own(4, kMainIdx, 5, 2)->setLock(true);
    own(5, kMainIdx, 5, 2)->setStorage(true);
    own(6, kTopIdx, 5, 1);
    EquipmentTranscendencePopup* shown = popup();
    ASSERT_NE(shown, nullptr);
    // The question about the dot is answered even before the popup is first shown.
    EXPECT_TRUE(shown->isVisibleAlarms());
    shown->showPopup();
    EXPECT_TRUE(shown->getFreeChoice());
    // Piece 1 can go up now and leads. The other two follow by index, so 3 with index 900 comes
    // before 2 with index 1001.
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{1, 3, 2}));
    EXPECT_TRUE(alarmOn(shown->listCell(0)));
    EXPECT_FALSE(alarmOn(shown->listCell(1)));
    EXPECT_FALSE(alarmOn(shown->listCell(2)));
    EXPECT_FALSE(shown->getEmptyLabel()->isVisible());
    ASSERT_NE(shown->getPickMarker(), nullptr);
    EXPECT_TRUE(shown->getPickMarker()->isVisible());
    // The marker sits on the slot that waits for a pick: the main cell first, later the material
    // cell and then the second slot.
    EXPECT_EQ(shown->getPickMarker()->getPosition(), shown->getMainCell()->getPosition());
    ASSERT_NE(shown->getPickMarker()->getCurrent(1), nullptr);
    EXPECT_EQ(shown->getPickMarker()->getCurrent(1)->getAnimation().name, "wait_pick");
    EXPECT_TRUE(shown->getPickMarker()->getCurrent(1)->getLoop());
    EXPECT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_SHORT);
    EXPECT_EQ(shown->getPlainLabel()->getString(), "COMMON_2736");
    EXPECT_FALSE(shown->getAutoSelectButton()->isVisible());

    // Picking from the list makes the piece the main piece, a copy keeping its unique index.
    shown->onClick_Cell(shown->listCell(0));
    ASSERT_NE(shown->getMainEquip(), nullptr);
    // Since the popup works on a copy, the unique id is what links its main piece to the one in
    // the player state.
    EXPECT_NE(shown->getMainEquip(), UserInfo::getInstance().getEquip(1u));
    EXPECT_EQ(shown->getMainEquip()->getUniqueId(), 1u);
    EXPECT_EQ(shown->getResultEquip()->getGrade(), 6);
    shown->hidePopup();
    EXPECT_EQ(shown->getMainEquip(), nullptr);

    // The locked and stored pieces never light the dot; with nothing owned the list is empty.
    UserInfo::getInstance().subEquip(1);
    EXPECT_FALSE(shown->isVisibleAlarms());
    for (InfoEquip* piece : std::vector<InfoEquip*>(UserInfo::getInstance().getEquip()))
        UserInfo::getInstance().subEquip(piece->getUniqueId());
    shown->showPopup();
    EXPECT_TRUE(shown->getListEquip().empty());
    EXPECT_TRUE(shown->getEmptyLabel()->isVisible());
    EXPECT_EQ(shown->getEmptyLabel()->getString(), "COMMON_1381");
    // A cell may be absent or merely hidden; both fit an empty list.
    EXPECT_FALSE(shown->listCell(0) != nullptr && shown->listCell(0)->isVisible());
}

TEST_F(TranscendenceTest, TheFilterNarrowsTheTranscendableAndSecondListsButNeverTheFirst) {
    InfoEquip* main = ownFirstMaterials();
    addRecord(1003, 1, 3);
    own(31, 1003, 5, 0);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup();
    // The four pieces of index 1001 have a row to go up by; 31 has none for its index 1003 and is
    // not offered.
    ASSERT_EQ(shown->getListEquip().size(), 4u);
    shown->onClick_FilterBtn(nullptr);
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kTranscendenceSlot);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->getGradeView(), nullptr);
    // Only grade 6 passes: every owned piece is of grade 5.
    const auto onlyGradeSix = [filter] {
        // grades is a copy of the filter's rows, so the changed marks take effect through
        // setAllDatas() and not before.
        std::vector<FilterData> grades = filter->getGradeView()->getAllDatas();
        for (FilterData& row : grades) row.checked = row.value == 6;
        filter->getGradeView()->setAllDatas(grades);
    };
    onlyGradeSix();
    filter->hidePopup();
    ASSERT_TRUE(filter->applyCallback);
    // Called by hand here; this is what makes the popup draw its list again under the new filter.
    filter->applyCallback();
    EXPECT_TRUE(shown->getListEquip().empty());
    EXPECT_TRUE(shown->getEmptyLabel()->isVisible());
    EXPECT_TRUE(shown->getFilterClearButton()->isVisible());
    shown->onClick_FilterClearBtn(nullptr);
    EXPECT_EQ(shown->getListEquip().size(), 4u);
    EXPECT_FALSE(shown->getEmptyLabel()->isVisible());
    EXPECT_FALSE(shown->getFilterClearButton()->isVisible());

    // Finds P1's cell by pointer, since the free list holds the player state's own pieces. The
    // bound keeps the search from running past a list without it.
    std::size_t at = 0;
    while (at < shown->getListEquip().size() && shown->getListEquip().at(at)->equip != main) ++at;
    ASSERT_LT(at, shown->getListEquip().size());
    shown->onClick_Cell(shown->listCell(at));
    onlyGradeSix();
    shown->redraw();
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{11, 12, 13}));
    shown->onClick_AutoSelect(nullptr);
    ASSERT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11, 12}));
    // The second list under the filter: only the empty entries standing for the two missing.
    ASSERT_EQ(shown->getListEquip().size(), 2u);
    for (const InfoEquipForMaking* entry : shown->getListEquip()) EXPECT_TRUE(entry->isEmptyMaterial);
    shown->onClick_FilterClearBtn(nullptr);
    // Ordered by rare level: 31 has 0 and 13 has 3.
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{31, 13}));
    shown->hidePopup();
}

TEST_F(TranscendenceTest, AutoSelectPicksTheLowestRareFirstMaterialsThenShowsTheSecondList) {
    InfoEquip* main = ownFirstMaterials();
    EquipmentTranscendencePopup* shown = popup();
    // Passing a piece skips the free choice and goes straight to its row and its first materials.
    shown->showPopup(main);
    EXPECT_FALSE(shown->getFreeChoice());
    ASSERT_NE(shown->getRecipe(), nullptr);
    EXPECT_EQ(shown->getRecipe()->getPrice(), 5000);
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{11, 12, 13}));
    EXPECT_EQ(shown->getFirstCount()->getString(), "(0/2)");
    EXPECT_EQ(shown->getMaterialSample()->getGrade(), 5);
    EXPECT_EQ(shown->getPickMarker()->getPosition(), shown->getMaterialCell()->getPosition());
    EXPECT_TRUE(shown->getAutoSelectButton()->isVisible());

    shown->onClick_AutoSelect(nullptr);
    // Rare levels 1 and 2 go first, which spares F3 with its 3.
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(shown->getFirstCount()->getString(), "(2/2)");
    EXPECT_EQ(shown->getFirstCount()->getLetter(1)->getColor(), platform::Color3B(172, 244, 88));
    EXPECT_EQ(shown->getFirstJoin()->getFileName(), "res/ui/common/common_plus_on.png");
    // The second list: F3 is a grade-5 weapon too, the picked ones and the main piece are not there.
    const std::vector<std::uint32_t> second = ids(shown->getListEquip());
    EXPECT_EQ(std::count(second.begin(), second.end(), 11u), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), 12u), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), 1u), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), 13u), 1);
    EXPECT_EQ(shown->getPickMarker()->getPosition(), shown->getSecondSlot()->getPosition());

    // Tapping the full first slot drops every pick and goes back to the first list.
    shown->onClick_MaterialEquipCell(nullptr);
    EXPECT_TRUE(shown->getListSelect().empty());
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{11, 12, 13}));
}

TEST_F(TranscendenceTest, SecondListStartsWithAtMostTwentyItemEntriesThenPiecesByRare) {
    InfoEquip* main = ownFirstMaterials();
    const int pieceItem = pieceItemOfMain();
    ASSERT_GT(pieceItem, 0);
    addItem(pieceItem, 25);
    addRecord(1003, 1, 3);
    own(21, 1003, 5, 4);
    own(22, 1003, 5, 0);
    own(23, 1003, 4, 0);  // another grade
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    const EquipmentTranscendencePopup::List& list = shown->getListEquip();
    // 20 item entries out of 25 owned units, then three pieces. Piece 23 has grade 4 and does not
    // fit.
    ASSERT_EQ(list.size(), 23u);
    for (std::size_t k = 0; k < 20; ++k) {
        ASSERT_NE(list.at(k)->item, nullptr) << k;
        EXPECT_EQ(list.at(k)->item->getIdx(), pieceItem);
    }
    std::vector<std::uint32_t> expected(20, 0u);
    // Rare levels 0, 3 and 4, behind the item entries, which read as 0 in ids().
    expected.insert(expected.end(), {22, 13, 21});
    EXPECT_EQ(ids(list), expected);
    // Two taps on item cells pick two units; the second group is then complete.
    shown->onClick_Cell(shown->listCell(0));
    shown->onClick_Cell(shown->listCell(1));
    // Two units of one item make two picks, one per cell tapped.
    EXPECT_EQ(shown->getListSelect2().size(), 2u);
    EXPECT_EQ(shown->getSecondCount()->getString(), "(2/2)");
    EXPECT_TRUE(shown->listCell(0)->getSelect());
    EXPECT_TRUE(shown->listCell(1)->getSelect());
    EXPECT_FALSE(shown->listCell(2)->getSelect());

    // The full second slot gives its picks back; the full first slot gives back both groups.
    shown->onClick_MaterialEquipCell_2(nullptr);
    EXPECT_TRUE(shown->getListSelect2().empty());
    // Tapping the second slot touches its own group and leaves the first complete.
    EXPECT_EQ(shown->getListSelect().size(), 2u);
    shown->onClick_Cell(shown->listCell(0));
    shown->onClick_Cell(shown->listCell(1));
    ASSERT_EQ(shown->getListSelect2().size(), 2u);
    shown->onClick_MaterialEquipCell(nullptr);
    EXPECT_TRUE(shown->getListSelect().empty());
    EXPECT_TRUE(shown->getListSelect2().empty());
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{11, 12, 13}));
}

TEST_F(TranscendenceTest, PiecesThatCannotGoUpYetFollowByIndexThenHighestGradeThenHighestRare) {
    // Every row asks for five first materials: no piece here can be transcended now.
    tables().makingEquipUpgradeList.clear();
    addRecord(1004, 1, 2);
    addUpgrade(kOtherIdx, 4, 100, kOtherIdx, 3, 5, 6, 3, 1);
    addUpgrade(kOtherIdx, 5, 100, kOtherIdx, 4, 5, 6, 4, 1);
    addUpgrade(1004, 4, 100, 1004, 3, 5, 2, 3, 1);
    own(41, kOtherIdx, 3, 1);
    own(44, 1004, 3, 9);
    own(42, kOtherIdx, 3, 4);
    own(43, kOtherIdx, 4, 0);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup();
    // Index comes first, so 44 ends last in spite of rare level 9. Within index 900, grade 4 goes
    // before grade 3, and of the two at grade 3 rare level 4 goes before 1.
    EXPECT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{43, 42, 41, 44}));
    EXPECT_FALSE(shown->isVisibleAlarms());
}

TEST_F(TranscendenceTest, PickedPieceItemsMarkTheFirstCellsOfTheirItem) {
    InfoEquip* main = ownFirstMaterials();
    const int kindItem = pieceItemOfMain();
    // This overload gives a second item that the same group accepts, so the list holds entries of
    // two different items.
    const int generalItem = GameManager::GetEquipPieceIdx(false, 5, static_cast<E_EQUIPMENTINDEX>(0));
    ASSERT_GT(generalItem, 0);
    ASSERT_NE(generalItem, kindItem);
    addItem(kindItem, 1);
    addItem(generalItem, 2);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    // Both piece items come first, in item order, one entry per unit; then F3.
    const EquipmentTranscendencePopup::List& list = shown->getListEquip();
    ASSERT_EQ(list.size(), 4u);
    std::vector<int> items;
    for (std::size_t k = 0; k < 3; ++k) items.push_back(list.at(k)->item != nullptr ? list.at(k)->item->getIdx() : 0);
    const int low = std::min(kindItem, generalItem);
    const int high = std::max(kindItem, generalItem);
    // With the kind item lower the order is kind, general, general; otherwise general, general,
    // kind. The middle entry therefore belongs to the item with two units.
    EXPECT_EQ(items, (std::vector<int>{low, low == kindItem ? high : low, high}));
    EXPECT_EQ(ids(list).back(), 13u);
    // Picking the last unit of the general item: redrawn, the mark goes to its first cell.
    const std::size_t lastGeneral = list.at(2)->item->getIdx() == generalItem ? 2 : 1;
    // The general item takes cells 1 and 2 or cells 0 and 1, depending on which index is lower.
    const std::size_t firstGeneral = lastGeneral == 2 ? 1 : 0;
    shown->onClick_Cell(shown->listCell(lastGeneral));
    ASSERT_EQ(shown->getListSelect2().size(), 1u);
    // Toggling the info view twice redraws the marks on the cells and leaves the view as it was.
    shown->onClick_EquipmentInfo(nullptr);
    shown->onClick_EquipmentInfo(nullptr);
    std::vector<bool> picked;
    for (std::size_t k = 0; k < list.size(); ++k) picked.push_back(shown->listCell(k)->getSelect());
    std::vector<bool> expected(list.size(), false);
    // Units of one item are interchangeable: the tap was on the item's last cell, but after the
    // redraw the mark stands on its first.
    expected[firstGeneral] = true;
    EXPECT_EQ(picked, expected);
}

TEST_F(TranscendenceTest, WithoutSecondMaterialsTwoEmptyEntriesLeadToTheMissingMaterials) {
    InfoEquip* main = ownFirstMaterials();
    // With F3 gone, F1 and F2 are the last weapon pieces beside P1 and go to the first group, so
    // nothing is left for the second.
    UserInfo::getInstance().subEquip(13);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    const EquipmentTranscendencePopup::List& list = shown->getListEquip();
    // One empty entry per missing unit, and the row asks for two.
    ASSERT_EQ(list.size(), 2u);
    for (const InfoEquipForMaking* entry : list) {
        EXPECT_TRUE(entry->isEmptyMaterial);
        EXPECT_EQ(entry->caption, GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(1)));
        // The empty entries of one list stand for the material with one shared copy at its grade.
        EXPECT_EQ(entry->equip, list.at(0)->equip);
        EXPECT_EQ(entry->equip->getGrade(), 5);
    }
    shown->onClick_Cell(shown->listCell(0));
    ASSERT_NE(lack(), nullptr);
    EXPECT_TRUE(lack()->isVisible());
    EXPECT_EQ(lack()->getTitleLabel()->getString(), "COMMON_2846");
    ASSERT_EQ(lack()->getShownCells().size(), 1u);
    // The cast checks which kind of source cell is offered; it yields null for another type.
    EXPECT_NE(dynamic_cast<CellNeedMaterial_EquipmentType*>(lack()->getShownCells().at(0)), nullptr);
    EXPECT_TRUE(shown->getListSelect2().empty());
}

TEST_F(TranscendenceTest, MakeStateFollowsRoomGoldAndBothGroups) {
    // The case's capacity is set against 50 owned pieces, its gold against the price of 5000,
    // where 4999 is one short. A null text means that the make button is expected instead of the
    // plain one.
    struct Case {
        std::uint32_t gold;
        int capacity;
        int state;
        const char* plain;
    } cases[] = {{5000, 100, EquipmentTranscendencePopup::MAKE_READY, nullptr},
                 {4999, 100, EquipmentTranscendencePopup::MAKE_GOLD_SHORT, nullptr},
                 // 50 pieces outside storage: room 48 - 50 + 2 is 0.
                 {5000, 48, EquipmentTranscendencePopup::MAKE_BAG_FULL, "COMMON_2756"},
                 // Room -1 is not a full bag.
                 {5000, 47, EquipmentTranscendencePopup::MAKE_READY, nullptr}};
    InfoEquip* main = ownFirstMaterials();
    addItem(pieceItemOfMain(), 2);
    // Ids 100 to 145 are 46 pieces, which with P1 and F1 to F3 make 50. The second group is filled
    // with items, so it needs no further pieces.
    for (std::uint32_t id = 100; id < 146; ++id) own(id, kOtherIdx, 1, 0);
    ASSERT_EQ(UserInfo::getInstance().getInventoryCount(), 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        // Gold and capacity are set before the popup is drawn, since the make state is worked out
        // from them then.
        setGold(c.gold);
        UserInfo::getInstance().inventoryBase = c.capacity;
        EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
        shown->onClick_AutoSelect(nullptr);
        ASSERT_EQ(shown->getListSelect2().size(), 2u);
        EXPECT_EQ(shown->getMakeState(), c.state);
        if (c.plain != nullptr) {
            EXPECT_TRUE(shown->getPlainButton()->isVisible());
            EXPECT_EQ(shown->getPlainLabel()->getString(), c.plain);
        } else {
            EXPECT_TRUE(shown->getMakeButton()->isVisible());
            EXPECT_EQ(shown->getMakeButton()->label2->getString(), "5000");
        }
        if (c.state == EquipmentTranscendencePopup::MAKE_READY) {
            EXPECT_EQ(shown->getMakeButton()->label2->getColor(), platform::Color3B(247, 245, 235));
            // With both groups full there is nothing left to select.
            EXPECT_FALSE(shown->getAutoSelectButton()->isEnabled());
        } else {
            // What the make button does in the state: a full bag is told, short gold leads to its sources.
            const std::size_t before = transport->transferCount();
            shown->onClick_MakeBtn(nullptr);
            if (c.state == EquipmentTranscendencePopup::MAKE_BAG_FULL) {
                EXPECT_EQ(alertText(), "COMMON_1017/COMMON_292");
                // Taken down so that the next case does not start with this alert still up.
                PopupManager::getInstance()->hideAlertPopup();
            } else {
                ASSERT_TRUE(lack()->isVisible());
                ASSERT_EQ(lack()->getShownCells().size(), 1u);
                EXPECT_NE(dynamic_cast<CellNeedMaterial_Gold*>(lack()->getShownCells().at(0)), nullptr);
                lack()->hidePopup();
            }
            // Lets queued main-thread work run, so a request started late would still be counted.
            support::settleMainThread();
            EXPECT_EQ(transport->transferCount(), before);
        }
        shown->hidePopup();
    }
}

TEST_F(TranscendenceTest, TheRequestCarriesTheGroupsAndThePieceItems) {
    InfoEquip* main = ownFirstMaterials();
    const int pieceItem = pieceItemOfMain();
    addItem(pieceItem, 2);
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    ASSERT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_READY);
    // The request is what matters here; answering with refusal 9 keeps the reply from changing the
    // player state.
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(9)));
    const proto::proto_createUserEquipment_v1* body = lastGradeBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->unique_index(), 1u);
    ASSERT_NE(body->materials(), nullptr);
    ASSERT_EQ(body->materials()->size(), 2u);
    EXPECT_EQ(body->materials()->Get(0)->group(), 1u);
    ASSERT_NE(body->materials()->Get(0)->unique_ids(), nullptr);
    EXPECT_EQ(std::vector<std::uint32_t>(body->materials()->Get(0)->unique_ids()->begin(),
                                         body->materials()->Get(0)->unique_ids()->end()),
              (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(body->materials()->Get(1)->group(), 2u);
    // The second group was filled with items, so it lists no pieces. An absent vector and an empty
    // one are both accepted.
    EXPECT_TRUE(body->materials()->Get(1)->unique_ids() == nullptr || body->materials()->Get(1)->unique_ids()->size() == 0);
    ASSERT_NE(body->item_indices(), nullptr);
    // One element per unit: two units of the same item repeat its index instead of carrying a
    // count.
    EXPECT_EQ(std::vector<std::uint32_t>(body->item_indices()->begin(), body->item_indices()->end()),
              (std::vector<std::uint32_t>{static_cast<std::uint32_t>(pieceItem), static_cast<std::uint32_t>(pieceItem)}));
    // This field is for items sent with a count, as the transfer material is, and this recipe uses
    // none.
    EXPECT_TRUE(body->items() == nullptr || body->items()->size() == 0);
}

TEST_F(TranscendenceTest, TransferMaterialIsChosenByCountAndTravelsAsItemInfo) {
    // A transfer-material recipe of the main kind makes item 7001, the upgrade row's midx2.
    constexpr int kTransfer = 7001;
    tables().makingEquipUpgradeList.clear();
    // The second group asks for three of item 7001 by index, with type 100 in place of the weapon
    // kinds.
    addUpgrade(kMainIdx, 6, 5000, kMainIdx, 5, 2, 100, 5, 3, kTransfer);
    addMaking(4, kTransfer, 1, 0, 1, {{5, 1, 1}});
    // Five are owned, with 9 as the item type that the request has to repeat.
    addItem(kTransfer, 5, 9);
    InfoEquip* main = ownFirstMaterials();
    ASSERT_TRUE(GameManager::IsNeedTransMaterial(main));
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    // The item gets one entry as a whole, unlike piece items, which get an entry per unit.
    ASSERT_EQ(shown->getListEquip().size(), 1u);
    shown->onClick_Cell(shown->listCell(0));
    CountPopup* count = shownCountPopup();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getTitleLabel()->getString(), "EQPT_MSG01");
    // The slider ends at the three needed, not at the five owned.
    EXPECT_EQ(count->getSliderMaximum(), 3);
    count->setSliderValue(3);
    count->onClick_Confirm();
    EXPECT_EQ(shown->getSecondCount()->getString(), "(3/3)");
    // Choosing again for the same item replaces its count.
    shown->setTrMatCount(shown->getListEquip().at(0), 3);
    // A second choice added on top would leave two picks or a count of 6; the request below
    // carries 3.
    ASSERT_EQ(shown->getListSelect2().size(), 1u);
    ASSERT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_READY);
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(9)));
    const proto::proto_createUserEquipment_v1* body = lastGradeBody();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->materials()->Get(1)->unique_ids() == nullptr || body->materials()->Get(1)->unique_ids()->size() == 0);
    EXPECT_TRUE(body->item_indices() == nullptr || body->item_indices()->size() == 0);
    ASSERT_NE(body->items(), nullptr);
    ASSERT_EQ(body->items()->size(), 1u);
    EXPECT_EQ(body->items()->Get(0)->type(), 9u);
    EXPECT_EQ(body->items()->Get(0)->index(), static_cast<std::uint32_t>(kTransfer));
    EXPECT_EQ(body->items()->Get(0)->count(), 3u);
}

TEST_F(TranscendenceTest, RefusalsToastAndLeaveEverythingAsItWas) {
    struct Case {
        int code;
        const char* toast;
    } cases[] = {{1, "COMMON_1931"}, {6, "COMMON_1932"}, {7, "COMMON_302"},
                 {9, "COMMON_2734"}, {70, "COMMON_1261"}, {5, "error 5"}};
    InfoEquip* main = ownFirstMaterials();
    addItem(pieceItemOfMain(), 2);
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The reply also carries gold 1 and grade 9, so applying it in spite of the refusal would
        // show in the checks below. The picks survive a refusal, which lets one popup serve the
        // whole table.
        ASSERT_TRUE(sendAndAnswer(shown, gradeReply(c.code, 1, 9)));
        // Five of the codes have a text of their own; code 5 has none and falls back to its
        // number.
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(shown->getListSelect().size(), 2u);
        EXPECT_EQ(shown->getListSelect2().size(), 2u);
        EXPECT_EQ(UserInfo::getInstance().getGoods(1), 5000u);
        EXPECT_EQ(UserInfo::getInstance().getEquip(1u)->getGrade(), 5);
        EXPECT_NE(UserInfo::getInstance().getEquip(11u), nullptr);
        EXPECT_FALSE(shown->getEffectLayer()->isVisible());
    }
}

TEST_F(TranscendenceTest, SuccessAppliesTheReplyPlaysTheResultAndTakesThePieceFurther) {
    InfoEquip* main = ownGradeSixRun();
    // Held in an optional so that recording can end in mid-test; the copies below keep the counts.
    std::optional<QuestCountsSeen> seen(std::in_place);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    // These two are taken ahead of 13, which would fit as well but has a higher rare level.
    ASSERT_EQ(ids(shown->getListSelect2()), (std::vector<std::uint32_t>{31, 32}));
    const bool answered = sendAndAnswer(shown, gradeReply(0, 2000, 6));
    const std::vector<std::vector<int>> daily = seen->daily;
    const std::vector<std::vector<int>> eventQuests = seen->eventQuests;
    const std::vector<std::vector<int>> internQuests = seen->internQuests;
    // From here the screens' own hooks are back, before the rest of the test runs the effect and
    // the follow-up.
    seen.reset();
    ASSERT_TRUE(answered);

    UserInfo& user = UserInfo::getInstance();
    // The reply's gold replaces the holding; taking the price from 5000 would have given 0.
    EXPECT_EQ(user.getGoods(1), 2000u);
    for (const std::uint32_t gone : {11u, 12u, 31u, 32u}) EXPECT_EQ(user.getEquip(gone), nullptr) << gone;
    ASSERT_NE(user.getEquip(1u), nullptr);
    EXPECT_EQ(user.getEquip(1u)->getGrade(), 6);
    std::vector<std::pair<int, float>> added;
    // Gathers kind and value of the options marked as added, in slot order, and skips the other
    // slots.
    for (int slot = 0; slot < InfoEquip::kOptionSlots; ++slot) {
        if (user.getEquip(1u)->isAddOption(slot))
            added.emplace_back(user.getEquip(1u)->getOptionKind(slot), user.getEquip(1u)->getOptionSlotValue(slot));
    }
    EXPECT_EQ(added, (std::vector<std::pair<int, float>>{{31, 2.5f}, {32, 4.0f}}));
    // Counter 11 is reported for both new grades tried in these tests, 17 for grade 6 but not for
    // 5.
    EXPECT_EQ(daily, (std::vector<std::vector<int>>{{11, 1}, {17, 1}}));
    // The second number is the new grade. The third is the piece's main type 1 in one report and 7
    // in the other.
    EXPECT_EQ(eventQuests, (std::vector<std::vector<int>>{{3, 6, 1, 1}, {3, 6, 7, 1}}));
    EXPECT_EQ(internQuests, (std::vector<std::vector<int>>{{3, 6, 1, 1}, {3, 6, 7, 1}}));
    const std::vector<std::string> events = platform::AttributionKit::getInstance().eventNames();
    // The event name ends in the new grade, written with two digits.
    EXPECT_NE(std::find(events.begin(), events.end(), "creat_equip_06"), events.end());
    ASSERT_TRUE(shown->getEffectLayer()->isVisible());
    EXPECT_EQ(shown->getFirstJoin()->getFileName(), "res/ui/common/common_plus_off.png");
    // hidePopup() has no effect until the result is through; the same call at the end of the test
    // does hide the popup.
    shown->hidePopup();
    EXPECT_TRUE(shown->isVisible()) << "no hide while the result plays";

    // A tap on the effect skips it to its end: the upgrade effect shows, told to skip.
    UpgradeEffect* overlay = GameSceneUI::getInstance()->getUpgradeEffect();
    ASSERT_NE(overlay, nullptr);
    const platform::Vec2 centre(shown->getEffectLayer()->getContentSize().width / 2.0f,
                                shown->getEffectLayer()->getContentSize().height / 2.0f);
    // A touch is used here instead of the handler, so the test also covers that the effect layer
    // receives it.
    down(centre);
    up(centre);
    EXPECT_TRUE(overlay->getSkip());
    EXPECT_FALSE(shown->getEffectLayer()->isVisible());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getKind(), UpgradeEffect::EQUIP_UPGRADE);
    // The upgrade effect shows the player state's piece, not the copy the popup holds.
    EXPECT_EQ(overlay->getEquip(), user.getEquip(1u));

    // The follow-up reads the offers again, reporting nothing, shows the gear offer the server
    // opened and takes P1 one grade further.
    const support::TimingOfferWatch offer(10, 9010);
    // The reply for the offers has to be queued before the upgrade effect is hidden, since hiding
    // it starts the follow-up.
    transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                      support::ScriptedTransport::Reply{200, offer.openReply(), ""});
    // Marks where the follow-up's traffic starts, so that the trigger check leaves out what was
    // sent earlier.
    const std::size_t before = transport->transferCount();
    overlay->hidePopup();
    EXPECT_TRUE(support::pumpMainThreadUntil([&offer] { return offer.shown(); }));
    EXPECT_FALSE(support::TimingOfferWatch::triggerReported(sent(), before));
    ASSERT_NE(shown->getMainEquip(), nullptr);
    EXPECT_EQ(shown->getMainEquip()->getGrade(), 6);
    ASSERT_NE(shown->getRecipe(), nullptr);
    // The follow-up finds the grade 7 row that ownGradeSixRun() added, which sets the popup up for
    // the next step.
    EXPECT_EQ(shown->getRecipe()->getGrade(), 7);
    EXPECT_TRUE(shown->getListSelect().empty());
    shown->hidePopup();
    EXPECT_FALSE(shown->isVisible());
}

// An effect file without its "white" event: the effect's end stands in for it, so the upgrade effect
// shows and the follow-up still rebuilds the picks, which name pieces the reply took away.
TEST_F(TranscendenceTest, AResultEffectWithoutItsWhiteEventStillLeadsToTheUpgradeEffectAtItsEnd) {
    // Overwrites the file from SetUp() before the popup is first opened, so that the popup loads
    // this one.
    resources.write("res/ui/effect/spine_reinforce.json", R"({"bones": [{"name": "icon", "position": [10, 20]}],
        "animations": [{"name": "animation_transcend", "duration": 2}]})");
    InfoEquip* main = ownGradeSixRun();
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(0, 2000, 6)));
    ASSERT_TRUE(shown->getEffectLayer()->isVisible());
    UpgradeEffect* overlay = GameSceneUI::getInstance()->getUpgradeEffect();
    ASSERT_NE(overlay, nullptr);
    // With no event to start it early, the upgrade effect has to wait for the animation to end.
    EXPECT_FALSE(overlay->isVisible());

    // 30 steps of 0.1 make three seconds, past the end of the two-second animation.
    for (int frame = 0; frame < 30; ++frame) platform::Director::getInstance()->step(0.1f);
    EXPECT_FALSE(shown->getEffectLayer()->isVisible());
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getEquip(), UserInfo::getInstance().getEquip(1u));
    overlay->hidePopup();
    // The picks named 11, 12, 31 and 32, which are no longer owned; keeping them would leave the
    // popup pointing at removed pieces.
    EXPECT_TRUE(support::pumpMainThreadUntil([shown] { return shown->getListSelect().empty(); }));
    ASSERT_NE(shown->getMainEquip(), nullptr);
    EXPECT_EQ(shown->getMainEquip()->getGrade(), 6);
    shown->hidePopup();
}

TEST_F(TranscendenceTest, TheNewGradeAndTheMainKindChooseTheCountersAndTheOfferTrigger) {
    struct Case {
        int kind;
        int grade;
        std::vector<std::vector<int>> daily;
        std::vector<std::vector<int>> quests;
        // The package of the offer shown: the gear offer's or the relic offer's.
        int offer;
    };
    // The grade comes from the reply, so 5 can be tried although the row leads to 6. Main type 1
    // brings 7 in the second report and the gear offer; main type 5 brings 8 and the relic offer.
    for (const Case& c : std::vector<Case>{{1, 5, {{11, 1}}, {{3, 5, 1, 1}, {3, 5, 7, 1}}, 9010},
                                           {5, 6, {{11, 1}, {17, 1}}, {{3, 6, 5, 1}, {3, 6, 8, 1}}, 9011}}) {
        SCOPED_TRACE(c.kind);
        UserInfo& user = UserInfo::getInstance();
        // The pieces of the case before go first, since the same unique ids are used again.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        // The type is changed on the record before the pieces are owned; the ASSERT below checks
        // that they carry it.
        tables().GetEquip(kMainIdx)->setMainType(c.kind);
        InfoEquip* main = ownFirstMaterials();
        ASSERT_EQ(main->getMainType(), c.kind);
        addItem(pieceItemOfMain(), 2);
        setGold(5000);
        std::optional<QuestCountsSeen> seen(std::in_place);
        EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
        shown->onClick_AutoSelect(nullptr);
        // The outcomes are kept as values and asserted after the reset, so the counts are compared
        // even when the request failed.
        const bool ready = shown->getMakeState() == EquipmentTranscendencePopup::MAKE_READY;
        const bool answered = ready && sendAndAnswer(shown, gradeReply(0, 0, c.grade));
        const QuestCountsSeen& counts = *seen;
        EXPECT_EQ(counts.daily, c.daily);
        EXPECT_EQ(counts.eventQuests, c.quests);
        EXPECT_EQ(counts.internQuests, c.quests);
        seen.reset();
        ASSERT_TRUE(ready);
        ASSERT_TRUE(answered);

        // Both offers are open on the server; the piece's kind chooses the one shown.
        const support::TimingOfferWatch offers({{10, 9010}, {11, 9011}});
        transport->script("http://game.test" + support::TimingOfferWatch::readPath(),
                          support::ScriptedTransport::Reply{200, offers.openReply(), ""});
        const std::size_t before = transport->transferCount();
        // Skips the effect through its handler; hiding the upgrade effect then starts the
        // follow-up.
        shown->onClick_EffectWidget();
        GameSceneUI::getInstance()->getUpgradeEffect()->hidePopup();
        EXPECT_TRUE(support::pumpMainThreadUntil([&offers] { return !offers.opened().empty(); }));
        // Once the first offer has opened, the rest of the queue runs too, so that a second one
        // would be caught.
        support::settleMainThread();
        EXPECT_EQ(offers.opened(), std::vector<int>{c.offer});
        EXPECT_FALSE(support::TimingOfferWatch::triggerReported(sent(), before));
        shown->hidePopup();
    }
}

TEST_F(TranscendenceTest, AfterAFreeChoiceTheFollowUpGoesBackToChoosing) {
    InfoEquip* main = ownFirstMaterials();
    addItem(pieceItemOfMain(), 2);
    setGold(5000);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup();
    std::size_t at = 0;
    while (at < shown->getListEquip().size() && shown->getListEquip().at(at)->equip != main) ++at;
    ASSERT_LT(at, shown->getListEquip().size());
    shown->onClick_Cell(shown->listCell(at));
    // One call per group: this one fills the first, the next one takes the two items for the
    // second.
    shown->onClick_AutoSelect(nullptr);
    shown->onClick_AutoSelect(nullptr);
    ASSERT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_READY);
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(0, 0, 6)));
    shown->onClick_EffectWidget();
    GameSceneUI::getInstance()->getUpgradeEffect()->hidePopup();
    // A main piece chosen from the list is let go afterwards, whereas one passed to showPopup() is
    // kept for its next grade.
    EXPECT_EQ(shown->getMainEquip(), nullptr);
    EXPECT_TRUE(shown->getFreeChoice());
    EXPECT_EQ(shown->getPickMarker()->getPosition(), shown->getMainCell()->getPosition());
}

TEST_F(TranscendenceTest, AnUnusableSuccessAppliesNothingAndReadsTheEquipmentAgain) {
    InfoEquip* main = ownFirstMaterials();
    addItem(pieceItemOfMain(), 2);
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    const std::size_t before = transport->transferCount();
    // The result says success and brings gold and a grade, but the piece is absent, and the popup
    // then takes none of it.
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(0, 100, 6, false)));
    // The toast falls back to the result code, as it does for a refusal without a text.
    EXPECT_EQ(toastText(), "error 0");
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 5000u);
    EXPECT_NE(UserInfo::getInstance().getEquip(11u), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getEquip(1u)->getGrade(), 5);
    EXPECT_FALSE(shown->getEffectLayer()->isVisible());
    const auto readAgain = [&] {
        const std::vector<platform::HttpTransfer> transfers = sent();
        // before doubles as an index into the sent transfers, so requests made earlier are not
        // searched. The condition on "grade" keeps the grade request from being taken for the new
        // read.
        for (std::size_t k = before; k < transfers.size(); ++k) {
            if (transfers[k].url.find("v0/user/equipment") != std::string::npos &&
                transfers[k].url.find("grade") == std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(support::pumpMainThreadUntil(readAgain));
}

TEST_F(TranscendenceTest, APieceAtItsTopGradeDrawsTheNoRecipeBranch) {
    // Index 1002 has no upgrade row, so the popup has a main piece but no result, sample or
    // materials to derive from a row.
    InfoEquip* top = own(6, kTopIdx, 5, 1);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup(top);
    ASSERT_NE(shown->getMainEquip(), nullptr);
    EXPECT_EQ(shown->getRecipe(), nullptr);
    EXPECT_EQ(shown->getResultEquip(), nullptr);
    EXPECT_EQ(shown->getMaterialSample(), nullptr);
    EXPECT_TRUE(shown->getListEquip().empty());
    EXPECT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_SHORT);
    EXPECT_EQ(shown->getPlainLabel()->getString(), "COMMON_2736");
    EXPECT_EQ(shown->getMaterialLine()->getString(), "COMMON_2788");
    // Without a row both the picked and the needed count read 0.
    EXPECT_EQ(shown->getFirstCount()->getString(), "(0/0)");
    shown->onClick_MakeBtn(nullptr);
    EXPECT_EQ(toastText(), "COMMON_2788");
    shown->onClick_MaterialEquipCell_2(nullptr);
    EXPECT_TRUE(shown->getListFlash()->isVisible());
}

TEST_F(TranscendenceTest, AMountedSocketAsksFirstAndNoSendsNothing) {
    InfoEquip* main = ownFirstMaterials();
    // A value in socket slot 0 of F1, which auto-select picks as a material, is enough to bring up
    // the question.
    UserInfo::getInstance().getEquip(11u)->setSocketValue(0, 2);
    addItem(pieceItemOfMain(), 2);
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    // The make state gives no hint of the question: it is ready, just as it is without a socket.
    ASSERT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_READY);
    const std::size_t before = transport->transferCount();
    // Called directly, since sendAndAnswer() would wait for a transfer that is not meant to
    // happen.
    shown->onClick_MakeBtn(nullptr);
    EXPECT_EQ(alertText(), "COMMON_1017/COMMON_233");
    PopupManager::getInstance()->hideAlertPopup();
    support::settleMainThread();
    EXPECT_EQ(transport->transferCount(), before);
}

TEST_F(TranscendenceTest, AWornPieceOutsideTeamsIsPickedLikeAFreeOne) {
    InfoEquip* main = ownFirstMaterials();
    // Worn, but held by no deck, which gives deckIdx -1 and no question about a team.
    UserInfo::getInstance().getEquip(11u)->setWearer(5);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup(main);
    ASSERT_EQ(ids(shown->getListEquip()), (std::vector<std::uint32_t>{11, 12, 13}));
    EXPECT_EQ(shown->getListEquip().at(0)->deckIdx, -1);
    CellItem* worn = shown->listCell(0);
    ASSERT_NE(worn, nullptr);
    shown->onClick_Cell(worn);
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(shown->getFirstCount()->getString(), "(1/2)");
    // The cell shows no tick for a piece in use, and a second tap does not pick it twice.
    EXPECT_FALSE(worn->getSelect());
    shown->onClick_Cell(worn);
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11}));
    // Redrawn marks cover the picked piece all the same, and no other.
    shown->onClick_EquipmentInfo(nullptr);
    shown->onClick_EquipmentInfo(nullptr);
    ASSERT_NE(worn->getParts().blind, nullptr);
    EXPECT_TRUE(worn->getParts().blind->isVisible());
    EXPECT_FALSE(shown->listCell(1)->getParts().blind != nullptr && shown->listCell(1)->getParts().blind->isVisible());
    // Auto-select completes the group with the next lowest rare level.
    shown->onClick_AutoSelect(nullptr);
    // F1 is already in the group, so one more piece, F2 at rare level 2, fills it.
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(shown->getFirstCount()->getString(), "(2/2)");
}

TEST_F(TranscendenceTest, AutoSelectTapsAsManyCellsAsTheFirstGroupNeedsEvenPastTheSwitchOfLists) {
    InfoEquip* main = ownFirstMaterials();
    addItem(pieceItemOfMain(), 2);
    // F3, the last of the first list, is worn and picked by hand; its cell shows no tick, so
    // auto-select keeps it.
    UserInfo::getInstance().getEquip(13u)->setWearer(5);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup(main);
    // Cell 2 shows F3, since the list is sorted by rare level.
    shown->onClick_Cell(shown->listCell(2));
    ASSERT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{13}));
    // Two cells showing a piece are tapped: F1 completes the first group and switches the list
    // (two piece items, then F2); the second tap passes the item cells and lands on F2.
    shown->onClick_AutoSelect(nullptr);
    // Picks keep the order they were made in, so 13 stands before 11.
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{13, 11}));
    // The second group ends with one of its two materials, because the number of taps came from
    // the first group's need of two.
    EXPECT_EQ(ids(shown->getListSelect2()), (std::vector<std::uint32_t>{12}));
}

TEST_F(TranscendenceTest, TheReplySetsResourcesLastToFirstAndReplacesOnlyTheAddedOptions) {
    InfoEquip* main = ownFirstMaterials();
    const int pieceItem = pieceItemOfMain();
    addItem(pieceItem, 2);
    // A base option in slot 0 and an option an earlier step added in slot 1.
    main->setOption(0, 0, 50, 3.0f);
    main->addOption(1, 40, 9.0f);
    setGold(5000);
    EquipmentTranscendencePopup* shown = pickFirstMaterials(main);
    shown->onClick_AutoSelect(nullptr);
    ASSERT_EQ(shown->getMakeState(), EquipmentTranscendencePopup::MAKE_READY);
    // The same item twice: applied from the last record to the first, the first one's count stays.
    ASSERT_TRUE(sendAndAnswer(shown, gradeReply(0, 100, 6, true, {{3, pieceItem, 7}, {3, pieceItem, 4}})));
    UserInfo& user = UserInfo::getInstance();
    // Records set the count instead of adding to it: 4 is written first, then 7.
    EXPECT_EQ(user.getItemCount(pieceItem), 7u);
    InfoEquip* piece = user.getEquip(1u);
    ASSERT_NE(piece, nullptr);
    // A row holds the added mark, the kind and the value as floats, so the three slots compare in
    // one go.
    std::vector<std::array<float, 3>> slots;
    for (int slot = 0; slot < 3; ++slot)
        slots.push_back({piece->isAddOption(slot) ? 1.0f : 0.0f, static_cast<float>(piece->getOptionKind(slot)),
                         piece->getOptionSlotValue(slot)});
    // Kind 40 in slot 1 gives way to 31, and 32 takes the slot after it.
    EXPECT_EQ(slots, (std::vector<std::array<float, 3>>{{0.0f, 50.0f, 3.0f}, {1.0f, 31.0f, 2.5f}, {1.0f, 32.0f, 4.0f}}));
    // Ends the effects started here, since the popup refuses to hide while the result plays.
    shown->onClick_EffectWidget();
    GameSceneUI::getInstance()->getUpgradeEffect()->hidePopup();
}

TEST_F(TranscendenceTest, TheTeamQuestionNamesTheTeamThatHoldsThePiece) {
    // deckIdx counts from 0 and is shown from 1, so 2 reads as deck 3. Slot types 9 and 12 have
    // names of their own, which stand in place of the deck number.
    struct Case {
        std::uint8_t slotType;
        int deckIdx;
        const char* text;
    } cases[] = {{0, 2, "COMMON_1017/deck 3 of "},
                 {9, 0, "COMMON_1017/COMMON_250 of "},
                 {12, 1, "COMMON_1017/COMMON_1738 of "}};
    InfoEquip* main = ownFirstMaterials();
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup(main);
    ASSERT_FALSE(shown->getListEquip().empty());
    InfoEquipForMaking* entry = shown->getListEquip().at(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slotType));
        // Written straight into the list entry, so that no deck has to be set up for it.
        entry->slotType = c.slotType;
        entry->deckIdx = c.deckIdx;
        shown->onClick_Cell(shown->listCell(0));
        EXPECT_EQ(alertText(), c.text);
        EXPECT_TRUE(shown->getListSelect().empty());
        PopupManager::getInstance()->hideAlertPopup();
    }
}

TEST_F(TranscendenceTest, ATeamPieceAsksThenLeavesTheTeamAndIsPicked) {
    InfoEquip* main = ownFirstMaterials();
    GameManager::SetSettingValue(E_SETTING::DECK_SLOT_MAXIMUM, 3.0f);
    UserInfo& user = UserInfo::getInstance();
    user.clearDeckInfos();
    // e1 names piece 11 by its unique id, which puts F1 into the deck with index 1, shown in the
    // question as deck 2.
    user.getDeckInfoByIdx(1)->setEquipments(R"([{"idx":11,"e1":11}])");
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup(main);
    ASSERT_EQ(ids(shown->getListEquip()).front(), 11u);
    EXPECT_EQ(shown->getListEquip().at(0)->deckIdx, 1);
    ASSERT_NE(shown->listCell(0)->getParts().equipBadge, nullptr);
    EXPECT_TRUE(shown->listCell(0)->getParts().equipBadge->isVisible());
    shown->onClick_Cell(shown->listCell(0));
    EXPECT_EQ(alertText(), "COMMON_1017/deck 2 of ");
    EXPECT_TRUE(shown->getListSelect().empty());
    // The macro ends the test if the helper failed; after a plain call the test would carry on.
    ASSERT_NO_FATAL_FAILURE(waitOutTheTeamAlert());
    PopupManager::getInstance()->alertPopupCB(PopupManager::getInstance()->getAlertButtonYes());
    // The pick does not have to follow at once: the piece leaves the team first, so the test pumps
    // until it appears in the selection.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return shown->getListSelect().size() == 1; }));
    EXPECT_EQ(ids(shown->getListSelect()), (std::vector<std::uint32_t>{11}));
    // The entry in the list is brought up to date as well, and with it the badge on the cell.
    EXPECT_EQ(shown->getListEquip().at(0)->deckIdx, -1);
    EXPECT_FALSE(shown->listCell(0)->getParts().equipBadge->isVisible());
    // TearDown() in this class takes back pieces and capacity but not decks.
    user.clearDeckInfos();
}

TEST_F(TranscendenceTest, SlotTapsBeforeTheirStepToastAndFlashTheList) {
    struct Case {
        const char* what;
        // A member pointer lets one loop run the three slot handlers.
        void (EquipmentTranscendencePopup::*tap)(CellItem*);
        const char* toast;
    } withoutMain[] = {{"result slot", &EquipmentTranscendencePopup::onClick_ResultEquipCell, "COMMON_2788"},
                       {"main slot", &EquipmentTranscendencePopup::onClick_MainEquipCell, "COMMON_2788"},
                       {"first slot", &EquipmentTranscendencePopup::onClick_MaterialEquipCell, "COMMON_2788"}};
    InfoEquip* main = ownFirstMaterials();
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup();
    for (const Case& c : withoutMain) {
        SCOPED_TRACE(c.what);
        // Cleared before each tap, so the flash seen afterwards comes from that tap.
        shown->getListFlash()->setVisible(false);
        (shown->*c.tap)(nullptr);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_TRUE(shown->getListFlash()->isVisible());
    }
    // With the main piece but no first material, the material slots ask for the first group.
    shown->showPopup(main);
    shown->getListFlash()->setVisible(false);
    shown->onClick_MaterialEquipCell_2(nullptr);
    EXPECT_EQ(toastText(), "COMMON_2827");
    EXPECT_TRUE(shown->getListFlash()->isVisible());

    // The info button toggles the info view; a redraw writes its first label back.
    shown->onClick_EquipmentInfo(nullptr);
    EXPECT_TRUE(shown->getInfoView());
    EXPECT_EQ(shown->getInfoButton()->label->getString(), "COMMON_1507");
    ASSERT_NE(shown->listCell(0)->getParts().infoButton, nullptr);
    EXPECT_TRUE(shown->listCell(0)->getParts().infoButton->isVisible());
    shown->redraw();
    EXPECT_EQ(shown->getInfoButton()->label->getString(), "COMMON_829");
    EXPECT_TRUE(shown->getInfoView());
    shown->onClick_EquipmentInfo(nullptr);
    EXPECT_FALSE(shown->getInfoView());
    EXPECT_EQ(shown->getInfoButton()->label->getString(), "COMMON_829");

    // The main slot puts the piece back and leaves the choice free.
    shown->onClick_MainEquipCell(nullptr);
    EXPECT_EQ(shown->getMainEquip(), nullptr);
    // The popup was opened for a given piece, but giving it back leaves the same free choice as
    // opening without one.
    EXPECT_TRUE(shown->getFreeChoice());
}


TEST_F(TranscendenceTest, TheGridAndTheSideButtonsFollowTheirMeasures) {
    // Six transcendable pieces fill one row of five and the start of a second.
    for (std::uint32_t id = 1; id <= 6; ++id) own(id, kMainIdx, 5, 1);
    Language::TextTable texts = testing_support::currentTexts();
    // Forty wide letters do not fit the buttons, so the labels have to shrink.
    texts["common_829"] = std::string(40, 'W');
    texts["common_2304"] = std::string(40, 'W');
    Language::SetTextTable(0, texts);
    EquipmentTranscendencePopup* shown = popup();
    shown->showPopup();
    ASSERT_EQ(shown->getListEquip().size(), 6u);

    // The labels of the info and auto-select buttons shrink to 237 at most.
    for (TextButton* side : {shown->getInfoButton(), shown->getAutoSelectButton()}) {
        ASSERT_NE(side->label, nullptr);
        // Half a unit of slack over 237 allows for rounding when the label is scaled.
        EXPECT_LE(side->label->getContentSize().width, 237.5f);
    }

    // Rows step by the button image's own height at its own scale (1), not the cell's 0.75.
    const CellItem* first = shown->listCell(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getButton(), nullptr);
    EXPECT_FLOAT_EQ(first->getScale(), 0.75f);
    // Sizes are read from the cell and its button instead of being written as numbers, so the
    // expected positions follow the images in use.
    const float h = first->getButton()->getContentSize().height;
    const float buttonWidth = first->getButton()->getContentSize().width;
    const float cellHeight = first->getContentSize().height;
    const platform::Node* container = first->getParent();
    ASSERT_NE(container, nullptr);
    const auto* view = dynamic_cast<const platform::ScrollView*>(container->getParent());
    ASSERT_NE(view, nullptr);
    const float w = view->getViewSize().width;
    // Two rows of the button's height plus 10, or the height of the view if that is larger; both
    // are cut to whole numbers.
    const float height = std::max(static_cast<float>(static_cast<int>(h * 2.0f) + 10),
                                  static_cast<float>(static_cast<int>(view->getViewSize().height)));
    EXPECT_FLOAT_EQ(view->getContainerSize().height, height);
    // A width of 1000, for example, gives a margin of 20 and a step of (1000 - 40) / 5 = 192, so
    // the first cell sits at 10 + 192 minus half a button.
    const float margin = 0.02f * w;
    const float step = (w - 2.0f * margin) / 5.0f;
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Index 5, the sixth piece, gives column 0 here and row 1 on the next line.
        const auto column = static_cast<float>(i % 5);
        const auto row = static_cast<float>(i / 5);
        const CellItem* cell = shown->listCell(i);
        ASSERT_NE(cell, nullptr);
        // The tag is the entry's place in the list.
        EXPECT_EQ(cell->getTag(), static_cast<int>(i));
        EXPECT_NEAR(cell->getPositionX(), margin / 2.0f + step * (column + 1.0f) - 0.5f * buttonWidth, 0.01f);
        // The cast cuts the first row's position to a whole number before the row offset is taken
        // off; cutting afterwards could give another result for the second row.
        EXPECT_NEAR(cell->getPositionY(), static_cast<float>(static_cast<int>(height - 0.45f * cellHeight)) - row * h, 0.01f);
    }
}

}  // namespace
