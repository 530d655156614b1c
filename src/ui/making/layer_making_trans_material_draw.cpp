/*
 * Both redraws bump one shared counter: drawList() then drawStone() adds two.
 */
#include "ui/making/layer_making_trans_material.h"

void LayerMakingTransMaterial::drawList(bool) { ++drawCount; }

void LayerMakingTransMaterial::drawStone() { ++drawCount; }
