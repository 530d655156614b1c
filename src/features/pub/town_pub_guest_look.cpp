/*
 * Answers what the guest book needs to know of a guest by joining the fixed guest and quest tables
 * with the player's state in UserInfo. Nothing is cached: each call looks the level and quests up
 * again, so a stored change shows at the next redraw. The drawing functions build on the same
 * lookups.
 */
#include "features/pub/town_pub_guest_look.h"

#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/pub_tables.h"
#include "features/pub/pub_figure_scale.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/user_info.h"
#include "toolkit/zub_shader.h"

namespace {

constexpr int kGuestFieldObject = 1;
constexpr int kGuestTownFigure = 2;
constexpr float kGuestBookScale = 2.25f;

// Certain figures get their own scale, keyed by type and resource together: resource 1031 gives
// 1.8 for type 1 but the default 2.25 for type 2.
float bookScale(const InfoPubGuest& guest) {
    const int resource = guest.getResourceIdx();
    if (guest.getNpcType() == kGuestFieldObject) {
        if (resource == 1028) return 1.0f;
        if (resource == 1031 || resource == 1040) return 1.8f;
    } else if (guest.getNpcType() == kGuestTownFigure && resource == 1) {
        return 1.8f;
    }
    return kGuestBookScale;
}

// A list quest missing or naming a main quest still ahead: the guest shows as a silhouette.
bool outOfReach(const InfoPubGuest& guest) {
    // Unlike isLocked, this ignores the level, so a guest already met can be a silhouette too.
    if (guest.getListType() < 1) return false;
    const InfoPubGuestQuest* quest = pub_guest_look::listQuest(guest);
    return quest == nullptr || quest->getTypeIdx() > UserInfo::getInstance().mainQuestIdx;
}

}  // namespace

namespace pub_guest_look {

int level(const InfoPubGuest& guest) {
    const InfoPubMyGuest* met = UserInfo::getInstance().getPubGuest(guest.getNpcType(), guest.getNpcIdx());
    return met != nullptr ? met->getLevel() : 0;
}

const InfoPubGuestQuest* listQuest(const InfoPubGuest& guest) {
    return guest.getListType() >= 1 ? GameManager::getInstance().pub().GetInfoPubGuestQuest(guest.getListType()) : nullptr;
}

// Reaching the named quest is enough: at main quest 40, a list quest naming 40 is open and one
// naming 41 is locked.
bool isLocked(const InfoPubGuest& guest) {
    if (level(guest) != 0 || guest.getListType() < 1) return false;
    const InfoPubGuestQuest* quest = listQuest(guest);
    return quest != nullptr && quest->getTypeIdx() > UserInfo::getInstance().mainQuestIdx;
}

bool isUnlisted(const InfoPubGuest& guest) {
    return level(guest) == 0 && guest.getListType() >= 1 && listQuest(guest) == nullptr;
}

// Quest slots are numbered by the level they lead to: level 0 reads slot 1, level 4 reads slot 5,
// and level 5 returns null.
const InfoPubGuestQuest* nextQuest(const InfoPubGuest& guest) {
    const int now = level(guest);
    if (now < 0 || now >= kTopLevel) return nullptr;
    const int index = guest.getQuest(now + 1);
    return index != 0 ? GameManager::getInstance().pub().GetInfoPubGuestQuest(index) : nullptr;
}

platform::SkeletonAnimation* drawFigure(platform::Node* parent, platform::SkeletonAnimation* old,
                                        const InfoPubGuest& guest) {
    platform::SkeletonAnimation* figure = pub_figure_scale::replace(parent, old, &guest, kGuestBookScale);
    // Scale and shading are applied only to a newly made figure.
    if (figure == nullptr || figure == old) return figure;
    figure->setScale(bookScale(guest));
    // The shader is removed first so that grey is left only on guests not yet met.
    ZubShader::RemoveShader(figure);
    if (outOfReach(guest)) {
        figure->setColor(platform::Color3B::BLACK);
    } else {
        figure->setColor(platform::Color3B::WHITE);
        if (level(guest) == 0) ZubShader::CreateGray(figure);
    }
    return figure;
}

void drawHearts(const Hearts& hearts, int level) {
    // Level 3 fills hearts 0 to 2; empty array entries are skipped.
    for (int i = 0; i < kHearts; ++i) {
        if (platform::Sprite* heart = hearts[static_cast<std::size_t>(i)])
            heart->setTexture(i < level ? "res/ui/equip/equip_icon_heart_1.png" : "res/ui/equip/equip_icon_heart_2.png");
    }
}

}  // namespace pub_guest_look
