#pragma once

#include <string>

// Numbers that stage play shares with the rest of the game: what an object of a stage map is, what a
// tile does to the player, the spells with their upgrades, and the states of the player, the spell
// buttons and the in-game banners. The numbers are stored in maps and tables and must not change.

// What an object placed on a stage map is, read from the object's name. An unknown name stays NONE;
// patrol enemies are rewritten to moving enemies when the map loads.
enum enObjectType {
    OBJECT_TYPE_NONE = -1,
    OBJECT_TYPE_PLAYER = 0,
    OBJECT_TYPE_START_POINT = 1,
    OBJECT_TYPE_CLEAR_POINT = 2,
    OBJECT_TYPE_ITEM = 3,
    OBJECT_TYPE_FIXED_PORTAL = 4,
    OBJECT_TYPE_JUMP_POINT = 5,
    OBJECT_TYPE_PATROL_ENEMY = 6,
    OBJECT_TYPE_MOVING_ENEMY = 7,
    OBJECT_TYPE_FIXED_ENEMY = 8,
    OBJECT_TYPE_WEAPON_ENEMY = 9,
    OBJECT_TYPE_BUTTON = 10,
    OBJECT_TYPE_LASER_ENEMY = 11,
    OBJECT_TYPE_NEUTRAL_OBJECT = 12,
};

// What the ground under a point does to the player. Everything outside the map is deadly.
enum enTileType {
    TILE_TYPE_NONE = 0,         // leaves the player's state as it is
    TILE_TYPE_DEADLY = 1,       // the player is hit
    TILE_TYPE_FLOOR = 2,        // the player walks
    TILE_TYPE_ICE = 3,          // the player slides
    TILE_TYPE_ICE_NO_INPUT = 4, // slides; the joystick is ignored
    TILE_TYPE_ICE_FAST = 5,     // slides at the fast speed
    TILE_TYPE_ICE_REVERSED = 6, // slides; the joystick direction is reversed
};

// The four spells of a character: freeze (the player stands and aims), booster, nightmare (a hit
// sends the player back instead of ending the stage) and rewind.
enum enSpellName {
    SPELL_NAME_NONE = -1,
    SPELL_NAME_FREEZE = 0,
    SPELL_NAME_BOOSTER = 1,
    SPELL_NAME_NIGHTMARE = 2,
    SPELL_NAME_REWIND = 3,
};

// The upgrade of each spell carries the spell's number; NONE answers for a spell that does not exist.
enum UpgradeName {
    UPGRADE_NAME_FREEZE = 0,
    UPGRADE_NAME_BOOSTER = 1,
    UPGRADE_NAME_NIGHTMARE = 2,
    UPGRADE_NAME_REWIND = 3,
    UPGRADE_NAME_NONE = 4,
};

// How a spell is used: once per tap, or for as long as its button is held.
enum enSpellType {
    SPELL_TYPE_TOUCH = 0,
    SPELL_TYPE_HOLD = 1,
};

// The state of a spell slot on the spell buttons.
enum enSpellState {
    SPELL_STATE_NONE = 0,
    SPELL_STATE_LOCKED = 1, // not learnt yet; takes no touch
    SPELL_STATE_READY = 2,
    SPELL_STATE_TOUCHED = 3, // waits for the next frame
    SPELL_STATE_HOLDING = 4, // held spells only
    SPELL_STATE_COOLDOWN = 5,
};

// The use of a spell as the character record keeps it, one word per spell.
enum enSpellUseState {
    SPELL_USE_STATE_NONE = 0,
    SPELL_USE_STATE_REQUESTED = 1,
    SPELL_USE_STATE_ACTIVE = 2,
    SPELL_USE_STATE_ENDED = 3,
};

// The characters of the character table; stages always play character 0.
enum enCharacterName {
    CHARACTER_NAME_0 = 0,
    CHARACTER_NAME_1 = 1,
    CHARACTER_NAME_2 = 2,
    CHARACTER_NAME_3 = 3,
    CHARACTER_NAME_4 = 4,
    CHARACTER_NAME_5 = 5,
};

enum enPlayerState {
    PLAYER_STATE_IDLE = 0,
    PLAYER_STATE_WALKING = 1,
    PLAYER_STATE_SLIDING = 2,
    PLAYER_STATE_ACTION = 3, // carried by a portal or a jump pad
    PLAYER_STATE_HIT = 4,
    PLAYER_STATE_CLEAR = 5,
};

// Which way the player turns on the circle that changes its direction on ice.
enum enRotationOrientation {
    ROTATION_ORIENTATION_NONE = 0,
    ROTATION_ORIENTATION_CLOCKWISE = 1,
    ROTATION_ORIENTATION_COUNTER_CLOCKWISE = 2,
};

// The eight sectors of a direction, counter-clockwise from east; NONE for an angle that is no number.
enum enDirection {
    DIRECTION_NONE = -1,
    DIRECTION_EAST = 1,
    DIRECTION_NORTH_EAST = 2,
    DIRECTION_NORTH = 3,
    DIRECTION_NORTH_WEST = 4,
    DIRECTION_WEST = 5,
    DIRECTION_SOUTH_WEST = 6,
    DIRECTION_SOUTH = 7,
    DIRECTION_SOUTH_EAST = 8,
};

// The banners over a running stage; NONE marks that no banner has been shown yet.
enum InGameUiCommonMessageType {
    IN_GAME_MESSAGE_EXTRA_SCORE = 0,
    IN_GAME_MESSAGE_SPELL_POINT = 1,
    IN_GAME_MESSAGE_EXTRA_TIME = 2,
    IN_GAME_MESSAGE_TUTORIAL = 3,
    IN_GAME_MESSAGE_NONE = 4,
};

// The kinds of an item on a stage map (its resource type).
enum InGameItemKind {
    IN_GAME_ITEM_EXTRA_SCORE = 0,
    IN_GAME_ITEM_SPELL_POINT = 1,
    IN_GAME_ITEM_EXTRA_TIME = 2,
};

// The two hidden portals that bring the player back: the one the nightmare spell opens and the one a
// tutorial opens (the resource types of their map objects).
enum SpecialPortalType {
    PORTAL_TYPE_NORMAL = 0,
    PORTAL_TYPE_SPELL = 1,
    PORTAL_TYPE_TUTORIAL = 2,
};

namespace StageConsts {

// The spells' names, indexed by enSpellName. The trigger keys that the in-game layer acts on itself
// ("check_point", "tuto_region_") are among the framework's shared constants.
inline const std::string SPELL_NAMES[4] = {"restrictionOfControl", "wingOfAngel", "nightmare",
                                           "timeRewinder"};

} // namespace StageConsts
