#include "net/messages/packet_manager_equipment.h"
#include "scene/game_scene.h"

void GameScene::firstPacketSetting() { PacketManager::Equipment::readEquipmentInCompleteOption({}); }
