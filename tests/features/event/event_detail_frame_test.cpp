// The event detail screen's frame: the time left each screen type shows, from its own source,
// and its refresh once a second.
#include <gtest/gtest.h>

#include <string>

#include "features/event/event_detail_popup.h"
#include "features/event/event_screen_fixture.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/logged_lines.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kWeekTimer = 13;

// Where a screen type reads its time left: the week's cool timer or a running event.
struct TimeSource {
    bool coolTimer;
    int event;
};
constexpr TimeSource kCoolTimer{true, 0};

// Each source its own hour count, so that a type reading another's shows the other's hours.
const struct {
    TimeSource source;
    int hours;
} kSources[] = {{kCoolTimer, 7},       {{false, 2}, 1},  {{false, 10}, 2}, {{false, 21}, 3},
                {{false, 22}, 4},      {{false, 29}, 5}, {{false, 30}, 6}};

class EventDetailFrameTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_1387"});
        setText("common_582", "left ");
        setText("common_168", "%dd %dh %dm");
        keptCoolTime = UserInfo::getInstance().getCoolTime(kWeekTimer);
    }
    void TearDown() override {
        UserInfo::getInstance().setTimer(kWeekTimer, keptCoolTime, UserInfo::kKeepTimerValue,
                                         UserInfo::kKeepTimerValue);
        UserInfo::getInstance().clearEvents();
        MakingTest::TearDown();
    }

    // Every source set to its hours plus `more` (and 30 s), or all to `seconds` when given.
    static void setSources(int more, int seconds = -1) {
        UserInfo& info = UserInfo::getInstance();
        for (const auto& [source, hours] : kSources) {
            const int value = seconds >= 0 ? seconds : (hours + more) * 3600 + 30;
            if (source.coolTimer) {
                info.setTimer(kWeekTimer, seconds >= 0 ? UserInfo::kNoTimer : value, UserInfo::kKeepTimerValue,
                              UserInfo::kKeepTimerValue);
            } else {
                info.addEvent(source.event, source.event, false, value);
            }
        }
    }
    static std::string hoursLeft(int hours) { return ZubUtils::format("left 0d %dh 0m", hours); }

    int keptCoolTime = 0;
};

TEST_F(EventDetailFrameTest, EachTypeShowsTheTimeOfItsOwnSourceAndRefreshesItEverySecond) {
    openScene();
    // hours: the source's hour count, or 0 for a type without a time box.
    const struct {
        int type;
        int hours;
    } cases[] = {{3, 7}, {4, 7}, {5, 7}, {8, 1}, {10, 2}, {15, 4}, {16, 3}, {18, 5}, {19, 6}, {7, 0}, {99, 0}};
    for (const auto& [type, hours] : cases) {
        SCOPED_TRACE(type);
        setSources(0);
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(type));
        ZubNode::ZubLabel* time = detail->getTimeLabel();
        // Shown at once, while a read may still be on its way.
        EXPECT_EQ(time->getString(), hours > 0 ? hoursLeft(hours) : "");
        if (hours > 0) {
            EXPECT_FLOAT_EQ(detail->getTimeBox()->getContentSize().width, time->getContentSize().width + 10.0f);
        }
        EXPECT_TRUE(detail->isRefreshing());

        setSources(10);
        stepSeconds(1.0f);
        EXPECT_EQ(time->getString(), hours > 0 ? hoursLeft(hours + 10) : "");
        // Nothing left, or no timer at all, reads as ended.
        setSources(0, 0);
        stepSeconds(1.0f);
        EXPECT_EQ(time->getString(), hours > 0 ? "common_1387" : "");

        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        PopupManager::getInstance()->hideAlertPopup();
        detail->hidePopup(false);
        EXPECT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), nullptr);
    }
}

TEST_F(EventDetailFrameTest, TheHudsHideAlsoDropsTheGiftsHideCallbackAndChecksItsPortraitWhileTheNamedHideOnlyCloses) {
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* gifts = dynamic_cast<PopupBase*>(hud->getPrebuilt("GiftPopup"));
    ASSERT_NE(gifts, nullptr);
    support::LoggedLines log;
    const auto portraitChecks = [&log] { return log.count("portrait condition 1037 re-tested with 0, 0"); };
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        log.clear();
        gifts->setHideCallback([] {});
        EventDetailPopup* detail = EventDetailPopup::create();
        hud->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(16));
        if (named) {
            detail->hidePopup(false);
        } else {
            detail->hidePopup();
        }
        EXPECT_EQ(hud->getEventDetailPopup(), nullptr);
        EXPECT_EQ(static_cast<bool>(gifts->getHideCallback()), named);
        EXPECT_EQ(portraitChecks(), named ? 0 : 1);
    }
    gifts->setHideCallback({});
}

}  // namespace
