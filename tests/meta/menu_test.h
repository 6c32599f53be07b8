#pragma once

#include "support/game_test.h"

namespace holeshot {

/// A player who is past the tutorial, at the main menu.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GetPlayer().Id = "Ann1";
        GetPlayer().accountCreated = true;
        GetPlayer().Experience = 500;
        LoadScene("Scene_MainMenu");
    }

    /// From any of the menu's screens.
    void Open(const std::string& screen) {
        GetEngine().flow.Send(Signal::Back());
        GetEngine().flow.Send(Signal::Open("Menu/" + screen));
        session.Frames(15);
    }

    template <class T>
    std::vector<T*> FindAll() {
        return GetEngine().scenes.Active()->Root().GetAllInChildren<T>();
    }

    MenuContent& Menus() { return session.GetGame().content->menus; }
};

}  // namespace holeshot
