/*
 * Starts the lobby server at the address from the command line, then sleeps until SIGINT or
 * SIGTERM, on which leaving the scope stops the server.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/core.h>

#include "lobby_service/lobby_server.h"

using namespace holeshot;

int main(int argc, char** argv) {
    CLI::App app("The Holeshot lobby service. It runs until it is interrupted.");
    std::string listen = kDefaultLobbyAddress.ToString();
    app.add_option("--listen", listen, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str()
        ->check([](const std::string& text) { return Address::Parse(text) ? "" : "expected HOST:PORT"; });
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        AllowManyConnections();
        // A --listen value reaches this only after its check has parsed it, so the result can be
        // dereferenced.
        const LobbyServer server(*Address::Parse(listen));
        fmt::print("Listening on {}\n", server.Url());
        // Output to a pipe is buffered, and a reader waiting there for the port would see nothing.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stops, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot-lobby: {}\n", error.what());
        return 1;
    }
}
