/*
 * Parses one line of the drawing language into a verb, arguments, numbers and options. The
 * constructor substitutes variables in the whole line, splits it at spaces, and then settles each
 * word by choosing an alternative and working out its sum. All randomness is drawn in that order
 * from the caller's Random, so moving a step changes the results after it. The accessors only look
 * up what was stored.
 */
#include "assets/drawing/command.h"

#include <charconv>
#include <fmt/format.h>

namespace holeshot::assets {
namespace {

constexpr std::string_view kFlags[] = {"add", "erase", "atop", "across", "radial", "flip", "round"};
constexpr std::string_view kOptions[] = {"stroke", "steps", "grain",  "font",  "scale", "stretch",
                                         "turn",   "slant", "chance", "alpha", "seed",  "outline"};

bool IsAmong(std::string_view word, const auto& words) { return std::ranges::find(words, word) != std::end(words); }
// Judges by the first character alone, so .5 counts as a word and 3x as a number that Evaluate
// then refuses.
bool IsNumber(std::string_view word) { return !word.empty() && (std::isdigit(word[0]) || word[0] == '-'); }

float TakeLiteral(std::string_view& text) {
    // A minus written before a variable that is itself negative leaves two signs: -$x with x at -3
    // arrives as --3 and reads as 3.
    if (text.starts_with("--")) text.remove_prefix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc()) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    // Leaves the rest of the text to the caller, which finds the next sign at its front.
    text = {end, text.end()};
    return value;
}

/// A number, or a throw of the dice between two. Whole limits give a whole result.
float TakeTerm(std::string_view& text, Random& random) {
    const float low = TakeLiteral(text);
    if (!text.starts_with('~')) return low;
    text.remove_prefix(1);
    const float high = TakeLiteral(text);
    if (low != std::floor(low) || high != std::floor(high)) return random.Range(low, high);
    // The 1 is added so that the upper limit can come up as well: 1~3 gives 1, 2 or 3. A fraction
    // in either limit, as in 1~2.5, takes the line above instead.
    return random.Range(Truncate(low), Truncate(high) + 1);
}

/// Works strictly from left to right.
float Evaluate(std::string_view text, Random& random) {
    // No sign binds tighter than another, so 2+3*4 is 20. A throw belongs to its term: 10-2~4
    // subtracts one throw between 2 and 4.
    float value = TakeTerm(text, random);
    while (!text.empty()) {
        const char sign = text.front();
        text.remove_prefix(1);
        switch (sign) {
            case '+': value += TakeTerm(text, random); break;
            case '-': value -= TakeTerm(text, random); break;
            case '*': value *= TakeTerm(text, random); break;
            case '/': value /= TakeTerm(text, random); break;
            default: throw std::invalid_argument(fmt::format("'{}' is not one of + - * / ~", sign));
        }
    }
    return value;
}

std::string Settle(std::string_view word, Random& random) {
    // The choice comes first, so 3|5+1 gives 3 or 6. The result stays text, which lets numbers and
    // words share one list.
    const std::string chosen = Choose(word, random);
    return IsNumber(chosen) ? fmt::to_string(Evaluate(chosen, random)) : chosen;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (const char letter : text) {
        // Flipped before the separator test, and the quote itself stays in the piece, because
        // Command::Quoted later finds the words by it.
        quoted ^= letter == '\'';
        if (letter == separator && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    std::erase(pieces, "");
    if (pieces.empty()) throw std::invalid_argument("a word is missing");
    return pieces;
}

std::string Substitute(std::string_view text, const Names& variables) {
    std::string result;
    for (size_t at; (at = text.find('$')) != text.npos;) {
        // A name is letters only, so $x2 is the value of x followed by a 2. A dollar with no
        // letter after it stays as it is.
        const auto end = std::find_if_not(text.begin() + at + 1, text.end(), [](char c) { return std::isalpha(c); });
        const std::string_view name(text.begin() + at + 1, end);
        const auto variable = variables.find(name);
        const bool known = variable != variables.end();
        if (!known && !name.empty()) throw std::invalid_argument(fmt::format("${} has no value", name));
        result.append(text.substr(0, at)).append(known ? variable->second : "$");
        // Continues after the name, so a value that contains a dollar is not expanded again.
        text = {end, text.end()};
    }
    return result.append(text);
}

std::string Choose(std::string_view alternatives, Random& random) {
    const std::vector<std::string> choices = Split(alternatives, '|');
    // A single choice costs no random draw, so plain words leave the sequence untouched.
    return choices.size() == 1 ? choices.front() : random.Pick(choices);
}

Command::Command(std::string_view line, const Names& variables, Random& random) {
    // Variables go in before the split, so one value can supply several words.
    for (const std::string& word : Split(Substitute(line, variables), ' ')) {
        if (verb.empty()) {
            verb = Choose(word, random);
        } else if (IsAmong(word, kFlags)) {
            options[word] = "";
        } else if (const size_t equals = word.find('='); equals != word.npos && word[0] != '\'') {
            const std::string name = word.substr(0, equals);
            if (!IsAmong(name, kOptions)) throw std::invalid_argument("there is no option named " + name);
            options[name] = Settle(word.substr(equals + 1), random);
        } else {
            arguments.push_back(Settle(word, random));
            // Numbers are kept twice. With `dot 3 red 4+1` the arguments are 3, red and 5, while
            // Number(1) is 5 because words are not counted.
            if (IsNumber(arguments.back())) numbers.push_back(std::stof(arguments.back()));
        }
    }
}

float Command::Number(size_t index) const {
    if (index >= numbers.size()) throw std::invalid_argument(verb + " needs more numbers");
    return numbers[index];
}

std::string Command::Quoted() const {
    for (const std::string& word : arguments) {
        if (word[0] == '\'') return word.substr(1, word.size() - 2);
    }
    throw std::invalid_argument(verb + " needs words in single quotes");
}

std::string Command::Paint() const {
    // Only the last argument can be the paint, and it must start with # or a small letter. A line
    // that ends in a number or a quoted text is painted white.
    const bool named = !arguments.empty() && (arguments.back()[0] == '#' || std::islower(arguments.back()[0]));
    return named ? arguments.back() : "#ffffff";
}

float Command::Option(std::string_view name, float fallback) const {
    return Has(name) ? std::stof(Option(name, "")) : fallback;
}

std::string Command::Option(std::string_view name, const char* fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

}  // namespace holeshot::assets
