/*
 * Keeps the console guide in step with the code. One test looks up each command and subject name
 * in the guide's text, the other cuts the script examples out of it and runs them through the
 * parser without executing them. Both read the guide from the source tree, located from the test
 * data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/Script.h"
#include "app/console/commands/CommandTable.h"
#include "app/console/expressions/Subjects.h"

namespace fen::test {
namespace {

// docs/console.md, from the unit tests' data folder (tests/unit/data).
std::string guide() {
    // The three steps up go from tests/unit/data to tests/unit, tests and the project root. A
    // trailing slash on the data path would use up one of them.
    std::filesystem::path file =
        std::filesystem::path(FENHOLLOW_TEST_DATA).parent_path().parent_path().parent_path() / "docs" / "console.md";
    std::ifstream source(file);
    EXPECT_TRUE(source) << "cannot open " << file;
    std::stringstream text;
    text << source.rdbuf();
    return text.str();
}

// A name is documented when it opens a code span: `name`, `name ARG…` or `name(…)`.
bool documents(const std::string& text, const std::string& name) {
    // The character after the name matters: without it, `waitfor` would count as documentation for
    // wait.
    for (const char* after : {"`", " ", "("})
        if (text.find("`" + name + after) != std::string::npos) return true;
    return false;
}

// The ```scn blocks of the guide, each as one script.
std::vector<std::string> scriptExamples(const std::string& text) {
    std::vector<std::string> blocks;
    std::istringstream lines(text);
    std::string line;
    // Points into blocks while a block is open. Growing the vector may move its strings, but that
    // happens only when this is null.
    std::string* current = nullptr;
    while (std::getline(lines, line)) {
        // The fence must match exactly; a fence with another language or trailing spaces opens
        // nothing.
        if (!current && line == "```scn") {
            current = &blocks.emplace_back();
        } else if (current && line == "```") {
            current = nullptr;
        } else if (current) {
            *current += line + "\n";
        }
    }
    return blocks;
}

TEST(ConsoleGuideTest, EveryCommandAndSubjectIsDocumented) {
    const std::string text = guide();
    std::vector<std::string> names = CommandTable::names();
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : Subjects::names()) names.push_back(name);
    for (const std::string& name : names) EXPECT_TRUE(documents(text, name)) << name << " is not in docs/console.md";
}

TEST(ConsoleGuideTest, TheGuidesScriptExamplesParse) {
    std::vector<std::string> examples = scriptExamples(guide());
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        std::istringstream source(example);
        Script script = Script::parse(source);
        // The streamed parts are evaluated only on failure, so broken is dereferenced only when it
        // holds an error.
        EXPECT_FALSE(script.broken) << "line " << script.broken->number << " of an example: " << script.broken->text
                                    << ": " << script.broken->message << "\n"
                                    << example;
    }
}

}  // namespace
}  // namespace fen::test
