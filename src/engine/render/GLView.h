#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/ResolutionPolicy.h"

#include <string>

namespace engine {

// Bits of the window's framebuffer, given before the window exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// GLView is the game's window: a resizable SDL window with an OpenGL ES 2.0 context, and the mapping of
// the design resolution into it. The frame size is the window's size in screen points; on a high-density
// display the drawable has more pixels than that, and drawing uses all of them. With SDL_VIDEODRIVER set
// to "offscreen" the same code draws into an invisible surface, for tests and screenshots.
class GLView : public Ref {
public:
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // A window of the given size in points (1280 x 720 by default), or null when there is no display
    // or no OpenGL ES 2.0; getLastError() then says which.
    static GLView* create(const std::string& title);
    static GLView* createWithSize(const std::string& title, int width, int height);
    static const std::string& getLastError();
    // Starts SDL's video; false, with the reason, when there is no display (an invisible driver counts
    // only when SDL_VIDEODRIVER asks for it).
    static bool initVideo(std::string& error);

    ~GLView() override;

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _layout.designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    const ViewLayout& getLayout() const { return _layout; }
    Size getVisibleSize() const { return _layout.visibleSize; }
    Vec2 getVisibleOrigin() const { return _layout.visibleOrigin; }
    float getScaleX() const { return _layout.scaleX; }
    float getScaleY() const { return _layout.scaleY; }

    const Size& getFrameSize() const { return _frameSize; }
    // Resizes the window; the layout follows.
    void setFrameSize(int width, int height);
    // Drawable pixels: the frame size times the display's density.
    int getDrawableWidth() const { return _drawableWidth; }
    int getDrawableHeight() const { return _drawableHeight; }
    float getFrameDensity() const { return _frameSize.width > 0 ? _drawableWidth / _frameSize.width : 1.0f; }
    // Drawable pixels per design unit, the size text is rasterised at to stay sharp.
    float getContentScale() const;

    // The design area in drawable pixels (x, y from the bottom left), the GL viewport of a frame.
    Rect getViewportInPixels() const;
    // A window point (x from the left, y from the top, as mouse events give it) in design units, y up.
    Vec2 convertToDesign(float windowX, float windowY) const;

    // Re-reads the window and drawable sizes after the window changed.
    void updateFrameSize();
    // Waits for the display's refresh when that keeps 60 frames a second, and lets the main loop time the
    // frames alone on a slower display, where waiting would slow the game. Again after a display change.
    void updatePresentation();
    // Whether a display of that refresh rate (0: unknown) can pace the frames.
    static bool refreshKeepsPace(int refreshHz);
    void setWindowTitle(const std::string& title);
    // Sets the window's icon from a picture file; false when the file can't be read.
    bool setIcon(const std::string& path);
    // The picture that fills the bars a policy leaves around the design area, scaled to cover the whole
    // window about its centre, with a dark rim and a soft shadow framing the design area. Empty (the
    // default) leaves the bars the clear colour.
    void setSurroundPicture(const std::string& path) { _surroundPicture = path; }
    const std::string& getSurroundPicture() const { return _surroundPicture; }
    bool isOffscreen() const { return _offscreen; }

    void makeCurrent();
    void swapBuffers();
    // Waits until everything drawn so far is in the framebuffer, so that a frame's cost can be timed.
    void finishDrawing() const;
    // The drawable as drawn so far (rows from the top), and the same written as a PNG. Read before
    // swapBuffers: after a swap the back buffer's content is undefined.
    Image readPixels() const;
    bool saveScreenshot(const std::string& path) const;

    // Closes the window and the context.
    void end();
    bool isOpenGLReady() const { return _context != nullptr; }
    // Incremented whenever a context is created, so that GPU objects made in an older one are remade.
    static unsigned getContextGeneration();
    void* getWindowHandle() const { return _window; }

private:
    GLView() = default;
    bool init(const std::string& title, int width, int height);
    void applyLayout();

    void* _window = nullptr;  // SDL_Window
    void* _context = nullptr; // SDL_GLContext
    bool _offscreen = false;
    Size _frameSize;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
    Size _requestedDesign{1280, 720};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    ViewLayout _layout;
    std::string _surroundPicture;
};

} // namespace engine
