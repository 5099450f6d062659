#pragma once

// The idle battle's achievements, one per kind of progress the player makes.
enum enAchievementType : int {
    ACHIEVEMENT_TYPE_FIRST = 0,
    ACHIEVEMENT_TYPE_LAST = 8,
    ACHIEVEMENT_TYPE_COUNT = 9,
};
