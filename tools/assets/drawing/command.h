#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/drawing/sketchbook.h"
#include "engine/base/random.h"

namespace holeshot::assets {

/// Splits at each `separator` that is not between single quotes, and leaves out empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// Puts the variable's value in place of each $name.
std::string Substitute(std::string_view text, const Names& variables);
/// One of the alternatives of "a|b|c".
std::string Choose(std::string_view alternatives, Random& random);

/// A step's line with its variables filled in, its dice thrown and its sums done.
/// Mistakes are thrown as std::invalid_argument.
class Command {
public:
    Command(std::string_view line, const Names& variables, Random& random);

    const std::string& Verb() const { return verb; }
    /// The words after the verb that are neither options nor flags.
    const std::vector<std::string>& Arguments() const { return arguments; }

    size_t NumberCount() const { return numbers.size(); }
    float Number(size_t index) const;
    float Number(size_t index, float fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    /// The words between quotes.
    std::string Quoted() const;
    /// The colour or gradient; white when the line names none.
    std::string Paint() const;

    bool Has(std::string_view option) const { return options.contains(option); }
    float Option(std::string_view name, float fallback) const;
    std::string Option(std::string_view name, const char* fallback) const;

private:
    std::string verb;
    std::vector<std::string> arguments;
    std::vector<float> numbers;
    Names options;
};

}  // namespace holeshot::assets
