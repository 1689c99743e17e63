/*
 * Runs whole scripts through the console and compares the printed report and the exit status with
 * exact text. Status 0 means that all expectations held, 1 that some failed, and 2 that a script
 * was stopped by an error. Most scripts load the fixture scene and act on its probe, so the
 * expected numbers come from the probe's defaults and from frames of 1/64 s. A load takes two of
 * those frames, which the counts of updates and ticks include.
 */
#include "tests/unit/app/console/ConsoleTestSupport.h"

namespace fen::test {
namespace {

TEST(ScriptTest, ReportsFailedExpectationsAndGoesOn) {
    ScriptRun run = runScript(
        "load 1\n"
        "expect ConsoleProbe.level == 5\n"
        "expect ConsoleProbe.level == 6   # wrong on purpose\n"
        "expect ConsoleProbe.label == ConsoleProbe.text.text\n"
        "expect pref.int(Cash) == 1\n"
        "expect ConsoleProbe.level in 1 4\n"
        "expect ConsoleProbe.label == 5\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.output,
        "case1.scn:3: expect ConsoleProbe.level == 6: found 5\n"
        "case1.scn:4: expect ConsoleProbe.label == ConsoleProbe.text.text: found \"probe\", ConsoleProbe.text.text is "
        "\"95 / 100\"\n"
        "case1.scn:5: expect pref.int(Cash) == 1: pref Cash is absent\n"
        "case1.scn:6: expect ConsoleProbe.level in 1 4: found 5\n"
        "case1.scn:7: expect ConsoleProbe.label == 5: a string compares only with a string, not with int 5\n"
        "1 passed, 5 failed\n");
}

TEST(ScriptTest, ABrokenLineStopsTheScriptBeforeAnythingRuns) {
    ScriptRun run = runScript(
        "expect 1 == 1\n"
        "\n"
        "expect 1 == (2\n"
        "expect 1 == 1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              "case1.scn:3: expect 1 == (2: expected \")\" to close the parenthesis, found end of line (column 15)\n"
              "0 passed, 0 failed\n");
}

TEST(ScriptTest, ErrorsNameTheFileLineAndWrongPart) {
    // Cases without "load 1" fail while parsing or for want of a scene; those with it fail on
    // their last line, which the number in the message confirms. An absent pref stops the script
    // in a let, which needs a value, whereas in an expectation it is just a failure.
    const std::pair<const char*, const char*> cases[] = {
        {"frobnicate 3", "case1.scn:1: frobnicate 3: unknown command \"frobnicate\""},
        {"pref.int Cash 5 6", "case1.scn:1: pref.int Cash 5 6: expected the end of the line, found \"6\" (column 17)"},
        {"expect 1 = 1",
         "case1.scn:1: expect 1 = 1: expected a comparison (==, !=, <, <=, >, >=, ~= or in), found \"=\" (column 10)"},
        {"expect 1 in 2", "case1.scn:1: expect 1 in 2: expected LOW HIGH after \"in\", found 1 values"},
        {"ads popup on",
         "case1.scn:1: ads popup on: expected an ad kind (banner, mrec, interstitial, rewarded, appopen, all), found "
         "\"popup\" (column 5)"},
        {"load Nowhere",
         "case1.scn:1: load Nowhere: no scene \"Nowhere\" (the scenes: 0 MainMenu, 1 Gameplay, 2 Loading)"},
        {"load 1\ncall ConsoleProbe Jump", "case1.scn:2: call ConsoleProbe Jump: ConsoleProbe has no operation Jump"},
        {"load 1\ncall ConsoleProbe Add", "case1.scn:2: call ConsoleProbe Add: Add takes one argument (int), not 0"},
        {"load 1\ncall ConsoleProbe Bump 1", "case1.scn:2: call ConsoleProbe Bump 1: Bump takes no argument, not 1"},
        {"load 1\ncall ConsoleProbe Add \"x\"",
         "case1.scn:2: call ConsoleProbe Add \"x\": Add's argument: expected int, got string"},
        {"load 1\ncall @Game Bump",
         "case1.scn:2: call @Game Bump: @Game is /Game, not a component (name one with :Type)"},
        {"load 1\nset ConsoleProbe.childCount 3",
         "case1.scn:2: set ConsoleProbe.childCount 3: ConsoleProbe.childCount cannot be set"},
        {"load 1\nset ConsoleProbe.level \"x\"",
         "case1.scn:2: set ConsoleProbe.level \"x\": ConsoleProbe.level: expected int, got string"},
        {"load 1\nclick @Hud", "case1.scn:2: click @Hud: /Canvas/Hud has no Button"},
        {"load 1\nclick @OkBtn",
         "case1.scn:2: click @OkBtn: not clickable: /Canvas/Panel/OkBtn is not active in the hierarchy"},
        {"load 1\nexpect @Nobody.name == \"x\"",
         "case1.scn:2: expect @Nobody.name == \"x\": no object named \"Nobody\" in the scene"},
        {"expect ConsoleProbe.level == 5", "case1.scn:1: expect ConsoleProbe.level == 5: no scene is loaded"},
        {"dt 0\nwait 1", "case1.scn:2: wait 1: wait needs time to pass, but the frame step is 0 (dt 0)"},
        {"pref.int Cash 0.5", "case1.scn:1: pref.int Cash 0.5: pref.int's value must be an integer, not float 0.5"},
        {"pref.string Name 5",
         "case1.scn:1: pref.string Name 5: pref.string's value must be a string (str(EXPR) makes one), not int 5"},
        {"let x = pref.int(Cash)", "case1.scn:1: let x = pref.int(Cash): pref Cash is absent"},
        {"axis Sideways 1",
         "case1.scn:1: axis Sideways 1: unknown axis \"Sideways\" (Horizontal, Vertical, Mouse X, Mouse Y)"},
        {"key Hyper tap", "case1.scn:1: key Hyper tap: unknown key \"Hyper\""},
        {"key Space press",
         "case1.scn:1: key Space press: expected what the key does (down, up, tap), found \"press\" (column 11)"},
        {"load 1\nhide @Stick\njoystick drag 1 0", "case1.scn:3: joystick drag 1 0: no on-screen joystick is active"},
        {"touch @A @B", "case1.scn:1: touch @A @B: no scene is loaded"},
        {"autoplay 300", "case1.scn:1: autoplay 300: no scene is loaded"},
        {"screenshot shots/menu.png",
         "case1.scn:1: screenshot shots/menu.png: screenshot needs --window (a headless run draws nothing)"},
    };
    for (const auto& [script, message] : cases) {
        // The added expectation would pass if it were reached, so "0 passed" proves that the
        // script stopped at the error.
        ScriptRun run = runScript(std::string(script) + "\nexpect 1 == 1\n");
        EXPECT_EQ(run.status, 2) << script;
        EXPECT_EQ(run.output, std::string(message) + "\n0 passed, 0 failed\n") << script;
    }
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Lines a fuzzer finds: deep nesting is an error naming the line, long flat chains are computed (in
// a loop, not by recursion), and no command runs frames without end.
TEST(ScriptTest, HostileLinesAreErrorsOrValuesNeverACrash) {
    // The expected text may stand anywhere in the output, since the echoed line before it can be
    // very long.
    struct Case {
        const char* what;
        std::string script;
        int status;
        std::string expected;
    };
    const std::string tooDeep = "nested more than 64 levels deep";
    // The accepted chains have results that can be worked out by hand. 100000 minus signs cancel
    // out and leave 7, while 99999 leave -7. One plus 100000 ones is 100001, and 50000 rounds of 3
    // * 2 - 1 add 5 each, giving 250000. Sixty parentheses stay below the limit of 64. The largest
    // signed 64-bit count and 1e300 seconds both have to be refused before any frame runs, or the
    // test would not end.
    const Case cases[] = {
        {"ten thousand parentheses", "expect " + repeated("(", 10000) + "1" + repeated(")", 10000) + " == 1", 2,
         tooDeep},
        {"ten thousand str(", "expect " + repeated("str(", 10000) + "1" + repeated(")", 10000) + " == \"1\"", 2,
         tooDeep},
        {"unclosed parentheses", "let x = " + repeated("(", 100000), 2, tooDeep},
        {"nested indexes",
         "load 1\nexpect ConsoleProbe.numbers" + repeated("[ConsoleProbe.numbers", 1000) + "[0" + repeated("]", 1001) +
             " == 1",
         2, "case1.scn:2: "},
        {"nested tags", "expect " + repeated("tag(", 5000) + "\"x\"" + repeated(")", 5000) + " == null", 2, tooDeep},
        {"sixty levels are fine", "expect " + repeated("(", 60) + "1" + repeated(")", 60) + " == 1", 0, "1 passed"},
        {"a hundred thousand signs", "expect " + repeated("- ", 100000) + "7 == 7", 0, "1 passed"},
        {"an odd run of signs", "expect " + repeated("-", 99999) + "7 == -7", 0, "1 passed"},
        {"a hundred thousand sums", "expect 1" + repeated(" + 1", 100000) + " == 100001", 0, "1 passed"},
        {"a hundred thousand products", "expect 2" + repeated(" * 1", 100000) + " == 2", 0, "1 passed"},
        {"a long mixed chain", "expect 0" + repeated(" + 3 * 2 - 1", 50000) + " == 250000", 0, "1 passed"},
        {"frames without end", "frames 9223372036854775807", 2,
         "frames 9223372036854775807: frames would run more than 10^12 frames"},
        {"wait without end", "wait 1e300", 2, "wait would run more than 10^12 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run = runScript(c.script + "\n");
        // An error repeats the script line, which can be over 100000 characters long, so just the
        // start is printed.
        EXPECT_EQ(run.status, c.status) << run.output.substr(0, 300);
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output.substr(0, 300);
        if (c.status == 2) {
            // An error also has to begin with its place in the script, however deep the nesting
            // was.
            EXPECT_EQ(run.output.rfind("case1.scn:", 0), 0u) << run.output.substr(0, 300);
        }
    }
}

TEST(ScriptTest, LaterScriptsStillRunAfterOneStops) {
    // The failed comparison in the first script is not counted, because its second line does not
    // parse and nothing of it ran. The totals come from the other two scripts, one failing and one
    // passing. Status 2 from the first outranks the 1 that the second would give.
    ScriptRun run = runScripts({"expect 1 == 2\nfrobnicate\n", "expect 1 == 2\n", "expect 1 == 1\n"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              "case1.scn:2: frobnicate: unknown command \"frobnicate\"\n"
              "case2.scn:1: expect 1 == 2: found 1\n"
              "1 passed, 1 failed\n");
    EXPECT_EQ(runScripts({"expect 1 == 1\n", "expect 2 == 2\n"}).status, 0);
}

TEST(ScriptTest, AnErrorStopsTheScriptWhereItIs) {
    ScriptRun run = runScript(
        "load 1\n"
        "expect 1 == 2\n"
        "expect ConsoleProbe.missing == 1\n"
        "expect 1 == 2\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              "case1.scn:2: expect 1 == 2: found 1\n"
              "case1.scn:3: expect ConsoleProbe.missing == 1: ConsoleProbe has no field missing\n"
              "0 passed, 1 failed\n");
}

TEST(ScriptTest, LetKeepsValuesAndALaterLetReplacesThem) {
    // The right side is computed before the name is replaced, so $x + 1 reads the old 1 and stores
    // 2. A kept object can start a path, as in $hud/HealthText. A kept vector can be used in sums:
    // (1, 2, 3) + (1, 0, 0) puts the bar at (2, 2, 3). The last let joins "a" and str(2) to "a2".
    ScriptRun run = runScript(
        "load 1\n"
        "let x = 1\n"
        "let x = $x + 1\n"
        "expect $x == 2\n"
        "let hud = ConsoleProbe.hud\n"
        "expect $hud.name == \"Hud\"\n"
        "expect $hud/HealthText:Text.text == \"95 / 100\"\n"
        "let pos = (1, 2, 3)\n"
        "teleport @Bar $pos + (1, 0, 0)\n"
        "expect @Bar.position == (2, 2, 3)\n"
        "let s = \"a\" + str($x)\n"
        "expect $s == \"a2\"\n");
    EXPECT_EQ(run.output, "5 passed, 0 failed\n");
    EXPECT_EQ(run.status, 0);
}

// The second load builds a new Hud under the same path. The kept value still means the old object
// and is not looked up again by name, so using it is an error instead of silently reading the new
// one.
TEST(ScriptTest, AKeptObjectDestroyedSinceIsAnError) {
    ScriptRun run = runScript(
        "load 1\n"
        "let hud = ConsoleProbe.hud\n"
        "load 1\n"
        "expect $hud.name == \"Hud\"\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              "case1.scn:4: expect $hud.name == \"Hud\": $hud named /Canvas/Hud, which has been destroyed since\n"
              "0 passed, 0 failed\n");
}

TEST(ScriptTest, ActsOnTheSceneLikeTheGameWould) {
    // Add receives level + 1, which is 6, and items[1] is the panel. Showing the button also
    // activates its inactive parent, which the check of Panel.activeSelf confirms and which the
    // click needs. That click calls Bump through the button's binding, bringing bumps from 1 to 2.
    // An enum value can be compared by bare name, by string or by number. Hiding the panel makes
    // the button inactive in the hierarchy, yet its component can still be found and read.
    ScriptRun run = runScript(
        "load Gameplay\n"
        "call ConsoleProbe Bump\n"
        "call ConsoleProbe Add (ConsoleProbe.level + 1)\n"
        "call ConsoleProbe Say \"hi\"\n"
        "call ConsoleProbe Give ConsoleProbe.items[1]\n"
        "expect ConsoleProbe.bumps == 1\n"
        "expect ConsoleProbe.added == 6\n"
        "expect ConsoleProbe.said == \"hi\"\n"
        "expect ConsoleProbe.given == @Panel\n"
        "set ConsoleProbe.kind Second\n"
        "expect ConsoleProbe.kind == Second\n"
        "expect ConsoleProbe.kind == \"Second\"\n"
        "expect ConsoleProbe.kind == 1\n"
        "set ConsoleProbe.speed 0.25 * 2\n"
        "expect ConsoleProbe.speed == 0.5\n"
        "show @OkBtn\n"
        "expect @Panel.activeSelf == true\n"
        "click @OkBtn\n"
        "expect ConsoleProbe.bumps == 2\n"
        "hide @Panel\n"
        "expect Button.activeInHierarchy == false\n"
        "set @Panel.activeSelf true\n"
        "set Button@OkBtn.enabled false\n"
        "expect Button@OkBtn.enabled == false\n"
        "set Time.timeScale 0\n"
        "expect Time.timeScale == 0\n");
    EXPECT_EQ(run.output, "13 passed, 0 failed\n");
}

TEST(ScriptTest, RunsTimeInExactSteps) {
    // A second has 10000000 ticks, so a frame of 1/64 s is exactly 156250, and the load accounts
    // for two. Waits round up to whole frames: 0.35 s is 22.4 steps, hence 23, and 2 s is 128.
    // With dt 0 the ten frames still call update, giving 23 + 128 + 10 = 161, while ticks and time
    // stand still. A signed clock value moves the clock by seconds, so +0.01 adds 100000 ticks; an
    // unsigned one sets the ticks outright.
    ScriptRun run = runScript(
        "load 1\n"
        "expect clock.ticks == 639079632000000000 + 2 * 156250\n"
        "let updates = ConsoleProbe.updates\n"
        "wait 0.35\n"
        "expect ConsoleProbe.updates == $updates + 23\n"
        "wait 2\n"
        "expect ConsoleProbe.updates == $updates + 23 + 128\n"
        "dt 0\n"
        "let ticks = clock.ticks\n"
        "let time = Time.time\n"
        "frames 10\n"
        "expect clock.ticks == $ticks\n"
        "expect Time.time == $time\n"
        "expect ConsoleProbe.updates == $updates + 161\n"
        "clock +0.01\n"
        "expect clock.ticks == $ticks + 100000\n"
        "clock -86400\n"
        "expect clock.ticks == $ticks + 100000 - 864000000000\n"
        "clock 5\n"
        "expect clock.ticks == 5\n"
        "dt 0.5\n"
        "frames 1\n"
        "expect clock.ticks == 5 + 5000000\n");
    EXPECT_EQ(run.output, "10 passed, 0 failed\n");
}

TEST(ScriptTest, WaitforRunsFramesUntilTheExpectationHolds) {
    ScriptRun run = runScript(
        "load 1\n"
        "let start = ConsoleProbe.updates\n"
        "waitfor ConsoleProbe.updates >= $start + 10 1\n"
        "expect ConsoleProbe.updates == $start + 10\n"
        "waitfor ConsoleProbe.updates >= $start + 1000 0.5\n"
        "expect ConsoleProbe.updates == $start + 10 + 32\n"
        "waitfor @Later.name == \"Later\" 0.25\n"
        "waitfor ConsoleProbe.speed ~= 0.75 0.1 1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(
        run.output,
        "case1.scn:5: waitfor ConsoleProbe.updates >= $start + 1000 0.5: found 44, $start + 1000 is 1002 after 0.5 s\n"
        "case1.scn:7: waitfor @Later.name == \"Later\" 0.25: no object named \"Later\" in the scene after 0.25 s\n"
        "4 passed, 2 failed\n");
}

TEST(ScriptTest, EveryScriptStartsFromTheSameState) {
    // The first script changes the store, the clock, the time scale and the frame step, and has no
    // expectations of its own, so all five passes come from the second. Its last one also shows
    // that dt is back at 1/64 s: two load frames make 0.03125 s.
    ScriptRun run = runScripts({
        "pref.int Cash 5\nclock 7\nseed 9\nads banner off\nset Time.timeScale 0\ndt 0\n",
        "expect pref.kind(Cash) == absent\n"
        "expect clock.ticks == 639079632000000000\n"
        "expect Time.timeScale == 1\n"
        "expect Time.time == 0\n"
        "load 1\n"
        "expect Time.time == 2 * 0.015625\n",
    });
    EXPECT_EQ(run.output, "5 passed, 0 failed\n");
}

TEST(ScriptTest, TheDataFolderStoreIsKeptAcrossScripts) {
    ScratchFolder data;
    ConsoleOptions options;
    // Without this folder a script starts with an empty store, so the second script would find
    // Cash absent.
    options.dataDir = data.path();
    ScriptRun run = runScripts({"pref.int Cash 5\n", "expect pref.int(Cash) == 5\n"}, options);
    EXPECT_EQ(run.output, "1 passed, 0 failed\n");
}

TEST(ScriptTest, DrivesAxesKeysAndTheJoystick) {
    // A frame follows each input change because the probe reads input in its update. A tap holds
    // the key for one frame: Space is true after the first and false after the next. The first
    // script ends with Space still held down and without centring the horizontal axis, and the
    // second checks that neither reaches it. Nine expectations in the first and two in the second
    // make 11.
    ScriptRun run = runScripts({
        "load 1\n"
        "axis Horizontal 0.5\n"
        "axis \"Mouse X\" 3\n"
        "frames 1\n"
        "expect ConsoleProbe.horizontal == 0.5\n"
        "key Space down\n"
        "frames 1\n"
        "expect ConsoleProbe.space == true\n"
        "key Space up\n"
        "frames 1\n"
        "expect ConsoleProbe.space == false\n"
        "key Space tap\n"
        "frames 1\n"
        "expect ConsoleProbe.space == true\n"
        "frames 1\n"
        "expect ConsoleProbe.space == false\n"
        "joystick drag 0 1\n"
        "frames 1\n"
        "expect ConsoleProbe.vertical == 1\n"
        "expect OnScreenJoystick.IsDis == true\n"
        "joystick release\n"
        "frames 1\n"
        "expect ConsoleProbe.vertical == 0\n"
        "expect OnScreenJoystick.IsDis == false\n"
        "key Space down\n",
        "load 1\n"
        "frames 1\n"
        "expect ConsoleProbe.horizontal == 0\n"
        "expect ConsoleProbe.space == false\n",
    });
    EXPECT_EQ(run.output, "11 passed, 0 failed\n");
}

TEST(ScriptTest, RecordsAreCountedSinceTheLastClear) {
    // The count goes by text within the record, so "shout" matches "shout from the probe" twice.
    // After the clear, the earlier records no longer count. The final zero shows that loading the
    // fixture scene does not start the ads.
    ScriptRun run = runScript(
        "load 1\n"
        "call ConsoleProbe Shout\n"
        "call ConsoleProbe Shout\n"
        "expect log.count(\"shout\") == 2\n"
        "expect log.count(\"whisper\") == 0\n"
        "log.clear\n"
        "expect log.count(\"shout\") == 0\n"
        "expect ads.count(init) == 0\n");
    EXPECT_EQ(run.output, "4 passed, 0 failed\n");
}

}  // namespace
}  // namespace fen::test
