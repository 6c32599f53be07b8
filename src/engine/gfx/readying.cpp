/*
 * Draws a list of mixes on worker threads, each with a GL context of its own, and records when
 * each was done. The constructor finds a config on the current display and starts the threads; Run
 * takes an index through Take, draws it through Draw and marks it, and WaitFor and IsReadied read
 * those marks from outside. Atomics hand out the work, while the mutex guards the marks and their
 * times. The constructor needs a current EGL context: without one no thread starts and both calls
 * return at once.
 */
#include "engine/gfx/readying.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
// After the core header, for the screen's order of channels.
#include <GLES2/gl2ext.h>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/gfx/gl_state.h"
#include "engine/gfx/mesh.h"

namespace holeshot {
namespace {

/// What a compile stores in the renderer's cache is written there a moment later, on a thread of its own.
constexpr auto kStored = std::chrono::milliseconds(5);

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

/// A picture of the kind, big enough for a mipmapped one to have levels below its own, with all of them.
GLuint StandIn(int kind) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // A kind of 41 is 32 + 8 + 1: layout 1 is coverage, (41 >> 2) & 3 gives filter 2, and the
    // picture is 4 wide and 6 high.
    const int layout = kind & 3, filter = (kind >> mix::kFilterShift) & 3;
    const GLint stored = layout == mix::kCoverage ? GL_R8 : layout == mix::kBgra ? GL_BGRA_EXT : GL_RGBA8;
    const GLenum channels = layout == mix::kCoverage ? GL_RED : layout == mix::kBgra ? GL_BGRA_EXT : GL_RGBA;
    const std::vector<unsigned char> texels(6 * 6 * 4);
    int width = kind & mix::kWidePowerOfTwo ? 4 : 6, height = kind & mix::kHighPowerOfTwo ? 4 : 6;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, stored, width, height, 0, channels, GL_UNSIGNED_BYTE, texels.data());
        // A mipmapped texture that lacks a level is incomplete and does not sample properly, so
        // the chain runs down to 1 by 1: 6 by 4 goes to 3 by 2, then to 1 by 1.
        if (filter != 2 || (width == 1 && height == 1)) break;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    DescribeTexture(layout == mix::kCoverage, filter, (kind & mix::kRepeats) != 0);
    // Draw binds no texture itself: it counts on this one staying bound to the unit that was
    // active on entry.
    return texture;
}

}  // namespace

Readying::Readying(std::vector<ReadyMix> list, int count)
    : mixes(std::move(list)), taken(std::make_unique<std::atomic<bool>[]>(mixes.size())) {
    readiedAt.resize(mixes.size());
    // vector<bool> packs neighbours together, so even writes to different indices need the mutex.
    isReadied.resize(mixes.size());
    EGLDisplay shown = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    EGLint id = 0, found = 0;
    EGLConfig chosen = nullptr;
    if (shown == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT || !eglQueryContext(shown, current, EGL_CONFIG_ID, &id)) {
        LogWarning("The renderer's code is compiled as scenes first draw: the context is not one of EGL's");
        return;
    }
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    if (!eglChooseConfig(shown, wanted, &chosen, 1, &found) || found != 1) return;
    // Its pictures are of the screen's kind, for the mixes drawn on the screen.
    EGLint surfaces = 0;
    eglGetConfigAttrib(shown, chosen, EGL_SURFACE_TYPE, &surfaces);
    if (!(surfaces & EGL_PBUFFER_BIT)) {
        EGLint red = 8, green = 8, blue = 8, alpha = 0;
        eglGetConfigAttrib(shown, chosen, EGL_RED_SIZE, &red);
        eglGetConfigAttrib(shown, chosen, EGL_GREEN_SIZE, &green);
        eglGetConfigAttrib(shown, chosen, EGL_BLUE_SIZE, &blue);
        eglGetConfigAttrib(shown, chosen, EGL_ALPHA_SIZE, &alpha);
        const EGLint alike[] = {EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES3_BIT,
                                EGL_RED_SIZE,
                                red,
                                EGL_GREEN_SIZE,
                                green,
                                EGL_BLUE_SIZE,
                                blue,
                                EGL_ALPHA_SIZE,
                                alpha,
                                EGL_NONE};
        if (!eglChooseConfig(shown, alike, &chosen, 1, &found) || found != 1) return;
    }
    // Display is set after the last early return, so a null one means that no thread was started.
    // These fields come before the threads because Run reads them: with allowed still 0, a thread
    // would leave its loop at once.
    display = shown;
    config = chosen;
    threadCount = count;
    allowed = count;
    for (int thread = 0; thread < count; ++thread) threads.emplace_back([this, thread] { Run(thread); });
}

Readying::~Readying() {
    stopping = true;
    for (std::thread& thread : threads) thread.join();
}

void Readying::WaitFor(size_t index) {
    if (index >= mixes.size() || display == nullptr) return;
    std::unique_lock lock(mutex);
    // One slot holds the request, so a later call replaces one that no thread has picked up yet.
    // If the mix is already taken, Take drops the request and the wait ends when that mix's thread
    // marks it.
    if (!isReadied[index]) wanted = index;
    readied.wait(lock, [&] { return isReadied[index]; });
    const auto storedBy = readiedAt[index] + kStored;
    lock.unlock();
    std::this_thread::sleep_until(storedBy);
}

bool Readying::IsReadied(size_t index) {
    if (index >= mixes.size() || display == nullptr) return true;
    const std::lock_guard lock(mutex);
    return isReadied[index] && std::chrono::steady_clock::now() >= readiedAt[index] + kStored;
}

bool Readying::Take(size_t& index) {
    // The exchange on taken gives an index to one thread alone. If 3 is wanted while next is 1,
    // this returns 3; when next gets to 3 later, the loop finds it taken and moves on to 4.
    // WaitFor checked the range before it set wanted.
    if (const size_t waited = wanted.exchange(SIZE_MAX); waited != SIZE_MAX && !taken[waited].exchange(true)) {
        index = waited;
        return true;
    }
    for (index = next++; index < mixes.size(); index = next++) {
        if (!taken[index].exchange(true)) return true;
    }
    return false;
}

void Readying::Run(size_t thread) {
    // A small picture of the screen's own kind, for what is drawn on the screen.
    const EGLint size[] = {EGL_WIDTH, 4, EGL_HEIGHT, 4, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    const bool made =
        surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
    if (made) {
        GLuint vertexArray = 0, vertexBuffer = 0;
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        // Both stay bound while the thread lives, so Draw just refills the buffer. They come
        // before DescribeVertices because vertex attributes are recorded in the bound array and
        // refer to the bound buffer.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        DescribeVertices();
        glDisable(GL_DITHER);
    }
    // Without a context of its own each mix is only marked, and the game's programs compile it as they draw.
    if (!made) failed = true;
    // Take comes last: an index claimed by a thread that then stopped would stay unmarked, and
    // WaitFor would not return for it. Threads count from 0, so Narrow(1) leaves thread 0 at work.
    for (size_t index; !stopping && static_cast<int>(thread) < allowed && Take(index);) {
        if (made) Draw(mixes[index]);
        // Locked after drawing, so that the threads can draw side by side. Flag and time change
        // together because WaitFor reads both.
        const std::lock_guard lock(mutex);
        isReadied[index] = true;
        readiedAt[index] = std::chrono::steady_clock::now();
        readied.notify_all();
    }
    if (made) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    eglReleaseThread();
    ++finished;
}

void Readying::Draw(const ReadyMix& mix) {
    std::vector<GLuint> textures;
    GLuint framebuffer = 0;
    const char target = mix.kinds[0];
    if (target != mix::kScreen) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const int kind =
            (target == mix::kBgraTarget ? mix::kBgra : mix::kRgba) | mix::kWidePowerOfTwo | mix::kHighPowerOfTwo;
        textures.push_back(StandIn(kind));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.back(), 0);
    }
    GLuint program = 0, sampler = 0;
    if (mix.clears) {
        // Less than the whole target, which the renderer clears by drawing.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    } else if (mix.fragment.empty()) {
        // Reading a picture back, in the order the game reads it.
        std::vector<unsigned char> pixels(4 * 4 * 4);
        glReadPixels(0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        program = glCreateProgram();
        for (const auto& [stage, source] :
             {std::pair{GL_VERTEX_SHADER, &mix.vertex}, {GL_FRAGMENT_SHADER, &mix.fragment}}) {
            const GLuint shader = Compile(stage, *source);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        glUseProgram(program);
        SetBlend(mix.blend);
        int unit = 0;
        for (const std::string& name : mix.pictures) {
            const GLint location = glGetUniformLocation(program, name.c_str());
            // A name that the linked code does not read takes no unit. With A, B and C, of which B
            // is unread, A gets unit 0 and kinds[1], and C gets unit 1 and kinds[2]; byte 0 is the
            // target.
            if (location < 0 || unit + 1 >= static_cast<int>(mix.kinds.size())) continue;
            // kReadNearest is the top bit of the byte, so the cast keeps a signed char from
            // turning negative.
            const int kind = static_cast<unsigned char>(mix.kinds[unit + 1]);
            glActiveTexture(GL_TEXTURE0 + unit);
            textures.push_back(StandIn(kind & ~mix::kReadNearest));
            // A sampler object overrides the texture's own filter, so StandIn is not told of this
            // bit; one sampler serves all the units that need it.
            if (kind & mix::kReadNearest) {
                if (!sampler) {
                    glGenSamplers(1, &sampler);
                    DescribeNearestSampler(sampler);
                }
                glBindSampler(unit, sampler);
            } else {
                glBindSampler(unit, 0);
            }
            glUniform1i(location, unit++);
        }
        // Three times the same point: the renderer readies its code for the mix without filling a pixel.
        Vertex point;
        point.color = {0, 0, 0, 0};
        const Vertex points[] = {point, point, point};
        glBufferData(GL_ARRAY_BUFFER, sizeof points, points, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Without this wait, Run could mark the mix while its draw was still queued.
    glFinish();
    // The context serves the next mix too, so what this one bound is undone. The textures go last,
    // when neither the program nor the framebuffer uses them.
    for (int unit = 0; unit < 8; ++unit) glBindSampler(unit, 0);
    glUseProgram(0);
    if (program) glDeleteProgram(program);
    if (sampler) glDeleteSamplers(1, &sampler);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

}  // namespace holeshot
