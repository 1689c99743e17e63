/*
 * Checks an event that calls pairs of subscriber and handler in the order they joined, and that
 * keeps its order when handlers subscribe, unsubscribe or throw during a raise. The listeners
 * write to one shared journal, so a single comparison shows who ran and in which order. The
 * fixture's raise() empties the journal first, so a result covers one raise alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/AiMove.h"
#include "platform/runtime/Log.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

// Step and Other write different texts, so the journal can tell two handlers of one object apart.
// Fail writes nothing and throws.
class Listener : public Object {
public:
    Listener(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}

    std::string displayName() const override { return name; }
    void Step() { journal.push_back(name); }
    void Other() { journal.push_back(name + ".Other"); }
    void Fail() { throw std::runtime_error("no path"); }
    // Runs once per raise; the test decides what it does to the event.
    void React() {
        journal.push_back(name);
        if (reaction) reaction();
    }

    std::string name;
    Journal& journal;
    std::function<void()> reaction;
};

class AiMoveTest : public ::testing::Test {
protected:
    AiMove move;
    // Declared before the listeners because they keep a reference to it: members are built in this
    // order and destroyed in reverse.
    Journal journal;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};

    Journal raise() {
        journal.clear();
        move.raise();
        return journal;
    }
};

TEST_F(AiMoveTest, CallsSubscribersInTheOrderTheySubscribed) {
    move.subscribe<&Listener::Step>(c);
    move.subscribe<&Listener::Step>(a);
    move.subscribe<&Listener::Step>(b);
    EXPECT_EQ(raise(), (Journal{"c", "a", "b"}));
    EXPECT_EQ(raise(), (Journal{"c", "a", "b"}));
}

TEST_F(AiMoveTest, AnEmptyEventCallsNobody) {
    EXPECT_TRUE(raise().empty());
    // Removing a pair from an empty event changes nothing.
    move.unsubscribe<&Listener::Step>(a);
    EXPECT_EQ(move.size(), 0u);
}

TEST_F(AiMoveTest, UnsubscribingRemovesTheLatestRegistrationOfThePair) {
    move.subscribe<&Listener::Step>(a);
    move.subscribe<&Listener::Step>(b);
    move.subscribe<&Listener::Step>(a);
    EXPECT_EQ(raise(), (Journal{"a", "b", "a"}));

    // Dropping the later a leaves a, b. Dropping the earlier one would leave b, a, so the order
    // shows which registration went.
    move.unsubscribe<&Listener::Step>(a);
    EXPECT_EQ(raise(), (Journal{"a", "b"}));
    move.unsubscribe<&Listener::Step>(a);
    EXPECT_EQ(raise(), (Journal{"b"}));
}

TEST_F(AiMoveTest, APairIsTheSubscriberWithItsHandler) {
    move.subscribe<&Listener::Step>(a);
    move.subscribe<&Listener::Other>(a);
    move.subscribe<&Listener::Step>(b);

    // Neither another subscriber's pair nor an unregistered one removes anything.
    move.unsubscribe<&Listener::Other>(b);
    move.unsubscribe<&Listener::Step>(c);
    EXPECT_EQ(raise(), (Journal{"a", "a.Other", "b"}));

    move.unsubscribe<&Listener::Step>(a);
    EXPECT_EQ(raise(), (Journal{"a.Other", "b"}));
}

TEST_F(AiMoveTest, AHandlerThatUnsubscribesItselfDoesNotDisturbTheOthers) {
    // b leaves in the middle of its own call. If that shifted the list under the running loop, c
    // would be passed over in the first raise.
    b.reaction = [&] { move.unsubscribe<&Listener::React>(b); };
    move.subscribe<&Listener::React>(a);
    move.subscribe<&Listener::React>(b);
    move.subscribe<&Listener::React>(c);

    EXPECT_EQ(raise(), (Journal{"a", "b", "c"}));
    EXPECT_EQ(raise(), (Journal{"a", "c"}));
}

TEST_F(AiMoveTest, ChangesMadeDuringARaiseCountFromTheNextOne) {
    // a removes c and adds b; the raise in progress still calls c and not b.
    a.reaction = [&] {
        move.unsubscribe<&Listener::React>(c);
        move.subscribe<&Listener::React>(b);
        // The reaction runs in the first raise alone, so the second shows its effect without
        // further changes.
        a.reaction = nullptr;
    };
    move.subscribe<&Listener::React>(a);
    move.subscribe<&Listener::React>(c);

    EXPECT_EQ(raise(), (Journal{"a", "c"}));
    EXPECT_EQ(raise(), (Journal{"a", "b"}));
}

TEST_F(AiMoveTest, ASubscriberDestroyedWithoutLeavingIsSkippedAndDropped) {
    auto gone = std::make_unique<Listener>("gone", journal);
    move.subscribe<&Listener::Step>(a);
    move.subscribe<&Listener::Step>(*gone);
    move.subscribe<&Listener::Step>(b);
    gone.reset();

    EXPECT_EQ(raise(), (Journal{"a", "b"}));
    // The entry is dropped and not merely skipped: three subscribed, and two are left after the
    // raise.
    EXPECT_EQ(move.size(), 2u);
}

TEST_F(AiMoveTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    // Echo is turned off to keep the expected error out of the output. Recording lets count() find
    // it, and clearing first makes an exact count of one possible.
    Log::setEcho(false);
    Log::setRecording(true);
    Log::clear();
    move.subscribe<&Listener::Step>(a);
    move.subscribe<&Listener::Fail>(b);
    move.subscribe<&Listener::Step>(c);

    EXPECT_EQ(raise(), (Journal{"a", "c"}));
    // The logged line starts with the subscriber's displayName(), here b, and ends with the
    // exception's text.
    EXPECT_EQ(Log::count("b Move: no path"), 1u);
    // These settings are shared by the whole process, so they are put back for the tests that
    // follow.
    Log::setRecording(false);
    Log::setEcho(true);
}

}  // namespace
}  // namespace fen::test
