#pragma once

// Numbers that player progress shares with the screens: quest categories, completion types and
// states, tutorial start types and states, stage and chapter states, and the statuses of the games
// service that the screens poll. The numbers are stored in the player's record or the data tables and
// must not change.

// The two lists of quests on the achievements screen.
enum QuestCategory : int {
    QUEST_CATEGORY_0 = 0,
    QUEST_CATEGORY_1 = 1,
};

// What a quest step counts.
enum QuestCompleteType : int {
    QUEST_COMPLETE_TYPE_NONE = 0,
    // Stages played in difficulty 0 to 3.
    QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0 = 101,
    QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_1 = 102,
    QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_2 = 103,
    QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_3 = 104,
    // Stages cleared in difficulty 0 to 3 of the chapter the step names.
    QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_0 = 111,
    QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_1 = 112,
    QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_2 = 113,
    QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_3 = 114,
    // Stars of the chapter the step names.
    QUEST_COMPLETE_TYPE_CHAPTER_STARS = 121,
};

enum QuestState {
    QUEST_STATE_RUNNING = 0,
    QUEST_STATE_REWARD_WAITING = 1,
    QUEST_STATE_FINISHED = 2,
};

// Where a screen asks whether a tutorial should start. Types 5 to 8 also compare the tutorial's start
// argument; 9 and 10 require that the tutorial the argument names is not completed.
enum TutorialStartType {
    TUTORIAL_START_TYPE_HOME = 0,
    TUTORIAL_START_TYPE_INGAME = 1,
    TUTORIAL_START_TYPE_STAGE_CLEAR = 2,
    TUTORIAL_START_TYPE_STAGE_LIST = 3,
    TUTORIAL_START_TYPE_CHAPTER_LIST = 4,
    TUTORIAL_START_TYPE_INGAME_STAGE = 5,
    TUTORIAL_START_TYPE_STAGE_CLEAR_STAGE = 6,
    TUTORIAL_START_TYPE_HOME_UNLOCKABLE_CHAPTER = 7,
    TUTORIAL_START_TYPE_READY_NEW_STAGE = 8,
    TUTORIAL_START_TYPE_HOME_TUTORIAL_NOT_COMPLETED = 9,
    TUTORIAL_START_TYPE_INGAME_TUTORIAL_NOT_COMPLETED = 10,
};

// A tutorial's state in the player's record, one digit per tutorial.
enum TutorialState {
    TUTORIAL_STATE_NONE = 0,
    TUTORIAL_STATE_COMPLETED = 1,
};

// A stage's state, one character per stage in the record ('0' + state); 2 to 4 are cleared with one
// to three stars.
enum StageState {
    STAGE_STATE_LOCKED = 0,
    STAGE_STATE_OPEN = 1,
    STAGE_STATE_CLEARED_1_STAR = 2,
    STAGE_STATE_CLEARED_2_STARS = 3,
    STAGE_STATE_CLEARED_3_STARS = 4,
};

// A chapter's state; 3 + d means that difficulty d, the highest such, has every stage cleared.
enum ChapterState {
    CHAPTER_STATE_LOCKED = 0,
    CHAPTER_STATE_UNLOCKABLE = 1,
    CHAPTER_STATE_OPEN = 2,
    CHAPTER_STATE_DIFFICULTY_0_CLEARED = 3,
    CHAPTER_STATE_DIFFICULTY_1_CLEARED = 4,
    CHAPTER_STATE_DIFFICULTY_2_CLEARED = 5,
    CHAPTER_STATE_DIFFICULTY_3_CLEARED = 6,
};

enum enGpgLoginStatus {
    GPG_LOGIN_STATUS_NOT_INITIALIZED = 0,
    GPG_LOGIN_STATUS_DISCONNECTED = 1,
    GPG_LOGIN_STATUS_CONNECTED = 2,
    GPG_LOGIN_STATUS_WAITING_RESPONSE = 3,
};

enum GpgSavedGamesStatus {
    GPG_SAVED_GAMES_NORMAL = 0,
    GPG_SAVED_GAMES_WAITING_RESPONSE = 1,
    GPG_SAVED_GAMES_SHOW_APP_UPDATE_POPUP = 2,
    GPG_SAVED_GAMES_NEED_SAVE_LOCAL_DATA_TO_SERVER = 3,
    GPG_SAVED_GAMES_NEED_SAVE_FIRST_SAVED_GAMES = 4,
    GPG_SAVED_GAMES_GAME_LOAD_SUCCESS = 5,
    GPG_SAVED_GAMES_GAME_LOAD_FAIL = 6,
    GPG_SAVED_GAMES_GAME_SAVE_SUCCESS = 7,
    GPG_SAVED_GAMES_GAME_SAVE_FAIL = 8,
    GPG_SAVED_GAMES_LOGINED_WITH_DIFFERENT_ACCOUNT = 9,
};

enum enGpgLeaderBoardStatus {
    GPG_LEADER_BOARD_STATUS_NORMAL = 0,
    GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE = 1,
    GPG_LEADER_BOARD_STATUS_SHOW_SUCCESS = 2,
    GPG_LEADER_BOARD_STATUS_SHOW_FAIL = 3,
};
