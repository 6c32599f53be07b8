#include "engine/gfx/graphics.h"

#include <GLES3/gl3.h>
#include <bit>
#include <fmt/core.h>
#include <malloc.h>
#include <sstream>
#include <utility>

#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/device/code_pages.h"
#include "engine/gfx/gl_state.h"

namespace holeshot {
namespace {

constexpr Pixel kUntinted{255, 255, 255, 255};

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Vec2i corner = glm::round(clip->min), size = glm::max(Vec2i(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

// The words of "variants.txt" for each kind of picture and target.
constexpr std::string_view kLayouts[] = {"rgba", "coverage", "bgra"};
constexpr std::string_view kFilters[] = {"point", "smooth", "mipmapped"};
constexpr std::string_view kTargets[] = {"screen", "rgba", "bgra"};
constexpr std::string_view kRead = "read";
constexpr std::string_view kClearing = "clear";

/// Stands in a mix for clearing a piece of a target, which the renderer does by drawing with code of its own.
const Shader& Clearing() {
    static const Shader clearing = [] {
        Shader shader;
        shader.name = kClearing;
        return shader;
    }();
    return clearing;
}

/// Clears the piece of the target bound for drawing to transparent.
void ClearPiece(const Rect& piece) {
    SetClip(piece);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    SetClip(std::nullopt);
}

bool IsPowerOfTwo(int size) { return size > 0 && std::has_single_bit(static_cast<unsigned>(size)); }

}  // namespace

Graphics::Graphics(Platform& platform, const Clock& clock, const std::string& shaderFolder)
    : platform(platform), clock(clock), shaders(Shader::LoadFolder(shaderFolder)) {
    const std::string file = shaderFolder + "/variants.txt";
    if (!FileExists(file)) return;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        listed.push_back(Parse(line, file));
        listedAt.try_emplace(listed.back(), listed.size() - 1);
        if (listed.back().first && listed.back().first != &Clearing())
            firstListed.try_emplace(&listed.back().first->FragmentSource(), listed.size() - 1);
    }
}

Graphics::~Graphics() = default;

char Graphics::TargetKind(const Texture* target) {
    return !target ? mix::kScreen : target->storedInScreenOrder ? mix::kBgraTarget : mix::kRgbaTarget;
}

MaterialPtr Graphics::CreateMaterial(std::string_view shader, std::string name) {
    const auto found = shaders.find(shader);
    if (found == shaders.end()) throw ContentError(fmt::format("there is no shader named \"{}\"", shader));
    return std::make_shared<Material>(found->second, std::move(name));
}

MaterialPtr Graphics::SharedMaterial(const std::string& shader) {
    MaterialPtr& material = sharedMaterials[shader];
    if (!material) material = CreateMaterial(shader, shader);
    return material;
}

bool Graphics::CompileNext() {
    Prepare();
    // Past the first frame, one thread readies the rest, with the memory of one compile at a time. What loading the
    // game ran once, the game's code and its libraries', goes back to its files, and so every second does what the
    // compiles ran before the one going on: only what is run again comes back.
    constexpr int kReleaseEach = 60;
    if (readying) {
        readying->Narrow(1);
        if (readyingCalls++ % kReleaseEach == 0) ReleaseLibraryCode("");
    }
    const auto isWaiting = [](const auto& named) { return !named.second.IsCompiled() && !named.second.late; };
    // A program linked before its code is stored would be compiled here too, on the game's thread, and hold more.
    const auto linkable =
        std::ranges::find_if(shaders, [&](const auto& named) { return isWaiting(named) && IsStored(named.second); });
    if (linkable != shaders.end()) {
        Use(linkable->second);
        return true;
    }
    // Without contexts of their own to compile in, the game's would compile each listed mix itself.
    if (readyingThreads <= 0 || (readying && !readying->Active())) primed = listed.size();
    // Each mix readied is read in here too, a frame's share at a time: a mix first met in the middle of a scene
    // would bring the compiler's code back into memory with it.
    constexpr auto kShare = std::chrono::microseconds(1500);
    const auto start = std::chrono::steady_clock::now();
    for (const size_t first = primed; primed < listed.size();) {
        if (primed > first && std::chrono::steady_clock::now() - start > kShare) return true;
        if (readying && !readying->IsReadied(primed)) return true;
        Prime(listed[primed++]);
        compiledInFrame = Now().frame;
    }
    if (readying) {
        if (!readying->Done()) return true;
        // Its contexts are gone, with all that their compiles left, and the pages that this freed go back. The start
        // is over too: of the code that it ran, the game's and its libraries', only what frames run comes back.
        readying.reset();
        malloc_trim(0);
        ReleaseLibraryCode("");
        if (std::ranges::any_of(shaders, isWaiting)) return true;
    }
    standIns.clear();
    return false;
}

std::vector<std::string> Graphics::MetVariants() const {
    std::vector<std::string> lines;
    for (const Variant& variant : metInOrder) lines.push_back(Describe(variant));
    return lines;
}

void Graphics::Meet(const Shader* shader, const std::string& mix) {
    if (lastMet.first == shader && lastMet.second == mix) return;
    lastMet = {shader, mix};
    if (!met.insert(lastMet).second) return;
    metInOrder.push_back(lastMet);
    if (!readying) return;
    if (const auto found = listedAt.find(lastMet); found != listedAt.end()) readying->WaitFor(found->second);
}

std::string Graphics::Describe(const Variant& variant) const {
    const auto& [shader, kinds] = variant;
    std::string line = fmt::format("{} | {}", shader ? std::string_view(shader->name) : kRead,
                                   kTargets[static_cast<size_t>(kinds[0])]);
    for (const char kind : std::string_view(kinds).substr(1)) {
        line += fmt::format(" | {} {} {} {} {}{}", kLayouts[kind & 3], kFilters[(kind >> mix::kFilterShift) & 3],
                            kind & mix::kRepeats ? "repeat" : "clamp", kind & mix::kWidePowerOfTwo ? "pot" : "npot",
                            kind & mix::kHighPowerOfTwo ? "pot" : "npot", kind & mix::kReadNearest ? " nearest" : "");
    }
    return line;
}

Graphics::Variant Graphics::Parse(const std::string& line, const std::string& file) {
    std::vector<std::string> fields;
    for (size_t at = 0; at <= line.size();) {
        const size_t bar = std::min(line.find(" | ", at), line.size());
        fields.push_back(line.substr(at, bar - at));
        at = bar + 3;
    }
    const auto fail = [&](std::string_view what) {
        return ContentError(fmt::format("{}: \"{}\" in \"{}\" is not known here", file, what, line));
    };
    const auto index = [&](std::span<const std::string_view> names, std::string_view word) {
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) throw fail(word);
        return static_cast<int>(found - names.begin());
    };
    if (fields.size() < 2) throw fail(line);
    Variant variant;
    if (fields[0] == kClearing) {
        variant.first = &Clearing();
    } else if (fields[0] != kRead) {
        const auto found = shaders.find(fields[0]);
        if (found == shaders.end()) throw fail(fields[0]);
        variant.first = &found->second;
    }
    variant.second += static_cast<char>(index(kTargets, fields[1]));
    for (size_t i = 2; i < fields.size(); ++i) {
        std::istringstream words(fields[i]);
        std::string layout, filter, wrap, wide, high, read;
        words >> layout >> filter >> wrap >> wide >> high >> read;
        if (wrap != "clamp" && wrap != "repeat") throw fail(wrap);
        if (!read.empty() && read != "nearest") throw fail(read);
        for (const std::string& side : {wide, high}) {
            if (side != "pot" && side != "npot") throw fail(side);
        }
        variant.second +=
            static_cast<char>(index(kLayouts, layout) | index(kFilters, filter) << mix::kFilterShift |
                              (wrap == "repeat" ? mix::kRepeats : 0) | (wide == "pot" ? mix::kWidePowerOfTwo : 0) |
                              (high == "pot" ? mix::kHighPowerOfTwo : 0) | (read.empty() ? 0 : mix::kReadNearest));
    }
    return variant;
}

const TexturePtr& Graphics::StandIn(char kind, bool target) {
    TexturePtr& standIn = standIns[{kind, target}];
    if (standIn) return standIn;
    // Big enough for a mipmapped picture to have levels below its own.
    const Vec2i size(kind & mix::kWidePowerOfTwo ? 4 : 6, kind & mix::kHighPowerOfTwo ? 4 : 6);
    standIn = Texture::Create(Bitmap(size.x, size.y));
    standIn->whiteCoverage = (kind & 3) == mix::kCoverage;
    standIn->screenOrder = (kind & 3) == mix::kBgra;
    standIn->filter = static_cast<Texture::Filter>((kind >> mix::kFilterShift) & 3);
    standIn->repeats = kind & mix::kRepeats;
    return standIn;
}

Texture* Graphics::TargetStandIn(char target) {
    if (target == mix::kScreen) return nullptr;
    const int layout = target == mix::kBgraTarget ? mix::kBgra : mix::kRgba;
    return StandIn(static_cast<char>(layout | mix::kWidePowerOfTwo | mix::kHighPowerOfTwo), true).get();
}

void Graphics::Prime(const Variant& variant) {
    const auto& [listedShader, kinds] = variant;
    if (!listedShader) {
        Read(TargetStandIn(kinds[0]));
        return;
    }
    if (listedShader == &Clearing()) {
        CopyUnwrapped();
        Attach(GL_DRAW_FRAMEBUFFER, TargetStandIn(kinds[0]));
        ClearPiece(Rect{Vec2(0), Vec2(1)});
        return;
    }
    Shader& shader = const_cast<Shader&>(*listedShader);
    CopyUnwrapped();
    Use(shader);
    Material material(shader, "");
    size_t picture = 1;
    for (const Shader::Uniform& uniform : shader.uniforms) {
        if (uniform.type != Shader::Uniform::Type::Texture || picture >= kinds.size()) continue;
        material.SetTexture(uniform.name, StandIn(static_cast<char>(kinds[picture++] & ~mix::kReadNearest), false));
    }
    DrawList list;
    // Three times the same point, which fills no pixel.
    Vertex point;
    point.color = {0, 0, 0, 0};
    list.With({&material}).vertices.assign(3, point);
    Attach(GL_DRAW_FRAMEBUFFER, TargetStandIn(kinds[0]));
    priming = &kinds;
    Submit(list, glm::mat4(1), {Vec2(0), Vec2(1)}, 0, SIZE_MAX);
    priming = nullptr;
}

void Graphics::StartReadying() {
    if (readyingThreads <= 0 || listed.empty()) return;
    std::vector<ReadyMix> mixes;
    for (const auto& [shader, kinds] : listed) {
        ReadyMix& mix = mixes.emplace_back();
        mix.kinds = kinds;
        mix.clears = shader == &Clearing();
        if (!shader || mix.clears) continue;
        mix.vertex = Shader::VertexSource();
        mix.fragment = shader->FragmentSource();
        mix.blend = shader->blend;
        for (const Shader::Uniform& uniform : shader->uniforms) {
            if (uniform.type == Shader::Uniform::Type::Texture) mix.pictures.push_back(uniform.name);
        }
    }
    readying = std::make_unique<Readying>(std::move(mixes), readyingThreads);
    if (readying->Active()) return;
    // Each mix is compiled when first drawn, as it would be here a frame at a time.
    readying.reset();
    readyingThreads = 0;
}

void Graphics::Clear(Texture* target, Color color) {
    CopyUnwrapped();
    Aim(GL_DRAW_FRAMEBUFFER, target);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::Blit(const Material& material, Texture* target) {
    DrawList list;
    list.With({&material}).AddQuad({-1, -1, 0}, kRight * 2.0f, kUp * 2.0f);
    Draw(list, glm::mat4(1), target);
}

void Graphics::Copy(const Texture& source, Texture* target) {
    CopyUnwrapped();
    const Vec2i from = Aim(GL_READ_FRAMEBUFFER, &source), to = Aim(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
}

void Graphics::Stretch(const Texture& source, Texture* target) {
    // Its quad waits for the source to be filled, so it is drawn when the next thing is asked for: what the main
    // thread works out until then is done while the renderer fills the source.
    Flush();
    stretching = {&source, target};
}

void Graphics::DrawStretch() {
    if (!stretching) return;
    const auto [source, target] = *std::exchange(stretching, std::nullopt);
    DrawCover(*source, target);
}

void Graphics::Cover(const Texture& source, Texture* target) {
    CopyUnwrapped();
    DrawCover(source, target);
}

void Graphics::DrawCover(const Texture& source, Texture* target) {
    if (!stretch) stretch = CreateMaterial("Sprite/Opaque");
    DrawList list;
    // A target pixel whose centre falls on the edge between two source pixels takes the one after it, however the
    // renderer rounds.
    const Vec2 tie = Vec2(1.0f / 64) / Vec2(source.Size());
    list.With({stretch.get(), &source}).AddQuad({-1, -1, 0}, kRight * 2.0f, kUp * 2.0f, {tie, Vec2(1) + tie});
    Submit(list, glm::mat4(1), {Vec2(0), Vec2(Aim(GL_DRAW_FRAMEBUFFER, target))}, 0, SIZE_MAX);
    // Filled while what goes over it is submitted.
    if (context) glFlush();
}

Bitmap Graphics::Read(const Texture* source) {
    CopyUnwrapped();
    const Vec2i size = Aim(GL_READ_FRAMEBUFFER, source);
    Meet(nullptr, std::string(1, TargetKind(source)));
    Bitmap pixels(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    if (source) return pixels;
    for (Pixel& pixel : pixels.Pixels()) pixel.a = 255;
    return pixels;
}

void Graphics::Draw(const DrawList& list, const glm::mat4& toClip, Texture* target, size_t first, size_t last) {
    if (list.mesh.vertices.empty() || first >= std::min(last, list.batches.size())) return;
    CopyUnwrapped();
    Submit(list, toClip, {Vec2(0), Vec2(Aim(GL_DRAW_FRAMEBUFFER, target))}, first, last);
}

void Graphics::Submit(const DrawList& list, const glm::mat4& toClip, Rect viewport, size_t first, size_t last) {
    const auto& vertices = list.mesh.vertices;
    last = std::min(last, list.batches.size());
    const Vec2i corner(viewport.min), size(viewport.Size());
    glViewport(corner.x, corner.y, size.x, size.y);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    for (size_t i = first; i < last; ++i) {
        const auto& [look, from] = list.batches[i];
        const size_t end = i + 1 < list.batches.size() ? list.batches[i + 1].firstVertex : vertices.size();
        if (end == from) continue;
        Apply(look, toClip, IsUntinted(look, std::span(vertices).subspan(from, end - from)));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(end - from));
    }
    SetClip(std::nullopt);
}

void Graphics::Unwrap(const DrawList& list, const TexturePtr& target, int layer, std::optional<Part> part) {
    // Room for a scene's worth of car pictures, so that its first frame waits for the renderer once or twice.
    constexpr Vec2i kCanvasSize{512, 512};
    if (ReadsUnwrapped(list)) CopyUnwrapped();
    const Part into = part.value_or(Part{Vec2i(0), target->Size()});
    const Vec2i size = into.size;
    if (!canvas || glm::any(glm::greaterThan(size, canvas->Size()))) {
        CopyUnwrapped();
        const Vec2i room = glm::max(canvas ? canvas->Size() : kCanvasSize, size);
        canvas = Texture::Create(room.x, room.y);
    }
    if (nextAt.x + size.x > canvas->Width()) nextAt = Vec2i(0, nextAt.y + std::exchange(rowHeight, 0));
    if (nextAt.y + size.y > canvas->Height()) CopyUnwrapped();

    target->NewVersion();
    unwrapped.push_back({target, nextAt, into});
    unwrapping = Rect{Vec2(nextAt), Vec2(nextAt + size)};
    Attach(GL_DRAW_FRAMEBUFFER, canvas.get());
    // Only its own piece of the canvas is copied out, so only that is cleared: a car's picture is an eighth of it.
    Meet(&Clearing(), std::string(1, TargetKind(canvas.get())));
    ClearPiece(*unwrapping);
    if (!list.mesh.vertices.empty()) {
        keptLayer = layer;
        Submit(list, glm::mat4(1), *unwrapping, 0, SIZE_MAX);
        keptLayer = -1;
    }
    unwrapping.reset();
    if (std::exchange(unwrappedInFrame, Now().frame) != Now().frame) unwrappedTexels = 0;
    unwrappedTexels += size.x * size.y;
    nextAt.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
}

bool Graphics::MayUnwrap(Vec2i size) const {
    // A car's pictures fit in one frame; the meet's parked cars take five or so.
    constexpr int kTexelsAFrame = 160 * 1024;
    return unwrappedInFrame != Now().frame || unwrappedTexels + size.x * size.y <= kTexelsAFrame;
}

void Graphics::CopyUnwrapped() {
    DrawStretch();
    for (const auto& [target, at, part] : unwrapped) {
        Attach(GL_READ_FRAMEBUFFER, canvas.get());
        Attach(GL_DRAW_FRAMEBUFFER, target.get());
        const auto& [into, size] = part;
        glBlitFramebuffer(at.x, at.y, at.x + size.x, at.y + size.y, into.x, into.y, into.x + size.x, into.y + size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    unwrapped.clear();
    nextAt = {0, 0};
    rowHeight = 0;
}

bool Graphics::ReadsUnwrapped(const DrawList& list) const {
    const auto isUnwrapped = [&](const Texture* texture) {
        return texture &&
               std::ranges::any_of(unwrapped, [&](const Unwrapped& one) { return one.target.get() == texture; });
    };
    if (unwrapped.empty()) return false;
    return std::ranges::any_of(list.batches, [&](const DrawList::Batch& batch) {
        const DrawList::Look& look = batch.look;
        if (isUnwrapped(look.texture)) return true;
        return std::ranges::any_of(look.material->GetShader().uniforms, [&](const Shader::Uniform& uniform) {
            const Material::Value* value = look.material->Find(uniform.name);
            return uniform.type == Shader::Uniform::Type::Texture && value && isUnwrapped(value->texture.get());
        });
    });
}

std::vector<uint64_t> Graphics::Inputs(const DrawList::Look& look) const {
    using Role = Shader::Uniform::Role;
    std::vector<uint64_t> inputs{reinterpret_cast<uintptr_t>(look.material)};
    const Shader& shader = look.material->GetShader();
    const auto values = look.material->ValuesFor(shader);
    for (size_t i = 0; i < shader.uniforms.size(); ++i) {
        const auto& [name, type, fallback, location, role] = shader.uniforms[i];
        const Material::Value* value = values[i];
        if (type == Shader::Uniform::Type::Texture) {
            const Texture* texture = value ? value->texture.get() : nullptr;
            if (look.texture && role == Role::MainTex) texture = look.texture;
            if (!texture) {
                inputs.push_back(0);
                continue;
            }
            // Shown from a kept picture is shown all the same, and its pixels are not to be let go.
            texture->MarkUsed();
            inputs.push_back(texture->Version());
            continue;
        }
        Vec4 numbers = value ? value->numbers : fallback;
        if (role == Role::Quality) numbers.x = static_cast<float>(qualityLevel);
        for (int k = 0; k < 4; ++k) inputs.push_back(std::bit_cast<uint32_t>(numbers[k]));
    }
    return inputs;
}

void Graphics::Finish() {
    CopyUnwrapped();
    if (context) glFinish();
}

void Graphics::Flush() {
    DrawStretch();
    if (context) glFlush();
}

void Graphics::Prepare() {
    if (context) return;
    platform.PrepareDrawing();
    context = std::make_shared<char>();

    // These go with the context.
    GLuint vertexArray = 0, vertexBuffer = 0;
    glGenFramebuffers(1, &readFramebuffer);
    glGenFramebuffers(1, &drawFramebuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenSamplers(1, &nearestSampler);
    DescribeNearestSampler(nearestSampler);
    DescribeVertices();
    glDisable(GL_DITHER);
    StartReadying();
}

Vec2i Graphics::Aim(unsigned binding, const Texture* target) {
    if (target && binding == GL_DRAW_FRAMEBUFFER) target->NewVersion();
    return Attach(binding, target);
}

Vec2i Graphics::Attach(unsigned binding, const Texture* target) {
    Prepare();
    if (binding == GL_DRAW_FRAMEBUFFER) drawTarget = target;
    if (!target) {
        glBindFramebuffer(binding, 0);
        return ScreenSize();
    }
    glBindFramebuffer(binding, binding == GL_READ_FRAMEBUFFER ? readFramebuffer : drawFramebuffer);
    glFramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->Bind(context), 0);
    return target->Size();
}

bool Graphics::IsUntinted(const DrawList::Look& look, std::span<const Vertex> vertices) const {
    const Shader& shader = look.material->GetShader();
    if (!shader.untinted || unwrapping) return false;
    const auto values = look.material->ValuesFor(shader);
    bool ownValues = true;
    for (size_t i = 0; i < shader.uniforms.size() && ownValues; ++i) {
        const Shader::Uniform& uniform = shader.uniforms[i];
        ownValues =
            uniform.type == Shader::Uniform::Type::Texture || !values[i] || values[i]->numbers == uniform.fallback;
    }
    return ownValues && std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == kUntinted; });
}

void Graphics::Apply(const DrawList::Look& look, const glm::mat4& toClip, bool untinted) {
    using Type = Shader::Uniform::Type;
    Shader& shader = untinted ? *look.material->GetShader().untinted : look.material->GetShader();
    Use(shader);
    SetBlend(shader.blend);
    // What strays outside a picture's texels must not paint its neighbours on the canvas.
    SetClip(unwrapping ? unwrapping : look.clip);
    glUniformMatrix4fv(shader.matrixLocation, 1, GL_FALSE, &toClip[0][0]);
    glUniform1i(shader.unwrapLocation, unwrapping.has_value());

    using Role = Shader::Uniform::Role;
    const auto values = look.material->ValuesFor(shader);
    int unit = 0;
    mixing.assign(1, TargetKind(drawTarget));
    for (size_t i = 0; i < shader.uniforms.size(); ++i) {
        const auto& [name, type, fallback, location, role] = shader.uniforms[i];
        const Material::Value* value = values[i];
        Vec4 numbers = value ? value->numbers : fallback;
        if (role == Role::Time) numbers.x = static_cast<float>(Now().time);
        if (role == Role::Quality) numbers.x = static_cast<float>(qualityLevel);
        if (role == Role::KeptLayer) numbers.x = static_cast<float>(keptLayer);
        switch (type) {
            case Type::Float: glUniform1fv(location, 1, &numbers.x); break;
            case Type::Vec2: glUniform2fv(location, 1, &numbers.x); break;
            case Type::Vec3: glUniform3fv(location, 1, &numbers.x); break;
            case Type::Vec4: glUniform4fv(location, 1, &numbers.x); break;
            case Type::Int: glUniform1i(location, Truncate(numbers.x)); break;
            case Type::Texture: {
                const Texture* texture = value ? value->texture.get() : nullptr;
                if (look.texture && role == Role::MainTex) texture = look.texture;
                glActiveTexture(GL_TEXTURE0 + unit);
                const Texture& bound = texture ? *texture : PlainTexture(fallback);
                bound.Bind(context);
                // A stand-in reads its pictures as the mix it stands in for.
                const bool nearest = priming ? unit + 1 < static_cast<int>(priming->size()) &&
                                                   ((*priming)[unit + 1] & mix::kReadNearest) != 0
                                             : look.material->GetShader().nearest;
                glBindSampler(unit, nearest ? nearestSampler : 0);
                glUniform1i(location, unit++);
                const int layout = bound.whiteCoverage         ? mix::kCoverage
                                   : bound.storedInScreenOrder ? mix::kBgra
                                                               : mix::kRgba;
                mixing += static_cast<char>(
                    layout | static_cast<int>(bound.filter) << mix::kFilterShift | (bound.repeats ? mix::kRepeats : 0) |
                    (IsPowerOfTwo(bound.size.x) ? mix::kWidePowerOfTwo : 0) |
                    (IsPowerOfTwo(bound.size.y) ? mix::kHighPowerOfTwo : 0) | (nearest ? mix::kReadNearest : 0));
            }
        }
    }
    Meet(&shader, mixing);
}

bool Graphics::IsStored(const Shader& shader) {
    if (!readying || shader.Program() != 0) return true;
    const auto found = firstListed.find(&shader.FragmentSource());
    return found == firstListed.end() || readying->IsReadied(found->second);
}

void Graphics::Use(Shader& shader) {
    if (!shader.IsCompiled()) {
        compiledInFrame = Now().frame;
        // Linked from what a readying thread stored, rather than compiled here a second time.
        const auto found = firstListed.find(&shader.FragmentSource());
        if (readying && shader.Program() == 0 && found != firstListed.end()) readying->WaitFor(found->second);
    }
    shader.Use();
    // Shaders are compiled a few at a time, as a scene is first drawn; what the driver keeps to compile them (its
    // library of built-in functions, several MB) is let go once a second has passed without one.
    constexpr int64_t kQuietFrames = 60;
    if (compiledInFrame >= 0 && Now().frame - compiledInFrame > kQuietFrames) {
        glReleaseShaderCompiler();
        ReleaseCompilerCode();
        compiledInFrame = -1;
    }
}

void Graphics::ReleaseCompilerCode() {
    // The software renderer's compiler: over 100 MB of code, of which setting itself up and compiling touch 20 to
    // 45 MB that would otherwise stay resident for good.
    ReleaseLibraryCode("libLLVM");
}

const Texture& Graphics::PlainTexture(Vec4 color) {
    for (const auto& [known, texture] : plainTextures) {
        if (known == color) return *texture;
    }
    const Bitmap pixel(1, 1, Color{color.x, color.y, color.z, color.w}.ToPixel());
    return *plainTextures.emplace_back(color, Texture::Create(pixel)).second;
}

}  // namespace holeshot
