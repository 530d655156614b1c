#pragma once
#include <vector>

#include "features/content_entry/content_deck_popup.h"

class GameScene;
class InfoMirrorMap;

// The event contents entered with one free start: the content's team, a start labelled
// "common_1216", the main scene's join, then the screens that opened the popup hidden.
class FreeStartContentPopup : public ContentDeckPopup {
public:
    struct Content {
        int slotType;
        const char* title;
        void (GameScene::*join)();
        // HUD popups hidden by name after the join, in order.
        std::vector<const char*> openers;
        // The start button is fixed when the popup is built and the callback kept before the read.
        bool callbackFirst;
    };

    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;
    // The second half of a callback-first opening.
    void recvContentDeckIdx(const char* reply);

protected:
    explicit FreeStartContentPopup(Content content) : content(std::move(content)) {}
    void drawFreeStart();
    // The join and the hiding of the openers.
    void enterContent();

    Content content;
};

class GMRaidContentPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "GMRaidContentPopup";
    static GMRaidContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    GMRaidContentPopup();
};

class MiniMapContentPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "MiniMapContentPopup";
    static MiniMapContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    MiniMapContentPopup();
};

class BuffSelectContentPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "BuffSelectContentPopup";
    static BuffSelectContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    BuffSelectContentPopup();
};

class IndianaContentPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "IndianaContentPopup";
    static IndianaContentPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    IndianaContentPopup();
};

class HalloweenDungeonDeckPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "HalloweenDungeonDeckPopup";
    static HalloweenDungeonDeckPopup* create();
    const char* getTypeName() const override { return kName; }

protected:
    HalloweenDungeonDeckPopup();
};

// The mirror map: a continuous run opens its next tile on the server before the entry.
class MirrorMapDeckPopup : public FreeStartContentPopup {
public:
    static constexpr const char* kName = "MirrorMapDeckPopup";
    static MirrorMapDeckPopup* create();
    void startBattle() override;
    void enterDungeon();
    void recvTileOpen(const char* reply);
    InfoMirrorMap* getMirrorMapTile() const { return mirrorMapTile; }
    const char* getTypeName() const override { return kName; }

protected:
    MirrorMapDeckPopup();

private:
    InfoMirrorMap* mirrorMapTile = nullptr;
};
