#pragma once

#include "framework/core/SharedConstants.h"
#include "idle_battle/constants/EnemyProperties.h"
#include "idle_battle/constants/StringTableNames.h"
#include "progress/UserDbKeys.h"

#include <array>
#include <string>

// The constants that every idle-battle source file may use, in one place: the framework's entity
// vocabulary and stage trigger keys, the record's key strings, the enemy properties and the string-table
// names come from their own headers; the groups below belong to the idle battle alone. Nothing is
// computed or checked when they are built.
namespace IdleConsts {

// Two plain records of three words that travel with most of the older sources; no screen reads them.
struct ThreeWords {
    float first;
    float second;
    float third;
};
inline constexpr ThreeWords ZERO_WORDS = {0.0f, 0.0f, 0.0f};
inline constexpr ThreeWords STEP_AND_HALVES = {0.1f, 0.5f, 0.5f};

// The frame-name suffixes of a universal menu's states: normal, dimmed, pressed, selected.
inline const std::array<std::string, 4> MENU_STATE_SUFFIXES = {"nor", "dim", "pre", "sel"};
inline const std::string MENU_STATE_NORMAL = "nor";
inline const std::string MENU_STATE_DIMMED = "dim";

// The steps of the older sign-in screen's games-service poll.
inline const std::string STEP_SHOW_GPGS_MANAGER = "showGpgsManager";
inline const std::string STEP_DELETE_GPGS_DB = "deleteGpgsDb";

// Names by count: entry i names a group of i; groups of fewer than three have no name.
inline constexpr int NUMBERED_NAME_COUNT = 15;
inline const std::array<std::string, NUMBERED_NAME_COUNT> N_NAMES = {
    "", "", "", "n3_%d", "n4_%d", "n5", "n6", "n7", "n8", "n9", "n10", "n11", "n12", "n13", "n14"};
inline const std::array<std::string, NUMBERED_NAME_COUNT> BP_NAMES = {
    "", "", "", "bp3", "bp4", "bp5", "bp6", "bp7", "bp8", "bp9", "bp10", "bp11", "bp12", "bp13", "bp14"};

// The record's product name.
inline const std::string PRODUCT_NAME = "pelvane";

// The unit node names of the stage's pictures.
inline const std::string UNIT_NODE_ST = "st";
inline const std::string UNIT_NODE_AP = "ap";
inline const std::string UNIT_NODE_FP = "fp";
inline const std::string UNIT_NODE_SP = "sp";
inline const std::string UNIT_NODE_COLLISION_RECT = "collision_rect";

} // namespace IdleConsts
