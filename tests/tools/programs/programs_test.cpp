/*
 * Runs the built command-line programs through a shell and checks their exit status and what they
 * print. Each test writes scripts or content into its own folder, passes a line to Shell and
 * compares the outcome. In these tests playtest ends with 1 when an expectation or the content
 * fails, and with 2 when it cannot make sense of the script. Paths opened by the test itself start
 * at the repository's root, while those in a shell line start at the test's folder.
 */
#include <sys/wait.h>

#include <fstream>
#include <regex>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class ProgramsTest : public EngineTest {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    // The smallest project that playtest can run on. "Door" is active and "Key" is not, so a
    // script can wait for something that is visible at once, something that is gone at once, or
    // something that does not appear in time.
    ProgramsTest() {
        WriteContent("content/project.json",
                     R"({"scenes": ["Hall"], "layers": ["Default", "UI", "Special", "Projected"]})");
        WriteContent("content/Hall.scene.json",
                     R"({"objects": [{"name": "Door"}, {"name": "Key", "active": false}]})");
    }

    /// Runs a shell line in the test's folder, with the built programs on the path.
    Outcome Shell(const std::string& line) const {
        // The programs are expected beside the test's own binary, wherever the tests are started
        // from.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses make the redirection cover the whole line, so in "a; b" the errors of
        // both commands join the output. If the folder cannot be entered, nothing runs.
        FILE* pipe =
            popen(Format("cd '{}' && PATH='{}':$PATH && ({}) 2>&1", folder.native(), programs.native(), line)
                      .c_str(),
                  "r");
        std::string output;
        // Read to the end before closing, or a program still writing would meet a broken pipe. The
        // int keeps EOF apart from a byte of 255.
        for (int c = fgetc(pipe); c != EOF; c = fgetc(pipe)) {
            output += static_cast<char>(c);
        }
        const int status = pclose(pipe);
        // pclose gives a wait status, from which the exit code is taken: 256 becomes 1. For a line
        // of several commands it is the code of the last one run.
        return {WEXITSTATUS(status), output};
    }
};

TEST_F(ProgramsTest, PlaytestNamesTheLineThatEndsAScript) {
    WriteContent("steps.play", "until gone Key # a comment\n");
    const std::tuple<std::string, int, std::string> cases[] = {
        {"include steps.play\nuntil visible \"Door\" 1\nexpect saved score (none)", 0, ""},
        {"wait 1\nuntil visible Key 2", 1, "s.play:2: until visible Key 2: not within 2 s"},
        {"expect saved score 1", 1, "s.play:1: expect saved score 1: it is '(none)'"},
        {"expect error anything", 1, "no such error"},
        {"\njump", 2, "s.play:2: unknown line 'jump'"},
        {"wait soon", 2, "s.play:1: 'soon' is no number"},
        {"until gone", 2, "expected: until gone TARGET [SECONDS]"},
        {"include s.play", 2, "includes itself"},
    };
    for (const auto& [script, status, message] : cases) {
        WriteContent("s.play", script);
        const Outcome outcome = Shell("playtest s.play --content content");
        EXPECT_EQ(outcome.status, status) << script;
        EXPECT_THAT(outcome.output, HasSubstr(message));
    }
    EXPECT_EQ(Shell("playtest s.play --sead 1").status, 2);
}

TEST_F(ProgramsTest, PlaytestCountsAndTracesEvents) {
    // The first wait is met by the one change that the money causes. The last line fails because
    // it waits for a further one, not for one already seen.
    WriteContent("s.play",
                 "debug GiveMoney\nuntil event OnCurrencyChange\nexpect count OnCurrencyChange 1\n"
                 "until event OnCurrencyChange 1");
    // The semicolon prints the trace even though playtest fails, so one output holds both. The
    // status is then that of cat, and is not checked.
    const Outcome outcome = Shell("playtest s.play --content content --trace trace; cat trace");
    EXPECT_THAT(outcome.output, HasSubstr("s.play:4: until event OnCurrencyChange 1: not within 1 s"));
    EXPECT_THAT(outcome.output, HasSubstr(R"(,"event":"OnCurrencyChange"})"));
    // The dash reads the script from standard input. An event that exists but was not raised fails
    // the expectation with 1; a name that is no event makes the script itself wrong, with 2.
    EXPECT_EQ(Shell("echo expect count levelReady 1 | playtest - --content content").status, 1);
    EXPECT_EQ(Shell("echo until event teaTime | playtest - --content content").status, 2);
}

TEST_F(ProgramsTest, TheSameSeedPlaysTheSameShift) {
    WriteContent("s.play", "story read\nuntil event startOfShift 90\nserve\nuntil event onResultScreen");
    // A failed run leaves the loop with its own status. The diff is there only to show the first
    // lines that differ in the failure message; cmp, coming last, decides the result.
    const Outcome outcome = Shell(
        "for run in a b; do playtest s.play --seed 7 --trace $run || exit; done; diff a b | head; cmp a b");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(ProgramsTest, AContentErrorFailsBothToolsUnlessItIsClaimed) {
    // The unknown component stands on the second line of the file, which is the line that both
    // tools must name.
    WriteContent("content/Hall.scene.json", "{\"objects\": [\n{\"components\": {\"Ghost\": {}}}]}");
    for (std::string line : {"checkcontent content", "echo wait 1 | playtest - --content content"}) {
        const Outcome outcome = Shell(line);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, HasSubstr("Hall.scene.json:2: 'Ghost' is no component"));
    }
    // The same error, once the script claims it, no longer fails the run.
    EXPECT_EQ(Shell("echo expect error is no component | playtest - --content content").status, 0);
}

TEST_F(ProgramsTest, CheckcontentRefusesCountsThatWouldMakeThingsWithoutBound) {
    std::ifstream shipped("content/scenes/Lobby2.scene.json");
    std::string scene{std::istreambuf_iterator<char>(shipped), {}};
    std::vector<std::string> expected;
    // The field, its value in the shipped scene, the huge value put in its place and the highest
    // one allowed.
    for (const auto& [field, from, to, bound] :
         {std::tuple{"maxMood", 3, 2000000000, 10}, std::tuple{"maxCount", 8, 2147483647, 100}}) {
        const std::string written = Format("\"{}\": {}", field, from);
        const size_t at = scene.find(written);
        // If the shipped scene no longer holds this value, the test stops here rather than replace
        // at a position that does not exist.
        ASSERT_NE(at, std::string::npos) << written;
        scene.replace(at, written.size(), Format("\"{}\": {}", field, to));
        expected.push_back(
            Format("scenes/Lobby2.scene.json:{}: '{}' makes one thing for each unit, and may be from 0 "
                   "to {}, not {}",
                   1 + std::count(scene.begin(), scene.begin() + static_cast<ptrdiff_t>(at), '\n'), field,
                   bound, to));
    }
    WriteContent("huge/scenes/Lobby2.scene.json", scene);
    const Outcome outcome = Shell("checkcontent huge");
    EXPECT_EQ(outcome.status, 1);
    // Both values are wrong in the same file, so the check must report each of them in one run.
    for (const std::string& error : expected) {
        EXPECT_THAT(outcome.output, HasSubstr(error));
    }
}

TEST_F(ProgramsTest, ANormalStartLogsNoWarning) {
    // The first start and the next, on the saves that the first left.
    WriteContent("first.play", "wait 10\n");
    // The order matters: both runs share the folder "saves", and the second must find what the
    // first wrote there.
    WriteContent("next.play", "wait 10\n");
    for (const std::string script : {"first", "next"}) {
        // Only normal output is thrown away, so anything on the error stream fails the test as
        // well. Finding no warning makes grep return 1, which is the wanted result, hence the "||
        // true".
        const Outcome outcome =
            Shell(Format("playtest {0}.play --data-dir saves --trace {0}.trace >/dev/null && (grep -h "
                         "'\"warning\"' {0}.trace || true)",
                         script));
        EXPECT_EQ(outcome.status, 0) << script;
        EXPECT_EQ(outcome.output, "") << script;
    }
}

TEST_F(ProgramsTest, BakeNamesTheLineOfAMistake) {
    // In the third recipe C4 lasts 3 steps, so the bar line comes one short of the 4 that a bar
    // has. In the fourth the bell sets a loop of 4 steps, and the drum fills only 3.
    const std::pair<std::string, std::string> cases[] = {
        {"sound a\nkazoo C4", "a.recipe:2: 'kazoo' is no keyword or instrument"},
        {"sound a\nbell H4", "a.recipe:2: 'H4' is no note"},
        {"sound a bar=4\n\nbell C4:3 | D4", "a.recipe:3: the bar line after 3 steps"},
        {"sound a ending=loop\nbell C4:4\ndrum C2:3", "a.recipe:3: 3 steps do not fill a loop of 4"},
        {"sound ../a\nbell C4", "a.recipe:1: a sound's name is a plain path"},
    };
    for (const auto& [recipe, message] : cases) {
        // The same file is written over each time, so that one mistake is present at a time.
        WriteContent("sounds/a.recipe", recipe);
        const Outcome outcome = Shell("bake . out");
        EXPECT_EQ(outcome.status, 1) << recipe;
        EXPECT_THAT(outcome.output, HasSubstr(message));
    }
}

/// The README is read by strangers before anything else: what it says of the game must stay true.
TEST_F(ProgramsTest, TheReadmeNamesTheGamesOptionsAndTheBathhouseCaptions) {
    auto read = [](const char* path) {
        std::ifstream file(path);  // Tests run from the root of the repository.
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string readme = read("README.md");
    const std::string help = Shell("kessa --help").output;
    // Matches names of two characters or more after the dashes.
    const std::regex option("--[a-z][a-z-]+");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator();
         ++it) {
        // Only the opening backtick is required, since an argument may follow the option inside
        // the quotes.
        EXPECT_THAT(readme, HasSubstr("`" + it->str())) << "the README does not name the option";
    }
    // The other direction: each option that the README mentions must be the game's own, so naming
    // one that only another program has fails here.
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), option); it != std::sregex_iterator();
         ++it) {
        EXPECT_THAT(help, HasSubstr(it->str())) << "the game has no such option";
    }
    // Each gesture's English caption, as the README words the bathhouse.
    const std::string captions = read("content/localization/bath.xml");
    // Relies on the English text coming straight after the id.
    const std::regex caption("<id>GUI_Gesture_[A-Za-z]+</id>\\s*<EN>([^<]+)</EN>");
    int found = 0;
    for (auto it = std::sregex_iterator(captions.begin(), captions.end(), caption);
         it != std::sregex_iterator(); ++it, ++found) {
        // Without what a caption counts, such as the taps still to make.
        std::string word = (*it)[1];
        // "Rub ×3" becomes "Rub" and then "rub", as within a sentence; a caption without a count
        // stays whole.
        word = word.substr(0, word.find(" ×"));
        word[0] = static_cast<char>(std::tolower(word[0]));
        EXPECT_THAT(readme, HasSubstr(word));
    }
    // Guards against a change in the file's layout that leaves the pattern without a match, with
    // which the loop would check nothing and pass.
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace engine
