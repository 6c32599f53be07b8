/*
 * Each frame takes up the row's children, finds the item nearest to the scroll position, makes it
 * the selected one and applies the effects. With no finger down and nothing under way, a row that
 * rests between stops gets a delayed snap, which in turn starts a smooth scroll to the nearest
 * stop. The two tasks are kept in fields, so that a touch or a new scroll request can stop them.
 */
#include "garage/carousel/scroll_snap.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"

namespace holeshot {

void ScrollItemClickHandler::OnPointerClick() {
    // Runs over a copy, so a listener may add or remove listeners during the click. One that is
    // removed meanwhile is kept alive by the copy and still gets this click.
    for (const ClickAction& action : std::vector(clickListener)) (*action)();
}

void ScrollSnap::ScrollTo(float ratio) {
    ClearSmoothScrolling();
    ClearSnapping();
    scrollRect->SetPosition(ratio);
}

void ScrollSnap::ScrollToItem(int index) {
    if (IsIndexInRange(index)) ScrollTo(GetScrollPositionOfItem(index));
}

void ScrollSnap::SmoothScrollTo(float ratio, std::optional<float> seconds) {
    ClearSmoothScrolling();
    ClearSnapping();
    smoothScroll = SmoothScroll(Clamp01(ratio), seconds.value_or(smoothScrollDuration));
}

void ScrollSnap::SmoothScrollToItem(int index, std::optional<float> seconds) {
    if (IsIndexInRange(index)) SmoothScrollTo(GetScrollPositionOfItem(index), seconds);
}

void ScrollSnap::JumpToItem(int index) {
    // The items are read first, or the range check would refuse an index that belongs to an item
    // made in this frame.
    UpdateItems();
    if (!IsIndexInRange(index)) return;
    // A position means nothing until the row has its new length.
    GetEngine().ui.UpdateLayout();
    ScrollToItem(index);
    UpdateNearest();
    UpdateSelection();
}

void ScrollSnap::OnInitialPosChanged() {
    if (scrollRect && scrollRect->Position() != initialPos) ScrollTo(initialPos);
}

void ScrollSnap::AddItemClickListener(int index, ClickAction action) {
    if (Object* item = ItemAt(index)) item->Get<ScrollItemClickHandler>()->AddClickListener(std::move(action));
}

void ScrollSnap::RemoveItemClickListener(int index, const ClickAction& action) {
    if (Object* item = ItemAt(index)) item->Get<ScrollItemClickHandler>()->RemoveClickListener(action);
}

bool ScrollSnap::Snapped() const {
    // The threshold is a share of the whole row, not of one step: with five items the stops are
    // 0.25 apart, so 0.001 is 0.004 of a step.
    return std::abs(GetScrollPositionOfItem(nearestIndex) - scrollRect->Position()) <= snapDistanceThreshold;
}

float ScrollSnap::DeltaTime() const {
    return deltaTimeMode == DeltaTimeMode::Scaled ? FrameTime() : GetClock().RealFrameTime();
}

void ScrollSnap::OnCreate() {
    scrollRect = GetObject().Get<ScrollView>();
    UpdateItems();
}

void ScrollSnap::OnFrame() {
    UpdateItems();
    if (!HasItem()) return;
    UpdateNearest();
    if (GetEngine().input.IsFingerDown(0)) {
        ClearSmoothScrolling();
        ClearSnapping();
    } else if (!smoothScroll.IsRunning() && !delayedSnap.IsRunning() && !Snapped()) {
        // Started only while neither task runs. Starting it on each frame would begin the delay
        // anew and the snap would never come.
        delayedSnap = SnapAfterDelay();
    }
    UpdateSelection();
    ApplyEffects();
}

void ScrollSnap::UpdateItems() {
    const std::vector<Object*> children = Content().Children();
    // Compares the objects and their order, so a reordered row is taken up too, while an unchanged
    // one costs no new list of items.
    if (!std::ranges::equal(items, children, {}, &Ref<Object>::Get)) {
        items.assign(children.begin(), children.end());
        for (Object* item : children) {
            // An item that was in the row before keeps its handler; a second relay would report
            // its clicks twice.
            if (!item->Get<ScrollItemClickHandler>()) AddRelay(*item);
        }
    }
    // Room at both ends, so that the first and the last item can reach the middle.
    if (HasItem()) Content().Get<Layout>()->padding.x = (GetWidget().Size().x - items[0]->Get<Widget>()->size.x) / 2;
}

void ScrollSnap::AddRelay(Object& item) {
    auto& relay = item.Add<ScrollItemClickHandler>();
    relay.AddClickListener(std::make_shared<std::function<void()>>([this, &item] { ClickItem(item); }));
    if (auto* button = item.Get<Button>()) button->onClick.Listen(relay, &ScrollItemClickHandler::OnPointerClick);
}

void ScrollSnap::ClickItem(Object& item) {
    // Looked up at the click and not stored in the relay, because the item may have moved since
    // the relay was added.
    const int index = static_cast<int>(std::ranges::find(items, &item, &Ref<Object>::Get) - items.begin());
    OnItemClicked(index, item);
    if (autoScrollToClickedItem) SmoothScrollToItem(index);
}

// With five items a position of 0.3 is 1.2 steps; less a half that is 0.7, which rounds up to item
// 1.
void ScrollSnap::UpdateNearest() {
    // Halfway between two stops belongs to the lower one.
    const int nearest = Truncate(std::ceil(scrollRect->Position() / Distance() - 0.5f));
    nearestIndex = IsIndexInRange(nearest) ? nearest : 0;
}

void ScrollSnap::UpdateSelection() {
    // Stores the new index and compares the old one, so the events go out only on a change. Both
    // indices start at 0, so resting on the first item at the start raises none. On a change each
    // other item is reported as deselected, not just the previous one.
    if (std::exchange(selectedItemIndex, nearestIndex) == nearestIndex) return;
    OnItemSelected(*SelectedItem(), selectedItemIndex);
    for (int i = 0; IsIndexInRange(i); ++i) {
        if (i != selectedItemIndex && items[i]) OnItemDeSelected(*items[i], i);
    }
}

void ScrollSnap::ApplyEffects() {
    for (int i = 0; IsIndexInRange(i); ++i) {
        // Measured in steps: with five items and a position of 0.5, item 3 is 3 - 2 = 1 away. An
        // effect that reaches 2 items gets 0.5, and one that reaches 1 gets the full 1.
        const float itemsAway = static_cast<float>(i) - scrollRect->Position() / Distance();
        for (const auto& effect : effects) {
            if (items[i])
                effect->OnItemUpdated(*items[i], Clamp(itemsAway / effect->effectedDistanceBasedOnItemSize, -1, 1));
        }
    }
}

Task<> ScrollSnap::SnapAfterDelay() {
    co_await WaitRealTime(snapDelayDuration);
    // The target is read after the wait, so the snap goes to the item that is nearest now and not
    // to the one at the start of the delay.
    smoothScroll = SmoothScroll(GetScrollPositionOfItem(nearestIndex), smoothSnapDuration);
}

Task<> ScrollSnap::SmoothScroll(float target, float seconds) {
    for (float t = 0; t <= 1;) {
        t += seconds > 0 ? DeltaTime() / seconds : kInfinity;
        const float s = Clamp01(t);
        // Blends from the current position, not from the starting one: at t = 0.5 the factor is
        // 0.5 and half of the remaining way is covered. The loop ends only after a step with t
        // above 1, whose factor is 1, so it lands on the target. A duration of 0 gets there in the
        // first step.
        scrollRect->SetPosition(Lerp(scrollRect->Position(), target, s * s * (3 - 2 * s)));
        co_await NextFrame();
    }
}

}  // namespace holeshot
