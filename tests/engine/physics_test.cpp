/*
 * Runs the physics of a live engine through small scenes and compares positions, velocities, query
 * answers and trigger messages with figures worked out by hand or by brute force. The base fixture
 * supplies boxes, ground and bodies, and advances time by physics steps; a second fixture adds a
 * two-wheeled cart on the same ground. Tests change objects or bodies directly, let frames run,
 * then read the result, so the order of change, step and check matters. Many expected values rest
 * on a physics step of 0.02 s.
 */
#include "engine/physics/physics.h"

#include "engine/physics/intersections.h"
#include "engine/physics/wheel_collider.h"
#include "support/engine_test.h"

namespace holeshot {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PhysicsTest : public EngineTest {
protected:
    void Steps(int count) {
        // Frames run until the step counter has advanced by count, because a frame need not
        // contain exactly one physics step. The target is fixed once, before the first frame.
        for (const int64_t last = engine.StepCount() + count; engine.StepCount() < last;) Frames();
    }

    BoxCollider& AddBox(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
        Object& object = scene.Root().Instantiate([&](Object& box) { box.Add<BoxCollider>(size); }, position);
        object.name = std::move(name);
        return *object.Get<BoxCollider>();
    }

    // The slab is 1 thick and centred at -0.5, so its top lies at y = 0 and heights in the tests
    // read as heights above ground.
    BoxCollider& AddGround() { return AddBox("Ground", {0, -0.5f, 0}, {2000, 1, 2000}); }

    RigidBody& AddBody(Vec3 position, bool useGravity) {
        const auto build = [&](Object& object) {
            object.Add<RigidBody>().useGravity = useGravity;
            // The collider sits on a child, so collisions and trigger messages must find their way
            // from the hull up to the body. Messages about this collider therefore carry the name
            // Hull.
            object.AddChild("Hull").Add<BoxCollider>();
        };
        return *scene.Root().Instantiate(build, position).Get<RigidBody>();
    }

    Physics& physics = engine.GetPhysics();
};

TEST_F(PhysicsTest, ForceActsForOneStepAndDragScalesVelocity) {
    RigidBody& body = AddBody(Vec3(0), false);
    body.mass = 2;
    body.AddForce({100, 0, 0});
    Steps(3);
    // 100 / 2 = 50 m/s² over one step of 0.02 s gives 1 m/s. Had the force lasted all three steps,
    // the speed would be 3.
    EXPECT_NEAR(body.velocity.x, 1, 1e-5);

    body.AddImpulse({2, 0, 0});
    body.drag = 5;
    Steps(2);
    // The impulse adds 2 / 2 = 1 to reach 2 m/s, then drag 5 keeps 1 - 5 * 0.02 = 0.9 of it in
    // each of the two steps.
    EXPECT_NEAR(body.velocity.x, 2 * 0.9 * 0.9, 1e-5);
    // The drawn pose trails the simulated one while the body moves.
    EXPECT_LT(body.GetObject().DrawnPose().position.x, body.GetObject().Position().x);

    body.drag = 1000;
    Steps(1);
    // 1000 * 0.02 is far above 1, so the factor must stop at zero instead of turning the velocity
    // round.
    EXPECT_EQ(body.velocity.x, 0);
}

TEST_F(PhysicsTest, LocksAndKinematicBodiesResistForces) {
    RigidBody& body = AddBody(Vec3(0), false);
    body.positionLocks.z = true;
    body.rotationLocks = {.x = true, .y = true};
    // The offset and force give a torque of (-10, 10, 10). The locks remove x and y, leaving only
    // the turn about z, which raises the right side and keeps forward unchanged.
    body.AddForceAtPosition({10, 0, 10}, {0, -1, 1});
    Steps(5);
    EXPECT_GT(body.velocity.x, 0);
    EXPECT_EQ(body.GetObject().Position().z, 0);
    EXPECT_GT(body.GetObject().Right().y, 0.01f) << "a low push lifts the nose";
    EXPECT_NEAR(body.GetObject().Forward().z, 1, 1e-6);

    body.isKinematic = body.useGravity = true;
    const Vec3 parked = body.GetObject().Position();
    body.AddForce({1000, 0, 0});
    Steps(5);
    EXPECT_EQ(body.GetObject().Position(), parked);

    body.isKinematic = false;
    Steps(1);
    EXPECT_LT(body.velocity.y, 0);
    EXPECT_LT(body.velocity.x, 1) << "the force was not saved up";
}

TEST_F(PhysicsTest, BodiesAndSceneryFollowTheirObjects) {
    Object& ground = AddGround().GetObject();
    Object& crate = AddBody({0, 2, 0}, true).GetObject();
    Seconds(2);
    // A hull of height 1 resting on the ground at y = 0 has its centre at 0.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);

    crate.SetPosition({30, 1, 0});
    ground.SetPosition({0, -2.5f, 0});
    Seconds(2);
    EXPECT_NEAR(crate.Position().x, 30, 0.1f);
    // The slab's top is now at -2, so the crate rests at -1.5. Both moves went through the
    // objects, not through the body.
    EXPECT_NEAR(crate.Position().y, -1.5f, 0.02f);

    ground.SetActive(false);
    Seconds(1);
    // One second of free fall covers about 4.9 m, from -1.5 to roughly -6.4.
    EXPECT_LT(crate.Position().y, -5);
}

TEST_F(PhysicsTest, BodiesCollideAndMayBeDestroyedWhileTouching) {
    RigidBody& rammer = AddBody(Vec3(0), false);
    RigidBody& struck = AddBody({2, 0, 0}, false);
    rammer.velocity = {4, 0, 0};
    Seconds(0.5f);
    // Two equal masses share the 4 m/s evenly when they meet without bouncing.
    EXPECT_NEAR(struck.velocity.x, 2, 0.2f);

    struck.GetObject().DestroyNow();
    Steps(2);
    // The ray starts inside the rammer's own hull, which must not count as a hit, so nothing
    // remains to its right.
    EXPECT_FALSE(physics.Raycast(rammer.GetObject().Position(), kRight, kInfinity));
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderThatTheFilterAllows) {
    AddBox("Around", Vec3(0));
    AddBox("Gate", {2, 0, 0}).isTrigger = true;
    Object& wall = AddBox("Wall", {5, 0, 0}).GetObject();
    AddBox("Far", {9, 0, 0}).GetObject().layer = 3;
    const auto nameHit = [&](float reach, QueryFilter filter) {
        // The direction has length 3 on purpose: reach is measured in world units, not in
        // multiples of the direction.
        const auto hit = physics.Raycast(Vec3(0), {3, 0, 0}, reach, filter);
        return hit ? hit->collider->GetObject().name : "";
    };
    EXPECT_EQ(nameHit(20, {}), "Wall");
    // The wall's near face is at 4.5, just beyond 4.4.
    EXPECT_EQ(nameHit(4.4f, {}), "");
    EXPECT_EQ(nameHit(20, {.triggers = true}), "Gate");
    EXPECT_EQ(nameHit(20, {.layers = 1 << 3}), "Far");

    wall.SetLocalScale({4, 1, 1});
    // Seen from the right, Far is nearer than the wall, and the mask 1 admits only layer 0. The
    // scaled wall spans x from 3 to 7, hence the distance 20 - 7 = 13.
    const auto hit = physics.Raycast({20, 0, 0}, -kRight, 20, {.layers = 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 13, 1e-4);
    EXPECT_NEAR(hit->point.x, 7, 1e-4);
    EXPECT_EQ(hit->normal, kRight);

    // The wall keeps its local position under the new parent, so it rises to y = 10 and clears the
    // ray.
    wall.SetParent(scene.Add("Shelf", {0, 10, 0}));
    EXPECT_EQ(nameHit(20, {}), "Far");
}

TEST_F(PhysicsTest, SweepsAndSpheresSeeTurnedBoxes) {
    Collider& ground = AddGround();
    Collider& lorry = AddBox("Lorry", {20, 1, 2.4f}, {2, 2, 8});
    // The turn lays the 8 m length along x: the lorry now spans x 16 to 24 and z 1.4 to 3.4.
    lorry.GetObject().SetRotation(AngleAxis(90, kUp));
    EXPECT_NEAR(lorry.WorldBounds().Size().x, 8, 1e-4);

    const OrientedBox probe{.center = {0, 1, 0}, .halfExtents = {1, 4, 2}};
    const auto hit = physics.BoxCast(probe, kRight, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &lorry) << "the probe starts in the ground";
    // The probe's front is at x = 1 and the lorry starts at 16. Their z ranges overlap only from
    // 1.4 to 2.
    EXPECT_NEAR(hit->distance, 15, 0.05f);
    EXPECT_FALSE(physics.BoxCast(probe, kRight, 14));
    // Turned by 90 degrees, the probe reaches only z = 1 and passes beside the lorry.
    EXPECT_FALSE(physics.BoxCast({probe.center, probe.halfExtents, AngleAxis(90, kUp)}, kRight, 30));

    // The lorry's nearest edge is 3 away in x and 4 in z, so 5 in all, between the two radii
    // tried.
    EXPECT_THAT(physics.OverlapSphere({13, 1, -2.6f}, 5.1f), UnorderedElementsAre(&ground, &lorry));
    EXPECT_THAT(physics.OverlapSphere({13, 1, -2.6f}, 4.9f), ElementsAre(&ground));
}

/// What a query would find by looking at every collider, the answer that the filing must keep.
std::optional<Hit> NearestOfAll(const std::vector<Collider*>& all, const auto& test) {
    std::optional<Hit> nearest;
    for (Collider* collider : all) {
        const std::optional<Impact> impact = test(collider->WorldBox());
        // The strict comparison keeps the earlier collider when two distances are equal.
        if (impact && (!nearest || impact->distance < nearest->distance)) nearest = Hit{*impact, collider};
    }
    return nearest;
}

TEST_F(PhysicsTest, QueriesAnswerAsIfTheyLookedAtEveryColliderWhateverMoved) {
    // A road of traffic: cars of several lengths in three lanes, a long ground, and cars carried by moving parents.
    std::vector<Collider*> all{&AddBox("Ground", {500, -0.5f, 0}, {1000, 1, 20})};
    std::vector<Object*> carriers;
    for (int i = 0; i < 120; ++i) {
        const Vec3 size{engine.random.Range(2.0f, 12.0f), 2, 2};
        const Vec3 place{engine.random.Range(0.0f, 1000.0f), 1, 3.0f * engine.random.Range(-1, 2)};
        if (i % 4 == 0) {
            Object& carrier = scene.Add("Carrier", place);
            carriers.push_back(&carrier);
            Object& car = carrier.AddChild("Car");
            all.push_back(&car.Add<BoxCollider>(size));
        } else {
            all.push_back(&AddBox("Car", place, size));
        }
    }
    // No frame runs after this one, so each query below must notice by itself what has moved
    // since.
    Frames();
    int hits = 0;
    const auto compare = [&](Vec3 from, int round) {
        const Vec3 direction = engine.random.Value() < 0.5f ? kRight : -kRight;
        const float reach = engine.random.Range(5.0f, 60.0f);
        const auto ray = physics.Raycast(from, direction, reach);
        // The cast functions take the whole motion as one vector, hence direction * reach.
        const auto rayOfAll =
            NearestOfAll(all, [&](const OrientedBox& box) { return CastRay(from, direction * reach, box); });
        const OrientedBox probe{from, {1, 1, 1}};
        const auto sweep = physics.BoxCast(probe, direction, reach);
        const auto sweepOfAll =
            NearestOfAll(all, [&](const OrientedBox& box) { return CastBox(probe, direction * reach, box); });
        const auto met = [](const std::optional<Hit>& hit) { return hit ? hit->collider.Get() : nullptr; };
        EXPECT_EQ(met(ray), met(rayOfAll)) << "round " << round;
        EXPECT_EQ(met(sweep), met(sweepOfAll)) << "round " << round;
        hits += ray.has_value() + sweep.has_value();

        std::vector<Collider*> inside;
        for (Collider* collider : all) {
            if (collider->WorldBox().DistanceTo(from) <= reach / 4) inside.push_back(collider);
        }
        EXPECT_THAT(physics.OverlapSphere(from, reach / 4), testing::UnorderedElementsAreArray(inside))
            << "round " << round;
    };
    const auto shift = [&](Object& object) {
        object.SetPosition(object.Position() + Vec3(engine.random.Range(-30.0f, 30.0f), 0, 0));
    };
    for (int round = 0; round < 200; ++round) {
        // Index 0 is the ground and stays put. The upper bound of the integer range is exclusive,
        // so the size itself is not drawn.
        Object& car = all[engine.random.Range(1, static_cast<int>(all.size()))]->GetObject();
        shift(car);
        compare(car.Position() - Vec3(engine.random.Range(-20.0f, 20.0f), 0, 0), round);

        // Only a parent moves; every fifty rounds a car is lifted onto something that carried no collider before.
        Collider& carried = *all[round / 50 + 1];
        if (round % 50 == 0) {
            carriers.push_back(&scene.Add("Crane", Vec3(0)));
            carried.GetObject().SetParent(*carriers.back());
        }
        Object& carrier = round % 50 == 0 ? *carriers.back() : *carriers[engine.random.Index(carriers)];
        round % 50 == 0 ? carrier.SetPosition({200, 0, 0}) : shift(carrier);
        compare(round % 50 == 0 ? carried.GetObject().Position() : carrier.Position(), round);
    }
    // Without this, casts that all missed would agree on nothing and pass.
    EXPECT_GT(hits, 100) << "the casts should mostly meet a car";
}

struct TriggerLog : Component {
    void OnTriggerEnter(Collider& other) override { lines.push_back("+" + other.GetObject().name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.GetObject().name); }

    std::vector<std::string> lines;
};

TEST_F(PhysicsTest, TriggersTellBothSidesOnceAndStopNothing) {
    // The post overlaps the gate, but neither has a body, so the gate must not report it. The
    // passing hull reaches only z = 0.5 and misses the post at 0.9.
    AddBox("Post", {3, 0, 1.4f});
    Collider& gate = AddBox("Gate", {3, 0, 0}, Vec3(2));
    gate.isTrigger = true;
    const auto& atGate = gate.GetObject().Add<TriggerLog>();
    RigidBody& body = AddBody(Vec3(0), false);
    // This log sits on the body's object, while the collider that touches is on its child.
    const auto& onBoard = body.GetObject().Add<TriggerLog>();
    body.velocity = {6, 0, 0};
    Seconds(1);
    EXPECT_THAT(atGate.lines, ElementsAre("+Hull", "-Hull"));
    EXPECT_EQ(body.velocity.x, 6);

    body.velocity = Vec3(0);
    body.GetObject().SetPosition({3, 0, 0});
    Steps(2);
    // Switching the gate off while the body is inside must still deliver the exit.
    gate.GetObject().SetActive(false);
    Steps(2);
    EXPECT_THAT(onBoard.lines, ElementsAre("+Gate", "-Gate", "+Gate", "-Gate"));
}

class WheelTest : public PhysicsTest {
protected:
    WheelTest() {
        AddGround();
        cart.Add<BoxCollider>(Vec3(1.6f, 1, 4), Vec3(0, 0.4f, 0));
        body.mass = 600;
        // With both wheels on the centre line nothing holds the cart sideways, so it may only
        // pitch.
        body.rotationLocks = {.y = true, .z = true};
        front.center = rear.center = {0, 0.3f, 0};
    }

    // Members are initialised in this order: the body and wheels need the cart to exist.
    Object& cart = scene.Add("Cart", {0, 0.8f, 0});
    RigidBody& body = cart.Add<RigidBody>();
    WheelCollider& front = cart.AddChild("Front", {0, 0, 1.5f}).Add<WheelCollider>();
    WheelCollider& rear = cart.AddChild("Rear", {0, 0, -1}).Add<WheelCollider>();
};

TEST_F(WheelTest, SettlesLevelAtOneHeightWhateverTheMassAndTheStep) {
    for (const auto& [mass, step] : {std::pair(600.0f, 0.02f), {200, 0.02f}, {2500, 0.02f}, {400, 0.08f}}) {
        SCOPED_TRACE(testing::Message() << mass << " kg, step " << step);
        body.mass = mass;
        engine.clock.physicsStep = step;
        cart.SetPosition({0, 0.8f, 0});
        Seconds(0.1f);
        // A fall of 0.1 s covers about 5 cm, too little for the wheels to touch.
        EXPECT_FALSE(front.IsGrounded());
        Seconds(6);
        EXPECT_TRUE(front.IsGrounded() && rear.IsGrounded());
        EXPECT_NEAR(cart.Position().y, 0.3f, 0.002f);
        EXPECT_NEAR(cart.Forward().y, 0, 0.002f);
        EXPECT_NEAR(front.WorldPose().position.y, front.radius, 0.002f);
        EXPECT_NEAR(body.velocity.y, 0, 0.005f);
    }
}

TEST_F(WheelTest, DrivesUnderTorqueAndStopsUnderBrakes) {
    Seconds(2);
    rear.motorTorque = 372;
    Seconds(5);
    // 1240 N on the body and on the two wheels, which resist like 10 kg each.
    EXPECT_NEAR(body.velocity.z, 10, 0.2f);
    EXPECT_NEAR(front.Rpm(), body.velocity.z / (2 * kPi * front.radius) * 60, 3);

    rear.motorTorque = 0;
    front.brakeTorque = rear.brakeTorque = kInfinity;
    Seconds(0.5f);
    EXPECT_EQ(front.Rpm(), 0);
    // Losing 5 m/s in half a second matches sliding at a friction of about 1.
    EXPECT_NEAR(body.velocity.z, 5, 0.5f) << "locked wheels slide";
    Seconds(3);
    const float stoppedAt = cart.Position().z;
    for (int i = 0; i < 100; ++i) {
        // A force lasts one step, so it is renewed for each. Unopposed, 1000 N would bring 600 kg
        // to over 3 m/s in these 2 s.
        body.AddForce({0, 0, 1000});
        Steps(1);
    }
    EXPECT_NEAR(cart.Position().z, stoppedAt, 0.01f);
}

TEST_F(WheelTest, TorqueBeyondTheGripSpinsTheWheel) {
    Seconds(2);
    rear.forwardFriction = 0.25f;
    rear.motorTorque = 5000;
    Seconds(4);
    // The rear wheel carries 60 % of the weight, and a little more under way.
    EXPECT_NEAR(body.velocity.z / 4, 0.25f * 0.6f * 9.81f, 0.1f);
    EXPECT_GT(rear.Rpm(), front.Rpm() * 2);
}

}  // namespace
}  // namespace holeshot
