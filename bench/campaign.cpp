// Plays the whole campaign headless through the real drag race, by a player who drives well and by one who drives by
// the needle, buying the most time per cash whenever the next race would be lost; then times every model.

#include <cstdio>
#include <fmt/core.h>
#include <map>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "racing/drag_race_handler.h"
#include "racing/race_payout.h"
#include "stores/cars/car_parts.h"
#include "stores/cars/vehicle_inventory.h"

namespace holeshot {
namespace {

constexpr int64_t kStartingCash = 250'000;
// The means of the drawn amounts that a race pays on top of its own reward.
constexpr int kWinBase = 12'250, kLossCash = 750;

enum class Driving {
    /// Presses the throttle at the green, and shifts as the engine hits the limiter.
    Well,
    /// Holds the throttle through the lights, and shifts as the needle passes nine tenths of the red.
    ByTheNeedle,
};

struct Run {
    bool won = false;
    float time = 0, opponentTime = 0;
};

/// The game, and a way to put any car on the line of any race.
class Strip {
public:
    Strip() { Play("wait 0.1"); }

    Run Race(const Vehicle& car, int series, int stage, Driving driving, bool againstTheClock = false) {
        Stores& stores = session.GetGame().stores;
        stores.RepairPlayerChoices();
        Player& player = stores.playerData.Record();
        player.Name = "Ann";
        player.CurrentActiveEventSlotID = series;
        if (!stores.progressInventory.FindObjectInInventory(series))
            stores.progressInventory.AddRemoveItem({.Id = series});
        stores.progressInventory.FindObjectInInventory(series)->series.seriesStage = stage;
        stores.warehouse.GetSlots().at(player.CurrentVehicleInventorySlotID).vehicle = car;
        ++races;
        session.GetEngine().scenes.Load("Scene_Japan_Dragstrip");
        session.Seconds(0.5);
        DragRaceHandler& race = *session.GetEngine().scenes.FindComponent<DragRaceHandler>();
        return Drive(race, driving, againstTheClock);
    }

    const Catalogues& Content() { return session.GetGame().stores.catalogues; }

    int races = 0;

private:
    Run Drive(DragRaceHandler& race, Driving driving, bool againstTheClock) {
        EnginePhys_Main& engine = *race.playerEnginePhys;
        Play(driving == Driving::Well ? "tap Throttle" : "hold Throttle");
        for (int frame = 0; !race.raceStarted && frame < 600; ++frame) session.Frames();
        if (driving == Driving::Well) Play("hold Throttle");
        const bool hasNitrous = race.playerVehicleData->nitrousObject != nullptr;
        const auto finished = [&] {
            return std::ranges::count(race.finishedRacers, race.playerCar.Get(), &Ref<Object>::Get) > 0;
        };
        for (int frame = 0; frame < 60 * 60 && !race.everyoneFinished && !(againstTheClock && finished()); ++frame) {
            const bool shift = driving == Driving::Well ? engine.optimalRpm >= engine.maxRPM - 100
                                                        : engine.currentRPM > engine.maxRPM * 0.9f;
            if (shift && !engine.isChangingGear) {
                if (hasNitrous && engine.currentGear == 0 && !engine.nitrousOn) engine.ToggleNitrous();
                engine.PressGearUp();
            }
            session.Frames();
        }
        Play("release Throttle");
        Run run;
        for (size_t i = 0; i < race.finishedRacers.size(); ++i) {
            (race.finishedRacers[i] == race.playerCar ? run.time : run.opponentTime) = race.finishTimes[i];
        }
        run.won = !race.finishedRacers.empty() && race.finishedRacers.front() == race.playerCar;
        return run;
    }

    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script.Run(stream, "bench/(campaign)");
    }

    TempFolder folder;
    playtest::Session session{{.game = {.engine = {.dataFolder = folder.Path()}, .meetAddress = {}}}};
    playtest::Script script{session};
};

/// One thing that a shop or the dealer sells: a part for a slot, or a new car of `model`.
struct Purchase {
    std::string name;
    int64_t price = 0;
    int slot = 0, id = 0;
    const VehicleObject* model = nullptr;
};

/// The engine is slot 0, the induction 1, and each bolt-on fitting the next.
int& Fitted(Vehicle& car, int slot) {
    return slot == 0 ? car.EngineID : slot == 1 ? car.InductionID : car.*kBoltOnFittings[slot - 2].id;
}

std::vector<Purchase> PartsOnSale(const Catalogues& all) {
    std::vector<Purchase> parts;
    const auto add = [&](const auto& catalogue, int slot, const auto& fits) {
        for (const auto& part : catalogue.objects) {
            if (part.canBuy && fits(part)) parts.push_back({part.partName, part.Value(), slot, part.data.Id});
        }
    };
    add(all.engines, 0, [](auto&) { return true; });
    add(all.induction, 1, [](auto&) { return true; });
    for (size_t i = 0; i < std::size(kBoltOnFittings); ++i) {
        add(all.boltOns, static_cast<int>(i) + 2,
            [&](auto& part) { return part.boltOnSlot == kBoltOnFittings[i].slot; });
    }
    return parts;
}

/// The dearest part on sale for every slot.
Vehicle FullyBuilt(const Catalogues& all, const VehicleObject& model) {
    const auto dearest = [](const auto& catalogue, const auto& fits) {
        return std::ranges::max(catalogue.objects, {},
                                [&](auto& part) { return part.canBuy && fits(part) ? part.Value() : -1; })
            .data.Id;
    };
    Vehicle car = NewCar(model, "");
    car.EngineID = dearest(all.engines, [](auto&) { return true; });
    car.InductionID = dearest(all.induction, [](auto&) { return true; });
    for (const BoltOnFitting& fitting : kBoltOnFittings) {
        car.*fitting.id = dearest(all.boltOns, [&](auto& part) { return part.boltOnSlot == fitting.slot; });
    }
    return car;
}

std::string Key(const Vehicle& car, RaceType type) {
    std::string key = fmt::format("{} {} {} {}", static_cast<int>(type), car.Id, car.EngineID, car.InductionID);
    for (const BoltOnFitting& fitting : kBoltOnFittings) key += fmt::format(" {}", car.*fitting.id);
    return key;
}

struct SeriesLine {
    int races = 0, losses = 0, grinding = 0;
    int64_t spent = 0, cashLeft = 0;
    std::string bought;
};

/// A player who, before a race that it would lose, buys what gives the most time per cash, and grinds an earlier
/// race for cash when it can afford nothing that helps.
class Career {
public:
    Career(Strip& strip, Driving driving, int64_t cash) : strip(strip), driving(driving), cash(cash) {
        const Catalogues& all = strip.Content();
        parts = PartsOnSale(all);
        for (const VehicleObject& model : all.vehicles.objects) {
            if (model.canBuy) dealer.push_back({.name = model.data.Name, .price = model.Value(), .model = &model});
        }
        garage.push_back(NewCar(all.vehicles[14], ""));
    }

    std::vector<SeriesLine> Play() {
        const Catalogues& all = strip.Content();
        std::vector<SeriesLine> lines;
        for (int series = 1; series < all.series.Count(); ++series) {
            const EventSeriesObject& events = all.series[series];
            SeriesLine& line = lines.emplace_back();
            for (int stage = 0; stage < events.LastStage(); ++stage) {
                const EventObject& race = events.events[stage];
                for (int attempt = 0; attempt < 60; ++attempt) {
                    const int best = FastestOwned(race.raceType);
                    const Run run = strip.Race(garage[best], series, stage, driving);
                    times[Key(garage[best], race.raceType)] = run.time;
                    if (run.won) {
                        ++line.races;
                        cash += WinPayout(race, kWinBase, 0).paid.cash;
                        break;
                    }
                    if (BuyBest(best, race.raceType, run, line)) continue;
                    if (series > 1) {
                        // Another run at the last series' final race, which this car has already won.
                        const EventSeriesObject& earlier = all.series[series - 1];
                        cash += WinPayout(earlier.events[earlier.LastStage() - 1], kWinBase, 0).paid.cash;
                        ++line.grinding;
                        continue;
                    }
                    ++line.races;
                    ++line.losses;
                    cash += kLossCash;
                }
            }
            if (events.vehicleReward) garage.push_back(NewCar(*events.vehicleReward, ""));
            line.cashLeft = cash;
        }
        return lines;
    }

private:
    float TimeOf(const Vehicle& car, RaceType type) {
        const std::string key = Key(car, type);
        if (const auto found = times.find(key); found != times.end()) return found->second;
        return times[key] = strip.Race(car, 1, type == RaceType::Drag2640 ? 2 : 0, driving, true).time;
    }

    int FastestOwned(RaceType type) {
        int best = 0;
        for (int i = 1; i < static_cast<int>(garage.size()); ++i) {
            if (TimeOf(garage[i], type) < TimeOf(garage[best], type)) best = i;
        }
        return best;
    }

    /// Buys the most seconds a cash on the car that lost, or a new car; false when nothing affordable helps.
    bool BuyBest(int carIndex, RaceType type, const Run& lost, SeriesLine& line) {
        const Vehicle& car = garage[carIndex];
        const float now = lost.time > 0 ? lost.time : TimeOf(car, type);
        // Every engine and induction, the next grade up of each bolt-on, and every car.
        std::vector<const Purchase*> candidates;
        std::map<int, const Purchase*> nextGrade;
        for (const Purchase& part : parts) {
            Vehicle fitted = car;
            const int id = Fitted(fitted, part.slot);
            const auto same = [&](const Purchase& other) { return other.slot == part.slot && other.id == id; };
            const auto owned = std::ranges::find_if(parts, same);
            const int64_t fittedPrice = owned == parts.end() ? 0 : owned->price;
            if (part.slot < 2 && part.id != id) candidates.push_back(&part);
            const Purchase*& next = nextGrade[part.slot];
            if (part.slot >= 2 && part.price > fittedPrice && (!next || part.price < next->price)) next = &part;
        }
        for (const auto& [slot, part] : nextGrade) {
            if (part) candidates.push_back(part);
        }
        for (const Purchase& model : dealer) candidates.push_back(&model);

        const Purchase* best = nullptr;
        double bestRate = 0;
        for (const Purchase* item : candidates) {
            if (item->price > cash) continue;
            Vehicle changed = item->model ? NewCar(*item->model, "") : car;
            if (!item->model) Fitted(changed, item->slot) = item->id;
            const double rate = (now - TimeOf(changed, type)) / static_cast<double>(item->price);
            if (rate > bestRate) best = item, bestRate = rate;
        }
        if (!best) return false;
        cash -= best->price;
        line.spent += best->price;
        line.bought += (line.bought.empty() ? "" : ", ") + best->name;
        if (best->model) {
            garage.push_back(NewCar(*best->model, ""));
        } else {
            Fitted(garage[carIndex], best->slot) = best->id;
        }
        return true;
    }

    Strip& strip;
    Driving driving;
    int64_t cash;
    std::vector<Purchase> parts, dealer;
    std::vector<Vehicle> garage;
    std::map<std::string, float> times;
};

void PrintCareer(Strip& strip, const char* title, Driving driving, int64_t cash) {
    const Catalogues& all = strip.Content();
    fmt::print("{}, from {} cash\n{:<20} {:>5} {:>6} {:>8} {:>10} {:>10}  bought\n", title, cash, "series", "races",
               "losses", "grinding", "spent", "cash left");
    const std::vector<SeriesLine> lines = Career(strip, driving, cash).Play();
    for (size_t i = 0; i < lines.size(); ++i) {
        const SeriesLine& line = lines[i];
        fmt::print("{:<20} {:>5} {:>6} {:>8} {:>10} {:>10}  {}\n", all.series[static_cast<int>(i) + 1].eventName,
                   line.races, line.losses, line.grinding, line.spent, line.cashLeft, line.bought);
    }
    fmt::print("\n");
}

void PrintModels(Strip& strip) {
    const Catalogues& all = strip.Content();
    fmt::print("{:<22} {:>9} {:>8} {:>8}   {:>8} {:>8}\n", "model", "price", "stock ¼", "stock ½", "built ¼",
               "built ½");
    for (const VehicleObject& model : all.vehicles.objects) {
        if (model.data.Id == 0) continue;
        const Vehicle stock = NewCar(model, ""), built = FullyBuilt(all, model);
        const auto time = [&](const Vehicle& car, int stage) {
            return strip.Race(car, 1, stage, Driving::Well, true).time;
        };
        fmt::print("{:<22} {:>9} {:>8.2f} {:>8.2f}   {:>8.2f} {:>8.2f}\n", model.data.Name, model.Value(),
                   time(stock, 0), time(stock, 2), time(built, 0), time(built, 2));
    }
}

}  // namespace
}  // namespace holeshot

int main() {
    using namespace holeshot;
    SetConsoleLogLevel(LogLevel::Silent);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Strip strip;
    const double ms = bench::Milliseconds([&] {
        PrintModels(strip);
        PrintCareer(strip, "campaign: driving well", Driving::Well, kStartingCash);
        PrintCareer(strip, "campaign: shifting by the needle", Driving::ByTheNeedle, kStartingCash);
    });
    fmt::print("campaign: {} races in {:.0f} s\n", strip.races, ms / 1000);
}
