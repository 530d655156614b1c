// The comic cuts of the office prologue: each cut opens once, then loops under its captions.
#include <array>
#include <string>

#include "data/guide/info_tutorial.h"
#include "net/skeleton_sound_events.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

// Plays one comic cut per step on a single skeleton that is built on the first call and kept for
// later ones. `showComic` starts the cut named by the current row and queues its loop; the
// skeleton's listeners do the rest. A start wipes the old captions if the cut opens a new page,
// and the end of the opening run writes the new ones from `kCaptions`. The captions sit in a layer
// of their own, `comicTextLayer`, which the listeners rely on.
constexpr const char* kComicSkeleton = "res/ui/effect/tutorial_comics.json";
constexpr const char* kComicAtlas = "res/ui/effect/tutorial_comics.atlas";
// The opening and its loop must share this track, or the loop would not wait for the opening to
// end.
constexpr int kComicTrack = 1;

// One line of text on a cut. `cut` is compared with the name of the animation that has just
// finished, and `key` is looked up in the language table then.
struct Caption {
    const char* cut;
    const char* key;
    float fontSize;
    float maxWidth;
    // White with the outline, or black without one.
    bool white;
    // Used only when `outlineSize` is above 0; otherwise the label gets no outline at all,
    // whatever stands here.
    platform::Color4B outline;
    int outlineSize;
    // Offset from the middle of the text layer, not from a corner, so negative values are normal.
    float x;
    float y;
    float rotation;
};

constexpr platform::Color4B kGreyOutline(86, 85, 81, 255);
constexpr platform::Color4B kBlackOutline(0, 0, 0, 255);
constexpr platform::Color4B kNoOutline(0, 0, 0, 0);

// A cut may own several rows, and all of them are drawn: `cut_3` has three. A cut without a row,
// such as `cut_9`, simply shows no text. The array size must be kept in step with the rows.
constexpr std::array<Caption, 22> kCaptions = {{
    {"cut_1_1", "common_2640", 36, 690, true, kGreyOutline, 8, 12, 193, -2.8f},
    {"cut_1_2", "common_2640", 38, 700, true, kGreyOutline, 10, 8, 233, -2.8f},
    {"cut_2_1", "common_2641", 35, 270, false, kNoOutline, 0, 172, 488, 0},
    {"cut_2_2", "common_2642", 25, 270, false, kNoOutline, 0, 146, 478, 0},
    {"cut_2_2", "common_2643", 20, 210, false, kNoOutline, 0, -115, -280, 0},
    {"cut_3", "common_2644", 28, 290, false, kNoOutline, 0, 0, 370, 0},
    {"cut_3", "common_2645", 20, 90, false, kNoOutline, 0, 260, 276, 0},
    {"cut_3", "common_2646", 19, 190, false, kNoOutline, 0, -220, -134, 0},
    {"cut_4", "common_2647", 70, 400, false, kNoOutline, 0, 10, 133, 0},
    {"cut_5", "common_2648", 80, 300, true, kBlackOutline, 5, -196, 443, 3},
    {"cut_5", "common_2649", 24, 270, false, kNoOutline, 0, 115, 438, 0},
    {"cut_5", "common_2650", 23, 230, false, kNoOutline, 0, -110, -102, 0},
    {"cut_6", "common_2651", 47, 330, false, kNoOutline, 0, 13, 330, 0},
    {"cut_7", "common_2652", 39, 70, false, kNoOutline, 0, 88, 528, 0},
    {"cut_8", "common_2653", 26, 300, false, kNoOutline, 0, -180, 378, 0},
    {"cut_8", "common_2654", 28, 200, false, kNoOutline, 0, 242, 393, 0},
    {"cut_8", "common_2655", 23, 250, false, kNoOutline, 0, -63, -127, 0},
    {"cut_10", "common_2656", 18, 120, false, kNoOutline, 0, -170, 283, 0},
    {"cut_11", "common_2657", 30, 270, false, kNoOutline, 0, 217, 383, 0},
    {"cut_13", "common_2658", 30, 280, false, kNoOutline, 0, -168, 428, 0},
    {"cut_15", "common_2659", 24, 270, false, kNoOutline, 0, 185, 253, 0},
    // White without an outline.
    {"cut_15", "common_2660", 16, 190, true, kNoOutline, 0, 60, 163, 0},
}};

// Cuts that start a new page: the captions of the page before go.
bool startsNewPage(const std::string& cut) {
    // `cut_1_1` is not listed, so it wipes nothing, while `cut_2_2` does wipe the caption of
    // `cut_2_1`.
    if (cut == "cut_1_2" || cut == "cut_2_1" || cut == "cut_2_2") return true;
    // Whole names are compared, so `cut_3_loop` is no new page. That matters because the loop also
    // raises a start, right after the captions of `cut_3` were written.
    for (int page = 3; page <= 15; ++page)
        if (cut == "cut_" + std::to_string(page)) return true;
    return false;
}

}  // namespace

void TutorialLayer::showComic() {
    // Skeleton, backdrop, text layer and listeners are set up together once; later cuts only
    // change the animation.
    if (comic == nullptr) {
        comic = platform::SkeletonAnimation::createWithJsonFile(kComicSkeleton, kComicAtlas, 1.0f);
        if (comic == nullptr) {
            // The cut cannot play; the step still has to be left with a touch.
            platform::Log::warning("tutorial: no comic skeleton, the cut is skipped");
            // Cleared so that the touch which leaves this step does not run a callback left by an
            // earlier one.
            stepCallback = nullptr;
            showNextButton();
            return;
        }
        comic->setName("comic");
        comic->setPosition(screen.width / 2, screen.height / 2);
        comic->setVisible(false);
        addChild(comic);
        if (platform::Sprite* backdrop = platform::Sprite::create(TutorialLayer::kWhitePixel)) {
            const platform::Size pixel = backdrop->getContentSize();
            // Stretches the picture over the screen: a 1 × 1 sprite on a 720 × 1280 screen is
            // scaled by 720 and 1280. An empty picture is left alone, as its size would be a
            // divisor of zero.
            if (pixel.width > 0 && pixel.height > 0)
                backdrop->setScale(screen.width / pixel.width, screen.height / pixel.height);
            backdrop->setColor(platform::Color3B::BLACK);
            backdrop->setOpacity(100);
            backdrop->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            backdrop->setPosition(comic->getContentSize().width * 0.5f, comic->getContentSize().height * 0.5f);
            // The negative order puts the backdrop behind the comic although it is its child.
            comic->addChild(backdrop, -1);
        }
        comicTextLayer = platform::Node::create();
        comicTextLayer->setName("comicText");
        comicTextLayer->setContentSize(getContentSize());
        comicTextLayer->setPosition(0.0f, 0.0f);
        comicTextLayer->setVisible(false);
        // Order 1 keeps the captions above the comic, which was added with the default order.
        addChild(comicTextLayer, 1);
        // Set before the first animation starts, so the first cut already reaches the listeners.
        comic->setStartListener([this](platform::TrackEntry* entry) { spineStartListener(entry); });
        comic->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        comic->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            spineEventListener(entry, event);
        });
    }
    stepCallback = nullptr;
    comic->setVisible(true);
    comicTextLayer->setVisible(true);
    const std::string cut = currentRow != nullptr ? currentRow->getText() : std::string();
    // Plays once, without looping; the end of this run is what brings the captions.
    comic->setAnimation(kComicTrack, cut, false);
    // Queued behind the opening: for `cut_3` this adds `cut_3_loop`. The delay of 0 lets it follow
    // when the opening ends, and it then repeats until another cut is set.
    comic->addAnimation(kComicTrack, ZubUtils::format("%s_loop", cut), true, 0.0f);
    showNextButton();
}

void TutorialLayer::spineStartListener(platform::TrackEntry* entry) {
    // Wiping at the start rather than the end means the new page opens without the old text on it.
    if (entry != nullptr && startsNewPage(entry->getAnimationName())) comicTextLayer->removeAllChildren();
}

void TutorialLayer::spineCompleteListener(platform::TrackEntry* entry) {
    // A looping entry completes on every round. Without this test the loop would come through here
    // again and again, although only the opening's name is meant to match the table.
    if (entry == nullptr || entry->getLoop()) return;
    const std::string& cut = entry->getAnimationName();
    for (const Caption& caption : kCaptions) {
        // The search goes on after a match, since further rows may belong to the same cut.
        if (cut != caption.cut) continue;
        const platform::Color3B colour = caption.white ? platform::Color3B::WHITE : platform::Color3B::BLACK;
        spineCreateText(Language::Lang(caption.key), caption.fontSize, caption.maxWidth,
                        platform::Vec2(caption.x, caption.y), colour, caption.outlineSize > 0, caption.outline,
                        caption.outlineSize, caption.rotation);
    }
}

void TutorialLayer::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // Sounds are tied to events inside the animation, so they keep time with the drawing without
    // any timer here.
    skeleton_sounds::play(event);
}

void TutorialLayer::spineCreateText(const std::string& text, float fontSize, float maxWidth, const platform::Vec2& at,
                                    const platform::Color3B& color, bool outline,
                                    const platform::Color4B& outlineColor, int outlineSize, float rotation) {
    // The label starts empty and gets its text last, after font, outline, colour and width limit
    // are set. If the font cannot be loaded, a system font of the same size takes over.
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", TutorialLayer::kFont, fontSize);
    if (label == nullptr) label = ZubNode::ZubLabel::createWithSystemFont("", "", fontSize);
    label->setHorizontalAlignment(platform::TextHAlignment::CENTER);
    // In a 720 × 1280 layer the first caption of `cut_3`, at (0, 370), lands at (360, 1010).
    label->setPosition(comicTextLayer->getContentSize().width * 0.5f + at.x,
                       comicTextLayer->getContentSize().height * 0.5f + at.y);
    label->setRotation(rotation);
    if (outline) label->enableOutline(outlineColor, outlineSize);
    label->setColor(color);
    label->setMaxScaleWidth(maxWidth);
    label->setString(text);
    // The text layer holds the label from here on, and the next page's start removes it with the
    // others.
    comicTextLayer->addChild(label);
}
