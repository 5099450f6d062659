#pragma once

#include <string>

#include "framework/util/String.h"

// Constants shared by the framework and the game. Each source file that includes this header gets its
// own copy, built when the program loads. The property system reads properties from the attribute
// KEY_VALUE and treats names ending in KEY_LOCALIZED as localised texts; the component and state names
// belong to the entity layer.
namespace Consts {

static const float ORIGIN_X = 0.0f;
static const float ORIGIN_Y = 0.0f;
static const float ORIGIN_Z = 0.0f;
static const float SMALL_STEP = 0.1f;
static const float HALF_X = 0.5f;
static const float HALF_Y = 0.5f;

static const Util::String KEY_INDEX("index");
static const Util::String KEY_VALUE("value");
static const Util::String KEY_TYPE("type");
static const Util::String KEY_LOCALIZED("_g");
static const Util::String KEY_EFFECT("effect");
static const Util::String KEY_OBSTACLE("obstacle");
static const Util::String KEY_PROJECTILE("projectile");
static const Util::String KEY_EMPTY("");

static const Util::String CMP_TRANSFORM("CmpTransform");
static const Util::String CMP_ANIMATION("CmpAnimation");
static const Util::String CMP_SPRITE("CmpSprite");
static const Util::String CMP_STATUS("k8CmpStatus");
static const Util::String CMP_ITEM("CmpItem");
static const Util::String CMP_PROJECTILE("CmpProjectile");

static const Util::String STATE_IDLE("StateIdle");
static const Util::String STATE_MOVE("StateMove");
static const Util::String STATE_JUMP("StateJump");
static const Util::String STATE_SLIDE("StateSlide");
static const Util::String STATE_BACK_STEP("StateBackStep");
static const Util::String STATE_DAMAGE("StateDamage");
static const Util::String STATE_HOLD("StateHold");
static const Util::String STATE_STUN("StateStun");
static const Util::String STATE_CHARM("StateCharm");
static const Util::String STATE_FALL("StateFall");
static const Util::String STATE_DOWN("StateDown");
static const Util::String STATE_RISE("StateRise");
static const Util::String STATE_DEAD("StateDead");
static const Util::String STATE_QUICK_ESCAPE("StateQuickEscape");
static const Util::String STATE_INTERACTION("StateInterAction");
static const Util::String STATE_IA_HOLD("StateIAHold");
static const Util::String STATE_FRIEND_ENTER("StateFriendEnter");
static const Util::String STATE_FRIEND_LEAVE("StateFriendLeave");
static const Util::String STATE_JUMP_IN("StateJumpIn");
static const Util::String STATE_DASH("StateDash");

static const std::string CHECK_POINT("check_point");
static const std::string TUTO_REGION_PREFIX("tuto_region_");

} // namespace Consts
