#include "scenes/lobby/parked_cars.h"
namespace holeshot {
void ParkCars(SceneShell&, int) {}
}  // namespace holeshot
