#pragma once

#include "engine/base/RefPtr.h"

#include <map>
#include <memory>

namespace engine {

class GLView;
class GLRenderer;
class InputRouter;

// Application is the game's delegate and the program's main loop. The game derives from it and opens
// its window in applicationDidFinishLaunching (GLView::create, then setGLView). run() then draws at 60
// frames a second on any display (vsync where offered, timed waits otherwise), turns window input into
// touches, keys, wheel and text, reports minimising as going to the background (and sleeps meanwhile)
// and restoring as coming back; closing the window ends the loop, lets the scenes exit and returns 0.
// Without a display or OpenGL ES, run() says so on standard error and returns non-zero.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Called before any window exists, to choose the framebuffer's bits (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    int run();
    // The two halves of run(), for tools that step frames themselves: launch() opens the video and lets
    // the game start (false, said on standard error, when it can't); loop() is the real main loop.
    bool launch();
    int loop();
    // What minimising and restoring the window do: held input is let go, then the game is told.
    void enterBackground();
    void enterForeground();
    // Ends the loop after the current frame, as closing the window does.
    void quit() { _running = false; }

    // The window the frames go to; the application keeps it alive.
    void setGLView(GLView* view);
    GLView* getGLView() const;
    bool isInBackground() const { return _background; }
    // The path window input takes into the engine (null until a window is set).
    InputRouter* getInputRouter() const { return _input.get(); }

private:
    void handleEvents();
    void handleEvent(const void* sdlEvent);
    void shutDown();

    RefPtr<GLView> _view;
    std::unique_ptr<GLRenderer> _renderer;
    std::unique_ptr<InputRouter> _input;
    std::map<int, int> _keyOfScancode; // a key is released with the code it was pressed with
    bool _running = false;
    bool _background = false;
};

} // namespace engine
