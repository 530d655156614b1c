#pragma once
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"

class TownGuildList;
namespace platform {
class ScrollView;
}  // namespace platform

// The player's pending join requests, read from the server at each show: one guild row each,
// whose cancel button withdraws the request and takes the row away.
class TownGuildJoinListPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownGuildJoinListPopup";

    static TownGuildJoinListPopup* create();
    ~TownGuildJoinListPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    void sendJoinList();
    // The verified list reply; null when the read was given up.
    void recvJoinList(const void* reply);
    void drawList();
    void cbJoinCancel(TownGuildList* row);
    // The guild popup's listed guild of that index is no longer applied to.
    static void clearListedJoinCheck(int guildIdx);

    const platform::RefVector<TownGuildList>& getRows() const { return rows; }
    platform::ScrollView* getList() const { return scroll; }

    const char* getTypeName() const override { return kName; }

protected:
    TownGuildJoinListPopup() = default;

private:
    platform::ScrollView* scroll = nullptr;
    platform::RefVector<TownGuildList> rows;
};
