/*
 * Declares the command line options and turns their text into values, then runs the program's body
 * under one error handler. The parsers and the check report bad text to CLI11, whose errors reach
 * RunProgram through the same path as failures of the body.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>

#include "engine/base/log.h"

namespace holeshot {
namespace {

Vec2i ParseSize(const std::string& text) {
    constexpr int kSmallest = 64, kLargest = 8192;
    Vec2i size{0};
    char rest = 0;
    // The final %c is there to fail: "1280x720p" fills three fields instead of two and is refused.
    // Five characters per number keep the value well inside an int, so "128000x720" stops at the
    // sixth digit. Clamping then tests both sides at once: 32x720 becomes 64x720, which differs,
    // so it is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        glm::clamp(size, kSmallest, kLargest) != size) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return size;
}

Address ParseMeetAddress(const std::string& text) {
    const std::optional<Address> address = Address::Parse(text);
    if (!address) throw CLI::ValidationError("--meet", "expected an address such as 127.0.0.1:7441");
    return *address;
}

// CLI11 takes an empty result as a pass and other text as the error. Only the scheme is examined.
std::string CheckUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://") ? ""
                                                                       : "expected a URL such as http://127.0.0.1:7440";
}

}  // namespace

// The command keeps references to options, so that object must outlive the parsing.
void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--data-dir", options.engine.dataFolder, "Where saves are kept")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen's size")
        ->type_name("WxH");
    command.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    command.add_option("--lobby", options.lobbyUrl, "The lobby service to use")->type_name("URL")->check(CheckUrl);
    command
        .add_option_function<std::string>(
            "--meet", [&](const std::string& text) { options.meetAddress = ParseMeetAddress(text); },
            "Where the car meet is hosted")
        ->type_name("HOST:PORT");
    const std::map<std::string, DeviceKind> devices{
        {"android", DeviceKind::Android}, {"apple", DeviceKind::Apple}, {"other", DeviceKind::Other}};
    // The transformer refuses names outside the map. Its description is emptied so that the help
    // shows just the type name below.
    command.add_option("--device", options.engine.device, "Which adverts to ask for")
        ->transform(CLI::CheckedTransformer(devices).description(""))
        ->type_name("android|apple|other");
    // Takes effect during parsing, so the body's first messages are already shown.
    command.add_flag_callback(
        "--verbose", [] { SetConsoleLogLevel(LogLevel::Info); }, "Show the whole log");
}

int RunProgram(CLI::App& command, int argc, char** argv, const std::function<void()>& body) {
    try {
        command.parse(argc, argv);
        body();
        return 0;
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const std::exception& error) {
        // A bad size under the command name "holeshot" reads "holeshot: --size: expected a size
        // such as 1280x720".
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return 1;
    }
}

}  // namespace holeshot
