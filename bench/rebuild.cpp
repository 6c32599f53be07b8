// How long dressing a car takes, and whether doing it again and again costs memory.

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "measure.h"
#include "playtest/session.h"
#include "vehicle/vehicle_data.h"

// One car in the menu scene is dressed over and over. The first 100 rebuilds take up whatever is
// allocated once and kept, so growth across the next 1000 comes from repetition.
int main() {
    using namespace holeshot;
    SetConsoleLogLevel(LogLevel::Silent);
    const TempFolder folder;
    playtest::Session session({.game = {.engine = {.dataFolder = folder.Path()}, .scene = "Scene_MainMenu"}});
    VehicleData& car = *session.GetEngine().scenes.FindComponent<VehicleData>();
    const VehicleDatabase& models = session.GetGame().content->catalogues.vehicles;

    std::vector<double> times;
    const auto rebuild = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Entry 0 is left out: with 5 models, i = 0 to 3 picks 1 to 4 and i = 4 starts again
            // at 1. The catalogue needs at least two entries, or the remainder divides by zero.
            car.GetVehicle() = NewCar(models[1 + i % (models.Count() - 1)], "");
            times.push_back(bench::Milliseconds([&] {
                car.Init();
                // Inside the timed part, so that the graphics work Init gives rise to counts
                // towards its time.
                session.GetEngine().graphics.Finish();
            }));
        }
        return bench::Megabytes();
    };
    const double before = rebuild(100), after = rebuild(1000);
    fmt::print(
        "rebuild: VehicleData::Init median {:.2f} ms, p99 {:.2f} ms; {:.1f} MB before 1000 rebuilds, {:.1f} MB after\n",
        bench::Percentile(times, 50), bench::Percentile(times, 99), before, after);
}
