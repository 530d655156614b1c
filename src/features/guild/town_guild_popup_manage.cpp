// The guild window's member management: grades, applicants, the master hand-over, leaving and
// expelling.
#include <string>

#include "data/guild/guild_records.h"
#include "data/guild/info_guild.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_user_list.h"
#include "net/messages/packet_manager_guild.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

// Sent in place of a grade to expel a member; recvGuildUserEdit tests for it and does not store it
// as a grade.
constexpr int kManageExpelled = 8;
// The portrait condition of a master hand-over.
constexpr int kHandOverPortrait = 10029;

// Read anew at each call, so a request carries the guild the player belongs to at that moment.
std::uint32_t manageGuildIdx() {
    return static_cast<std::uint32_t>(UserInfo::getInstance().getGuildInfo()->getIdx());
}

}  // namespace

// Carries grade changes, expulsions and answers to applicants alike. The packet narrows the grade
// to 8 bits, while the callback keeps the full values to find the row again.
void TownGuildPopup::sendGuildUserEdit(int userIdx, int grade) {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::updateGuildMemberGrade(
        manageGuildIdx(), static_cast<std::uint32_t>(userIdx), static_cast<std::uint8_t>(grade),
        [self, userIdx, grade](int result) { self->recvGuildUserEdit(result, userIdx, grade); });
}

// Any result but 0 leaves the lists untouched. Otherwise an expulsion or an answered applicant
// redraws the whole page, and a plain grade change updates the member's record and row in place.
void TownGuildPopup::recvGuildUserEdit(int result, int userIdx, int grade) {
    if (result != 0) return;
    for (TownGuildUserList* row : _memberRows) {
        InfoGuildUser* member = row->getMember();
        if (member == nullptr || member->getIdx() != userIdx) continue;
        // Tested before setGuildGrade, so that 8 does not end up in the record as a grade.
        if (grade == kManageExpelled) {
            drawPaper();
            return;
        }
        member->setGuildGrade(grade);
        row->drawInfo(_userPeriod, _userSort);
    }
    for (TownGuildUserList* row : _applicantRows) {
        if (row->getMember() != nullptr && row->getMember()->getIdx() == userIdx) {
            // An answered applicant brings a new member read.
            drawPaper();
            return;
        }
    }
    // Reached after a plain grade change, or when the user is in neither list.
    drawPaperGuildUser();
}

void TownGuildPopup::sendGuildMasterChange(int userIdx) {
    platform::RefPtr<TownGuildPopup> self(this);
    // The user comes first and the guild second, the reverse of updateGuildMemberGrade. Both are
    // 32-bit numbers, so the compiler does not notice a swap.
    PacketManager::GuildMember::updateGuildMaster(
        static_cast<std::uint32_t>(userIdx), manageGuildIdx(),
        [self, userIdx](int result) { self->recvGuildMasterChange(result, userIdx); });
}

void TownGuildPopup::recvGuildMasterChange(int result, int) {
    if (result != 0) return;
    platform::RefPtr<TownGuildPopup> self(this);
    // The read refills the player's own grade even when the window closed meanwhile.
    PacketManager::Guild::readGuild([self](const char*) {
        // Visibility is tested when the read answers, not when it is sent, as the window can close
        // in between.
        if (self->isVisible()) self->drawPaper();
    });
    // Stands outside the callback, so it does not wait for the guild read.
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kHandOverPortrait, 0, 0);
}

void TownGuildPopup::sendGuildLeave(int guildIdx, int userIdx) {
    platform::RefPtr<TownGuildPopup> self(this);
    PacketManager::GuildMember::leaveGuildMember(
        static_cast<std::uint32_t>(guildIdx), static_cast<std::uint32_t>(userIdx),
        [self, userIdx](int result) { self->recvGuildLeave(result, userIdx); });
}

// The user index separates two cases: the player's own leaving ends the guild for them through
// endOwnGuild, while another member's leaving redraws the window and shows a toast.
void TownGuildPopup::recvGuildLeave(int result, int userIdx) {
    if (result != 0) return;
    if (userIdx == UserInfo::getInstance().getUserIdx()) {
        endOwnGuild(static_cast<int>(manageGuildIdx()), "common_231");
        return;
    }
    if (!isVisible()) {
        // The member list is still read again for the player state; no page shows it.
        sendGuildUser();
        return;
    }
    drawTap();
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_422"));
}
