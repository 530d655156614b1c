#include "scene/field/cell_main_object.h"

#include "data/story/info_main_object.h"
#include "scene/initialised_node.h"
#include "scene/town/talk_box.h"

CellMainObject* CellMainObject::create() { return initialisedNode(new CellMainObject); }

void CellMainObject::onTouch() {
    if (touchCallback) touchCallback(this);
}

void CellMainObject::setInfo(InfoMainObject* row) {
    if (row != nullptr) row->retain();
    if (info != nullptr) info->release();
    info = row;
}

CellMainObject::~CellMainObject() {
    if (info != nullptr) info->release();
}

void CellMainObject::showTalkBox() {
    if (talkBox == nullptr) {
        talkBox = TalkBox::create(TalkBox::kFieldObjectKind);
        if (talkBox == nullptr) return;
        addChild(talkBox);
    }
    if (!talkBox->isVisible()) talkBox->drawUI();
}
