/*
 * Opens an SDL window with an OpenGL ES 2.0 context and keeps the mapping between design units,
 * window points and drawable pixels up to date. Creation starts video, sets the context
 * attributes, makes the window and then the context, and last reads the sizes. A size reading or a
 * new design resolution ends in applyLayout, which recomputes the layout and hands the results to
 * the font cache and the director. The attributes, the last error and the context generation
 * belong to the process, not to one view.
 */
#include "engine/render/GLView.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Read when init calls applyContextAttrs, so a change reaches windows created later, not one
// already open.
GLContextAttrs contextAttrs;
// Holds the latest failure of init. A success leaves it as it was, so it has meaning only right
// after a null from create.
std::string lastError;
// Counts the contexts that passed the checks in init: 0 before the first one, 1 after it.
unsigned contextGeneration = 0;

SDL_Window* asWindow(void* handle) {
    return static_cast<SDL_Window*>(handle);
}

// SDL uses these values while it creates the window and the context, so this has to run before
// SDL_CreateWindow.
void applyContextAttrs() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, contextAttrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, contextAttrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, contextAttrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, contextAttrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, contextAttrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, contextAttrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A count of 4 asks for one multisample buffer with 4 samples; 0 sets both values to 0 and
    // turns multisampling off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, contextAttrs.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, contextAttrs.multisamplingCount);
}

} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs;
}

const std::string& GLView::getLastError() {
    return lastError;
}

unsigned GLView::getContextGeneration() {
    return contextGeneration;
}

GLView* GLView::create(const std::string& title) {
    return createWithSize(title, 1280, 720);
}

GLView* GLView::createWithSize(const std::string& title, int width, int height) {
    auto* view = new GLView();
    // A failed init has already stored its reason in lastError and closed what it opened, so only
    // the view itself is left to let go.
    if (!view->init(title, width, height)) {
        view->release();
        return nullptr;
    }
    return view;
}

bool GLView::initVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display is available: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to an invisible driver when no display answers; only an explicit request counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    // With the variable unset, "offscreen" or "dummy" is refused as SDL's own fallback; with it
    // set to "offscreen" and that driver running, the names match and the start succeeds. A null
    // driver is refused whatever was asked.
    if (invisible && (asked == nullptr || driver == nullptr || std::strcmp(asked, driver) != 0)) {
        error = "No display is available (set SDL_VIDEODRIVER=offscreen to draw without one)";
        // Gives back the start made above, as SDL counts starts and stops of a subsystem. On
        // success the count stays with the caller.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool GLView::init(const std::string& title, int width, int height) {
    if (!initVideo(lastError)) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // initVideo has already refused a null driver, so there is a name to compare here.
    _offscreen = std::strcmp(driver, "offscreen") == 0;
    applyContextAttrs();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (_window == nullptr) {
        lastError = std::string("Cannot open a window with OpenGL ES 2.0: ") + SDL_GetError();
        // end() stops video only when there is a window, so this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    _context = SDL_GL_CreateContext(asWindow(_window));
    // Creating the context also made it current, which glGetString needs. An ES driver begins its
    // version with "OpenGL ES", desktop GL with a number, so the first nine characters tell them
    // apart.
    const char* version = _context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    if (_context == nullptr || version == nullptr || std::strncmp(version, "OpenGL ES", 9) != 0) {
        // The message is built before end(), whose SDL calls could replace the text SDL_GetError
        // returns.
        lastError = std::string("OpenGL ES 2.0 is not available: ") +
                    (_context ? "the driver offers no OpenGL ES" : SDL_GetError());
        end();
        return false;
    }
    // Counted only after the checks, so a rejected context neither raises the generation nor
    // empties the caches below.
    ++contextGeneration;
    if (contextGeneration > 1) {
        // Textures of an earlier window's context mean nothing in this one.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FontCache::purge();
    }
    // Needs the new context to be current, since the swap interval is set on the current one.
    updatePresentation();
    updateFrameSize();
    log("GLView: %s, %s, window %dx%d, drawable %dx%d", version,
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)), width, height, _drawableWidth,
        _drawableHeight);
    return true;
}

GLView::~GLView() {
    end();
}

// The context goes before the window it draws to. Each handle is nulled once closed, so the
// destructor can follow an explicit call without closing twice.
void GLView::end() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(asWindow(_window));
        _window = nullptr;
        // Matches the one video start that init kept for this window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // The request is kept apart from the layout's own design size, so each later resize computes
    // from what was asked, not from an earlier result.
    _requestedDesign = Size(width, height);
    _policy = policy;
    applyLayout();
}

// The director's design size and visible part follow the window, and text its drawable scale.
void GLView::applyLayout() {
    // Comes first because getContentScale and both director calls read the new layout.
    _layout = ViewLayout::compute(_frameSize, _requestedDesign, _policy);
    FontCache::setContentScale(getContentScale());
    Director* director = Director::getInstance();
    director->setDesignSize(_layout.designSize);
    director->setVisibleRect(Rect(_layout.visibleOrigin, _layout.visibleSize));
}

void GLView::setFrameSize(int width, int height) {
    if (_window != nullptr) {
        SDL_SetWindowSize(asWindow(_window), width, height);
    }
    // The size is read back rather than taken from the arguments, as the window system may grant a
    // different one.
    updateFrameSize();
}

// 0, 59 and 144 are accepted, 50 is not.
bool GLView::refreshKeepsPace(int refreshHz) {
    // A display at 59.94 Hz reports 59.
    return refreshHz == 0 || refreshHz >= 59;
}

void GLView::updatePresentation() {
    if (_window == nullptr) {
        return;
    }
    SDL_DisplayMode mode{};
    // A failed query counts as 0, an unknown rate, and so still tries vsync.
    const int refresh = SDL_GetWindowDisplayMode(asWindow(_window), &mode) == 0 ? mode.refresh_rate : 0;
    // Vsync paces the frames where the display offers it; otherwise the main loop times them.
    if (!refreshKeepsPace(refresh) || SDL_GL_SetSwapInterval(1) != 0) {
        // Reached for a slow display, where interval 1 is not even tried, or when the driver
        // refuses interval 1.
        SDL_GL_SetSwapInterval(0);
    }
}

void GLView::updateFrameSize() {
    if (_window == nullptr) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(asWindow(_window), &w, &h);
    _frameSize = Size(float(w), float(h));
    // Must precede applyLayout, which uses the drawable width for the density: 2560 pixels over
    // 1280 points gives 2.
    SDL_GL_GetDrawableSize(asWindow(_window), &_drawableWidth, &_drawableHeight);
    applyLayout();
}

float GLView::getContentScale() const {
    // The larger axis wins when the two differ: scales 1.5 and 2 at density 2 give 4, so text is
    // not enlarged on either axis.
    return std::max(_layout.scaleX, _layout.scaleY) * getFrameDensity();
}

Rect GLView::getViewportInPixels() const {
    // The layout is in window points. At density 2, a viewport at x 160 and 960 wide becomes x 320
    // and 1920 wide.
    const float density = getFrameDensity();
    const Rect& v = _layout.viewport;
    return Rect(v.origin.x * density, v.origin.y * density, v.size.width * density, v.size.height * density);
}

Vec2 GLView::convertToDesign(float windowX, float windowY) const {
    // No density is applied, as the mouse position and the frame size are both in points.
    return _layout.windowToDesign(_frameSize, windowX, windowY);
}

void GLView::setWindowTitle(const std::string& title) {
    if (_window != nullptr) {
        SDL_SetWindowTitle(asWindow(_window), title.c_str());
    }
}

bool GLView::setIcon(const std::string& path) {
    Image image;
    if (_window == nullptr || !image.initWithImageFile(path)) {
        log("GLView: no window icon: %s", image.getError().c_str());
        return false;
    }
    // The surface borrows the image's pixels, so the image has to outlive it. SDL copies the icon,
    // so both can go afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.getData().data(), image.getWidth(), image.getHeight(), 32,
                                           image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    SDL_SetWindowIcon(asWindow(_window), surface);
    SDL_FreeSurface(surface);
    return true;
}

void GLView::makeCurrent() {
    if (_window != nullptr && _context != nullptr) {
        SDL_GL_MakeCurrent(asWindow(_window), static_cast<SDL_GLContext>(_context));
    }
}

void GLView::swapBuffers() {
    if (_window != nullptr) {
        SDL_GL_SwapWindow(asWindow(_window));
    }
}

void GLView::finishDrawing() const {
    if (_context != nullptr) {
        glFinish();
    }
}

Image GLView::readPixels() const {
    Image image;
    const int w = _drawableWidth;
    const int h = _drawableHeight;
    if (_context == nullptr || w <= 0 || h <= 0) {
        return image;
    }
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 4);
    // Reads the window even if an offscreen target was bound, and leaves the window's framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int row = 0; row < h; ++row) {
        // GL returns the bottom row first. With h = 3, row 0 is copied from row 2 and row 2 from
        // row 0.
        std::memcpy(topDown.data() + rowBytes * row, bottomUp.data() + rowBytes * (h - 1 - row), rowBytes);
    }
    // The window is opaque: what the framebuffer holds in alpha is not part of the picture.
    for (size_t i = 3; i < topDown.size(); i += 4) {
        // Must come before initWithRawData, which blanks pixels of alpha 0 and would turn visible
        // colours black.
        topDown[i] = 255;
    }
    image.initWithRawData(topDown.data(), w, h);
    return image;
}

bool GLView::saveScreenshot(const std::string& path) const {
    Image image = readPixels();
    // Empty when there is no context or the drawable has no area; no file is written then.
    if (image.isEmpty()) {
        log("GLView: no picture to save to %s", path.c_str());
        return false;
    }
    if (!image.saveToFile(path)) {
        log("GLView: %s", image.getError().c_str());
        return false;
    }
    return true;
}

} // namespace engine
