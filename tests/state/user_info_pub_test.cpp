#include <gtest/gtest.h>

#include "state/player_fixture.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"

namespace {

class UserInfoPubTest : public PlayerFixture {
protected:
    void TearDown() override {
        UserInfo& info = user();
        info.getPubGuest().clear();
        info.getPubGuestQuest().clear();
        for (int n = 0; n <= 6; ++n) {
            info.setPubADSHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(n), 0);
            info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(n), 0);
        }
        PlayerFixture::TearDown();
    }

    static InfoPubMyGuest* guest(int type, int idx, int level) {
        auto* record = new InfoPubMyGuest();
        record->setNpcType(type);
        record->setNpcIdx(idx);
        record->setLevel(level);
        return record;
    }
};

TEST_F(UserInfoPubTest, ExchangeCountsAreKeptPerClassAndKind) {
    UserInfo& info = user();
    info.setPubADSHeroExchangeCount(E_CHARACTER_CLASS::RANGER, 4);
    for (int n = 1; n <= 5; ++n) {
        const auto heroClass = static_cast<E_CHARACTER_CLASS>(n);
        EXPECT_EQ(info.getPubADSHeroExchangeCount(heroClass), n == 3 ? 4 : 0) << n;
        EXPECT_EQ(info.getPubHeroExchangeCount(heroClass), 0) << n;
    }
    // Every class number has a place of its own, the healer's too.
    info.setPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER, 2);
    info.setPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER, 1);
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER), 2);
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::TANKER), 1);
    // Numbers that are no class are neither kept nor read.
    info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(6), 9);
    info.setPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(0), 9);
    EXPECT_EQ(info.getPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(6)), 0);
    EXPECT_EQ(info.getPubHeroExchangeCount(static_cast<E_CHARACTER_CLASS>(0)), 0);
    EXPECT_EQ(info.getPubHeroExchangeCount(E_CHARACTER_CLASS::HEALER), 2);
}

TEST_F(UserInfoPubTest, GuestsAndGuestQuestsAreFoundByBothKeysFirstInListOrder) {
    UserInfo& info = user();
    InfoPubMyGuest* first = guest(2, 7, 1);
    InfoPubMyGuest* second = guest(2, 7, 2);
    for (InfoPubMyGuest* record : {guest(2, 6, 0), guest(1, 7, 0), first, second}) {
        info.getPubGuest().pushBack(record);
        record->release();
    }
    EXPECT_EQ(info.getPubGuest(2, 7), first);
    EXPECT_EQ(info.getPubGuest(3, 7), nullptr);

    auto* quest = new InfoPubMyGuestQuest();
    quest->setType(4);
    quest->setTypeIdx(9);
    info.getPubGuestQuest().pushBack(quest);
    quest->release();
    EXPECT_EQ(info.getPubGuestQuest(4, 9), quest);
    EXPECT_EQ(info.getPubGuestQuest(9, 4), nullptr);

    // The list holds the records: emptying it lets them go.
    first->retain();
    info.getPubGuest().clear();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first->release();
    EXPECT_EQ(info.getPubGuest(2, 7), nullptr);
}

}  // namespace
