#pragma once

#include "engine/ui/control.h"

namespace holeshot {

/// Rests the button on its object after a click.
class ActualButtonDelay : public Component {
public:
    Task<> CooldownClick();

    /// In seconds.
    float delay = 1;
};

class OpenLink : public Component {
public:
    explicit OpenLink(std::string url) : url(std::move(url)) {}

    /// Only web addresses: the desktop would as readily open a file, or start a program.
    void OpenURL();

    std::string url;
};

}  // namespace holeshot
