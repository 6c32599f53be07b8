/*
 * Applies a few random edits to a byte string, each at a position drawn afresh from what the edits
 * before it have left.
 */
#pragma once

#include <string>

#include "engine/base/random.h"

namespace holeshot {

/// The bytes with a few of them changed, dropped, repeated or cut off.
inline std::string Mutate(std::string bytes, Random& random) {
    // An erase or a cut at 0 can empty the string, which leaves no index to draw, so the edits end
    // there.
    for (int edits = random.Range(1, 4); edits > 0 && !bytes.empty(); --edits) {
        const size_t at = random.Index(bytes);
        const size_t length = random.Range(1, 9);
        switch (random.Range(0, 6)) {
            case 0: bytes.erase(at, length); break;
            case 1: bytes.insert(at, bytes.substr(random.Index(bytes), length)); break;
            case 2: bytes.resize(at); break;
            case 3: bytes[at] = random.Pick("\"\\{}[],:-09e/%\r\n\x7f\xff"); break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Range(0, 8));
        }
    }
    return bytes;
}

}  // namespace holeshot
