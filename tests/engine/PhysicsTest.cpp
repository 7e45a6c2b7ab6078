/*
 * Steps bodies and colliders through small scenes and checks where they end up, which contacts
 * they report and what queries find. Watch turns contact events into lines of a shared log, so
 * tests compare the order of events as well as their number. Step advances by whole physics steps
 * where the count matters, Wait by seconds where just the outcome does.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    void Step(int count = 1) {
        while (count-- > 0) Frame(Time::FixedStep);
    }
    // The top of the floor lies at y = 0: centre -0.5 plus half the height of 1.
    Node& Floor() { return Make("{name: Floor, layer: Ground, at: [0, -0.5], BoxCollider: {size: [40, 1]}}"); }

    /// Writes down each change in what the node touches.
    void Watch(Node& node) {
        auto& collider = node.Require<Collider>();
        const auto note = [&](auto& event, std::string verb) {
            // The listener outlives this call, so it holds its own copy of the verb; a reference
            // would dangle.
            event.Add(&node, [this, verb](const Contact& contact) {
                // The other collider may be gone by the time a contact ends, as when the floor is
                // destroyed, so null must be handled.
                log.push_back(verb + " " + (contact.other ? contact.other->GetNode().Name() : "nothing"));
            });
        };
        note(collider.ContactBegan, "hit");
        note(collider.ContactEnded, "left");
        note(collider.TriggerEntered, "entered");
        note(collider.TriggerExited, "exited");
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsTest, BodyFallsThroughSensorsAndIgnoredLayersAndRestsOnTheFloor) {
    Node& floor = Floor();
    Make("{name: Coin, at: [0, 3], CircleCollider: {sensor: true}}");
    Make("{name: Officer, layer: Police, at: [0, 2], BoxCollider: {}}");
    Node& ball = Make("{name: Ball, at: [0, 5], Body: {}, CircleCollider: {ignores: [Police]}}");
    Watch(ball);
    Wait(3);
    // Officer stands between Coin and Floor yet leaves no line, because the ball ignores the
    // Police layer.
    EXPECT_THAT(log, ElementsAre("entered Coin", "exited Coin", "hit Floor"));
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    const auto contacts = ball.Require<Collider>().Contacts();
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(glm::length(contacts[0].point), 0, 0.02f);
    EXPECT_EQ(contacts[0].normal, glm::vec2(0, 1));
    EXPECT_TRUE(ball.Require<Body>().IsSleeping());

    floor.Destroy();
    Wait(1);
    // The ball was asleep, so losing its support must also wake it.
    EXPECT_EQ(log.back(), "left nothing");
    EXPECT_LT(ball.Position().y, -2);
}

TEST_F(PhysicsTest, ForceActsForOneStepOnTheGivenMassAndStaticBodyStaysPut) {
    auto& body = Make("{Body: {mass: 2, gravityScale: 0}, BoxCollider: {size: [3, 3]}}").Require<Body>();
    body.SetFreezeRotation(true);
    body.AddForce({0, 400});
    Step(5);
    // Were the force kept for all five steps, the speed would be five times this. The mass must
    // stay 2 whatever the area of the box, which is 9.
    EXPECT_NEAR(body.Velocity().y, 400 * Time::FixedStep / 2, 1e-4f);

    body.SetType(Body::Type::Static);
    Step(2);
    const glm::vec2 stopped = body.GetNode().Position();
    Step(5);
    EXPECT_EQ(body.GetNode().Position(), stopped);
}

TEST_F(PhysicsTest, PhysicsMoveStopsAtAThinWallWhileMovingTheNodeDoesNot) {
    Make("{at: [1, 0], BoxCollider: {size: [0.05, 9]}}");
    Node& ball = Make("{Body: {gravityScale: 0}, CircleCollider: {radius: 0.2}}");
    ball.Require<Body>().MoveTo({1.9f, 0});
    Step(3);
    // The wall's near face is at 1 - 0.025 = 0.975, and the radius of 0.2 leaves the centre at
    // 0.775.
    EXPECT_NEAR(ball.Position().x, 0.775f, 0.03f);
    EXPECT_EQ(ball.Require<Body>().Velocity(), glm::vec2(0));

    ball.SetPosition({5, 0});
    Step(3);
    EXPECT_EQ(ball.Position(), glm::vec2(5, 0));
}

TEST_F(PhysicsTest, NodeMovesEvenlyBetweenSteps) {
    Node& node = Make("Body: {type: Kinematic}");
    node.Require<Body>().SetVelocity({6, 0});
    Wait(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node.Position().x;
        Frame();
        // A node moved just on physics steps would stand still in some frames and jump in others
        // whenever the two lengths differ.
        EXPECT_NEAR(node.Position().x - before, 6 * FrameSeconds, 1e-3f);
    }
}

TEST_F(PhysicsTest, ShapesFollowScaleAndParentsWithoutLosingTheirTouches) {
    Node& lift = Make("{name: Lift, children: [{name: Deck, at: [0, -0.5], BoxCollider: {size: [4, 1]}}]}");
    Node& crate = Make("{at: [0, 0.5], Body: {freezeRotation: true}, children: [{name: Hull, BoxCollider: {}}]}");
    // The collider sits on Hull while the body is on its parent, so the child is the one to watch.
    Watch(crate.Child(0));
    for (int step = 1; step <= 50; ++step) {
        crate.SetScale(1 + static_cast<float>(step) / 50);
        lift.SetAt({0, static_cast<float>(step) / 50});
        Step();
    }
    Wait(1);
    // The deck's top has risen to 1 and the hull, at scale 2, is 1 from centre to edge. The single
    // log line shows that 50 changes of shape and place never broke the touch.
    EXPECT_NEAR(crate.Position().y, 2, 0.03f);
    EXPECT_THAT(log, ElementsAre("hit Deck"));

    crate.SetScale(0);
    Step(2);
    EXPECT_EQ(log.back(), "left Deck");
}

TEST_F(PhysicsTest, SensorSwitchedOffByItsFirstVisitorHearsOfNoSecond) {
    Node& coin = Make("{CircleCollider: {sensor: true, radius: 2}}");
    Make("{name: First, at: [1, 0], Body: {}, CircleCollider: {}}");
    Make("{name: Second, at: [-1, 0], Body: {}, CircleCollider: {}}");
    Watch(coin);
    // Both bodies overlap the sensor from the start. Once the first entry switches the node off,
    // the second must be dropped, even if found in the same step.
    coin.Require<Collider>().TriggerEntered.Add(&coin, [&](const Contact&) { coin.SetActive(false); });
    Step(3);
    EXPECT_THAT(log, ElementsAre("entered First"));
}

TEST_F(PhysicsTest, QueriesAreOrderedFilteredAndCutToTheBuffer) {
    Make("{name: Far, layer: Car, at: [6, 0], BoxCollider: {}}");
    Make("{name: Other, layer: Ground, at: [1, 0], BoxCollider: {}}");
    Make("{name: Middle, layer: Car, at: [4, 0], PolygonCollider: {points: [[-0.5, -1], [-0.5, 1], [1, 0]]}}");
    Node& near = Make("{name: Near, layer: Car, at: [2, 0], CircleCollider: {}}");
    const LayerMask cars = LayerMask::Named("Car");

    std::array<RayHit, 2> buffer;
    // The direction isn't of unit length, yet distances stay in world units: 2 - 0.5 = 1.5 to
    // Near. Other is nearer but on another layer, and Far is a third hit that the buffer of two
    // has no room for.
    const auto hits = Physics::Raycast({0, 0}, {3, 0}, 10, cars, buffer);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].collider->GetNode(), &near);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 3.5f, 1e-3f);
    EXPECT_TRUE(Physics::Raycast({0, 0}, {1, 0}, 1.4f, cars, buffer).empty());

    std::array<Collider*, 4> found;
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 0.2f, LayerMask::All(), found).size(), 2u);
    // The point lies on the corner of Near's bounding box, but 0.707 from its centre, beyond 0.5 +
    // 0.1. The query must test the real shape.
    EXPECT_TRUE(Physics::OverlapCircle({2.5f, 0.5f}, 0.1f, cars, found).empty());
    near.SetAt({2.5f, 0.5f});
    // A frame carries the node's new place over to the physics before it is queried.
    Frame();
    EXPECT_EQ(Physics::OverlapCircle({2.5f, 0.5f}, 0.1f, cars, found).size(), 1u);
}

} // namespace

} // namespace Vorsa
