/*
 * Checks that the generated FlatBuffers builders store request fields in the expected slots,
 * widths and order. A row of requestTables() pairs a name with a lambda that calls one builder.
 * build() runs it with a Fields object, which supplies the arguments and notes what the table must
 * then hold, and copies the finished bytes out. The parameterised tests read those bytes through
 * the untyped flatbuffers::Table, so a request field is found by slot number and not by its
 * generated accessor. Separate tests at the end cover zero values, null and empty arrays, and the
 * exact bytes of one struct.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "account_generated.h"
#include "common_generated.h"
#include "dungeon_generated.h"
#include "event_generated.h"
#include "guild_generated.h"
#include "hero_generated.h"
#include "item_generated.h"
#include "pass_generated.h"
#include "pet_generated.h"
#include "pub_generated.h"
#include "quest_generated.h"
#include "shop_generated.h"
#include "world_generated.h"
#include "zuvuvor_tribe_generated.h"

namespace {

using namespace GameWeb::Document::Protocol::Definition;
namespace fb = flatbuffers;

// Must stay nonzero: a zero index equals the default and is left out of the header, and the header
// check could then not tell a stored value from a missing one.
constexpr std::uint32_t kRequestUserIndex = 5;

// The server reads these structs as raw blocks inside vectors and tables.
static_assert(sizeof(proto_dungeonMonsterInfo) == 20 && alignof(proto_dungeonMonsterInfo) == 4);
static_assert(sizeof(proto_monsterPieceInfo) == 8 && alignof(proto_monsterPieceInfo) == 4);
static_assert(sizeof(proto_BattlePowerInfo) == 8 && alignof(proto_BattlePowerInfo) == 4);
static_assert(sizeof(proto_indianaHeroStateInfo) == 8 && alignof(proto_indianaHeroStateInfo) == 4);
static_assert(sizeof(proto_equipmentPiece) == 8 && alignof(proto_equipmentPiece) == 4);
static_assert(sizeof(proto_resourceInfo) == 12 && alignof(proto_resourceInfo) == 4);
static_assert(sizeof(proto_user_cardList) == 8 && alignof(proto_user_cardList) == 4);

// Converts to T and nothing else, so a builder parameter of another width or type stops the build.
template <class T>
struct Exactly {
    // The operator below deduces U from the parameter being filled. When Exactly<std::uint16_t>
    // meets a std::uint32_t parameter, U is std::uint32_t, the constraint fails and the call does
    // not compile, where a plain std::uint16_t would have been widened silently.
    T value;
    template <class U>
    requires std::same_as<U, T>
    operator U() const { return value; }
};

// Vectors are split three ways because they are checked differently: Scalars and Structs byte for
// byte, Tables by length only. A new kind needs a case in expectField, and one in orderGroup too
// unless it belongs to the 4-byte group.
enum class Kind { Header, Byte, Bool, U16, U32, U64, F32, String, Scalars, Structs, Tables, Table, Struct };

// The size group the generated builder orders a field by: offsets and structs count as 4 bytes.
int orderGroup(Kind kind) {
    switch (kind) {
        case Kind::U64:
            return 8;
        case Kind::U16:
            return 2;
        case Kind::Byte:
        case Kind::Bool:
            return 1;
        // Takes in U32 and F32, which really are 4 bytes wide, and also the inline struct, which
        // is grouped here whatever its size, such as the 20 bytes of proto_dungeonMonsterInfo.
        default:
            return 4;
    }
}

// What one slot must hold. At most one of bits and bytes carries the value, depending on the kind;
// Header, Table and Tables leave both empty because expectField checks them in other ways.
struct Expected {
    int slot;
    Kind kind;
    std::uint64_t bits;  // scalars, as stored
    std::string bytes;   // strings, structs and vector contents
};

enum class Mode { Values, Defaults };

// Hands out one argument per field, each value telling its slot apart, and records what the table
// must then hold. In Defaults mode every scalar is its default and nothing is built for offsets.
class Fields {
public:
    // Only a reference to the builder is kept, so the builder has to outlive this object; build()
    // declares it first and so destroys it last.
    Fields(fb::FlatBufferBuilder& fbb, Mode mode) : fbb_(fbb), values_(mode == Mode::Values) {}

    // The accessors below run while the arguments of a Createproto_ call are evaluated, so
    // strings, vectors and sub-tables are finished before the request table is started.
    // FlatBuffers does not allow one of these to be begun inside another, so that order is
    // required.
    fb::FlatBufferBuilder& fbb() { return fbb_; }
    // Entries stand in the order in which the row's arguments were evaluated, which C++ leaves
    // open, so a reader must go by slot and not by position. In Defaults mode the entries for
    // strings, structs and vectors still describe the sample values, although nothing was built
    // for them.
    const std::vector<Expected>& expected() const { return expected_; }

    // The header takes slot 0 in the rows that have one, so no slot is passed. The null offset
    // returned in Defaults mode makes the generated builder skip the field.
    fb::Offset<proto_header> header() {
        expected_.push_back({0, Kind::Header, 0, {}});
        return values_ ? Createproto_header(fbb_, kRequestUserIndex) : 0;
    }
    template <class E>
    Exactly<E> byte(int slot) {
        // Slot 2 gives 0x82, or 130. The result need not name an enumerator of E, since the table
        // holds just the number, but it must not be zero, because a zero would be left out.
        return scalar<E>(slot, Kind::Byte, static_cast<E>(0x80 + slot));
    }
    // A flag cannot carry its slot number, since true is the only value that differs from the
    // default. Two swapped flags would therefore go unnoticed, but no row has more than one.
    Exactly<bool> flag(int slot) { return scalar<bool>(slot, Kind::Bool, true); }
    Exactly<std::uint16_t> u16(int slot) {
        // Slot 2 gives 0xA102, or 41218, which needs both bytes. The sum is an int, hence the cast
        // back.
        return scalar<std::uint16_t>(slot, Kind::U16, static_cast<std::uint16_t>(0xA100 + slot));
    }
    Exactly<std::uint32_t> u32(int slot) {
        // Slot 3 gives 0xA1B2C303. Two u32 arguments in the wrong order still compile, so it is
        // the slot number in the low byte that reveals the swap.
        return scalar<std::uint32_t>(slot, Kind::U32, 0xA1B2C300u + slot);
    }
    Exactly<std::uint64_t> u64(int slot) {
        // Slot 2 gives 0xA1B2C3D4E5F60702. Bits above the lower 32 are set, so a value cut to 32
        // bits would not compare equal.
        return scalar<std::uint64_t>(slot, Kind::U64, 0xA1B2C3D4E5F60700ull + slot);
    }
    // Slot 3 gives 3.25. A quarter plus a small integer is exact in binary, so expectField can
    // compare bit patterns without a tolerance.
    Exactly<float> f32(int slot) { return scalar<float>(slot, Kind::F32, 0.25f + slot); }

    fb::Offset<fb::String> text(int slot) {
        const std::string s = "text of slot " + std::to_string(slot);
        expected_.push_back({slot, Kind::String, 0, s});
        return values_ ? fbb_.CreateString(s) : 0;
    }
    fb::Offset<fb::Vector<std::uint32_t>> u32s(int slot) {
        // Slot 2 gives 0xB1B2B302 and 0xC1C2C302. The two elements differ, so their order is
        // checked as well as their values.
        const std::vector<std::uint32_t> v{0xB1B2B300u + slot, 0xC1C2C300u + slot};
        expected_.push_back({slot, Kind::Scalars, 0, bytesOf(v.data(), v.size())});
        return values_ ? fbb_.CreateVector(v) : 0;
    }
    // Struct elements lie in the vector itself and not behind offsets, so the stored contents must
    // equal the raw memory of the sample array.
    template <class S>
    fb::Offset<fb::Vector<const S*>> structs(int slot) {
        const std::vector<S> v = sampleStructs<S>(slot);
        expected_.push_back({slot, Kind::Structs, 0, bytesOf(v.data(), v.size())});
        return values_ ? fbb_.CreateVectorOfStructs(v) : 0;
    }
    // The argument of the "Direct" builders: null when nothing is sent.
    template <class S>
    const std::vector<S>* structArray(int slot) {
        auto v = std::make_shared<std::vector<S>>(sampleStructs<S>(slot));
        expected_.push_back({slot, Kind::Structs, 0, bytesOf(v->data(), v->size())});
        // A Direct builder gets a bare pointer and reads the array only when it runs, after this
        // call has returned. This entry keeps the array alive until the Fields object goes.
        kept_.push_back(v);
        return values_ ? v.get() : nullptr;
    }
    // Serves a struct held inside the table. The builder takes a pointer and leaves the field out
    // only when that is null, so a struct full of zeros would still be stored, unlike a zero
    // scalar.
    template <class S>
    const S* structure(int slot) {
        // A lone struct uses element 0. In slot 3 its bytes start at 97, and the 20 bytes of
        // proto_dungeonMonsterInfo run up to 116.
        auto s = std::make_shared<S>(sampleStruct<S>(slot, 0));
        expected_.push_back({slot, Kind::Struct, 0, bytesOf(s.get(), 1)});
        kept_.push_back(s);
        return values_ ? s.get() : nullptr;
    }
    // Sub-tables stand empty here: their own fields belong to the messages that fill them.
    template <class T>
    fb::Offset<T> table(int slot) {
        expected_.push_back({slot, Kind::Table, 0, {}});
        return values_ ? emptyTable<T>() : 0;
    }
    template <class T>
    fb::Offset<fb::Vector<fb::Offset<T>>> tables(int slot) {
        expected_.push_back({slot, Kind::Tables, 0, {}});
        // Leaves before the sub-tables are made, so nothing unused ends up in a Defaults buffer.
        if (!values_) return 0;
        // Both sub-tables must be finished before CreateVector begins, as a table cannot be
        // started inside a vector.
        const std::vector<fb::Offset<T>> v{emptyTable<T>(), emptyTable<T>()};
        return fbb_.CreateVector(v);
    }

private:
    // T is at once the type the builder's parameter must have and the width that is recorded. The
    // scalar accessors go through here, so the type check of Exactly applies to them alike.
    template <class T, class V>
    Exactly<T> scalar(int slot, Kind kind, V value) {
        // T{} is zero or false. It has to equal the schema default, or the builder would store the
        // field in Defaults mode.
        const T stored = values_ ? T(value) : T{};
        Expected e{slot, kind, 0, {}};
        // bits starts at zero and takes just the first sizeof(T) bytes. storedBits fills its word
        // the same way, so the two agree whatever the byte order of the machine, and floats are
        // compared by pattern.
        std::memcpy(&e.bits, &stored, sizeof stored);
        expected_.push_back(e);
        return {stored};
    }
    // Starting and finishing a builder without adding a field gives a table with no slots, which
    // is still a valid target for an offset.
    template <class T>
    fb::Offset<T> emptyTable() {
        typename T::Builder builder(fbb_);
        return builder.Finish();
    }
    // Fills the whole object, padding included, with bytes counting up from slot * 32 + element *
    // 16 + 1. For an 8-byte struct in slot 3, element 0 holds 97 to 104 and element 1 holds 113 to
    // 120, so swapped elements or shifted bytes show up. The ranges of the two elements stay apart
    // for structs of up to 16 bytes.
    template <class S>
    static S sampleStruct(int slot, int element) {
        unsigned char raw[sizeof(S)];
        for (std::size_t i = 0; i < sizeof raw; ++i)
            raw[i] = static_cast<unsigned char>(slot * 32 + element * 16 + i + 1);
        S s;
        // The bytes are set without naming a member, so one template serves the different structs.
        // S has to be default constructible and trivially copyable for this.
        std::memcpy(static_cast<void*>(&s), raw, sizeof raw);
        return s;
    }
    template <class S>
    static std::vector<S> sampleStructs(int slot) {
        // expectField repeats this count of two as a literal, for u32s and tables as well, so the
        // places must change together.
        return {sampleStruct<S>(slot, 0), sampleStruct<S>(slot, 1)};
    }
    template <class T>
    static std::string bytesOf(const T* data, std::size_t count) {
        // The length is given explicitly because the data may contain zero bytes, at which a C
        // string would end.
        return std::string(reinterpret_cast<const char*>(data), sizeof(T) * count);
    }

    fb::FlatBufferBuilder& fbb_;
    bool values_;
    std::vector<Expected> expected_;
    // A shared_ptr<void> made from a typed one keeps the original deleter, so arrays and structs
    // of different types can share this list and still be destroyed correctly.
    std::vector<std::shared_ptr<void>> kept_;  // what struct pointers point at
};

// One request, with its table type hidden behind std::function so that different tables fit into
// one vector. build returns the bare offset of the finished table, and verify still knows the type
// behind that offset.
struct Case {
    std::string name;
    std::function<fb::uoffset_t(Fields&)> build;
    std::function<bool(const std::uint8_t*, std::size_t)> verify;
};

// googletest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the raw bytes of the Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Has no definition for other types, so a row whose lambda returns something other than an
// fb::Offset does not compile.
template <class T>
struct TableOf;
template <class T>
struct TableOf<fb::Offset<T>> {
    using type = T;
};

// Takes the table type from the lambda's own return type, so the verifier cannot be set up for a
// different table than the one built. The decltype expression is never evaluated; the lambda first
// runs when build() calls it.
template <class Make>
Case row(std::string name, Make make) {
    using Table = typename TableOf<decltype(make(std::declval<Fields&>()))>::type;
    return {std::move(name), [make](Fields& f) { return make(f).o; },
            [](const std::uint8_t* bytes, std::size_t size) {
                fb::Verifier verifier(bytes, size);
                // The null argument means that no file identifier is looked for, which fits
                // build(), where Finish is called without one.
                return verifier.VerifyBuffer<Table>(nullptr);
            }};
}

// One row per request table, its arguments in slot order as the server expects them.
std::vector<Case> requestTables() {
    // A name becomes part of a test name, so it must be unique and consist of letters, digits and
    // underscores. The number given to an accessor is the argument's position after f.fbb(),
    // counted from 0. It must be right, because the checks look for the value in that slot.
    return {
        row("acceptGuildQuest",
            [](Fields& f) { return Createproto_acceptGuildQuest(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("accountLinking",
            [](Fields& f) {
                // Carries no header: slot 0 is a text, so the count starts there.
                return Createproto_accountLinking(f.fbb(), f.text(0), f.u32(1), f.text(2), f.text(3),
                                                  f.text(4));
            }),
        row("buyEventSeasonPass",
            [](Fields& f) {
                return Createproto_buyEventSeasonPass(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                      f.u32(4));
            }),
        row("clearDungeonDefence",
            [](Fields& f) {
                return Createproto_clearDungeonDefence(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("clearDungeonMonster_v2",
            [](Fields& f) {
                // Slot 3 is a struct stored inside the table. It is ordered as a 4-byte field, so
                // the builder must add slots 5, 4, 3, 2, 1 and 0 first and the flag in slot 6
                // last.
                return Createproto_clearDungeonMonster_v2(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                          f.structure<proto_dungeonMonsterInfo>(3), f.u32(4),
                                                          f.u32(5), f.flag(6));
            }),
        row("clearDungeonTile_v1",
            [](Fields& f) {
                return Createproto_clearDungeonTile_v1(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("clearDungeonTower_v1",
            [](Fields& f) {
                return Createproto_clearDungeonTower_v1(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                        f.flag(4));
            }),
        row("clearDungeonTribeTower_v1",
            [](Fields& f) {
                // Mixes three widths. The 4-byte slots 7, 5, 4, 3 and 0 are added first, then the
                // 16-bit slot 1, then the single bytes 6 and 2. In that sequence they land at
                // table offsets 24, 20, 16, 12, 8, 6, 5 and 4, behind the 4-byte link to the
                // vtable.
                return Createproto_clearDungeonTribeTower_v1(
                    f.fbb(), f.header(), f.u16(1), f.byte<E_REST_TYPE>(2), f.u32(3),
                    f.tables<proto_tribeDungeonDeckInfo>(4), f.u32(5), f.flag(6), f.u32(7));
            }),
        row("clearDungeonZuvuvor",
            [](Fields& f) {
                return Createproto_clearDungeonZuvuvor(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("clearEggDungeon_v1",
            [](Fields& f) {
                return Createproto_clearEggDungeon_v1(f.fbb(), f.header(), f.u32(1), f.u32(2), f.flag(3));
            }),
        row("clearEventGMRaid",
            [](Fields& f) {
                return Createproto_clearEventGMRaid(f.fbb(), f.header(), f.u32(1), f.u32(2), f.flag(3));
            }),
        row("clearUserPubDungeonTile",
            [](Fields& f) {
                return Createproto_clearUserPubDungeonTile(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                           f.u32(4));
            }),
        row("clearWaveHalloweenDungeonEvent",
            [](Fields& f) {
                return Createproto_clearWaveHalloweenDungeonEvent(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("createGuild",
            [](Fields& f) {
                return Createproto_createGuild(f.fbb(), f.header(), f.text(1), f.u32(2), f.u32(3), f.u32(4));
            }),
        row("createUserEquipment_v1",
            [](Fields& f) {
                // The two vectors of tables have different element types, so swapping them does
                // not compile. That matters because their contents are not compared, only their
                // lengths.
                return Createproto_createUserEquipment_v1(f.fbb(), f.header(), f.u32(1),
                                                          f.tables<proto_equipmentMaterialInfo>(2), f.u32s(3),
                                                          f.tables<proto_itemInfo>(4));
            }),
        row("createUserItem_v1",
            [](Fields& f) {
                // Slot 1 is a single byte, so it is added after slots 4, 3, 2 and 0 in spite of
                // its low number. It lands at table offset 7, just below slot 0 at offset 8, with
                // three bytes of padding before it.
                return Createproto_createUserItem_v1(f.fbb(), f.header(), f.byte<makingType>(1), f.u32(2),
                                                     f.u32(3), f.table<proto_itemInfo>(4));
            }),
        row("createUserMainMaterialItem",
            [](Fields& f) {
                return Createproto_createUserMainMaterialItem(f.fbb(), f.header(), f.byte<makingType>(1),
                                                              f.u32(2), f.u32(3),
                                                              f.table<proto_mainMaterialInfo>(4));
            }),
        row("createUserQuest",
            [](Fields& f) {
                return Createproto_createUserQuest(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("deleteGuildMemo",
            [](Fields& f) { return Createproto_deleteGuildMemo(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("exchangeHero_v1",
            [](Fields& f) {
                return Createproto_exchangeHero_v1(f.fbb(), f.header(), f.u32(1), f.u32(2), f.flag(3));
            }),
        row("finishAncientBossEvent",
            [](Fields& f) {
                // The 64-bit slot 2 comes first, then slots 1 and 0. Order by width and order by
                // slot happen to agree here.
                return Createproto_finishAncientBossEvent(f.fbb(), f.header(), f.u32(1), f.u64(2));
            }),
        row("finishArenaGuild",
            [](Fields& f) {
                return Createproto_finishArenaGuild(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                    f.u32(4), f.byte<arenaFinishType>(5));
            }),
        row("finishEventRuinsExpedition",
            [](Fields& f) {
                return Createproto_finishEventRuinsExpedition(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("finishGuildQuest",
            [](Fields& f) {
                return Createproto_finishGuildQuest(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                    f.byte<E_Guild_Finish_Type>(3));
            }),
        row("finishGuildRaidTile",
            [](Fields& f) {
                return Createproto_finishGuildRaidTile(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("finishIndianaEventTile",
            [](Fields& f) {
                return Createproto_finishIndianaEventTile(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                          f.structs<proto_indianaHeroStateInfo>(3));
            }),
        row("finishMiniMapEvent",
            [](Fields& f) {
                return Createproto_finishMiniMapEvent(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                      f.text(4));
            }),
        row("finishMirrorEventTile_v1",
            [](Fields& f) {
                return Createproto_finishMirrorEventTile_v1(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                            f.u32(3));
            }),
        row("finishRoundRandomBuffGuildArenaInfo",
            [](Fields& f) {
                return Createproto_finishRoundRandomBuffGuildArenaInfo(f.fbb(), f.header(), f.u32(1),
                                                                       f.u32(2), f.u32(3));
            }),
        row("finishSelectBuffEvent",
            [](Fields& f) {
                return Createproto_finishSelectBuffEvent(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("finishUserDungeonLab",
            [](Fields& f) {
                return Createproto_finishUserDungeonLab(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("finishUserQuest",
            [](Fields& f) {
                return Createproto_finishUserQuest(f.fbb(), f.header(), f.byte<userQuestFinishType>(1),
                                                   f.u32(2), f.u32(3), f.u32(4));
            }),
        row("getUserPubGuest",
            [](Fields& f) { return Createproto_getUserPubGuest(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("getUserTileLapTimeReward",
            [](Fields& f) {
                return Createproto_getUserTileLapTimeReward(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                            f.u32(3));
            }),
        row("increaseHeroExpUsingMedicine_v1",
            [](Fields& f) {
                return Createproto_increaseHeroExpUsingMedicine_v1(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("itemInfo",
            [](Fields& f) { return Createproto_itemInfo(f.fbb(), f.u32(0), f.u32(1), f.u32(2)); }),
        row("joinGuildRaidTile",
            [](Fields& f) { return Createproto_joinGuildRaidTile(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("leaveGuildMember",
            [](Fields& f) { return Createproto_leaveGuildMember(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("purchaseItemOfTownGuildShop",
            [](Fields& f) {
                return Createproto_purchaseItemOfTownGuildShop(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("purchaseItemOfTownShop_v1",
            [](Fields& f) {
                return Createproto_purchaseItemOfTownShop_v1(f.fbb(), f.header(), f.byte<GameWeb::Document::Protocol::Definition::E_NpcShopType>(1),
                                                             f.u32(2), f.u32(3), f.u32(4), f.u32(5));
            }),
        row("purchaseItemOfTownShop_v2",
            [](Fields& f) {
                // Slots 4 and 5 are vectors here and single numbers in the v1 row. Both forms take
                // 4 bytes in the table, so the storing order is the same: 5, 4, 3, 2, 0 and then
                // 1.
                return Createproto_purchaseItemOfTownShop_v2(f.fbb(), f.header(), f.byte<GameWeb::Document::Protocol::Definition::E_NpcShopType>(1),
                                                             f.u32(2), f.u32(3), f.u32s(4), f.u32s(5));
            }),
        row("purchasePensionSelectItem",
            [](Fields& f) {
                return Createproto_purchasePensionSelectItem(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("purchaseShopItem",
            [](Fields& f) { return Createproto_purchaseShopItem(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("receiveSpecialPackagebonusItem",
            [](Fields& f) {
                return Createproto_receiveSpecialPackagebonusItem(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("rewardChapterPass",
            [](Fields& f) {
                return Createproto_rewardChapterPass(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("rewardEventAttendance",
            [](Fields& f) {
                return Createproto_rewardEventAttendance(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("rewardLimitPackagePayBack",
            [](Fields& f) {
                return Createproto_rewardLimitPackagePayBack(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("rewardMirrorEvent_v1",
            [](Fields& f) {
                return Createproto_rewardMirrorEvent_v1(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("rewardSeasonPass_v1",
            [](Fields& f) {
                return Createproto_rewardSeasonPass_v1(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                       f.u32(4), f.flag(5));
            }),
        row("rewardUserTileLapTime",
            [](Fields& f) {
                return Createproto_rewardUserTileLapTime(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("rewarUserHandGame",
            [](Fields& f) { return Createproto_rewarUserHandGame(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("saveCurrentPosition",
            [](Fields& f) {
                return Createproto_saveCurrentPosition(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                       f.u32(4));
            }),
        row("setCustomPackage",
            [](Fields& f) {
                return Createproto_setCustomPackage(f.fbb(), f.header(), f.u32(1), f.u32s(2), f.u32s(3));
            }),
        row("skipSeasonPassInfo",
            [](Fields& f) {
                return Createproto_skipSeasonPassInfo(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                      f.u32(4));
            }),
        row("summonItem_v1",
            [](Fields& f) { return Createproto_summonItem_v1(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("summonItem_v2",
            [](Fields& f) {
                return Createproto_summonItem_v2(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("summonsGuildRaid",
            [](Fields& f) { return Createproto_summonsGuildRaid(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("swapUserItem",
            [](Fields& f) { return Createproto_swapUserItem(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("transferReinforceLevel",
            [](Fields& f) {
                return Createproto_transferReinforceLevel(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateCommentLike",
            [](Fields& f) { return Createproto_updateCommentLike(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("updateGuildArenaSlot_v1",
            [](Fields& f) {
                return Createproto_updateGuildArenaSlot_v1(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("updateGuildEmblem",
            [](Fields& f) {
                return Createproto_updateGuildEmblem(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                     f.u32(4));
            }),
        row("updateGuildMaster",
            [](Fields& f) { return Createproto_updateGuildMaster(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("updateGuildMemberGrade",
            [](Fields& f) {
                return Createproto_updateGuildMemberGrade(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                          f.byte<E_Guild_Member_Grade>(3));
            }),
        row("updateGuildMemo",
            [](Fields& f) {
                return Createproto_updateGuildMemo(f.fbb(), f.header(), f.u32(1), f.u32(2), f.text(3));
            }),
        row("updateGuildSkill",
            [](Fields& f) { return Createproto_updateGuildSkill(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("updateHeroComment",
            [](Fields& f) {
                return Createproto_updateHeroComment(f.fbb(), f.header(), f.u32(1), f.text(2), f.f32(3));
            }),
        row("updateLegendHero",
            [](Fields& f) { return Createproto_updateLegendHero(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("updateMirrorEventTileInfo_v1",
            [](Fields& f) {
                return Createproto_updateMirrorEventTileInfo_v1(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                                f.u32(3));
            }),
        row("updateNpcQuest",
            [](Fields& f) {
                return Createproto_updateNpcQuest(f.fbb(), f.header(), f.byte<npcQuestUpdateType>(1),
                                                  f.u32(2), f.u32(3));
            }),
        row("updateNpcShop_v2",
            [](Fields& f) {
                // Two single bytes follow the 4-byte fields, which makes the order 2, 0, 3, 1.
                // Their enum types differ, so swapping them does not compile.
                return Createproto_updateNpcShop_v2(f.fbb(), f.header(), f.byte<shopUpdateType>(1), f.u32(2),
                                                    f.byte<E_NpcShopIntegrationType>(3));
            }),
        row("updateTimingData_v1",
            [](Fields& f) {
                return Createproto_updateTimingData_v1(f.fbb(), f.header(), f.byte<E_Timing_Package>(1),
                                                       f.u32(2), f.u32(3));
            }),
        row("updateUserAchievement_count",
            [](Fields& f) {
                return Createproto_updateUserAchievement_count(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserEmblem",
            [](Fields& f) { return Createproto_updateUserEmblem(f.fbb(), f.header(), f.u32(1), f.u32(2)); }),
        row("updateUserEquipmentDataChipChangeOption",
            [](Fields& f) {
                return Createproto_updateUserEquipmentDataChipChangeOption(f.fbb(), f.header(), f.u32(1),
                                                                           f.u32(2), f.u32(3));
            }),
        row("updateUserEquipmentDataChipGrade",
            [](Fields& f) {
                return Createproto_updateUserEquipmentDataChipGrade(
                    f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3), f.structs<proto_resourceInfo>(4));
            }),
        row("updateUserEquipmentExp",
            [](Fields& f) {
                return Createproto_updateUserEquipmentExp(f.fbb(), f.header(), f.u32(1), f.u32s(2),
                                                          f.structs<proto_equipmentPiece>(3));
            }),
        row("updateUserEquipmentMountSocket",
            [](Fields& f) {
                return Createproto_updateUserEquipmentMountSocket(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                                  f.u32(3));
            }),
        row("updateUserEquipmentOption",
            [](Fields& f) {
                return Createproto_updateUserEquipmentOption(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                             f.u32(3));
            }),
        row("updateUserEquipmentOptionComplete",
            [](Fields& f) {
                return Createproto_updateUserEquipmentOptionComplete(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserEquipmentReleaseSocket",
            [](Fields& f) {
                return Createproto_updateUserEquipmentReleaseSocket(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                                    f.u32(3));
            }),
        row("updateUserEquipmentUnlockSocket",
            [](Fields& f) {
                return Createproto_updateUserEquipmentUnlockSocket(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserHeroBattlePower_v2",
            [](Fields& f) {
                // The Direct builder encodes the array itself. The result is an ordinary vector
                // field, so expectField checks it just like one made by structs().
                return Createproto_updateUserHeroBattlePower_v2Direct(
                    f.fbb(), f.header(), f.u32(1), f.structArray<proto_BattlePowerInfo>(2));
            }),
        row("updateUserHeroCostume",
            [](Fields& f) {
                return Createproto_updateUserHeroCostume(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                         f.byte<E_HeroCostumeWearType>(3));
            }),
        row("updateUserHeroJobSkill",
            [](Fields& f) {
                return Createproto_updateUserHeroJobSkill(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                          f.structs<proto_user_cardList>(3));
            }),
        row("updateUserHeroSlot",
            [](Fields& f) {
                return Createproto_updateUserHeroSlot(f.fbb(), f.header(), f.byte<E_SlotType>(1), f.u32(2),
                                                      f.u32(3));
            }),
        row("updateUserHeroSlot_v1",
            [](Fields& f) {
                return Createproto_updateUserHeroSlot_v1(f.fbb(), f.header(), f.byte<E_Hero_Update_Type>(1),
                                                         f.u32(2), f.u32(3), f.u32(4));
            }),
        row("updateUserHeroSupportSkill",
            [](Fields& f) {
                return Createproto_updateUserHeroSupportSkill(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserHeroSupportSlot",
            [](Fields& f) {
                return Createproto_updateUserHeroSupportSlot(f.fbb(), f.header(), f.byte<E_SlotType>(1),
                                                             f.u32(2), f.u32(3));
            }),
        row("updateUserHeroSupportSlot_v1",
            [](Fields& f) {
                return Createproto_updateUserHeroSupportSlot_v1(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                                f.u32(3));
            }),
        row("updateUserMonsterEvolutionLevel",
            [](Fields& f) {
                return Createproto_updateUserMonsterEvolutionLevelDirect(
                    f.fbb(), f.header(), f.u32(1), f.structArray<proto_monsterPieceInfo>(2));
            }),
        row("updateUserMonsterGrothLevel",
            [](Fields& f) {
                return Createproto_updateUserMonsterGrothLevel(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                               f.u32(3));
            }),
        row("updateUserMonsterLevel",
            [](Fields& f) {
                return Createproto_updateUserMonsterLevel(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserMonsterPassiveSkill",
            [](Fields& f) {
                return Createproto_updateUserMonsterPassiveSkill(f.fbb(), f.header(), f.u32(1),
                                                                 f.byte<E_MonsterPassiveSkill>(2), f.u32(3));
            }),
        row("updateUserOfflineHunt",
            [](Fields& f) {
                return Createproto_updateUserOfflineHunt(f.fbb(), f.header(), f.u32(1), f.u32(2));
            }),
        row("updateUserPetSkillLevel",
            [](Fields& f) {
                return Createproto_updateUserPetSkillLevel(f.fbb(), f.header(), f.u32(1), f.u32(2),
                                                           f.byte<E_PetSkillType>(3));
            }),
        row("updateUserQuest_count",
            [](Fields& f) {
                return Createproto_updateUserQuest_count(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3),
                                                         f.u32(4));
            }),
        row("updateUserTileLapTime",
            [](Fields& f) {
                return Createproto_updateUserTileLapTime(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("updateUserVoteEvent",
            [](Fields& f) {
                return Createproto_updateUserVoteEvent(f.fbb(), f.header(), f.u32(1), f.u32(2), f.u32(3));
            }),
        row("userPubExchangeHero",
            [](Fields& f) {
                return Createproto_userPubExchangeHero(f.fbb(), f.header(), f.u32(1), f.u32(2), f.flag(3));
            }),
        row("registPubBonusEquipment",
            [](Fields& f) { return Createproto_registPubBonusEquipment(f.fbb(), f.header(), f.u32(1)); }),
        row("getPubExchangeBuff", [](Fields& f) { return Createproto_getPubExchangeBuff(f.fbb(), f.header(), f.flag(1)); }),
        row("finishUserPubSales", [](Fields& f) { return Createproto_finishUserPubSales(f.fbb(), f.header(), f.flag(1)); }),
        row("enterUserPubDungeon",
            [](Fields& f) { return Createproto_enterUserPubDungeon(f.fbb(), f.header(), f.u32(1)); }),
        row("updateDungeonZuvuvorSlot",
            [](Fields& f) { return Createproto_updateDungeonZuvuvorSlot(f.fbb(), f.header(), f.u32s(1)); }),
        row("updateDungeonTribeTowerDeck",
            [](Fields& f) {
                return Createproto_updateDungeonTribeTowerDeck(f.fbb(), f.header(), f.u16(1),
                                                               f.tables<proto_tribeDungeonDeckInfo>(2));
            }),
        row("tribeDungeonDeckInfo",
            [](Fields& f) { return Createproto_tribeDungeonDeckInfo(f.fbb(), f.u16(0), f.u32(1), f.u16(2)); }),
    };
}

// A finished buffer detached from its builder. verified is carried along for the tests to assert,
// since googletest's ASSERT macros cannot be used in build(), which returns a value.
struct Built {
    std::vector<std::uint8_t> bytes;
    std::vector<Expected> expected;
    bool verified = false;

    // The result points into bytes, so it may be used only while this Built is alive and
    // unchanged.
    const fb::Table* root() const { return fb::GetRoot<fb::Table>(bytes.data()); }
};

Built build(const Case& c, Mode mode) {
    fb::FlatBufferBuilder fbb(128);
    Fields fields(fbb, mode);
    // The row returns a bare number, so it is wrapped again as an Offset<void>; Finish needs just
    // the position to write the root offset. Before this call the buffer may not be read.
    fbb.Finish(fb::Offset<void>(c.build(fields)));
    Built built;
    built.bytes.assign(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
    built.expected = fields.expected();
    built.verified = c.verify(built.bytes.data(), built.bytes.size());
    return built;
}

// A vtable opens with two 16-bit sizes, its own and the table's, followed by one 16-bit entry per
// slot. Slot 0 is thus at byte 4 and slot 3 at byte 10.
fb::voffset_t vtableOffset(int slot) { return static_cast<fb::voffset_t>(4 + 2 * slot); }

// Reads the vtable's own size: 10 bytes mean (10 - 4) / 2 = 3 slots. The builder ends the vtable
// at the highest slot stored, so fields left out at the end are not counted, while a gap below a
// stored field is.
int slotCount(const fb::Table* table) { return (fb::ReadScalar<fb::voffset_t>(table->GetVTable()) - 4) / 2; }

// An absent field reads as zero here, just like a stored zero, so the caller has to check for
// presence first.
template <class T>
std::uint64_t storedBits(const fb::Table* table, fb::voffset_t field) {
    const T value = table->GetField<T>(field, T{});
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

// A failed ASSERT leaves only this function, so the caller's loop still goes on to the next slot.
void expectField(const fb::Table* table, const Expected& e) {
    SCOPED_TRACE("slot " + std::to_string(e.slot));
    const fb::voffset_t field = vtableOffset(e.slot);
    // Has to come before the switch: for an absent field GetPointer gives null, which several
    // cases below would dereference.
    ASSERT_NE(table->GetOptionalFieldOffset(field), 0) << "field missing";
    switch (e.kind) {
        case Kind::Header:
            EXPECT_EQ(table->GetPointer<const proto_header*>(field)->user_index(), kRequestUserIndex);
            break;
        case Kind::Byte:
        case Kind::Bool:
            EXPECT_EQ(storedBits<std::uint8_t>(table, field), e.bits);
            break;
        case Kind::U16:
            EXPECT_EQ(storedBits<std::uint16_t>(table, field), e.bits);
            break;
        case Kind::U32:
            EXPECT_EQ(storedBits<std::uint32_t>(table, field), e.bits);
            break;
        case Kind::U64:
            EXPECT_EQ(storedBits<std::uint64_t>(table, field), e.bits);
            break;
        case Kind::F32:
            EXPECT_EQ(storedBits<float>(table, field), e.bits);
            break;
        case Kind::String:
            EXPECT_EQ(table->GetPointer<const fb::String*>(field)->str(), e.bytes);
            break;
        case Kind::Scalars:
        case Kind::Structs: {
            // A vector starts with a 32-bit element count, and its elements follow directly when
            // they need no more than 4-byte alignment. Viewed as bytes, size() therefore still
            // gives the number of elements, and e.bytes supplies the length in bytes: 8 for two
            // u32 values, 24 for two proto_resourceInfo.
            const auto* vector = table->GetPointer<const fb::Vector<std::uint8_t>*>(field);
            ASSERT_EQ(vector->size(), 2u);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(vector->Data()), e.bytes.size()), e.bytes);
            break;
        }
        case Kind::Tables:
            // The length does not depend on the element type, so a vector of generic tables will
            // do for reading it.
            EXPECT_EQ(table->GetPointer<const fb::Vector<fb::Offset<fb::Table>>*>(field)->size(), 2u);
            break;
        case Kind::Table:
            EXPECT_NE(table->GetPointer<const fb::Table*>(field), nullptr);
            break;
        case Kind::Struct:
            // A struct lies in the table itself, so there is no offset to follow and GetAddressOf
            // already gives its first byte.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(table->GetAddressOf(field)), e.bytes.size()),
                      e.bytes);
            break;
    }
}

class RequestTableTest : public testing::TestWithParam<Case> {};

TEST_P(RequestTableTest, EveryFieldLandsInItsSlot) {
    const Built built = build(GetParam(), Mode::Values);
    // Stops the test on a malformed buffer, because the reads below follow offsets without
    // checking bounds.
    ASSERT_TRUE(built.verified);
    const fb::Table* table = built.root();
    // With slots 0 to n - 1 stored, the vtable has n entries. A field that the builder put in a
    // higher slot than the row names would make the count larger.
    EXPECT_EQ(slotCount(table), static_cast<int>(built.expected.size()));
    for (const Expected& e : built.expected) expectField(table, e);
}

// Wider fields first, each width from the highest slot down: the order of the schema compiler's
// builders, and so the bytes the server has always received.
TEST_P(RequestTableTest, FieldsSitInTheGeneratedOrder) {
    const Built built = build(GetParam(), Mode::Values);
    const fb::Table* table = built.root();
    std::vector<Expected> order = built.expected;
    // Compares the width group first and the slot second, greatest first. In finishUserPubSales
    // the header in slot 0 thus comes before the flag in slot 1. Slots are unique within a row, so
    // the order in which expected was filled has no influence.
    std::sort(order.begin(), order.end(), [](const Expected& a, const Expected& b) {
        return std::pair(orderGroup(a.kind), a.slot) > std::pair(orderGroup(b.kind), b.slot);
    });
    // The buffer grows downwards, so the first field added sits last in the table.
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Comparing neighbours is enough, since offsets that fall at each step fall over the whole
        // table. Values mode keeps the fields nonzero, so they have offsets to compare.
        EXPECT_GT(table->GetOptionalFieldOffset(vtableOffset(order[i - 1].slot)),
                  table->GetOptionalFieldOffset(vtableOffset(order[i].slot)))
            << "slot " << order[i - 1].slot << " before slot " << order[i].slot;
    }
}

TEST_P(RequestTableTest, DefaultScalarsAndUnbuiltOffsetsAreLeftOut) {
    const Built built = build(GetParam(), Mode::Defaults);
    ASSERT_TRUE(built.verified);
    // A count of 0 means the vtable has nothing after its two sizes. A scalar whose schema default
    // is not zero would fail here, because its zero would have to be stored.
    EXPECT_EQ(slotCount(built.root()), 0);
}

INSTANTIATE_TEST_SUITE_P(Schema, RequestTableTest, testing::ValuesIn(requestTables()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

fb::Offset<proto_header> headerFor(fb::FlatBufferBuilder& fbb, std::uint32_t userIndex) {
    return Createproto_header(fbb, userIndex);
}

TEST(RequestTables, EmblemWithZeroCountCarriesOnlyHeaderAndEmblem) {
    fb::FlatBufferBuilder fbb(128);
    // Kept in a variable because the offset is needed again below to work out where the header
    // lies.
    const auto header = headerFor(fbb, kRequestUserIndex);
    fbb.Finish(Createproto_updateUserEmblem(fbb, header, 7, 0));
    const auto* table = fb::GetRoot<fb::Table>(fbb.GetBufferPointer());
    // An offset counts back from the end of the buffer, because the builder fills it downwards.
    // The header therefore starts header.o bytes before the end, a place that Finish does not move
    // relative to that end.
    const std::uint8_t* headerAt = fbb.GetBufferPointer() + fbb.GetSize() - header.o;

    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(table->GetPointer<const fb::Table*>(vtableOffset(0))),
              headerAt);
    EXPECT_EQ(table->GetField<std::uint32_t>(vtableOffset(1), 0), 7u);
    EXPECT_EQ(table->GetOptionalFieldOffset(vtableOffset(2)), 0);
    // The zero count in slot 2 was the last field, so leaving it out shortens the vtable from
    // three entries to two.
    EXPECT_EQ(slotCount(table), 2);
}

TEST(RequestTables, HeaderWithoutUserIndexHasNoField) {
    fb::FlatBufferBuilder fbb(128);
    // An index of 0 equals the default, so the header is still created but has no fields.
    fbb.Finish(headerFor(fbb, 0));
    EXPECT_EQ(slotCount(fb::GetRoot<fb::Table>(fbb.GetBufferPointer())), 0);
}

// The "Direct" builders encode the caller's array themselves: no array, no field; an empty array
// still sends an empty vector.
template <class Root, class Struct, class Build>
void expectDirectArrayHandling(Build buildDirect) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty array" : "no array");
        fb::FlatBufferBuilder fbb(128);
        const std::vector<Struct> none;
        const auto header = headerFor(fbb, kRequestUserIndex);
        // The two rounds differ only in this pointer: null first, then the address of an empty
        // vector. The 9 is nonzero so that slot 1 is stored; with a zero there the slot count of 2
        // below would not hold.
        fbb.Finish(buildDirect(fbb, header, 9u, empty ? &none : nullptr));
        fb::Verifier verifier(fbb.GetBufferPointer(), fbb.GetSize());
        ASSERT_TRUE(verifier.VerifyBuffer<Root>(nullptr));

        const auto* table = fb::GetRoot<fb::Table>(fbb.GetBufferPointer());
        EXPECT_EQ(table->GetField<std::uint32_t>(vtableOffset(1), 0), 9u);
        // GetPointer gives null for an absent field, which is what tells a missing vector from an
        // empty one. The byte view is enough, as only the length is read.
        const auto* vector = table->GetPointer<const fb::Vector<std::uint8_t>*>(vtableOffset(2));
        if (empty) {
            ASSERT_NE(vector, nullptr);
            EXPECT_EQ(vector->size(), 0u);
        } else {
            EXPECT_EQ(vector, nullptr);
            EXPECT_EQ(slotCount(table), 2);
        }
    }
}

TEST(RequestTables, DirectBuildersSendAnEmptyArrayButNotAMissingOne) {
    // The lambda gives the generated function the four-argument form that the helper calls. Its
    // last parameter must be a pointer to a vector of the struct type named here.
    expectDirectArrayHandling<proto_updateUserMonsterEvolutionLevel, proto_monsterPieceInfo>(
        [](auto& fbb, auto header, std::uint32_t index, const std::vector<proto_monsterPieceInfo>* pieces) {
            return Createproto_updateUserMonsterEvolutionLevelDirect(fbb, header, index, pieces);
        });
    expectDirectArrayHandling<proto_updateUserHeroBattlePower_v2, proto_BattlePowerInfo>(
        [](auto& fbb, auto header, std::uint32_t deck, const std::vector<proto_BattlePowerInfo>* powers) {
            return Createproto_updateUserHeroBattlePower_v2Direct(fbb, header, deck, powers);
        });
}

TEST(RequestTables, BattlePowerEntryIsPositionThenPaddingThenPower) {
    fb::FlatBufferBuilder fbb(128);
    // The four bytes of 0x01020304 differ, so their order in the buffer shows: little-endian
    // storage gives 04 03 02 01.
    const std::vector<proto_BattlePowerInfo> powers{proto_BattlePowerInfo(3, 0x01020304)};
    fbb.Finish(Createproto_updateUserHeroBattlePower_v2Direct(fbb, headerFor(fbb, kRequestUserIndex), 1, &powers));
    const auto* table = fb::GetRoot<fb::Table>(fbb.GetBufferPointer());
    const auto* vector = table->GetPointer<const fb::Vector<std::uint8_t>*>(vtableOffset(2));
    ASSERT_EQ(vector->size(), 1u);
    // size() counts entries and not bytes, so the length of the single entry is written out; 8 is
    // the size that the static_assert above fixes for this struct.
    const std::vector<std::uint8_t> entry(vector->Data(), vector->Data() + 8);
    // The three zeros after the 3 are padding that the struct's constructor has to clear. The row
    // tests cannot show this, because sampleStruct writes the padding itself.
    EXPECT_EQ(entry, (std::vector<std::uint8_t>{3, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}));
}

}  // namespace
