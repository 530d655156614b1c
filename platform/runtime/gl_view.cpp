/*
 * Stores no size itself: both calls go to the director, which also reapplies its resolution policy
 * when the size is set.
 */
#include "platform/runtime/gl_view.h"

#include "platform/runtime/director.h"

namespace platform {

Size GLView::getFrameSize() const { return Director::getInstance()->getFrameSize(); }

void GLView::setFrameSize(float width, float height) { Director::getInstance()->setFrameSize(Size(width, height)); }

}  // namespace platform
