/*
 * Turns the lobby messages into JSON text and back. A Fields overload names the fields of one
 * message and hands them to a visitor, so the writer and the reader share the same names. Writer
 * appends to a string as it recurses through the values, while Read walks a parsed tree, checks
 * the kind of a value before storing it and throws MalformedMessage when it does not fit.
 */
#include "engine/base/lobby_json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace holeshot {
namespace {

using Json = nlohmann::json;

// Ignoring const lets one Fields overload serve both the writer, which passes a const message, and
// the reader, which fills a mutable one.
template <class T, class Message>
concept Is = std::same_as<std::remove_const_t<T>, Message>;

// One list of fields for each message, which both the reader and the writer walk.

void Fields(Is<DataObject> auto& object, auto visit) {
    // The order of the visits is the order in the written text. The reader looks fields up by
    // name, so there it does not matter.
    visit("value", object.value);
    visit("visibility", object.visibility);
}

void Fields(Is<LobbyMember> auto& member, auto visit) {
    visit("id", member.id);
    visit("data", member.data);
}

void Fields(Is<Lobby> auto& lobby, auto visit) {
    visit("id", lobby.id);
    visit("code", lobby.code);
    visit("name", lobby.name);
    visit("hostId", lobby.hostId);
    visit("maxPlayers", lobby.maxPlayers);
    visit("isPrivate", lobby.isPrivate);
    visit("lastUpdated", lobby.lastUpdated);
    visit("data", lobby.data);
    visit("players", lobby.players);
}

void Fields(Is<NewLobby> auto& request, auto visit) {
    visit("name", request.name);
    visit("maxPlayers", request.maxPlayers);
    visit("isPrivate", request.isPrivate);
    visit("data", request.data);
    visit("playerData", request.playerData);
}

void Fields(Is<SignIn> auto& signIn, auto visit) {
    visit("playerId", signIn.playerId);
    visit("token", signIn.token);
}

void Fields(Is<JoinRequest> auto& request, auto visit) {
    visit("code", request.code);
    visit("playerData", request.playerData);
}

void Fields(Is<DataUpdate> auto& update, auto visit) { visit("data", update.data); }
void Fields(Is<Reason> auto& reason, auto visit) { visit("error", reason.error); }

/// Writes straight into the text: a busy service answers thousands of polls a second, and a tree for each is slow.
struct Writer {
    void Write(std::string_view value) {
        text += '"';
        for (const char letter : value) {
            if (static_cast<unsigned char>(letter) < ' ' || letter == '"' || letter == '\\') {
                text += fmt::format("\\u{:04x}", int{letter});
            } else {
                text += letter;
            }
        }
        text += '"';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            // The explicit string_view picks the overload above; passing `value` itself would call
            // this template again without end.
            Write(std::string_view(value));
        } else if constexpr (std::integral<T>) {
            // bool is integral too, and fmt writes it as true or false.
            text += fmt::format("{}", value);
        } else if constexpr (std::same_as<T, Visibility>) {
            Write("member");
        } else if constexpr (std::same_as<T, std::vector<LobbyMember>>) {
            text += '[';
            for (const LobbyMember& member : value) {
                Separate();
                Write(member);
            }
            text += ']';
        } else {
            text += '{';
            // A map's keys become the field names. Other types go to Fields, so one without an
            // overload does not compile.
            if constexpr (std::same_as<T, DataMap>) {
                for (const auto& [key, object] : value) WriteField(key, object);
            } else {
                Fields(value, [this](std::string_view name, const auto& field) { WriteField(name, field); });
            }
            text += '}';
        }
    }

    void WriteField(std::string_view name, const auto& value) {
        Separate();
        Write(name);
        text += ':';
        Write(value);
    }

    void Separate() {
        // No comma directly after an opening bracket. The text must not be empty here, which holds
        // because the callers have written a bracket first. A string that ends in a bracket does
        // not mislead it, since its closing quote comes last.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    std::string text;
};

template <class T>
void Read(const Json& json, std::string_view name, T& value) {
    // Names the field and the kind that was expected, but not the value that came.
    const auto require = [name](bool holds, std::string_view kind) {
        if (!holds) throw MalformedMessage(fmt::format("{} must be {}", name, kind));
    };
    if constexpr (std::same_as<T, std::string>) {
        require(json.is_string(), "text");
        json.get_to(value);
    } else if constexpr (std::same_as<T, bool>) {
        require(json.is_boolean(), "true or false");
        json.get_to(value);
    } else if constexpr (std::integral<T>) {
        // Refuses negative numbers and fractions, then checks the range of the target: 3000000000
        // is too large for the int `maxPlayers` but fits the 64-bit `lastUpdated`.
        require(json.is_number_unsigned() && std::in_range<T>(json.get<uint64_t>()), "a whole number in range");
        json.get_to(value);
    } else if constexpr (std::same_as<T, Visibility>) {
        // Nothing is stored, because the enumeration has one member and DataObject starts with it.
        require(json == "member", "\"member\"");
    } else if constexpr (std::same_as<T, std::vector<LobbyMember>>) {
        require(json.is_array(), "a list");
        // The new player is added empty and filled in place. If an entry is malformed, the
        // exception drops the whole message, so no caller sees a half-filled one.
        for (const Json& item : json) Read(item, "a player", value.emplace_back());
    } else if constexpr (std::same_as<T, DataMap>) {
        require(json.is_object(), "an object");
        for (const auto& [key, item] : json.items()) Read(item, "a data entry", value[key]);
    } else {
        require(json.is_object(), "an object");
        Fields(value, [&json](const char* fieldName, auto& field) {
            const auto found = json.find(fieldName);
            // Each field that Fields lists is required, even those with a default in the struct.
            // One written as null is found here and then fails its kind check.
            if (found == json.end()) throw MalformedMessage(fmt::format("{} is missing", fieldName));
            Read(*found, fieldName, field);
        });
    }
}

}  // namespace

template <class Message>
std::string ToJson(const Message& message) {
    Writer writer;
    writer.Write(message);
    // A member is not moved by a plain return, so the move spares copying the text.
    return std::move(writer.text);
}

template <class Message>
Message FromJson(std::string_view text) {
    // Without exceptions, bad text gives a discarded value. The library's own error could quote
    // part of the text, which MalformedMessage must not do.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw MalformedMessage("the body is not JSON");
    Message message;
    Read(json, "the body", message);
    return message;
}

// The two templates are defined only in this source file, so a message must be instantiated here
// before other files can link to them. A new message needs a line below as well as a Fields
// overload.
#define HOLESHOT_MESSAGE(Message)                \
    template std::string ToJson(const Message&); \
    template Message FromJson(std::string_view)
HOLESHOT_MESSAGE(Lobby);
HOLESHOT_MESSAGE(NewLobby);
HOLESHOT_MESSAGE(SignIn);
HOLESHOT_MESSAGE(JoinRequest);
HOLESHOT_MESSAGE(DataUpdate);
HOLESHOT_MESSAGE(Reason);

}  // namespace holeshot
