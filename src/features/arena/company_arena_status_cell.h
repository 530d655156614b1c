#pragma once
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

class InfoGuildUser;
class InfoUnit;

// One guild member of the guild-arena member status: the place (a crown on gold for the first),
// portrait, member grade, name, record, and a button to the member's two guild-arena heroes. The
// row holds its member record too, so a hero read still out when the list goes reads a live one;
// the read heroes are the row's until its next press.
class CompanyArenaStatusCell : public platform::Scale9Sprite {
public:
    static const platform::Size kSize;

    // Autoreleased; null when the background cannot be loaded.
    static CompanyArenaStatusCell* create(int place, InfoGuildUser* member);

    void initUI();
    void onClick_Record(ZubNode::ZubButtonItem* sender);

    int getPlace() const { return place; }
    InfoGuildUser* getMember() const { return member.get(); }
    const platform::RefVector<InfoUnit>& getHeroes() const { return heroes; }
    ZubNode::ZubLabel* getPlaceLabel() const { return placeLabel; }
    platform::Sprite* getCrown() const { return crown; }
    platform::Scale9Sprite* getGoldBackground() const { return goldBackground; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getRecordLabel() const { return recordLabel; }
    ZubNode::ZubLabel* getNoHeroLabel() const { return noHeroLabel; }
    ZubNode::ZubSpriteButton* getRecordButton() const { return recordButton; }

    const char* getTypeName() const override { return "CompanyArenaStatusCell"; }

private:
    CompanyArenaStatusCell() = default;
    // Reads the heroes still to read, in order, each after the reply of the one before.
    void readHeroes(std::vector<std::pair<int, int>> pending);

    int place = 0;
    platform::RefPtr<InfoGuildUser> member;
    platform::RefVector<InfoUnit> heroes;
    ZubNode::ZubLabel* placeLabel = nullptr;
    platform::Sprite* crown = nullptr;
    platform::Scale9Sprite* goldBackground = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* recordLabel = nullptr;
    ZubNode::ZubLabel* noHeroLabel = nullptr;
    ZubNode::ZubSpriteButton* recordButton = nullptr;
};
