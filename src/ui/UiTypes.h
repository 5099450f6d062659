#pragma once

// Numbers that the layer framework shares with the screens: named colours, the states of image
// buttons, tooltip layouts, slip directions, sprite-sheet presets, toggle states, list-item entrances
// and the level and topic of a debug line.

// A named colour of the interface; each is read from the constants table.
enum CommonColor {
    COMMON_COLOR_WHITE = 0,
    COMMON_COLOR_BLACK = 1,
    COMMON_COLOR_GRAY = 2,
    COMMON_COLOR_RED = 3,
    COMMON_COLOR_YELLOW = 4,
    COMMON_COLOR_GREEN = 5,
    COMMON_COLOR_ORANGE = 6,
    COMMON_COLOR_BLUE = 7,
    COMMON_COLOR_SKY = 8,
};

// The look of an image button.
enum ENUM_MENU_STATE_BIT {
    ENUM_MENU_STATE_NORMAL = 0,
    ENUM_MENU_STATE_DISABLED = 1,
    ENUM_MENU_STATE_PRESSED = 2,
    ENUM_MENU_STATE_SELECTED = 3,
};

// The axis on which a touch is measured for sliding too far.
enum class ENUM_SLIP_CHECK_DIRECTION {
    HORIZON = 0,
    VERTICAL = 1,
};

// The three tooltip layouts: one line, a three-column table, a taller three-column table.
enum ENUM_TOOLTIP_TYPE {
    ENUM_TOOLTIP_TYPE_SMALL = 0,
    ENUM_TOOLTIP_TYPE_MEDIUM_1 = 1,
    ENUM_TOOLTIP_TYPE_MEDIUM_2 = 2,
};

// The rows of the sprite-sheet preset table.
enum SpriteAniType {
    SPRITE_ANI_ENERGY_FIELD_1 = 0,
    SPRITE_ANI_ENERGY_FIELD_7 = 1,
    SPRITE_ANI_ENERGY_FIELD_8 = 2,
    SPRITE_ANI_ENERGY_FIELD_10 = 3,
    SPRITE_ANI_SMOKE_FX_9 = 4,
    SPRITE_ANI_BASIC_FX_11 = 5,
    SPRITE_ANI_BASIC_FX_16 = 6,
    SPRITE_ANI_TYPE_COUNT = 7,
};

// The two states of an on/off toggle.
enum SliderButtonState : int {
    SLIDER_BUTTON_STATE_OFF = 0,
    SLIDER_BUTTON_STATE_ON = 1,
};

// How the items of a list view enter: sliding in from the right or fading in; none while idle.
enum ENUM_LISTVIEW_ITEM_ACTION {
    ENUM_LISTVIEW_ITEM_ACTION_NONE = -1,
    ENUM_LISTVIEW_ITEM_ACTION_SLIDE_IN = 0,
    ENUM_LISTVIEW_ITEM_ACTION_FADE_IN = 1,
};

// The level of a debug line: "E", "W", "N", "F", "I", "D".
enum DebugLogType {
    DEBUG_LOG_ERROR = 0,
    DEBUG_LOG_WARNING = 1,
    DEBUG_LOG_NORMAL = 2,
    DEBUG_LOG_F = 3,
    DEBUG_LOG_INFO = 4,
    DEBUG_LOG_DETAIL = 5,
    DEBUG_LOG_TYPE_COUNT = 6,
};

// The topic of a debug line.
enum SubDebugLogType {
    SUB_DEBUG_LOG_GPGS = 0,
    SUB_DEBUG_LOG_DB = 1,
    SUB_DEBUG_LOG_IN_GAME = 2,
    SUB_DEBUG_LOG_OUT_GAME = 3,
    SUB_DEBUG_LOG_UNITY_ADS = 4,
    SUB_DEBUG_LOG_5 = 5,
    SUB_DEBUG_LOG_COMMON = 6,
    SUB_DEBUG_LOG_FIREBASE = 7,
    SUB_DEBUG_LOG_TICKET = 8,
    SUB_DEBUG_LOG_REVIEW = 9,
    SUB_DEBUG_LOG_TYPE_COUNT = 10,
};
