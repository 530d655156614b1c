#pragma once
#include <flatbuffers/flatbuffers.h>

#include <initializer_list>
#include <string>

#include "common_generated.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "features/crafting/making_fixture.h"
#include "net/global.h"
#include "net/sound_manager.h"
#include "net/web_client.h"
#include "platform/audio/audio_engine.h"
#include "platform/io/file_utils.h"
#include "support/finished_buffer.h"
#include "support/language_texts.h"
#include "toolkit/language.h"

namespace event_test {

// A request the server gives up on: status 500 with an error record that does not park it.
inline support::ScriptedTransport::Reply givenUpReply() {
    return {500, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                return GameWeb::Document::Protocol::Definition::Createproto_onException(fbb, 3, 0);
            }),
            ""};
}

// The main scene and its HUD for the event screens: every request not scripted answers an empty
// table, the keys given show as themselves, the frame's pictures have their sizes and the player
// is user 123.
class EventScreenTest : public making_test::MakingTest {
protected:
    void setUpEventScreens(std::initializer_list<const char*> keysShown) {
        transport->fallback({200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                 return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                             }),
                             ""});
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : keysShown) texts[key] = key;
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/event/event_black.png", 350, 115);
        resources.writePng("res/ui/event/event_time_bg.png", 100, 30);
        resources.writePng("res/ui/event/event_text_bg_1.png", 340, 60);
        Global::Instance()->Web()->SetHeader(123, "1.0.0", "aos", 9295, 4242);
    }
    // A touch down and up on the middle of the node, as a finger gives it.
    void tapNode(const platform::Node* node) {
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width * 0.5f, size.height * 0.5f));
        down(middle);
        up(middle);
    }
    // Whether a tap on the node asks for the button sound, heard from nothing before it.
    bool tapClicks(const platform::Node* node) {
        SoundManager::SoundUnload();
        platform::AudioEngine::getInstance().reset();
        if (soundRequested("sound/ui/ui_button.mp3")) return false;
        tapNode(node);
        return soundRequested("sound/ui/ui_button.mp3");
    }
    static support::ScriptedTransport::Reply givenUp() { return givenUpReply(); }
    // A small picture served at the address, which the "event" table row of the event type names
    // as its second address; the row is returned for further columns.
    InfoEventData* serveBanner(int eventType, const std::string& address) {
        const std::string png =
            platform::FileUtils::getInstance().getContents(resources.writePng("served.png", 4, 2)).value_or("");
        transport->script(address, {200, png, ""});
        auto* row = new InfoEventData();
        row->setIdx(1);
        row->setEventIdx(eventType);
        row->setUrl2(address);
        GameManager::getInstance().events().eventList.adopt(row);
        return row;
    }
    // Adds texts that are not their own key.
    static void setText(const char* key, const char* text) {
        Language::TextTable texts = testing_support::currentTexts();
        texts[key] = text;
        Language::SetTextTable(0, texts);
    }
};

}  // namespace event_test
