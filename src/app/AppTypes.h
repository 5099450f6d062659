#pragma once

// Numbers that the application shell shares with every other part of the game: the scene kinds, the
// languages and the priority groups of popups.

// The five scenes of the game; none is what is reported while no scene of the game runs.
enum ENUM_SCENE {
    ENUM_SCENE_NONE = 0,
    ENUM_SCENE_SPLASH = 1,
    ENUM_SCENE_LOGIN = 2,
    ENUM_SCENE_LOADING = 3,
    ENUM_SCENE_OUTGAME = 4,
    ENUM_SCENE_INGAME = 5,
};

// The application language. Only Korean and English are ever chosen; the current value stands for
// whatever language is in force where an operation takes one.
enum AppLanguageType {
    APP_LANGUAGE_CURRENT = -1,
    APP_LANGUAGE_KR = 0,
    APP_LANGUAGE_EN = 1,
    APP_LANGUAGE_CN = 2,
    APP_LANGUAGE_JP = 3,
};

// The priority group of a shown popup: a greater group stands above a smaller one. Ordinary popups use
// the normal group; the in-game pause popup stands above them.
enum LayerZOrderPriority {
    LAYER_ZORDER_PRIORITY_NORMAL = 0,
    LAYER_ZORDER_PRIORITY_PAUSE = 2,
};
