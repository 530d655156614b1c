// The plain properties of the player state, in their fixed order; included inside UserInfo's body.
// The properties the player state has kept from before (the local field choices, the restart and
// reload requests, main-quest auto play) are declared with the class itself.

// Local field state.
USER_INFO_PROPERTY(float, LocalFieldScale, 0.0f)

// Account and start-up.
USER_INFO_PROPERTY(std::string, PrevGuestId, {})

// Pub.
USER_INFO_PROPERTY(std::int32_t, PubAdsContributeSeconds, 0)
USER_INFO_PROPERTY(std::uint32_t, PubDayContribute, 0)
USER_INFO_PROPERTY(std::uint32_t, PubLevelUpItemCount, 0)
USER_INFO_PROPERTY(bool, ShowLastSeaonContent, false)

// Arena and rankings.
USER_INFO_PROPERTY(std::int16_t, ArenaSelectType, 0)
// The new arena's grade the last standing read reported as the reference for promotions.
USER_INFO_PROPERTY(std::int32_t, NewArenaReferenceGrade, 0)
// Team members attack the leader's target.
USER_INFO_PROPERTY(bool, FollowLeaderTarget, false)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorRankingRank, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorRankingPrevRank, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorRankingScore, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorRankingPrevScore, 0)
USER_INFO_PROPERTY(std::string, CvCEquipments, {})

// Field events and modes.
USER_INFO_PROPERTY(std::int32_t, TreeCount, 0)
USER_INFO_PROPERTY(bool, IsRDMode, false)

// Contaminated lab.
USER_INFO_PROPERTY(std::int32_t, ContaminatedLabPoint, 0)
USER_INFO_PROPERTY(std::int32_t, ContaminatedLabBoss, 30001)
USER_INFO_PROPERTY(std::int32_t, ContaminatedLabPlayCount, 0)
USER_INFO_PROPERTY(bool, ContaminatedLabPractice, false)
USER_INFO_PROPERTY(InfoContaminatedLabBuff*, ContaminatedLabBuff, nullptr)

// Monster park and creature dungeon.
USER_INFO_PROPERTY(std::int32_t, MonParkStage, 0)
USER_INFO_PROPERTY(std::int32_t, MonParkClearStage, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorStage, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorClearStage, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorPrevFailStage, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonEventLevel, 0)

// Arena auto-play.
USER_INFO_PROPERTY(bool, ArenaAutoEnable, false)
USER_INFO_PROPERTY(std::int32_t, ArenaAutoMax, 0)
USER_INFO_PROPERTY(std::int32_t, ArenaAutoCur, 0)

// Summons.
USER_INFO_PROPERTY(std::int32_t, PickupGachaIndex, 0)
USER_INFO_PROPERTY(std::int32_t, PickupGachaDiscount1, 0)
USER_INFO_PROPERTY(std::int32_t, PickupGachaDiscount10, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorGachaIndex, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorGachaDiscount1, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorGachaDiscount10, 0)
USER_INFO_PROPERTY(std::int32_t, DataChipGachaIndex, 0)
USER_INFO_PROPERTY(std::int32_t, DataChipGachaDiscount1, 0)
USER_INFO_PROPERTY(std::int32_t, DataChipGachaDiscount10, 0)

// Quest auto-play, mailbox and field timers.
USER_INFO_PROPERTY(std::int32_t, MainQuestAutoMoveType, 0)
USER_INFO_PROPERTY(bool, NormalQuestAutoEnabled, false)
USER_INFO_PROPERTY(std::int32_t, ExistGift, 0)
USER_INFO_PROPERTY(std::int32_t, RecycleTimeMoveMap, 0)

// Adverts.
USER_INFO_PROPERTY(std::int32_t, OvertimeAdsCount, 0)
USER_INFO_PROPERTY(std::int32_t, OvertimeAdsLeft, 0)
USER_INFO_PROPERTY(std::int32_t, PieceTradeAdsLeft, 0)
USER_INFO_PROPERTY(std::int32_t, GoldTradeAdsLeft, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorTradeAdsLeft, 0)

// Passes.
USER_INFO_PROPERTY(std::uint8_t, PassType, 0)
USER_INFO_PROPERTY(std::int32_t, PassIdx, 0)
USER_INFO_PROPERTY(bool, IsBuyPass, false)
USER_INFO_PROPERTY(std::int32_t, PassSeason, 0)
USER_INFO_PROPERTY(double, PassSeasonLeftTime, 0.0)
USER_INFO_PROPERTY(bool, IsBuyEventPass, false)
USER_INFO_PROPERTY(std::int32_t, EventPassIdx, 0)
USER_INFO_PROPERTY(std::int32_t, EventPassSeason, 0)
USER_INFO_PROPERTY(double, EventPassLeftTime, 0.0)
USER_INFO_PROPERTY(std::int32_t, EventPass2Idx, 0)
USER_INFO_PROPERTY(std::int32_t, EventPass2Season, 0)
USER_INFO_PROPERTY(double, EventPass2LeftTime, 0.0)
USER_INFO_PROPERTY(bool, IsBuyEventPass2, false)
USER_INFO_PROPERTY(bool, IsDeluxePassEvent, false)
USER_INFO_PROPERTY(std::uint8_t, ZuvuvorPassType, 0)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorPassIdx, 0)
USER_INFO_PROPERTY(bool, IsBuyZuvuvorPass, false)
USER_INFO_PROPERTY(std::int32_t, ZuvuvorPassSeason, 0)
USER_INFO_PROPERTY(double, ZuvuvorPassSeasonLeftTime, 0.0)
USER_INFO_PROPERTY(std::uint8_t, CurrentByPassType, 0)

// Guild raid, anniversary events and event shop.
USER_INFO_PROPERTY(std::int32_t, GMRaidDay, 0)
USER_INFO_PROPERTY(std::int32_t, GMRaidStage, 0)
USER_INFO_PROPERTY(double, GMRaidLeftTime, 0.0)
USER_INFO_PROPERTY(std::int32_t, PullEventDay, 0)
USER_INFO_PROPERTY(double, EventShopDayTime, 0.0)
USER_INFO_PROPERTY(bool, IsJoinGuild, false)
USER_INFO_PROPERTY(std::uint32_t, AnnivPullRemainTime, 0)
USER_INFO_PROPERTY(InfoEventTileMap*, CurrentEventTileMap, nullptr)
USER_INFO_PROPERTY(std::int32_t, CurrentEventTileMapStage, 0)

// Dungeons and tower.
USER_INFO_PROPERTY(std::int32_t, DungeonTowerMaxLevel, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerLevel, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonFreeCount, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonPaidCount, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerFloor, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerFreeCount, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerPaidCount, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerFreeClear, 0)
USER_INFO_PROPERTY(std::int32_t, DungeonTowerPaidClear, 0)
USER_INFO_PROPERTY(std::int64_t, DungeonBossDamage, 0)

// Ruins expedition, buff selection and bingo events.
USER_INFO_PROPERTY(std::int32_t, SelectRuinsExpeditionIdx, 0)
USER_INFO_PROPERTY(std::int32_t, RuinsExpeditionEventCount, 0)
USER_INFO_PROPERTY(std::int32_t, RuinsExpeditionEventCompleteCount, 0)
USER_INFO_PROPERTY(bool, RuinsExpeditionEventDouble, false)
USER_INFO_PROPERTY(std::int32_t, BuffSelectDay, 0)
USER_INFO_PROPERTY(std::int32_t, BuffSelectWave, 0)
USER_INFO_PROPERTY(std::int32_t, BuffSelectBestWave, 0)
USER_INFO_PROPERTY(double, BuffSelectBestTime, 0.0)
USER_INFO_PROPERTY(double, BuffSelectLeftTime, 0.0)
USER_INFO_PROPERTY(std::uint8_t, BingoBoadType, 0)
USER_INFO_PROPERTY(std::int32_t, BingoSelectIdx, 0)
USER_INFO_PROPERTY(double, BingoLeftTime, 0.0)
USER_INFO_PROPERTY(bool, BingoRewardAble, false)
USER_INFO_PROPERTY(bool, BingoShuffle, true)

// Indiana tile event.
USER_INFO_PROPERTY(std::int32_t, IndianaStageIdx, 0)
USER_INFO_PROPERTY(std::int32_t, IndianaGroupIdx, 0)
USER_INFO_PROPERTY(std::int32_t, IndianaTileNum, 0)
USER_INFO_PROPERTY(std::int32_t, IndianaKeyCount, 0)
USER_INFO_PROPERTY(std::int32_t, IndianaGoblinCount, 0)
USER_INFO_PROPERTY(std::int32_t, IndianaResetSecond, 0)
USER_INFO_PROPERTY(bool, IndianaTouchEnabled, false)

// Tribe tower.
USER_INFO_PROPERTY(std::int32_t, SelectedTribeTower, 0)
USER_INFO_PROPERTY(std::int32_t, TribeTowerDay, 0)
USER_INFO_PROPERTY(std::int32_t, TribeTowerFloor, 0)
USER_INFO_PROPERTY(bool, TribeAdsEnter, false)

// Shop and account.
USER_INFO_PROPERTY(std::int32_t, PurchaseCount, 0)
// The package shop was opened from the purchase-reward event.
USER_INFO_PROPERTY(bool, ClickGoPackageShopInPurchaseEvent, false)
USER_INFO_PROPERTY(bool, AccountLinking, false)

// Pub exchanges, sales and dungeon.
USER_INFO_PROPERTY(std::int32_t, PubADSItemExchangeSeconds, 0)
USER_INFO_PROPERTY(std::int32_t, PubItemExchangeIdx, 0)
USER_INFO_PROPERTY(std::int32_t, PubItemExchangeSeconds, 0)
USER_INFO_PROPERTY(std::int32_t, PubExchangeBuffADS, 0)
USER_INFO_PROPERTY(std::int32_t, PubExchangeBuffRuby, 0)
USER_INFO_PROPERTY(std::uint32_t, PubSalesSeconds, 0)
USER_INFO_PROPERTY(bool, IsPubAdsSales, false)
USER_INFO_PROPERTY(std::uint32_t, SelectPubDungeonStage, 0)
USER_INFO_PROPERTY(std::uint32_t, PubDungeonStage, 0)
USER_INFO_PROPERTY(std::uint32_t, PubDungeonEnterCount, 0)
USER_INFO_PROPERTY(std::uint32_t, PubDungeonMaxStage, 0)
USER_INFO_PROPERTY(std::uint32_t, PubDungeonFloorNum, 0)
USER_INFO_PROPERTY(bool, PubDungeonBuff3Mode, false)

// Chapter pass.
USER_INFO_PROPERTY(std::int32_t, ChapterPassType, 0)
USER_INFO_PROPERTY(std::int32_t, ChapterPassIdx, 0)
USER_INFO_PROPERTY(bool, ChapterPassBuy, false)

// Ancient boss event.
USER_INFO_PROPERTY(std::uint32_t, AncientBossTodayBestLevel, 0)
USER_INFO_PROPERTY(std::uint32_t, AncientBossFreeCount, 0)
USER_INFO_PROPERTY(std::uint32_t, AncientBossBestLevel, 0)
USER_INFO_PROPERTY(std::uint64_t, AncientBossBestHP, 0)
USER_INFO_PROPERTY(std::uint32_t, AncientBossLevel, 0)
USER_INFO_PROPERTY(double, AncientBossEventLeftTime, 0.0)
USER_INFO_PROPERTY(std::uint32_t, AncientBossChangeCount, 0)

// Event mini-games.
USER_INFO_PROPERTY(std::uint32_t, ADSDrawCount, 0)
USER_INFO_PROPERTY(std::int32_t, HalloweenDungeonTotalPoint, 0)
USER_INFO_PROPERTY(std::uint32_t, HalloweenDungeonRemainTime, 0)
USER_INFO_PROPERTY(std::int32_t, MirrorMapKeyCount, 0)
USER_INFO_PROPERTY(std::int32_t, MirrorMapBattleLevel, 0)
USER_INFO_PROPERTY(bool, MirrorMapContinuousBattleOn, false)
USER_INFO_PROPERTY(bool, MirrorMapContinuousBattle, false)
USER_INFO_PROPERTY(std::int32_t, MirrorMapTotalBattleCount, 0)

// Contaminated lab opening: 1 open, 0 closed.
USER_INFO_PROPERTY(std::int32_t, ContaminatedLabOpen, 0)
