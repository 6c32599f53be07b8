#pragma once

#include "engine/scene/event.h"
#include "engine/tasks/task.h"
#include "engine/ui/scroll_view.h"
#include "garage/carousel/scroll_snap_effects.h"

namespace holeshot {

/// Shared, so that it can be named again to remove it.
using ClickAction = std::shared_ptr<std::function<void()>>;

/// Passes a click on a carousel item's button on.
class ScrollItemClickHandler : public Component {
public:
    void AddClickListener(ClickAction action) { clickListener.push_back(std::move(action)); }
    void RemoveClickListener(const ClickAction& action) { std::erase(clickListener, action); }
    void RemoveAllListeners() { clickListener.clear(); }
    void OnPointerClick();

private:
    std::vector<ClickAction> clickListener;
};

enum class DeltaTimeMode { Scaled, Unscaled };

/// Makes the row of the scroll view on its object come to rest with an item in the middle: the selected one.
class ScrollSnap : public UiComponent {
public:
    // Positions run from 0 at the first item to 1 at the last. An index that is out of range does nothing.
    void ScrollTo(float ratio);
    void ScrollToItem(int index);
    void ScrollToNextItem() { ScrollToItem(selectedItemIndex + 1); }
    void ScrollToPreviousItem() { ScrollToItem(selectedItemIndex - 1); }
    void SmoothScrollTo(float ratio, std::optional<float> seconds = {});
    void SmoothScrollToItem(int index, std::optional<float> seconds = {});
    void SmoothScrollToNextItem() { SmoothScrollToItem(selectedItemIndex + 1); }
    void SmoothScrollToPreviousItem() { SmoothScrollToItem(selectedItemIndex - 1); }
    /// Takes up items that were made in this frame, and selects one without waiting for the next.
    void JumpToItem(int index);
    void OnInitialPosChanged();
    void ClearSmoothScrolling() { smoothScroll.Stop(); }
    void ClearSnapping() { delayedSnap.Stop(); }

    void AddItemClickListener(int index, ClickAction action);
    void RemoveItemClickListener(int index, const ClickAction& action);

    float GetScrollPositionOfItem(int index) const { return static_cast<float>(index) * Distance(); }
    bool IsIndexInRange(int index) const { return index >= 0 && index < std::ssize(items); }
    int SelectedItemIndex() const { return selectedItemIndex; }
    int NearestItemIndex() const { return nearestIndex; }
    Object* SelectedItem() const { return ItemAt(selectedItemIndex); }
    Object* NearestItem() const { return ItemAt(nearestIndex); }
    const std::vector<Ref<Object>>& Items() const { return items; }
    Object& Content() const { return scrollRect->content->GetObject(); }
    bool HasItem() const { return !items.empty(); }
    bool Snapped() const;
    float DeltaTime() const;

    DeltaTimeMode deltaTimeMode = DeltaTimeMode::Unscaled;
    float initialPos = 0;
    bool autoScrollToClickedItem = true;
    float smoothScrollDuration = 0.35f;
    float smoothSnapDuration = 0.25f;
    float snapDelayDuration = 0.15f;
    float snapDistanceThreshold = 0.001f;
    std::vector<std::shared_ptr<const BaseScrollSnapEffect>> effects;

    Event<Object&, int> OnItemSelected, OnItemDeSelected;
    Event<int, Object&> OnItemClicked;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Between two stops.
    float Distance() const { return items.size() < 2 ? 1 : 1 / static_cast<float>(items.size() - 1); }
    Object* ItemAt(int index) const { return IsIndexInRange(index) ? items[index].Get() : nullptr; }
    void UpdateItems();
    void AddRelay(Object& item);
    void ClickItem(Object& item);
    void UpdateNearest();
    void UpdateSelection();
    void ApplyEffects();
    Task<> SnapAfterDelay();
    Task<> SmoothScroll(float target, float seconds);

    Ref<ScrollView> scrollRect;
    std::vector<Ref<Object>> items;
    int nearestIndex = 0;
    int selectedItemIndex = 0;
    Task<> smoothScroll, delayedSnap;
};

}  // namespace holeshot
