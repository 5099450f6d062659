// orvik-floor: the least a frame of the game can cost on this machine. A bare SDL and OpenGL ES 2.0
// program that opens a window of the game's size and draws, in one batch from one texture, the quads
// and triangles that a frame of the game drew (a shapes file written by the driver's frame-shapes), or a
// screen of 64 px tiles when it is given none. It reports what scripts/bench compares the game with:
//
//   wallclock NS            when the first frame was on screen, nanoseconds since 1970
//   frames N drawn mean MS ms median MS ms p99 MS ms worst MS ms draw-calls 1 shapes S
//   memory peak KIB KiB resident KIB KiB
//
// usage: orvik-floor [--shapes FILE] [--frames N] [--size WIDTH HEIGHT]
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

struct Shape {
    float x, y, width, height;
    bool triangle;
};

// The game's vertex: position, colour, texture coordinates.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// The game's default program: texture times vertex colour.
const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";
const char* const kFragmentSource = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

constexpr int kMaxAtlasSize = 2048;
constexpr size_t kMaxVertices = 65532; // 16-bit indices

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "orvik-floor: %s\n", why.c_str());
    std::exit(2);
}

std::vector<Shape> readShapes(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        die("cannot read " + path);
    }
    std::vector<Shape> shapes;
    std::string kind;
    Shape shape{};
    while (file >> kind >> shape.x >> shape.y >> shape.width >> shape.height) {
        shape.triangle = kind == "t";
        shapes.push_back(shape);
    }
    return shapes;
}

// A screen's worth of the stage's 64 px tiles with a fox-sized sprite on every tenth.
std::vector<Shape> defaultShapes(int width, int height) {
    std::vector<Shape> shapes;
    for (int y = 0; y < height; y += 64) {
        for (int x = 0; x < width; x += 64) {
            shapes.push_back({float(x), float(y), 64, 64, false});
            if (shapes.size() % 10 == 0) {
                shapes.push_back({float(x) + 8, float(y) + 8, 48, 48, false});
            }
        }
    }
    return shapes;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        die("a shader does not compile");
    }
    return shader;
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentSource));
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        die("the program does not link");
    }
    return program;
}

// The atlas: just large enough to hold the largest shape at one texel a pixel.
struct AtlasSize {
    int width = 64;
    int height = 64;
};

AtlasSize atlasSizeFor(const std::vector<Shape>& shapes) {
    AtlasSize size;
    for (const Shape& s : shapes) {
        size.width = std::clamp(int(std::ceil(s.width)), size.width, kMaxAtlasSize);
        size.height = std::clamp(int(std::ceil(s.height)), size.height, kMaxAtlasSize);
    }
    return size;
}

// One atlas of soft-edged, partly transparent cells, premultiplied as the game's pictures are.
GLuint makeAtlas(AtlasSize size) {
    std::vector<uint8_t> pixels(size_t(size.width) * size_t(size.height) * 4);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(size.width) + size_t(x)) * 4];
            const auto alpha = uint8_t(((x ^ y) & 63) < 56 ? 255 : 128);
            p[0] = uint8_t((x * 255 / size.width) * alpha / 255);
            p[1] = uint8_t((y * 255 / size.height) * alpha / 255);
            p[2] = uint8_t(((x + y) & 255) * alpha / 255);
            p[3] = alpha;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return texture;
}

// Every shape as vertices and the indices that draw them. Each shape shows a region of the atlas at one
// texel a pixel, as a picture drawn at its own size does, at a place of its own. Beyond what 16-bit
// indices reach the shapes are left out: one batch is the point.
size_t buildBatch(const std::vector<Shape>& shapes, AtlasSize atlas, std::vector<Vertex>& vertices,
                  std::vector<uint16_t>& indices) {
    size_t cell = 0;
    for (const Shape& s : shapes) {
        const size_t corners = s.triangle ? 3 : 4;
        if (vertices.size() + corners > kMaxVertices) {
            break;
        }
        const float du = std::min(s.width / float(atlas.width), 1.0f);
        const float dv = std::min(s.height / float(atlas.height), 1.0f);
        const float u = std::fmod(float(cell) * 0.137f, 1.0f) * (1 - du);
        const float v = std::fmod(float(cell) * 0.291f, 1.0f) * (1 - dv);
        ++cell;
        const auto base = uint16_t(vertices.size());
        vertices.push_back({s.x, s.y, 255, 255, 255, 255, u, v + dv});
        vertices.push_back({s.x + s.width, s.y, 255, 255, 255, 255, u + du, v + dv});
        vertices.push_back({s.x, s.y + s.height, 255, 255, 255, 255, u, v});
        if (s.triangle) {
            indices.insert(indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2)});
        } else {
            vertices.push_back({s.x + s.width, s.y + s.height, 255, 255, 255, 255, u + du, v});
            indices.insert(indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 2),
                                           uint16_t(base + 1), uint16_t(base + 3)});
        }
    }
    return cell;
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::atol(line.c_str() + prefix.size());
        }
    }
    return 0;
}

double percentile(const std::vector<double>& sorted, double share) {
    const auto rank = size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

int main(int argc, char** argv) {
    std::string shapesPath;
    long frames = 600;
    int width = 1280;
    int height = 720;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--shapes" && i + 1 < argc) {
            shapesPath = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1L, std::atol(argv[++i]));
        } else if (arg == "--size" && i + 2 < argc) {
            width = std::atoi(argv[++i]);
            height = std::atoi(argv[++i]);
        } else {
            die("usage: orvik-floor [--shapes FILE] [--frames N] [--size WIDTH HEIGHT]");
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        die(std::string("no display: ") + SDL_GetError());
    }
    // The game's window and context: OpenGL ES 2.0, RGBA 8888, depth 24, stencil 8, double-buffered.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        die(std::string("no OpenGL ES 2.0 window: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(0);
    int drawableWidth = width;
    int drawableHeight = height;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);

    const std::vector<Shape> shapes =
        shapesPath.empty() ? defaultShapes(drawableWidth, drawableHeight) : readShapes(shapesPath);
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    const AtlasSize atlasSize = atlasSizeFor(shapes);
    const size_t drawn = buildBatch(shapes, atlasSize, vertices, indices);

    const GLuint program = makeProgram();
    glUseProgram(program);
    // Pixels from the bottom left onto clip space.
    const float mvp[16] = {2.0f / float(drawableWidth),
                           0,
                           0,
                           0,
                           0,
                           2.0f / float(drawableHeight),
                           0,
                           0,
                           0,
                           0,
                           1,
                           0,
                           -1,
                           -1,
                           0,
                           1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_mvp"), 1, GL_FALSE, mvp);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, makeAtlas(atlasSize));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, drawableWidth, drawableHeight);
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    // A frame as the game makes one: clear, hand over this frame's vertices, draw, show, wait for it.
    auto drawFrame = [&] {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                     GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, u)));
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(window);
        glFinish();
    };

    drawFrame();
    const auto firstFrame = std::chrono::system_clock::now().time_since_epoch();
    std::printf(
        "wallclock %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrame).count()));

    std::vector<double> times;
    for (long i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    std::sort(times.begin(), times.end());
    std::printf(
        "frames %ld drawn mean %.4f ms median %.4f ms p99 %.4f ms worst %.4f ms draw-calls 1 shapes %zu\n",
        frames, mean * 1000, percentile(times, 0.5) * 1000, percentile(times, 0.99) * 1000,
        times.back() * 1000, drawn);
    std::printf("memory peak %ld KiB resident %ld KiB\n", statusKiB("VmHWM"), statusKiB("VmRSS"));

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
