/*
 * Runs the program from start to exit: launch() brings up video and lets the game open its window,
 * loop() alternates between draining SDL events and drawing a paced frame, and shutDown() takes
 * everything apart. setGLView() builds the renderer and the input router that the rest depends on,
 * so loop() must follow a launch() that returned true. Events pass through handleEvent(), which
 * acts on window changes itself and hands pointer, key and text input to the router. _running ends
 * the loop, while _background halts drawing and input.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/platform/InputRouter.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

Application* instance = nullptr;

using KeyCode = EventKeyboard::KeyCode;

// Letters and digits go through their characters, F1 to F12 by their offset from KEY_F1, which
// relies on those codes being consecutive, and the rest through the switch. Any other key gives
// KEY_NONE, which InputRouter::key() drops.
KeyCode keyCodeFor(const SDL_Keysym& key) {
    const SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const bool shift = (key.mod & KMOD_SHIFT) != 0;
        const bool caps = (key.mod & KMOD_CAPS) != 0;
        const char letter = char('a' + (sym - SDLK_a));
        // Shift and Caps Lock cancel out: with just one of them on, 'a' becomes 'A'; with both it
        // stays 'a'.
        return EventKeyboard::keyCodeForCharacter(shift != caps ? char(letter - 'a' + 'A') : letter);
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return EventKeyboard::keyCodeForCharacter(char('0' + (sym - SDLK_0)));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return KeyCode(int(KeyCode::KEY_F1) + (sym - SDLK_F1));
    }
    switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::KEY_BACK;
    case SDLK_BACKSPACE:
        return KeyCode::KEY_BACKSPACE;
    case SDLK_TAB:
        return KeyCode::KEY_TAB;
    case SDLK_RETURN:
        return KeyCode::KEY_RETURN;
    case SDLK_KP_ENTER:
        return KeyCode::KEY_KP_ENTER;
    case SDLK_SPACE:
        return KeyCode::KEY_SPACE;
    case SDLK_DELETE:
        return KeyCode::KEY_DELETE;
    case SDLK_INSERT:
        return KeyCode::KEY_INSERT;
    case SDLK_HOME:
        return KeyCode::KEY_HOME;
    case SDLK_END:
        return KeyCode::KEY_END;
    case SDLK_PAGEUP:
        return KeyCode::KEY_PG_UP;
    case SDLK_PAGEDOWN:
        return KeyCode::KEY_PG_DOWN;
    case SDLK_LEFT:
        return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT:
        return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP:
        return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN:
        return KeyCode::KEY_DOWN_ARROW;
    case SDLK_LSHIFT:
        return KeyCode::KEY_LEFT_SHIFT;
    case SDLK_RSHIFT:
        return KeyCode::KEY_RIGHT_SHIFT;
    case SDLK_LCTRL:
        return KeyCode::KEY_LEFT_CTRL;
    case SDLK_RCTRL:
        return KeyCode::KEY_RIGHT_CTRL;
    case SDLK_LALT:
        return KeyCode::KEY_LEFT_ALT;
    case SDLK_RALT:
        return KeyCode::KEY_RIGHT_ALT;
    case SDLK_COMMA:
        return KeyCode::KEY_COMMA;
    case SDLK_PERIOD:
        return KeyCode::KEY_PERIOD;
    case SDLK_MINUS:
        return KeyCode::KEY_MINUS;
    case SDLK_SLASH:
        return KeyCode::KEY_SLASH;
    case SDLK_MENU:
        return KeyCode::KEY_MENU;
    default:
        return KeyCode::KEY_NONE;
    }
}

} // namespace

Application::Application() {
    instance = this;
}

Application::~Application() {
    // A later Application may have taken the slot, so only its current holder clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

Application* Application::getInstance() {
    return instance;
}

void Application::initGLContextAttrs() {
    GLView::setGLContextAttrs(GLContextAttrs{});
}

void Application::setGLView(GLView* view) {
    _view = view;
    if (_view) {
        _renderer = std::make_unique<GLRenderer>();
        _renderer->setView(_view.get());
        // The router keeps a plain pointer to the view, as the director does to the renderer;
        // shutDown() relies on this when it orders the teardown.
        _input = std::make_unique<InputRouter>(_view.get(), Director::getInstance()->getEventDispatcher());
        Director::getInstance()->setRenderer(_renderer.get());
    }
}

GLView* Application::getGLView() const {
    return _view.get();
}

int Application::run() {
    return launch() ? loop() : 1;
}

bool Application::launch() {
#if defined(__GLIBC__)
    // Pictures, glyph pages and sounds come and go with the screens. Blocks of this size and above are
    // mapped on their own and given back to the system when freed; left to the allocator's own moving
    // limit, they would be carved from the heap, whose holes stay resident and grow trip after trip.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    initGLContextAttrs();
    std::string error;
    // Events are started only once video is up. When error holds no text, the reason is taken from
    // SDL instead.
    if (!GLView::initVideo(error) || SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start: %s\n", error.empty() ? SDL_GetError() : error.c_str());
        return false;
    }
    // A true result from the game is not enough: without setGLView() there is no window, and
    // loop() uses _view unchecked.
    if (!applicationDidFinishLaunching() || !_view) {
        const std::string why = _view ? "the game did not start" : GLView::getLastError();
        std::fprintf(stderr, "Cannot start: %s\n", why.empty() ? "no window was opened" : why.c_str());
        // The game may have set up scenes or a window before failing, so they are taken down as
        // after a normal run. Resetting members that were never set does nothing.
        shutDown();
        return false;
    }
    return true;
}

int Application::loop() {
    Director* director = Director::getInstance();
    _running = true;
    Uint64 last = SDL_GetPerformanceCounter();
    // Kept in counter ticks, as a double because an interval need not be a whole number of ticks.
    double deadline = double(last);
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    while (_running) {
        handleEvents();
        // A quit may have been among the events just handled; leave before drawing another frame.
        if (!_running) {
            break;
        }
        // The wait is given no event to fill, so whatever wakes it stays queued for handleEvents()
        // on the next pass.
        if (_background) {
            // Nothing to draw while minimised: wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            // Restart both clocks, or the time spent minimised would reach the game as one huge
            // dt.
            last = SDL_GetPerformanceCounter();
            deadline = double(last);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = float(double(now - last) / ticksPerSecond);
        last = now;
        director->mainLoop(dt);
        _view->swapBuffers();
        // Timed pacing: also holds 60 frames a second where vsync is missing or the display is faster.
        const double interval = director->getAnimationInterval() * ticksPerSecond;
        // Stepping from the previous deadline, not from the current time, lets the next frame make
        // up for a late or rounded wait. With an interval of 16.7 ms and 5 ms of work, 11.7 ms
        // remain, which the cast below cuts to 11.
        deadline += interval;
        const double current = double(SDL_GetPerformanceCounter());
        // Up to one interval late, neither branch runs and the next frame simply waits less. Only
        // a larger delay is written off.
        if (current > deadline + interval) {
            deadline = current; // fell behind: start again from now rather than rush
        } else if (deadline > current) {
            SDL_Delay(Uint32((deadline - current) / ticksPerSecond * 1000.0));
        }
    }
    shutDown();
    return 0;
}

// The order matters. The director lets go of the scenes while renderer and window still exist,
// then drops its pointer before the renderer is destroyed. Router and renderer go before the view
// they point to, and SDL's video stops last.
void Application::shutDown() {
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
    _input.reset();
    _renderer.reset();
    _view.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Application::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(&event);
    }
}

void Application::enterBackground() {
    // The flag makes repeated reports harmless: the game is told once per change.
    if (!_background) {
        _background = true;
        if (_input) {
            _input->focusLost();
        }
        applicationDidEnterBackground();
    }
}

void Application::enterForeground() {
    // Several of the window events that lead here can follow one another, or come with no
    // minimising before them; only the first after enterBackground() counts.
    if (_background) {
        _background = false;
        applicationWillEnterForeground();
    }
}

void Application::handleEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
    case SDL_QUIT:
        _running = false;
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _view->updateFrameSize();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Another display may differ in density and refresh rate.
            _view->updateFrameSize();
            _view->updatePresentation();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _input->focusLost();
            break;
        default:
            break;
        }
        return;
    default:
        break;
    }
    // Window events are handled above this check because they are what brings the game back from
    // the background. Player input is dropped there.
    if (!_input || _background) {
        return;
    }
    const Size& frame = _view->getFrameSize();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would count each
        // finger twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            _input->mouseDown(float(e.button.x), float(e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            _input->mouseMove(float(e.motion.x), float(e.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            _input->mouseUp(float(e.button.x), float(e.button.y));
        }
        break;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions from 0 to 1, so 0.25 across a frame 1280 wide
        // becomes 320.
        _input->fingerDown(e.tfinger.fingerId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
        break;
    case SDL_FINGERMOTION:
        _input->fingerMove(e.tfinger.fingerId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
        break;
    case SDL_FINGERUP:
        _input->fingerUp(e.tfinger.fingerId, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is skipped, so a key held down counts as one press.
        if (e.key.repeat == 0) {
            const KeyCode code = keyCodeFor(e.key.keysym);
            _keyOfScancode[e.key.keysym.scancode] = int(code);
            _input->key(code, true);
        }
        break;
    case SDL_KEYUP: {
        // Modifiers may change while a key is down. Press Shift+A, let go of Shift, then of A: the
        // key would now translate to 'a', and the router would ignore that release and keep 'A'
        // held. The stored code avoids this.
        auto pressed = _keyOfScancode.find(e.key.keysym.scancode);
        const KeyCode code =
            pressed != _keyOfScancode.end() ? KeyCode(pressed->second) : keyCodeFor(e.key.keysym);
        if (pressed != _keyOfScancode.end()) {
            _keyOfScancode.erase(pressed);
        }
        _input->key(code, false);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // SDL reverses the signs when the system scrolls the flipped way; this turns them back.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        _input->wheel(float(e.wheel.x) * flip, float(e.wheel.y) * flip, float(x), float(y));
        break;
    }
    case SDL_TEXTINPUT:
        _input->text(e.text.text);
        break;
    default:
        break;
    }
}

} // namespace engine
