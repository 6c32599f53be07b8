// Plays the whole campaign headless through the real drag race, by a player who drives well and by one who drives by
// the needle, buying the most time per cash whenever the next race would be lost; then times every model, and every
// part on sale for it against what it replaces. Each worker is a process with a game of its own.

#include <CLI/CLI.hpp>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fmt/core.h>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "racing/drag_race_handler.h"
#include "racing/race_payout.h"
#include "stores/cars/car_parts.h"
#include "stores/cars/vehicle_inventory.h"
#include "vehicle/car_performance.h"

namespace holeshot {
namespace {

constexpr int64_t kStartingCash = 250'000;
// The means of the drawn amounts that a race pays on top of its own reward.
constexpr int kWinBase = 12'250, kLossCash = 750;
constexpr int kStarter = 14;
/// Grinding races after which a career that still cannot win a race gives up.
constexpr int kMostGrinding = 40;
constexpr const char* kRarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Contraband"};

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

/// One car on the line of one race.
struct Job {
    Vehicle car;
    int series = 1, stage = 0;
    Driving driving = Driving::Well;
    /// Runs on after the player's finish to the opponent's.
    bool untilEveryone = false;
};

/// The game, and a way to put any car on the line of any race.
class Strip {
public:
    Strip(const std::string& gameFolder, int64_t firstTouch)
        : firstTouch(firstTouch),
          session{{.game = {.engine = {.dataFolder = folder.Path(), .gameFolder = gameFolder}, .meetAddress = {}}}} {}

    Run Race(const Job& job) {
        Stores& stores = session.GetGame().stores;
        stores.RepairPlayerChoices();
        Player& player = stores.playerData.Record();
        player.Name = "Ann";
        player.CurrentActiveEventSlotID = job.series;
        if (!stores.progressInventory.FindObjectInInventory(job.series))
            stores.progressInventory.AddRemoveItem({.Id = job.series});
        stores.progressInventory.FindObjectInInventory(job.series)->series.seriesStage = job.stage;
        stores.warehouse.GetSlots().at(player.CurrentVehicleInventorySlotID).vehicle = job.car;
        // Every race from where the first one stood in a new game, touched first on the same frame: the engine's
        // wobble after a shift follows the game clock and the opponent follows the draws, so only then does a time
        // depend on the car alone.
        Engine& engine = session.GetEngine();
        if (!start) start.emplace(engine.clock, engine.random);
        engine.clock = start->first;
        engine.random = start->second;
        engine.scenes.Load("Scene_Japan_Dragstrip");
        session.Seconds(0.5);
        if (engine.clock.FrameCount() >= firstTouch) {
            throw std::runtime_error(fmt::format("the strip is ready only after frame {}", firstTouch));
        }
        while (engine.clock.FrameCount() < firstTouch - 1) session.Frames();
        DragRaceHandler& race = *engine.scenes.FindComponent<DragRaceHandler>();
        return Drive(race, job.driving, job.untilEveryone);
    }

    const Catalogues& Content() { return session.GetGame().stores.catalogues; }

    /// The last race as the lines of a playtest script that does the same at the same frames.
    std::string Script() const {
        std::string script;
        int64_t free = actions.front().first;
        for (const auto& [frame, line] : actions) {
            if (frame > free) script += fmt::format("wait {:.6f}\n", static_cast<double>(frame - free) / 60);
            script += line + "\n";
            // A tap takes a frame down and four up; a hold or a release one.
            free = frame + (line.starts_with("tap") ? 5 : 1);
        }
        return script;
    }

private:
    Run Drive(DragRaceHandler& race, Driving driving, bool untilEveryone) {
        EnginePhys_Main& engine = *race.playerEnginePhys;
        actions.clear();
        Act(driving == Driving::Well ? "tap Throttle" : "hold Throttle");
        for (int frame = 0; !race.raceStarted && frame < 600; ++frame) session.Frames();
        if (driving == Driving::Well) Act("hold Throttle");
        const bool hasNitrous = race.playerVehicleData->nitrousObject != nullptr;
        const auto finished = [&] {
            return std::ranges::count(race.finishedRacers, race.playerCar.Get(), &Ref<Object>::Get) > 0;
        };
        // A lost race runs on to the player's own time, which says how far it is from winning.
        for (int frame = 0; frame < 60 * 60 && !(finished() && (!untilEveryone || race.everyoneFinished)); ++frame) {
            const bool shift = driving == Driving::Well ? engine.optimalRpm >= engine.maxRPM - 100
                                                        : engine.currentRPM > engine.maxRPM * 0.9f;
            const bool topGear = engine.currentGear + 1 >= static_cast<int>(engine.gearRatios.size());
            // Through the race screen's controls, as a player's finger would: a call between frames starts the shift,
            // and the wobble that follows the game clock, at another moment than a touch does. Past the line those
            // controls give way to the result screen.
            if (shift && !engine.isChangingGear && !topGear && !finished()) {
                const bool nitrous = hasNitrous && engine.currentGear == 0 && !engine.nitrousOn;
                if (nitrous) Act("hold Nitrous");
                Act("tap \"Gear up\"");
                if (nitrous) Act("release Nitrous");
                continue;
            }
            session.Frames();
        }
        Act("release Throttle");
        Run run;
        for (size_t i = 0; i < race.finishedRacers.size(); ++i) {
            (race.finishedRacers[i] == race.playerCar ? run.time : run.opponentTime) = race.finishTimes[i];
        }
        run.won = !race.finishedRacers.empty() && race.finishedRacers.front() == race.playerCar;
        return run;
    }

    /// What the next frame does, for `Script`.
    void Note(const std::string& line) { actions.emplace_back(session.GetEngine().clock.FrameCount() + 1, line); }

    void Act(const std::string& line) {
        Note(line);
        std::istringstream stream(line);
        script.Run(stream, "bench/(campaign)");
    }

    int64_t firstTouch;
    std::vector<std::pair<int64_t, std::string>> actions;
    TempFolder folder;
    playtest::Session session;
    playtest::Script script{session};
    /// The game clock and the draws as they stood before the first race.
    std::optional<std::pair<Clock, Random>> start;
};

/// The ids that the bench changes, as one line: the model, the engine, the induction and each bolt-on.
std::string CarKey(const Vehicle& car) {
    std::string key = fmt::format("{} {} {}", car.Id, car.EngineID, car.InductionID);
    for (const BoltOnFitting& fitting : kBoltOnFittings) key += fmt::format(" {}", car.*fitting.id);
    return key;
}

Vehicle FromCarKey(const Catalogues& all, std::istream& key) {
    int model = 0;
    key >> model;
    Vehicle car = NewCar(all.vehicles[model], "");
    key >> car.EngineID >> car.InductionID;
    for (const BoltOnFitting& fitting : kBoltOnFittings) key >> car.*fitting.id;
    return car;
}

/// Strips in processes of their own, since a game draws on the thread that made it; a thread here hands each one
/// its races through a pipe.
class Pit {
public:
    /// Call before anything else in the program starts a thread or a game.
    Pit(const std::string& gameFolder, int64_t firstTouch, int workers) {
        for (int i = 0; i < workers; ++i) {
            int jobs[2], runs[2];
            if (pipe(jobs) != 0 || pipe(runs) != 0) throw std::runtime_error("no pipe for a worker");
            const pid_t pid = fork();
            if (pid == 0) {
                // Only the parent may hold the others' pipes, or they would never see the end of their work.
                for (const Child& other : children) close(fileno(other.jobs)), close(fileno(other.runs));
                close(jobs[1]);
                close(runs[0]);
                Serve(gameFolder, firstTouch, jobs[0], runs[1]);
                _exit(0);
            }
            close(jobs[0]);
            close(runs[1]);
            children.push_back({pid, fdopen(jobs[1], "w"), fdopen(runs[0], "r")});
        }
        for (Child& child : children) threads.emplace_back([this, &child] { Feed(child); });
    }

    ~Pit() {
        {
            const std::scoped_lock lock(mutex);
            closing = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
        for (Child& child : children) {
            std::fclose(child.jobs);
            std::fclose(child.runs);
            waitpid(child.pid, nullptr, 0);
        }
    }

    std::vector<Run> RaceAll(const std::vector<Job>& jobs) {
        std::vector<std::future<Run>> futures;
        {
            const std::scoped_lock lock(mutex);
            for (const Job& job : jobs) {
                const std::string line =
                    fmt::format("{} {} {} {} {}\n", job.series, job.stage, static_cast<int>(job.driving),
                                job.untilEveryone ? 1 : 0, CarKey(job.car));
                futures.push_back(queue.emplace_back(line, std::promise<Run>()).second.get_future());
            }
        }
        wake.notify_all();
        std::vector<Run> runs;
        for (auto& future : futures) runs.push_back(future.get());
        return runs;
    }

    Run Race(const Job& job) { return RaceAll({job}).front(); }

    int Races() const { return races; }

private:
    struct Child {
        pid_t pid;
        FILE *jobs, *runs;
    };

    static void Serve(const std::string& gameFolder, int64_t firstTouch, int jobs, int runs) {
        FILE* in = fdopen(jobs, "r");
        FILE* out = fdopen(runs, "w");
        Strip strip(gameFolder, firstTouch);
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, in)) {
            std::istringstream line(buffer);
            Job job;
            int driving = 0;
            line >> job.series >> job.stage >> driving >> job.untilEveryone;
            job.driving = static_cast<Driving>(driving);
            job.car = FromCarKey(strip.Content(), line);
            const Run run = strip.Race(job);
            std::fprintf(out, "%d %.9g %.9g\n", run.won ? 1 : 0, run.time, run.opponentTime);
            std::fflush(out);
        }
    }

    void Feed(Child& child) {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return closing || !queue.empty(); });
            if (queue.empty()) return;
            auto [line, promise] = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::fputs(line.c_str(), child.jobs);
            std::fflush(child.jobs);
            int won = 0;
            Run run;
            if (std::fscanf(child.runs, "%d %g %g", &won, &run.time, &run.opponentTime) != 3) {
                promise.set_exception(std::make_exception_ptr(std::runtime_error("a worker stopped")));
                continue;
            }
            run.won = won != 0;
            promise.set_value(run);
            ++races;
        }
    }

    std::vector<Child> children;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::promise<Run>>> queue;
    bool closing = false;
    std::atomic<int> races = 0;
    std::vector<std::thread> threads;
};

/// One thing that a shop or the dealer sells: a part for a slot, or a new car of `model`.
struct Purchase {
    std::string name;
    int64_t price = 0;
    int slot = 0, id = 0;
    const VehicleObject* model = nullptr;
};

/// The engine is slot 0, the induction 1, and each bolt-on fitting the next.
template <typename Car>
auto& Fitted(Car& car, int slot) {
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
Vehicle FullyBuilt(const std::vector<Purchase>& parts, const VehicleObject& model) {
    Vehicle car = NewCar(model, "");
    std::map<int, int64_t> dearest;
    for (const Purchase& part : parts) {
        if (part.price > dearest[part.slot]) dearest[part.slot] = part.price, Fitted(car, part.slot) = part.id;
    }
    return car;
}

int StageOf(RaceType type) { return type == RaceType::Drag2640 ? 2 : 0; }

/// Every car's quarter-mile or half-mile time against the clock, each raced once.
class Stopwatch {
public:
    Stopwatch(Pit& pit, Driving driving) : pit(pit), driving(driving) {}

    /// Races, all at once, the cars whose time is not yet known.
    void Time(const std::vector<Vehicle>& cars, RaceType type) {
        std::vector<Job> jobs;
        std::vector<std::string> keys;
        for (const Vehicle& car : cars) {
            const std::string key = Key(car, type);
            if (times.contains(key) || std::ranges::count(keys, key)) continue;
            keys.push_back(key);
            jobs.push_back({car, 1, StageOf(type), driving});
        }
        const std::vector<Run> runs = pit.RaceAll(jobs);
        for (size_t i = 0; i < runs.size(); ++i) times[keys[i]] = runs[i].time;
    }

    float operator()(const Vehicle& car, RaceType type) {
        Time({car}, type);
        return times.at(Key(car, type));
    }

private:
    static std::string Key(const Vehicle& car, RaceType type) {
        return fmt::format("{} {}", static_cast<int>(type), CarKey(car));
    }

    Pit& pit;
    Driving driving;
    std::map<std::string, float> times;
};

struct SeriesLine {
    int races = 0, losses = 0, grinding = 0;
    /// The highest rating of a car that won one of its races.
    int rating = 0;
    int64_t spent = 0, cashLeft = 0;
    std::string bought;
    /// The opponents' times, race by race.
    std::string rivals;
    /// The race that no purchase and no grinding could win.
    std::string stuck;
};

/// A player who, before a race that it would lose, buys what gives the most time per cash, and grinds an earlier
/// race for cash when it can afford nothing that helps.
class Career {
public:
    Career(Pit& pit, const Catalogues& all, Driving driving, int64_t cash)
        : pit(pit), all(all), driving(driving), cash(cash), timeOf(pit, driving), parts(PartsOnSale(all)) {
        for (const VehicleObject& model : all.vehicles.objects) {
            if (model.canBuy) dealer.push_back({.name = model.data.Name, .price = model.Value(), .model = &model});
        }
        garage.push_back(NewCar(all.vehicles[kStarter], ""));
    }

    std::vector<SeriesLine> Play() {
        std::vector<SeriesLine> lines;
        for (int series = 1; series < all.series.Count(); ++series) {
            const EventSeriesObject& events = all.series[series];
            SeriesLine& line = lines.emplace_back();
            for (int stage = 0; stage < events.LastStage() && line.stuck.empty(); ++stage) {
                PlayRace(series, stage, line);
            }
            line.cashLeft = cash;
            if (!line.stuck.empty()) break;
            if (events.vehicleReward) garage.push_back(NewCar(*events.vehicleReward, ""));
        }
        return lines;
    }

private:
    enum class Shopping { Bought, CannotPay, NothingHelps };

    void PlayRace(int series, int stage, SeriesLine& line) {
        const EventObject& race = all.series[series].events[stage];
        for (int grinding = 0;;) {
            const int best = FastestOwned(race.raceType);
            const Run run = pit.Race({garage[best], series, stage, driving, true});
            if (run.won) {
                ++line.races;
                line.rating = std::max(line.rating, Rating(garage[best]));
                cash += WinPayout(race, kWinBase, 0).paid.cash;
                line.rivals += fmt::format("{}{:.2f}", line.rivals.empty() ? "" : " ", run.opponentTime);
                return;
            }
            // The player sees a loss coming and buys before the race; only when it can buy nothing that helps does
            // it race and lose, and then grind until it can.
            for (bool raced = false;;) {
                const Shopping shopping = Shop(series, stage, run, line);
                if (shopping == Shopping::Bought) break;
                if (!std::exchange(raced, true)) {
                    ++line.races;
                    ++line.losses;
                    cash += kLossCash;
                }
                if (shopping == Shopping::NothingHelps || ++grinding > kMostGrinding) {
                    line.stuck = fmt::format("race {}", stage + 1);
                    return;
                }
                Grind(series, line);
            }
        }
    }

    /// Another run at a race that this car has already won: the last one before, or the first of the first series.
    void Grind(int series, SeriesLine& line) {
        const EventSeriesObject& earlier = all.series[std::max(series - 1, 1)];
        cash += WinPayout(earlier.events[series > 1 ? earlier.LastStage() - 1 : 0], kWinBase, 0).paid.cash;
        ++line.grinding;
    }

    int FastestOwned(RaceType type) {
        timeOf.Time(garage, type);
        int best = 0;
        for (int i = 1; i < static_cast<int>(garage.size()); ++i) {
            if (timeOf(garage[i], type) < timeOf(garage[best], type)) best = i;
        }
        return best;
    }

    /// Buys the most seconds a cash; but when the car it races would not win the rest of the series fully built, or
    /// nothing on sale helps, it builds for the rest of the series only the car whose full build wins it for the least.
    Shopping Shop(int series, int stage, const Run& lost, SeriesLine& line) {
        const RaceType type = all.series[series].events[stage].raceType;
        const bool known = lost.opponentTime > 0;
        if (building == series) return BuildTowards(series, stage, line);
        const Vehicle& racing = garage[FastestOwned(type)];
        if (known && !WinsTheRest(FullyBuilt(parts, all.vehicles[racing.Id]), series, stage)) {
            return BuildTowards(series, stage, line);
        }
        const Shopping shopping = BuyBest(type, lost.time > 0 ? lost.time : kInfinity, line);
        return shopping == Shopping::NothingHelps && known ? BuildTowards(series, stage, line) : shopping;
    }

    /// Whether `car` beats the rival of every race of the series from `stage` on.
    bool WinsTheRest(const Vehicle& car, int series, int stage) {
        const EventSeriesObject& events = all.series[series];
        std::vector<Job> rivals;
        for (int next = stage; next < events.LastStage(); ++next) {
            if (!rivalTimes.contains({series, next})) rivals.push_back({garage.front(), series, next, driving, true});
        }
        const std::vector<Run> runs = pit.RaceAll(rivals);
        for (size_t i = 0; i < runs.size(); ++i) rivalTimes[{series, rivals[i].stage}] = runs[i].opponentTime;
        for (int next = stage; next < events.LastStage(); ++next) {
            if (timeOf(car, events.events[next].raceType) >= rivalTimes.at({series, next})) return false;
        }
        return true;
    }

    int Rating(const Vehicle& car) const {
        CarPerformance stats;
        stats.FitParts(car, all);
        stats.CalculateStats(all.vehicles[car.Id], car);
        return stats.rating;
    }

    /// What is left to pay to build `car` fully.
    int64_t CostToBuild(const Vehicle& car) const {
        const Vehicle full = FullyBuilt(parts, all.vehicles[car.Id]);
        int64_t cost = 0;
        for (const Purchase& part : parts) {
            if (Fitted(full, part.slot) == part.id && Fitted(car, part.slot) != part.id) {
                cost += part.price;
            }
        }
        return cost;
    }

    /// Buys the owned car or new model whose full build wins the rest of the series for the least cash, or, once it is
    /// owned, the part of that build that gains it the most time per cash.
    Shopping BuildTowards(int series, int stage, SeriesLine& line) {
        const RaceType type = all.series[series].events[stage].raceType;
        building = series;
        const Purchase* newModel = nullptr;
        int aim = -1;
        int64_t least = std::numeric_limits<int64_t>::max();
        std::vector<Vehicle> built;
        for (const Vehicle& car : garage) built.push_back(FullyBuilt(parts, all.vehicles[car.Id]));
        for (const Purchase& model : dealer) built.push_back(FullyBuilt(parts, *model.model));
        for (const RaceType distance : {RaceType::Drag1320, RaceType::Drag2640}) timeOf.Time(built, distance);
        for (int owned = 0; owned < static_cast<int>(garage.size()); ++owned) {
            const int64_t cost = CostToBuild(garage[owned]);
            if (cost < least && WinsTheRest(built[owned], series, stage)) least = cost, aim = owned;
        }
        for (const Purchase& model : dealer) {
            const bool owned =
                std::ranges::any_of(garage, [&](const Vehicle& car) { return car.Id == model.model->data.Id; });
            const int64_t cost = model.price + CostToBuild(NewCar(*model.model, ""));
            if (!owned && cost < least && WinsTheRest(FullyBuilt(parts, *model.model), series, stage)) {
                least = cost, aim = -1, newModel = &model;
            }
        }
        if (newModel) {
            if (newModel->price > cash) return Shopping::CannotPay;
            Pay(*newModel, -1, NewCar(*newModel->model, ""), line);
            return Shopping::Bought;
        }
        if (aim < 0) return Shopping::NothingHelps;
        const Vehicle& car = garage[aim];
        const Vehicle full = FullyBuilt(parts, all.vehicles[car.Id]);
        std::vector<std::pair<const Purchase*, Vehicle>> steps;
        for (const Purchase& part : parts) {
            Vehicle next = car;
            if (Fitted(full, part.slot) != part.id || Fitted(next, part.slot) == part.id) continue;
            Fitted(next, part.slot) = part.id;
            steps.emplace_back(&part, next);
        }
        std::vector<Vehicle> cars{car};
        for (const auto& step : steps) cars.push_back(step.second);
        timeOf.Time(cars, type);
        const float now = timeOf(car, type);
        // The most time per cash; a part that the strip cannot tell from nothing still belongs to the build, cheapest
        // first.
        const std::pair<const Purchase*, Vehicle>* best = nullptr;
        double bestRate = -std::numeric_limits<double>::infinity();
        for (const auto& step : steps) {
            const double gain = std::max(0.0f, now - timeOf(step.second, type));
            const double rate =
                gain > 0 ? gain / static_cast<double>(step.first->price) : -static_cast<double>(step.first->price);
            if (rate > bestRate) best = &step, bestRate = rate;
        }
        if (!best) return Shopping::NothingHelps;
        if (best->first->price > cash) return Shopping::CannotPay;
        Pay(*best->first, aim, best->second, line);
        return Shopping::Bought;
    }

    void Pay(const Purchase& item, int car, const Vehicle& result, SeriesLine& line) {
        cash -= item.price;
        line.spent += item.price;
        line.bought += (line.bought.empty() ? "" : ", ") + item.name;
        if (car < 0) {
            garage.push_back(result);
        } else {
            garage[car] = result;
        }
    }

    /// Buys the most seconds a cash: a part for any car it owns, or a new car.
    Shopping BuyBest(RaceType type, float now, SeriesLine& line) {
        struct Option {
            const Purchase* item;
            int car;
            Vehicle result;
        };
        std::vector<Option> options;
        for (int owned = 0; owned < static_cast<int>(garage.size()); ++owned) {
            const Vehicle& car = garage[owned];
            // Every other engine and induction, and the next grade up of each bolt-on.
            std::map<int, const Purchase*> nextGrade;
            for (const Purchase& part : parts) {
                Vehicle fitted = car;
                const int id = Fitted(fitted, part.slot);
                const auto same = [&](const Purchase& other) { return other.slot == part.slot && other.id == id; };
                const auto current = std::ranges::find_if(parts, same);
                const int64_t fittedPrice = current == parts.end() ? 0 : current->price;
                if (part.slot < 2 && part.id != id) options.push_back({&part, owned, fitted});
                const Purchase*& next = nextGrade[part.slot];
                if (part.slot >= 2 && part.price > fittedPrice && (!next || part.price < next->price)) next = &part;
            }
            for (const auto& [slot, part] : nextGrade) {
                if (part) options.push_back({part, owned, car});
            }
        }
        for (Option& option : options) Fitted(option.result, option.item->slot) = option.item->id;
        for (const Purchase& model : dealer) options.push_back({&model, -1, NewCar(*model.model, "")});

        std::vector<Vehicle> cars;
        for (const Option& option : options) cars.push_back(option.result);
        timeOf.Time(cars, type);

        const Option* best = nullptr;
        double bestRate = 0;
        bool anyHelps = false;
        for (const Option& option : options) {
            const float gain = now - timeOf(option.result, type);
            if (gain <= 0) continue;
            anyHelps = true;
            if (option.item->price > cash) continue;
            const double rate = gain / static_cast<double>(option.item->price);
            if (rate > bestRate) best = &option, bestRate = rate;
        }
        if (!best) return anyHelps ? Shopping::CannotPay : Shopping::NothingHelps;
        Pay(*best->item, best->car, best->result, line);
        return Shopping::Bought;
    }

    Pit& pit;
    const Catalogues& all;
    Driving driving;
    int64_t cash;
    Stopwatch timeOf;
    std::vector<Purchase> parts, dealer;
    std::vector<Vehicle> garage;
    /// The series for which it has stopped buying by the time a cash and builds one car to win the rest.
    int building = 0;
    /// The rivals' times, by series and stage.
    std::map<std::pair<int, int>, float> rivalTimes;
};

std::string PrintCareer(const Catalogues& all, const std::vector<SeriesLine>& lines, const char* title) {
    std::string out =
        fmt::format("{}, from {} cash\n{:<20} {:>5} {:>6} {:>8} {:>10} {:>10} {:>6}  bought\n", title, kStartingCash,
                    "series", "races", "losses", "grinding", "spent", "cash left", "rating");
    for (size_t i = 0; i < lines.size(); ++i) {
        const SeriesLine& line = lines[i];
        out += fmt::format("{:<20} {:>5} {:>6} {:>8} {:>10} {:>10} {:>6}  {}{}\n",
                           all.series[static_cast<int>(i) + 1].eventName, line.races, line.losses, line.grinding,
                           line.spent, line.cashLeft, line.rating,
                           line.stuck.empty() ? "" : "STUCK at " + line.stuck + "; ", line.bought);
    }
    return out + "\n";
}

/// Each model stock and fully built over both distances.
void PrintModels(Pit& pit, const Catalogues& all) {
    const std::vector<Purchase> parts = PartsOnSale(all);
    std::vector<Job> jobs;
    for (const VehicleObject& model : all.vehicles.objects) {
        if (model.data.Id == 0) continue;
        for (const Vehicle& car : {NewCar(model, ""), FullyBuilt(parts, model)}) {
            for (const int stage : {0, 2}) jobs.push_back({car, 1, stage, Driving::Well});
        }
    }
    const std::vector<Run> runs = pit.RaceAll(jobs);
    fmt::print("{:<22} {:>10} {:<10} {:>8} {:>8}   {:>8} {:>8}\n", "model", "price", "rarity", "stock ¼", "stock ½",
               "built ¼", "built ½");
    for (size_t i = 0; i < runs.size(); i += 4) {
        const VehicleObject& model = all.vehicles[static_cast<int>(i / 4) + 1];
        fmt::print("{:<22} {:>10} {:<10} {:>8.2f} {:>8.2f}   {:>8.2f} {:>8.2f}{}\n", model.data.Name, model.Value(),
                   kRarities[static_cast<int>(model.rarity)], runs[i].time, runs[i + 1].time, runs[i + 2].time,
                   runs[i + 3].time, model.canBuy ? "" : "   (not sold)");
    }
    fmt::print("\n");
}

/// For each model, what each part on sale gains on the quarter mile over the stock car, which is what it replaces;
/// a negative figure is a purchase that slows the car.
void PrintParts(Pit& pit, const Catalogues& all) {
    const std::vector<Purchase> parts = PartsOnSale(all);
    std::vector<Job> jobs;
    for (const VehicleObject& model : all.vehicles.objects) {
        if (model.data.Id == 0) continue;
        jobs.push_back({NewCar(model, ""), 1, 0, Driving::Well});
        for (const Purchase& part : parts) {
            Vehicle car = NewCar(model, "");
            Fitted(car, part.slot) = part.id;
            jobs.push_back({car, 1, 0, Driving::Well});
        }
    }
    const std::vector<Run> runs = pit.RaceAll(jobs);
    fmt::print("seconds that each part on sale gains on the stock car's quarter mile; the four least\n");
    const size_t perModel = parts.size() + 1;
    int slower = 0, inverted = 0;
    for (size_t m = 0; m * perModel < runs.size(); ++m) {
        const VehicleObject& model = all.vehicles[static_cast<int>(m) + 1];
        const float stock = runs[m * perModel].time;
        std::vector<std::pair<float, std::string>> gains;
        for (size_t p = 0; p < parts.size(); ++p) {
            gains.emplace_back(stock - runs[m * perModel + 1 + p].time, parts[p].name);
        }
        // A dearer grade for the same slot that gains less than a cheaper one.
        std::string inversions;
        for (size_t a = 0; a < parts.size(); ++a) {
            for (size_t b = 0; b < parts.size(); ++b) {
                if (parts[a].slot == parts[b].slot && parts[a].price < parts[b].price &&
                    gains[a].first > gains[b].first + 0.02f) {
                    inversions += fmt::format("  {} < {}", parts[b].name, parts[a].name);
                    ++inverted;
                }
            }
        }
        std::ranges::sort(gains);
        std::string least;
        for (size_t i = 0; i < 4; ++i) least += fmt::format("  {} {:+.2f}", gains[i].second, gains[i].first);
        // Within a frame of nothing is nothing that the strip can tell.
        const auto slows = std::ranges::count_if(gains, [](auto& gain) { return gain.first < -0.02f; });
        slower += static_cast<int>(slows);
        fmt::print("{:<22} {:>2} slower{}\n", model.data.Name, slows, least);
        if (!inversions.empty()) fmt::print("{:<22} dearer but slower:{}\n", "", inversions);
    }
    fmt::print("parts that slow a stock car: {}; dearer grades slower than a cheaper one: {}\n\n", slower, inverted);
}

/// From the third series on, the car that the series before gave should not win the series in stock form; nor should
/// the starter win the first.
void PrintPrizes(Pit& pit, const Catalogues& all) {
    fmt::print("the last series' prize car (the first: the starter), stock, against each series\n");
    for (int series = 1; series < all.series.Count(); ++series) {
        const VehicleObject* prize = series == 1 ? &all.vehicles[kStarter] : all.series[series - 1].vehicleReward;
        if (!prize) continue;
        std::vector<Job> jobs;
        for (int stage = 0; stage < all.series[series].LastStage(); ++stage) {
            jobs.push_back({NewCar(*prize, ""), series, stage, Driving::Well, true});
        }
        std::string results;
        int wins = 0;
        for (const Run& run : pit.RaceAll(jobs)) {
            wins += run.won;
            results += fmt::format("  {:.2f}{}{:.2f}", run.time, run.won ? "<" : ">", run.opponentTime);
        }
        fmt::print("{:<20} {:<22} wins {} of {}{}\n", all.series[series].eventName, prize->data.Name, wins, jobs.size(),
                   results);
    }
    fmt::print("\n");
}

}  // namespace
}  // namespace holeshot

int main(int argc, char** argv) {
    using namespace holeshot;
    CLI::App command{"Plays the campaign and times every model."};
    std::string gameFolder = ProgramFolder();
    command.add_option("--game-folder", gameFolder, "the folder that holds content/ and assets/");
    int workers = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    command.add_option("--workers", workers, "games racing at once");
    // The frame of a new game on which a new player who follows the tutorial first touches the throttle.
    int64_t firstTouch = 98;
    command.add_option("--first-touch", firstTouch, "the frame of a new game on which each race's first touch comes")
        ->check(CLI::Range(60, 100'000));
    int scriptModel = 0;
    command.add_option("--script", scriptModel, "races only that stock model's quarter, and prints a playtest script");
    bool tablesOnly = false;
    command.add_flag("--tables", tablesOnly, "times the models and the parts, and plays no campaign");
    CLI11_PARSE(command, argc, argv);

    SetConsoleLogLevel(LogLevel::Silent);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (scriptModel > 0) {
        Strip strip(gameFolder, firstTouch);
        const Run run = strip.Race({NewCar(strip.Content().vehicles[scriptModel], ""), 1, 0, Driving::Well});
        fmt::print("# {:.3f}s on the bench\n{}", run.time, strip.Script());
        return 0;
    }
    // The workers first, while this process has no thread and no game.
    Pit pit(gameFolder, firstTouch, workers);
    Strip catalogues(gameFolder, firstTouch);
    const Catalogues& all = catalogues.Content();
    const double ms = bench::Milliseconds([&] {
        PrintModels(pit, all);
        PrintParts(pit, all);
        PrintPrizes(pit, all);
        if (tablesOnly) return;
        std::vector<SeriesLine> well, needle;
        std::thread byTheNeedle([&] { needle = Career(pit, all, Driving::ByTheNeedle, kStartingCash).Play(); });
        well = Career(pit, all, Driving::Well, kStartingCash).Play();
        byTheNeedle.join();
        fmt::print(
            "policy: launch at the green, shift at the limiter; before a race it would lose, buy what gains the most "
            "time per cash, but when the car it races would not win the rest of the series fully built, or nothing "
            "helps, build only the car whose full build wins the rest of the series for the least\n\n");
        fmt::print("{}", PrintCareer(all, well, "campaign: driving well"));
        fmt::print("{}", PrintCareer(all, needle, "campaign: shifting by the needle"));
    });
    fmt::print("campaign: {} races on {} workers in {:.0f} s\n", pit.Races(), workers, ms / 1000);
}
