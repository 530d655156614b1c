#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CompanyArenaStatusCell;
class InfoGuildUser;

// The guild-arena member status popup: the guild's members with their guild-arena record, most
// first records first, read once when it is first shown. It is made afresh for each opening and
// leaves the HUD when hidden.
class CompanyArenaStatusPopup : public PopupBase {
public:
    static constexpr const char* kName = "CompanyArenaStatusPopup";

    // Autoreleased; null when it cannot be made. The caller adds it to the HUD shown.
    static CompanyArenaStatusPopup* create();
    // Builds the frame and reads the member list.
    void initUI() override;
    // Fills the rows from the member list reply.
    void recvMemberList(const char* body);

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::ScrollView* getListView() const { return listView; }
    const platform::RefVector<InfoGuildUser>& getMembers() const { return members; }
    const platform::RefVector<CompanyArenaStatusCell>& getRows() const { return rows; }

    const char* getTypeName() const override { return kName; }

protected:
    CompanyArenaStatusPopup() = default;

private:
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::ScrollView* listView = nullptr;
    platform::RefVector<InfoGuildUser> members;
    platform::RefVector<CompanyArenaStatusCell> rows;
};
