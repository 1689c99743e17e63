/*
 * Checks which of several open dialogs is the one shown, and which are left waiting. build() makes
 * the dialogs closed, and open() and close() just switch their objects on and off, so the queue
 * has to follow activation by itself. The lowest order wins, and among equals the one opened
 * first. The tests then read the result from the static ModalDialog::shown() or from waiting() on
 * a single dialog.
 */
#include "platform/ui/ModalDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

// Dialogs as a scene holds them: each on its own object, closed until opened.
class ModalDialogTest : public RuntimeFixture {
protected:
    // Plain pointers to objects that live in the scene; an entry must not be used after its object
    // is destroyed or its scene replaced.
    std::map<std::string, GameObject*> dialogs;

    void build(const std::vector<std::pair<std::string, int>>& orders) {
        loadBuilt([&](Scene& s) {
            GameObject& canvas = s.createRoot("Canvas");
            for (const auto& [name, order] : orders) {
                GameObject& object = canvas.createChild(name);
                object.addComponent<ModalDialog>().order = order;
                object.setActive(false);
                dialogs[name] = &object;
            }
        });
    }
    // at() throws for a name that build() did not make, so a misspelt step fails instead of
    // passing unnoticed.
    void open(const std::string& name) { dialogs.at(name)->setActive(true); }
    void close(const std::string& name) { dialogs.at(name)->setActive(false); }
    std::string shown() const {
        const ModalDialog* dialog = ModalDialog::shown();
        return dialog ? dialog->gameObject().name : "none";
    }
};

TEST_F(ModalDialogTest, OneDialogAtATimeTheLowestOrderFirstThenTheFirstOpened) {
    build({{"Story", 0}, {"Objective", 1}, {"Calendar", 0}, {"Tutorial", 1}, {"Pause", 2}});
    struct Step {
        const char* action;
        const char* dialog;
        const char* expected;
    };
    // The steps share one queue, so a step's result depends on those before it. The first has no
    // action and checks the state right after building.
    const Step steps[] = {
        {"", "", "none"},
        // The objective is open when the level loads; the story opened after it still comes first.
        {"open", "Objective", "Objective"},
        {"open", "Story", "Story"},
        {"close", "Story", "Objective"},
        {"close", "Objective", "none"},
        // The first-run tutorial waits for the reward calendar, whichever opened first.
        {"open", "Tutorial", "Tutorial"},
        {"open", "Calendar", "Calendar"},
        {"open", "Pause", "Calendar"},
        {"close", "Calendar", "Tutorial"},
        {"close", "Tutorial", "Pause"},
        // Of equal orders, the one opened first; reopening one puts it behind the other.
        {"open", "Story", "Story"},
        {"open", "Calendar", "Story"},
        {"close", "Story", "Calendar"},
        {"open", "Story", "Calendar"},
    };
    for (const Step& step : steps) {
        if (std::string(step.action) == "open") open(step.dialog);
        if (std::string(step.action) == "close") close(step.dialog);
        EXPECT_EQ(shown(), step.expected) << step.action << " " << step.dialog;
    }
}

TEST_F(ModalDialogTest, ADialogHoldingTheShownOneStaysInSightUnderIt) {
    build({{"Calendar", 0}, {"Tutorial", 1}});
    GameObject& notice = dialogs["Calendar"]->createChild("Notice");
    // Order -1 comes before the calendar's 0, so the notice is shown as soon as it opens.
    notice.addComponent<ModalDialog>().order = -1;
    notice.setActive(false);
    const ModalDialog* calendar = dialogs["Calendar"]->getComponent<ModalDialog>();
    const ModalDialog* tutorial = dialogs["Tutorial"]->getComponent<ModalDialog>();
    open("Calendar");
    open("Tutorial");
    EXPECT_FALSE(calendar->waiting());
    EXPECT_TRUE(tutorial->waiting());
    notice.setActive(true);
    EXPECT_EQ(shown(), "Notice");
    EXPECT_FALSE(calendar->waiting()) << "the notice sits in the calendar";
    EXPECT_TRUE(tutorial->waiting());
    notice.setActive(false);
    EXPECT_EQ(shown(), "Calendar");
    // The tutorial has been open all along, so it takes over without being opened again.
    close("Calendar");
    EXPECT_FALSE(tutorial->waiting());
}

TEST_F(ModalDialogTest, ADialogLeavesTheQueueWhenDisabledDestroyedOrItsSceneGoes) {
    build({{"Story", 0}, {"Objective", 1}});
    open("Objective");
    open("Story");
    // The object stays active here; switching off the component alone is enough to leave the
    // queue.
    dialogs["Story"]->getComponent<ModalDialog>()->setEnabled(false);
    EXPECT_EQ(shown(), "Objective");
    dialogs["Story"]->getComponent<ModalDialog>()->setEnabled(true);
    EXPECT_EQ(shown(), "Story");
    runtime->destroy(*dialogs["Story"], 0.0f);
    // The frame lets the destroy take effect before the queue is read.
    frames(1);
    EXPECT_EQ(shown(), "Objective");
    // Objective is still open when the new scene replaces its own.
    loadBuilt([](Scene& s) { s.createRoot("Empty"); }, 2);
    EXPECT_EQ(shown(), "none");
}

}  // namespace
}  // namespace fen::test
