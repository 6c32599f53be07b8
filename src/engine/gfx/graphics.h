#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <set>
#include <span>

#include "engine/device/platform.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/readying.h"
#include "engine/gfx/shader.h"
#include "engine/scene/clock.h"

namespace holeshot {

/// Materials, and drawing with them. Wherever a target is asked for, null means the screen.
class Graphics {
public:
    /// Potato, Low, Medium, High: each level down leaves out more of what a renderer's `minQuality` marks, and fewer
    /// particles, at the render scale the player set.
    static constexpr int kHighestQuality = 3;
    /// The lowest level that draws each: minor detail, such as what stands beside a track and other cars' shadows;
    /// the far layers of a place; light, glows and the pools and beams of lamps.
    static constexpr int kMinorDetail = 1, kFarLayers = 2, kLight = 2;

    /// Reads the shaders, and the mixes of shader, target and pictures that the scenes draw with from the folder's
    /// "variants.txt" if it has one. Throws ContentError, naming the file, for a line that it cannot read.
    Graphics(Platform& platform, const Clock& clock, const std::string& shaderFolder);
    ~Graphics();

    /// Throws ContentError for an unknown shader.
    MaterialPtr CreateMaterial(std::string_view shader, std::string name = "");
    /// One for everyone who sets no parameters on it, so that their triangles can be drawn together.
    MaterialPtr SharedMaterial(const std::string& shader);
    /// Compiles one shader that nothing has drawn with yet, so that none is left to compile in the middle of play
    /// and the first frame waits only for its own, but those marked late. False once every one is, and the mixes are
    /// ready. Throws ContentError when it does not compile.
    bool CompileNext();
    /// From the moment there is a context, the renderer's code for each listed mix is compiled on threads of their
    /// own, in the order listed, and kept in its cache; a draw with a listed mix waits until its code is there. So
    /// the title's mixes, listed first, compile side by side, and no scene compiles in the middle of play.
    void ReadyInBackground(int threads) { readyingThreads = threads; }
    /// Makes the context now, rather than when it is first needed, and starts the readying with it.
    void Prepare();
    /// Each mix of shader, target and pictures drawn with, and each kind of picture read back, since the start, in the
    /// order first met, as lines of "variants.txt".
    std::vector<std::string> MetVariants() const;
    /// The renderer compiles code of its own for each new mix of shader, pictures and target, which a scene meets in
    /// its first frames. Between those compiles its compiler's code need not stay in memory: this gives it back, to
    /// be read again from the file's cache when next run. Called at each change of scene, when the last scene's
    /// compiles are over, and by itself a second after the last shader is linked.
    void ReleaseCompilerCode();

    void Clear(Texture* target, Color color);
    /// Draws the material over the whole target, blended as its shader says. It must not sample the target.
    void Blit(const Material& material, Texture* target);
    /// Stretches one over the other, without blending.
    void Copy(const Texture& source, Texture* target);
    /// The same, each target pixel taking its nearest source pixel: a quad, which a software renderer fills at half
    /// the cost of a framebuffer blit. It is drawn with the next thing asked for, or at the next Flush: the source
    /// must live until then.
    void Stretch(const Texture& source, Texture* target);
    /// The same, drawn at once.
    void Cover(const Texture& source, Texture* target);
    /// Draws the stretch asked for, if any, now: it waits for its source to be filled.
    void DrawStretch();
    Bitmap Read(const Texture* source);
    /// The batches from `first` up to `last`, or all of them.
    void Draw(const DrawList& list, const glm::mat4& toClip, Texture* target, size_t first = 0, size_t last = SIZE_MAX);
    /// Paints the triangles where their texture coordinates fall on the target, rather than where they stand, so that
    /// what their shader works out for each texel can be kept and shown again. What the target held is replaced, by
    /// the next draw, clear, copy or read of anything: the pictures painted until then are copied into place together.
    /// Shaders see `layer` as "_KeptLayer", and -1 when they are not being kept. A `part` of the target is painted
    /// alone, as if it were the whole, and the rest of the target keeps what it held.
    struct Part {
        Vec2i at;
        Vec2i size;
    };
    void Unwrap(const DrawList& list, const TexturePtr& target, int layer = -1, std::optional<Part> part = {});
    /// Whether a picture of that size can still be unwrapped this frame: a scene's worth painted in one frame would
    /// make it stand out, so they are spread over the first few. The first of a frame always can.
    bool MayUnwrap(Vec2i size) const;
    /// Everything that a look's shader reads besides its triangles, to tell whether what it painted still holds. Its
    /// textures count as used.
    std::vector<uint64_t> Inputs(const DrawList::Look& look) const;
    /// Waits until everything asked for has been drawn.
    void Finish();
    /// Hands what has been asked for to the renderer's threads without waiting: a software renderer starts on a
    /// target's triangles only when told to, or when something reads them, and fills them while the main thread goes
    /// on.
    void Flush();

    Vec2i ScreenSize() const { return platform.ScreenSize(); }

    /// A frame's count and time, as drawing reads them.
    struct Moment {
        int64_t frame;
        double time;
    };
    Moment Now() const { return moment.value_or(Moment{clock.FrameCount(), clock.Time()}); }
    /// Draws as if in that frame, such as the rest of one handed over after the next has begun, or in the present one.
    void DrawAsOf(std::optional<Moment> frame) { moment = frame; }

    /// The world is drawn at this share of the screen's resolution; the interface is always sharp.
    float RenderScale() const { return renderScale; }
    void SetRenderScale(float scale) { renderScale = Clamp(scale, 0.1f, 2); }
    /// Lower levels leave out details and particles, and shaders see it as "_Quality".
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, kHighestQuality); }

private:
    /// Gives the target's size. A target to draw into takes a new version.
    Vec2i Aim(unsigned binding, const Texture* target);
    /// The same, leaving the version as it is.
    Vec2i Attach(unsigned binding, const Texture* target);
    /// Draws into what is aimed at, within the viewport.
    void Submit(const DrawList& list, const glm::mat4& toClip, Rect viewport, size_t first, size_t last);
    /// Puts the pictures unwrapped on the canvas in their places, after the stretch asked for.
    void CopyUnwrapped();
    void DrawCover(const Texture& source, Texture* target);
    bool ReadsUnwrapped(const DrawList& list) const;
    /// Whether the look's untinted stand-in would draw these the same.
    bool IsUntinted(const DrawList::Look& look, std::span<const Vertex> vertices) const;
    void Apply(const DrawList::Look& look, const glm::mat4& toClip, bool untinted);
    /// Makes it the program in use, compiling it first if need be.
    void Use(Shader& shader);
    /// Whether its program can be linked from what a readying thread compiled and stored, or has nothing to wait for.
    bool IsStored(const Shader& shader);
    const Texture& PlainTexture(Vec4 color);

    /// A mix that the renderer compiles code of its own for: a shader (null for reading pictures back, and one named
    /// "clear" for clearing a piece of a target), then a byte for the target and one for each of the shader's
    /// pictures, in the order of its parameters.
    using Variant = std::pair<const Shader*, std::string>;
    /// Notes the mix, and waits for its code if it is being readied.
    void Meet(const Shader* shader, const std::string& mix);
    std::string Describe(const Variant& variant) const;
    /// Throws ContentError, naming the file, for a line that names no shader or holds a word not known here.
    Variant Parse(const std::string& line, const std::string& file);
    void StartReadying();
    /// Draws nothing with the mix, but for the renderer to ready its code for it in this context too, with small
    /// pictures of the same kinds: what the cache holds is read in, and the set-up code that it never keeps compiled.
    void Prime(const Variant& variant);
    const TexturePtr& StandIn(char kind, bool target);
    /// Null for the screen.
    Texture* TargetStandIn(char target);
    static char TargetKind(const Texture* target);

    Platform& platform;
    const Clock& clock;
    std::map<std::string, Shader, std::less<>> shaders;
    std::map<std::string, MaterialPtr> sharedMaterials;
    MaterialPtr stretch;
    /// The source and target of the stretch asked for and not yet drawn.
    std::optional<std::pair<const Texture*, Texture*>> stretching;
    /// Pictures are unwrapped side by side on it and copied from it: the software renderer holds up every later draw
    /// that reads a picture that triangles were drawn into, but not one that was copied there. Copying them together
    /// waits for the renderer once, where a copy after each would wait for each.
    TexturePtr canvas;
    struct Unwrapped {
        TexturePtr target;
        Vec2i at;
        Part part;
    };
    std::vector<Unwrapped> unwrapped;
    /// Where the next picture goes on the canvas: along a row as high as the highest picture in it.
    Vec2i nextAt{0};
    int rowHeight = 0;
    int64_t unwrappedInFrame = -1;
    int unwrappedTexels = 0;
    std::vector<std::pair<Vec4, TexturePtr>> plainTextures;
    /// Textures watch it, to know whether there is still a context to release them in.
    std::shared_ptr<void> context;
    unsigned readFramebuffer = 0;
    unsigned drawFramebuffer = 0;
    unsigned nearestSampler = 0;
    /// The canvas's part that the picture being unwrapped is painted on.
    std::optional<Rect> unwrapping;
    int keptLayer = -1;
    /// The frame of the last compile while the driver still holds what compiling needs, or -1 once let go.
    int64_t compiledInFrame = -1;
    std::optional<Moment> moment;
    float renderScale = 1;
    int qualityLevel = kHighestQuality;

    /// Of the target aimed at: null for the screen.
    const Texture* drawTarget = nullptr;
    std::string mixing;
    Variant lastMet;
    std::set<Variant> met;
    std::vector<Variant> metInOrder;
    std::vector<Variant> listed;
    std::map<Variant, size_t> listedAt;
    /// The first listed mix of each program, by the source its shaders share.
    std::map<const std::string*, size_t> firstListed;
    int readyingThreads = 0;
    std::unique_ptr<Readying> readying;
    /// How many of the listed mixes this context has drawn, and the one being drawn.
    size_t primed = 0;
    /// Of CompileNext while the readying goes on.
    int readyingCalls = 0;
    const std::string* priming = nullptr;
    std::map<std::pair<char, bool>, TexturePtr> standIns;
};

}  // namespace holeshot
