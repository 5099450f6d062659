/*
 * Makes the widget in two steps and deletes it when init fails, so callers get null.
 */
#include "screens/CVideoPlayer.h"

#include <new>

CVideoPlayer* CVideoPlayer::create() {
    auto* player = new (std::nothrow) CVideoPlayer();
    if (player != nullptr && player->init()) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

CVideoPlayer::~CVideoPlayer() = default;
