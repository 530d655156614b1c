/*
 * Prepares an empty ranking row, running the derived row's initUI last so that it can measure the
 * final size.
 */
#include "features/dungeons/rank_row_cell.h"

bool RankRowCell::init() {
    if (!initWithFile("res/ui/common/common_text_bg_9.png", platform::Rect::ZERO, platform::Rect::ZERO) &&
        !platform::Scale9Sprite::init())
        return false;
    setContentSize(platform::Size(kWidth, kHeight));
    setTag(-1);
    initUI();
    return true;
}
