#pragma once
#include <string>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class GmRaidStageList;
class TextButton;

// The GM raid's entry window: the event's banner and time left, the day's five stages with the
// cleared ones marked, and Join, which opens the raid's deck popup. Made anew for every visit; it
// shows on its read's reply, and closes itself at once when no GM raid runs.
class GmRaidPopup : public PopupBase {
public:
    // The node name the HUD and the deck popup hide it by.
    static constexpr const char* kName = "GMRaidPopup";
    // The HUD's slot its makers open it by.
    static constexpr const char* kSlot = "GmRaidPopup";
    static constexpr int kStagesPerDay = 5;
    static constexpr const char* kBannerKey = "event_2nd_1";
    static constexpr int kBannerEvent = 35;

    static GmRaidPopup* create();
    ~GmRaidPopup() override;

    void initUI() override;
    // Reads the GM raid behind the loading cover; the reply shows and draws the popup.
    void showPopup() override;
    // Also leaves the GM raid when inside, and puts the field team back after a team edit.
    void hidePopup() override;
    // With `leave`, as the plain hide; without, only hidden.
    void hidePopup(bool leave);
    void removePopup() override;

    virtual int getCurrentStage() const { return currentStage; }
    virtual void setCurrentStage(int stage) { currentStage = stage; }
    virtual int getCurrentDay() const { return currentDay; }
    virtual void setCurrentDay(int day) { currentDay = day; }

    void onClickButton(ZubNode::ZubButtonItem* sender);
    void onChangeDeck(bool changed) { deckChanged = changed; }
    void drawUI(bool withStages);
    void drawStageList();
    // The banner's download callback: the saved file, or empty when the download failed.
    void drawCdn(const std::string& path);

    platform::Scale9Sprite* getPanel() const { return panel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    platform::ScrollView* getStageView() const { return stageView; }
    platform::LayerColor* getStageContainer() const { return stageContainer; }
    const platform::RefVector<GmRaidStageList>& getStageRows() const { return stageRows; }
    TextButton* getJoinButton() const { return joinButton; }
    bool getDeckChanged() const { return deckChanged; }

    const char* getTypeName() const override { return "GmRaidPopup"; }

protected:
    GmRaidPopup() = default;

private:
    // The opening read's reply: stores the day and stage, then draws or closes at once on day 0.
    void showRead(const char* body);
    void placeBanner(const std::string& file, float x);
    void drawLeftTime();

    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    platform::ScrollView* stageView = nullptr;
    platform::LayerColor* stageContainer = nullptr;
    platform::RefVector<GmRaidStageList> stageRows;
    TextButton* joinButton = nullptr;
    bool deckChanged = false;
    int currentStage = 0;
    int currentDay = 0;
};
