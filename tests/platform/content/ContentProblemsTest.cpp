// A problem that a file repeats from a template it copies is counted once,
// with the places it stops listed under it.

#include "platform/content/ContentProblems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The full text of one error. A file that copies the template repeats it whole behind its own
// place and ": ", and the grouping has to recognise that.
const std::string Cause = "framework/Deployment.json: object 'Deployment', component 'DeploymentSettings', field 'supportMail': "
                          "'bad' is not a mail address";

TEST(ContentProblems, AFileThatFailsOnACopiedTemplateIsNoProblemOfItsOwn) {
    // The first copy's error stands before its cause and the other one after it, so folding must
    // not depend on the order of the input.
    const std::vector<ContentProblem> problems = GroupContentProblems({
        "gallery/Gallery.json: object 'Deployment', field 'template': " + Cause,
        Cause,
        "stages/Stage01.json: object 'Stage': the Stage has no player (playerCtrl)",
        "scenes/Game.json: object 'Deployment', field 'template': " + Cause,
    });
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text, Cause);
    // What is left of a folded error is its text in front of ": " and the cause, and these places
    // keep the order of the input.
    EXPECT_EQ(problems[0].alsoStops, (std::vector<std::string>{"gallery/Gallery.json: object 'Deployment', field 'template'",
                                                               "scenes/Game.json: object 'Deployment', field 'template'"}));
    EXPECT_EQ(problems[1].text, "stages/Stage01.json: object 'Stage': the Stage has no player (playerCtrl)");
    EXPECT_TRUE(problems[1].alsoStops.empty());
}

TEST(ContentProblems, AChainOfCopiesFoldsIntoTheFirstCause) {
    // Three texts, each ending in the next: the scene repeats the stage's error, which repeats the
    // runner's.
    const std::string stage = "stages/Stage01.json: object 'Runner', field 'template': objects/Runner.json: field 'speed': -3";
    const std::string scene = "scenes/Game.json: object 'World', field 'stages[0]': " + stage;
    const std::vector<ContentProblem> problems = GroupContentProblems({scene, stage, "objects/Runner.json: field 'speed': -3"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text, "objects/Runner.json: field 'speed': -3");
    // Both places are listed under the innermost cause, not the scene under the stage. The scene's
    // entry keeps the whole way down, with the stage's place in it.
    EXPECT_EQ(problems[0].alsoStops, (std::vector<std::string>{"scenes/Game.json: object 'World', field 'stages[0]': "
                                                               "stages/Stage01.json: object 'Runner', field 'template'",
                                                               "stages/Stage01.json: object 'Runner', field 'template'"}));
}

TEST(ContentProblems, RepeatsOfOneTextAreOneProblem) {
    // The two names.txt texts are equal, so the second one has no place of its own to list. The
    // same complaint about other.txt remains a separate problem, because the whole text counts and
    // not its ending.
    const std::vector<ContentProblem> problems = GroupContentProblems(
        {"Data/names.txt: not UTF-8 text", "Data/other.txt: not UTF-8 text", "Data/names.txt: not UTF-8 text"});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].text, "Data/names.txt: not UTF-8 text");
    EXPECT_TRUE(problems[0].alsoStops.empty());
    EXPECT_EQ(problems[1].text, "Data/other.txt: not UTF-8 text");
}

TEST(ContentProblems, TheCountReadsInTheSingularForOne) {
    EXPECT_EQ(ProblemCount(0), "0 problems");
    EXPECT_EQ(ProblemCount(1), "1 problem");
    EXPECT_EQ(ProblemCount(2), "2 problems");
}

}  // namespace
