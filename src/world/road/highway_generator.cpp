/*
 * Lays a road along x out of randomly chosen pieces, and adds a batch whenever the player nears
 * its end. lastRoadEnd carries over from batch to batch, so each piece starts where the one before
 * it stopped. The lengths come from measuring the templates' meshes, and must be there before the
 * first batch is laid.
 */
#include "world/road/highway_generator.h"

#include "engine/base/log.h"
#include "engine/gfx/renderer.h"

namespace holeshot {
namespace {

constexpr size_t kPiecesKept = 15;
/// A batch is laid when the player comes this close to the end.
constexpr float kEndMargin = 100;

float WidthOf(const Renderer& renderer) {
    Mesh mesh;
    renderer.Emit(mesh, renderer.GetObject().WorldPose(), Pose{});
    // There is no smallest or largest vertex in an empty mesh, so it counts as zero wide.
    if (mesh.vertices.empty()) return 0;
    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.x; });
    return right.position.x - left.position.x;
}

// Builds each template once on the bench, and keeps the lengths in the order of the templates
// because they are looked up by the same index. The widest direct child decides: children of 40
// and 25 give 40, not 65.
std::vector<float> Measure(const std::vector<Template>& templates, Object& bench) {
    std::vector<float> lengths;
    for (const Template& build : templates) {
        Object& piece = bench.Instantiate(build);
        float& length = lengths.emplace_back(0);
        for (const Object* child : piece.Children()) {
            if (const auto* renderer = child->Get<Renderer>()) length = std::max(length, WidthOf(*renderer));
        }
        // Removed at once, so that the samples do not pile up on the bench.
        piece.DestroyNow();
    }
    return lengths;
}

}  // namespace

void HighwayObjects::CalculateRoadLengths(Object& bench) {
    RoadLength = Measure(RoadTemplates, bench);
    TunneledRoadLength = Measure(TunneledRoadTemplates, bench);
    BridgedRoadLength = Measure(BridgedRoadTemplates, bench);
}

void HighwayGenerator::OnStart() {
    if (pieceCatalogue.RoadTemplates.empty()) {
        LogError("HighwayGenerator: The road templates are missing.");
        return SetEnabled(false);
    }
    roadsParent = GetObject();
    GenerateHighway();
}

void HighwayGenerator::OnFrame() {
    playerX = player->Position().x;
    // Distant pieces are only hidden and stay in the list, so they show again if the player comes
    // back within range.
    for (Object* piece : roadList) piece->SetActive(std::abs(piece->Position().x - playerX) < roadShowDistance);
    // With the road ending at 500, the next batch is laid once the player passes 400.
    if (playerX > lastRoadEnd - kEndMargin) GenerateHighway();
}

void HighwayGenerator::GenerateHighway() {
    const bool isFirst = roadList.empty();
    Log("{}", isFirst ? "Generating new highway" : "Adding new highway");

    // Of 20 pieces the oldest 5 go; with 15 or fewer none do. They are destroyed before the erase,
    // which drops the list's hold on them.
    const auto kept = roadList.end() - std::min(roadList.size(), kPiecesKept);
    std::for_each(roadList.begin(), kept, [](Object* piece) { piece->Destroy(); });
    roadList.erase(roadList.begin(), kept);

    for (int laid = 0; laid < roadsToLoad; ++laid) {
        const int index = GetRandom().Index(pieceCatalogue.RoadTemplates);
        roadList.emplace_back(roadsParent->Instantiate(pieceCatalogue.RoadTemplates[index], {lastRoadEnd, 0, 0}));
        // `at` throws if CalculateRoadLengths has not filled in a length for this template.
        lastRoadEnd += pieceCatalogue.RoadLength.at(index);
    }
    Log("{}", isFirst ? "Highway generated" : "Highway added");
}

}  // namespace holeshot
