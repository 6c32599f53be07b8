/*
 * Declares small types that hold fields with default values, and components with little or no
 * behaviour of their own.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "stores/items/part.h"

namespace holeshot {

// Types that only carry fields, or do nothing.

struct CrateList : Component {};

struct CrateUsageData {
    int Id = -1;
};

struct CrateUsageDataObject {
    // Returns a copy, so changing the result leaves `data` as it was.
    CrateUsageData CreateData() const { return data; }

    CrateUsageData data;
};

struct DailyRewardObject {};

/// A set of bindings for the devices that it needs.
struct ControlScheme {
    std::string name, bindingGroup;
    std::vector<InputDevice> devices;
};

// Until they are set, the quality is Low and both volumes are 0.
struct SettingsSO {
    enum class Quality { Low, Medium, High };

    Quality quality = Quality::Low;
    float masterVolume = 0, musicVolume = 0;
};

struct DEBUG_FrameRateLimit : Component {
    int framerate = 30;
};

struct RaceUI : Component {
    Ref<Widget> rpmNeedle;
    Ref<Label> speedText, gearText;
};

struct VersionMatch : Component {
    Ref<Label> text;
};

struct VersionMatcher : Component {
    Ref<Label> text;
};

struct ScrollableList : Component {};
struct CUST_UI_AvatarInventory : Component {};
struct ProfileCheck : Component {};

struct InAppReviewHandler : Component {
    void RequestReview() {}
};

struct ClothingEnum {
    enum class ItemType { HairBase, HairFront, HairBack, Torso, Legs, Socks, Feet };
};

struct AvatarClothingItem {
    struct Maps {
        TexturePtr diffuse, normal;
    };
    // The textures for one body shape: maps for three parts of the body, and an icon. An item
    // holds two of these, male and female.
    struct Fit {
        Maps body, forearms, upperArms;
        TexturePtr icon;
    };

    // The defaults describe one Common HairBase at a price of 500.
    ClothingEnum::ItemType itemType = ClothingEnum::ItemType::HairBase;
    int amount = 1;
    std::string itemName = "New Item";
    Rarity itemRarity = Rarity::Common;
    int itemPrice = 500;
    Color itemColor = kWhite;
    Fit male, female;
};

}  // namespace holeshot
