#pragma once
#include "features/town/town_class_lab.h"
#include "features/town/town_piece_trade_popup.h"
#include "scene/popup_base.h"

// The town facilities the quick buttons open directly.
