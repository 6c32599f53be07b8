/*
 * Turns a sketch's steps into pixels by reading each line as a command for a cairo context.
 * PaintSketch makes the canvas and a Painter; PaintAll hands the top-level steps to Run, Run gives
 * each to Obey, and Obey picks the method for the verb. Blocks, stamps and repeats call Run again,
 * so steps can nest. The cairo state, the variables and the dice are shared all the way down, so
 * the order of steps and of random draws decides the picture.
 */
#include "assets/drawing/painter.h"

#include "assets/drawing/paint.h"
#include "assets/drawing/shapes.h"

namespace holeshot::assets {
namespace {

// Paints one sketch. The sketch, the book and the canvas behind the context are borrowed and must
// outlive it, while the variables are its own copy, which stamps and repeats change for a while.
class Painter {
public:
    Painter(const Canvas& canvas, const Sketch& sketch, const Sketchbook& book)
        : cairo(canvas.Cairo()), sketch(sketch), book(book), variables(sketch.variables) {}

    void PaintAll() {
        for (const Step& step : sketch.steps) {
            // A ripple resets the matrix and so ignores the shift; running it for the neighbours
            // too would lay the reflection over the same rows three times. Its pattern repeats
            // sideways, which already joins the edges.
            if (sketch.tiles && !step.line.starts_with("ripple")) RunNeighbours(step);
            Run({&step, 1});
        }
    }

private:
    /// Draws what the copies to the left and right would put into this one, with the same dice.
    void RunNeighbours(const Step& step) {
        // All three passes must start from the same dice, or a shape that crosses the edge would
        // not match its other half. In a picture 64 wide, a shape at x 60 is also drawn at -4 and
        // 124.
        const Random dice = random;
        for (const int shift : {-sketch.size.x, sketch.size.x}) {
            cairo_translate(cairo, shift, 0);
            Run({&step, 1});
            cairo_identity_matrix(cairo);
            random = dice;
        }
    }

    void Run(std::span<const Step> steps) {
        for (const Step& step : steps) {
            try {
                Obey(step);
            } catch (const std::invalid_argument& mistake) {
                // The methods below throw without knowing which step they serve, so the step is
                // attached here.
                step.source.Fail(mistake.what());
            }
        }
    }

    void Obey(const Step& step) {
        const Command command(step.line, variables, random);
        // The seed comes before the chance, so a step that has both rolls with the new dice.
        if (command.Has("seed")) random = Random(Truncate(command.Option("seed", 0.0f)));
        // A chance of 0.3 skips the step when the roll is 0.5. Leaving before cairo_save keeps
        // saves and restores paired.
        if (command.Has("chance") && random.Value() > command.Option("chance", 1.0f)) return;

        cairo_save(cairo);
        const std::string& verb = command.Verb();
        if (verb.starts_with('@')) {
            CallStamp(command);
        } else if (verb == "ripple") {
            Ripple(command);
        } else if (step.body.empty()) {
            Draw(command);
        } else if (verb == "at") {
            Place(command, step.body);
        } else if (verb == "repeat") {
            Repeat(command, step);
        } else if (verb == "scatter") {
            Scatter(command, step.body);
        } else {
            Draw(command);
            // Draw has used up the path, so it is traced again to become the clip. The outer
            // cairo_restore lifts the clip once the body is done.
            TraceShape(cairo, command);
            cairo_clip(cairo);
            Run(step.body);
        }
        cairo_restore(cairo);
    }

    void Draw(const Command& command) {
        const bool hard = sketch.edges == Canvas::Edges::Hard;
        const float stroke = command.Option("stroke", command.Verb() == "line" ? 1.0f : 0.0f);
        // A thin line is only crisp when it runs through the middle of its pixels.
        if (hard && std::fmod(stroke, 2) == 1) cairo_translate(cairo, 0.5, 0.5);
        TraceShape(cairo, command);
        // The bounds must be taken while the path exists, since cairo_stroke and cairo_fill clear
        // it.
        ReadPaint(command, book.palette, sketch.edges, random).Use(cairo, PathBounds(stroke));

        if (command.Has("add")) cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
        if (command.Has("erase")) cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_OUT);
        if (command.Has("atop")) cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
        if (stroke > 0) {
            const bool round = !hard || command.Has("round");
            cairo_set_line_width(cairo, stroke);
            cairo_set_line_cap(cairo, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
            cairo_set_line_join(cairo, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
            cairo_stroke(cairo);
        } else {
            cairo_fill(cairo);
        }
        // A block's body runs after this in the same saved state and would otherwise inherit the
        // operator.
        cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
    }

    /// In the picture's pixels.
    Rect PathBounds(float stroke) const {
        // The stroke width goes through the current matrix as a vector, and half its length is how
        // far the stroke sticks out. A stroke of 4 at scale 2 becomes 8, so the margin is 4
        // pixels.
        double reach = stroke, unused = 0, left = 0, top = 0, right = 0, bottom = 0;
        cairo_user_to_device_distance(cairo, &reach, &unused);
        // cairo gives the extents in the units of the current matrix, so the identity matrix
        // yields pixels. The path is not part of the saved state and survives the restore.
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_path_extents(cairo, &left, &top, &right, &bottom);
        cairo_restore(cairo);
        const float margin = std::hypot(reach, unused) / 2;
        return {Vec2(left, top) - margin, Vec2(right, bottom) + margin};
    }

    void CallStamp(const Command& command) {
        const auto found = book.stamps.find(command.Verb().substr(1));
        if (found == book.stamps.end()) throw std::invalid_argument("there is no stamp named " + command.Verb());
        const Stamp& stamp = found->second;
        const std::vector<std::string>& arguments = command.Arguments();
        // A stamp without parameters may be called without x and y, as fewer than two arguments
        // count as two. With two parameters the call needs exactly four.
        if (std::max<size_t>(arguments.size(), 2) != 2 + stamp.parameters.size()) {
            throw std::invalid_argument("the stamp's parameters and the values after x and y differ in number");
        }
        // The stamp's steps see the caller's variables as well as the parameters; this copy takes
        // the parameters away again afterwards.
        Names outer = variables;
        for (size_t i = 0; i < stamp.parameters.size(); ++i) {
            // A colour with alternatives is chosen here, so that the whole stamp agrees on it.
            const auto color = book.palette.find(arguments[2 + i]);
            variables[stamp.parameters[i]] =
                color == book.palette.end() ? arguments[2 + i] : Choose(color->second, random);
        }
        Place(command, stamp.steps);
        variables = std::move(outer);
    }

    void Place(const Command& command, const std::vector<Step>& steps) {
        const float scale = command.Option("scale", 1.0f);
        // This gives x - slant * y. As y points down, a slant of 0.5 moves a point 10 above the
        // origin 5 to the right. A point is scaled first, then slanted, turned and moved, the
        // reverse of the order of the calls.
        const cairo_matrix_t slant{1, 0, -command.Option("slant", 0.0f), 1, 0, 0};
        cairo_translate(cairo, command.Number(0, 0), command.Number(1, 0));
        cairo_rotate(cairo, Radians(command.Option("turn", 0.0f)));
        cairo_transform(cairo, &slant);
        cairo_scale(cairo, scale * command.Option("stretch", 1.0f) * (command.Has("flip") ? -1 : 1), scale);
        if (!command.Has("alpha") && !command.Has("outline")) return Run(steps);

        // The steps are collected on a layer of their own, so that alpha fades them as a whole and
        // overlapping parts do not show through each other.
        cairo_push_group(cairo);
        Run(steps);
        cairo_pattern_t* layer = cairo_pop_group(cairo);
        const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> owner(layer, cairo_pattern_destroy);
        // The outline is painted before the layer, which then covers all of it but the rim.
        if (command.Has("outline")) Outline(layer, ReadColor(command.Option("outline", ""), book.palette, random));
        cairo_set_source(cairo, layer);
        cairo_paint_with_alpha(cairo, command.Option("alpha", 1.0f));
    }

    void Outline(cairo_pattern_t* layer, Color color) {
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        for (glm::dvec2 shift : {glm::dvec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            cairo_save(cairo);
            // Turns one pixel into the units of the current matrix, so the rim stays a pixel wide;
            // at scale 4 the shift is 0.25.
            cairo_device_to_user_distance(cairo, &shift.x, &shift.y);
            cairo_translate(cairo, shift.x, shift.y);
            cairo_mask(cairo, layer);
            cairo_restore(cairo);
        }
    }

    void Repeat(const Command& command, const Step& step) {
        const Names outer = variables;
        for (int i = 0; i < Truncate(command.Number(0)); ++i) {
            variables["i"] = std::to_string(i);
            Run(step.body);
            // Read afresh, so that a stride such as 10~30 differs each time.
            const Command again(step.line, outer, random);
            // The moves add up because nothing is restored between rounds: a stride of 10 puts the
            // copies at 0, 10 and 20. After a turn, the next stride follows the turned axes.
            cairo_translate(cairo, again.Number(1, 0), again.Number(2, 0));
            cairo_rotate(cairo, Radians(again.Option("turn", 0.0f)));
        }
        variables = outer;
    }

    void Scatter(const Command& command, const std::vector<Step>& steps) {
        for (int i = 0; i < Truncate(command.Number(0)); ++i) {
            // Arguments 1 and 2 are the corner, 3 and 4 the size. Corner 10 20, size 100 50 and
            // rolls of 0.5 and 0.25 give 60 and 32.5, floored to 60 and 32 to stay on whole units.
            const Vec2 spot = glm::floor(command.Point(1) + command.Point(3) * Vec2{random.Value(), random.Value()});
            cairo_save(cairo);
            cairo_translate(cairo, spot.x, spot.y);
            Run(steps);
            cairo_restore(cairo);
        }
    }

    /// Mirrors what stands above a water line into the rows below it, each row pushed aside by a wave.
    void Ripple(const Command& command) {
        const int line = Truncate(command.Number(0)), depth = Truncate(command.Number(1));
        const float squash = command.Option("stretch", 1.0f), alpha = command.Option("alpha", 0.5f);
        cairo_identity_matrix(cairo);
        cairo_push_group(cairo);
        // The picture so far is copied first, so that rows already painted do not feed into later
        // ones.
        cairo_set_source_surface(cairo, cairo_get_target(cairo), 0, 0);
        cairo_paint(cairo);
        cairo_pattern_t* scene = cairo_pop_group(cairo);
        cairo_pattern_set_extend(scene, CAIRO_EXTEND_REPEAT);
        for (int row = 0; row < depth; ++row) {
            const int sway = 1 + row / 10;
            cairo_matrix_t mirror;
            // A pattern's matrix leads from the picture to the pattern, so row 0 shows the row
            // just above the line. Row 5 shows line - 6, or line - 11 when squash is 0.5.
            cairo_matrix_init_translate(&mirror, random.Range(-sway, sway + 1), -1 - row - Truncate(row / squash));
            cairo_pattern_set_matrix(scene, &mirror);
            cairo_save(cairo);
            cairo_rectangle(cairo, 0, line + row, sketch.size.x, 1);
            cairo_clip(cairo);
            cairo_set_source(cairo, scene);
            // The reflection fades with depth and odd rows are fainter: with alpha 0.5 and depth
            // 20, row 10 gets 0.325.
            cairo_paint_with_alpha(cairo, alpha * (1 - 0.7f * row / depth) * (row % 2 ? 0.55f : 1));
            cairo_restore(cairo);
        }
        cairo_pattern_destroy(scene);
    }

    cairo_t* cairo;
    const Sketch& sketch;
    const Sketchbook& book;
    Names variables;
    Random random{1};
};

}  // namespace

Bitmap PaintSketch(const Sketch& sketch, const Sketchbook& book) {
    const Canvas canvas(sketch.size.x, sketch.size.y, sketch.edges);
    Painter(canvas, sketch, book).PaintAll();
    return canvas.ToBitmap();
}

}  // namespace holeshot::assets
