#pragma once
#include <functional>

#include "ui/rewarded_video.h"

// One rewarded-advert use of a screen: the server's timer kind that counts it, the setting that caps
// its uses and the analytics event logged when the video is asked for. The screens' four advert
// steps each call the step of the same name here, so that every use runs the one sequence: read the
// timer, refuse while it cools down, play the video (or skip it with the advert pass), report the
// watched advert and grant only what the server counted.
struct RewardedAdvert {
    int timer = 0;
    int limitSetting = 0;
    const char* event = "";
    // The kind of toast that tells of a video that did not play through.
    rewarded_video::FailedToast failedToast = rewarded_video::FailedToast::Untouchable;

    // Uses left under the cap; a player without a timer of the kind has none.
    bool available() const;

    // Behind the loading cover, asks for the timer; `read` runs on the reply (the timer is stored
    // by then). Sends nothing and answers false when no use is left.
    bool sendTimeCheck(std::function<void(const char* reply)> read) const;
    // After the read: a running cool-down is refused with the alert; else the video plays, its
    // result going to `videoDone`, or with the advert pass the report goes out at once.
    void recvTimeCheck(std::function<void(int result)> videoDone, std::function<void()> grant) const;
    // A watched video is reported; a failed one toasts in `failedToast`'s kind and gives the
    // cover back.
    void videoFinished(int result, const std::function<void()>& grant) const;
    // The watched advert reported; `grant` runs only when the server counted it.
    void report(std::function<void()> grant) const;
    // Toasts a failed video in the kind that holds back touches; true for a watched one.
    static bool checkResult(int result);
    void logRequested(bool skipped) const;
};
