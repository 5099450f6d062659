#pragma once

#include <functional>
#include <string>

namespace engine {
class ActionTimeline;
class Node;
class Ref;
namespace ui {
class Button;
}
} // namespace engine

class LayerBase;

// The press shared by the press-animated buttons: the click sound, then the embedded node's "play"
// behind the owner's "button" touch blocker, and the owner's callback once "play" has ended, so that a
// layer acts on a button only after its press has been seen.
namespace PressAnimation {

// The inner button of the embedded node, with its touch swallowing off and its click bound to onPress.
engine::ui::Button* bindInnerButton(engine::Node* node, const std::string& name,
                                    std::function<void()> onPress);
// Plays the sound and the press clip behind the blocker. False when the node has no press clip: the
// caller then ends the press at once.
bool press(LayerBase* owner, engine::ActionTimeline* timeline);
// Binds the end of "play" to onEnded.
void bindEnd(engine::ActionTimeline* timeline, std::function<void()> onEnded);
void end(LayerBase* owner, engine::ui::Button* button, const std::function<void(engine::Ref*)>& callback);
// The embedded layout outlives the widget: nothing may call back into a widget that is gone.
void unbind(engine::ui::Button* button, engine::ActionTimeline* timeline);

} // namespace PressAnimation
