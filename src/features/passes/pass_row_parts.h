#pragma once
#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GaugeEffect;
class InfoPass;

// What every pass row draws around its two rewards: the free and pass cells, the lock on the pass
// cell, the claimed marks, the covers over a row not reached yet and the current row's frame.
struct PassRowParts {
    CellItem* freeCell = nullptr;
    CellItem* passCell = nullptr;
    platform::Sprite* lock = nullptr;
    platform::Sprite* freeClaimed = nullptr;
    platform::Sprite* passClaimed = nullptr;
    platform::LayerColor* freeCover = nullptr;
    platform::LayerColor* passCover = nullptr;
    platform::Scale9Sprite* frame = nullptr;
    float cellScale = 0.55f;

    struct Look {
        std::string screen;
        float cellScale = 0.55f;
        int cellZ = 2;
        int markZ = 4;
        // The pass cell wears the equipment frame.
        bool framedPassCell = false;
        // Empty callbacks leave the cells showing the reward's information.
        std::function<void(CellItem*)> onFree;
        std::function<void(CellItem*)> onPass;
    };
    // The cells, the lock and the marks in their halves; the covers, the size of each half, over
    // them. The cells are placed by the row.
    static PassRowParts make(platform::Node* freeHalf, platform::Node* passHalf, const Look& look);
    // The current row's frame, the row's size, stretching only a 10 by 10 rect of the picture that
    // starts `insetsBack` before its centre (5 centres it; the level rows start it at the centre).
    void addFrame(platform::Node* row, const std::string& screen, int z, float insetsBack = 5.0f);
    // Sizes the covers to their halves again after the row laid the halves out.
    void fitCovers();

    // The rewards of the record; a reward of type 0 hides its cell.
    void showRewards(const InfoPass& mission);
    // A row beyond the current one is covered and its badge grey.
    void drawReached(bool future, platform::Node* badge);
    // The alarm dots, the claimed marks and the lock of a row, placed on the cells.
    void drawMarks(bool complete, bool held, bool freeTaken, bool passTaken);
};

// The two looping effects of a milestone reward, centred at `at` in `parent`; the ones a redraw
// put there before are removed first.
void addMilestoneEffects(platform::Node* parent, const platform::Vec2& at, int z);

// The mission rows' text box: the mission's text over its progress gauge and the go-to button.
struct PassMissionBox {
    platform::Scale9Sprite* box = nullptr;
    ZubNode::ZubLabel* title = nullptr;
    platform::Sprite* gaugeBack = nullptr;
    ZubNode::ZubSprite* gauge = nullptr;
    platform::Sprite* gaugeFull = nullptr;
    GaugeEffect* shine = nullptr;
    ZubNode::ZubLabel* count = nullptr;
    ZubNode::ZubSpriteButton* goButton = nullptr;

    struct Look {
        std::string screen;
        platform::Color3B titleColour;
        platform::Color3B goColour;
        int goZ = 2;
        platform::Color3B countColour = platform::Color3B::WHITE;
    };
    static PassMissionBox make(platform::Node* parent, const Look& look, std::function<void()> onGo);
    // The gauge overlay and its shine follow the mission's completion.
    void drawComplete(bool complete);
};
