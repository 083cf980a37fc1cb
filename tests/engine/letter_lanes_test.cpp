// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letter_lanes.h"
#include "engine/practice_run.h"
#include "tests/engine/fake_screen.h"
#include "tests/engine/letters_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Pins the letters a player gets to fixed values: first the raw number sequence, then the ten
// opening letters for a time of day, then the letter that replaces a missed or a hit one. The
// parts build on each other. Seed 1 yields 41, which is 15 beyond 26, and P stands 15 places after
// A, so both the 00:00:01 opening and a redraw with seed 1 begin with P.
TEST(LetterRandom, FollowsTheClassicRunTimeSequence) {
    LetterRandom random;
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(), 18467);
    EXPECT_EQ(random.Next(), 6334);
    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
}

TEST(LetterLanes, OpeningLettersComeFromTheTimeOfDay) {
    const struct {
        TimeOfDay time;
        const char* letters;
    } cases[] = {
        // 00:00:01 and 00:01:00 share their sum, so their letters.
        {{0, 0, 0}, "MXWTPTTTYK"},  {{0, 0, 1}, "PHQGHUMEAY"},    {{0, 1, 0}, "PHQGHUMEAY"},
        {{0, 1, 59}, "ABSXPHUBJY"}, {{23, 59, 59}, "FEYGUMVPSY"},
    };
    for (const auto& c : cases) {
        // A new screen and run for each case, so no letters or random state carry over from the
        // one before.
        FakeScreen screen;
        screen.time = c.time;
        PracticeRun run(screen);
        run.OnStart();
        EXPECT_EQ(LettersText(run.CurrentLetters()), c.letters)
            << c.time.hour << ":" << c.time.minute << ":" << c.time.second;
    }
}

// Lane and replaced letter give the seed, and the seed alone gives the next letter. A redraw may
// bring the same letter back: a missed Q in lane 0 seeds 17, which draws Q again.
TEST(LetterLanes, RedrawsDependOnlyOnLaneAndReplacedLetter) {
    enum Kind { Miss, Hit };
    const struct {
        Kind kind;
        int lane;
        char replaced;
        int seed;
        char next;
    } cases[] = {
        {Miss, 0, 'A', 1, 'P'},  {Hit, 0, 'A', 1, 'P'},    {Hit, 2, 'K', 243, 'A'},
        {Hit, 7, 'K', 798, 'S'}, {Miss, 9, 'Z', 269, 'H'}, {Hit, 9, 'Z', 5910, 'U'},
        {Miss, 0, 'Q', 17, 'Q'}, {Hit, 0, 'C', 5, 'C'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Miss ? "miss" : "hit") << " lane " << c.lane
                                        << " replacing " << c.replaced);
        const int seed = c.kind == Miss ? MissSeed(c.lane, CodeOf(c.replaced))
                                        : HitSeed(c.lane, CodeOf(c.replaced));
        // Checked apart from the draw, so a failure shows whether the seed or the generator is
        // off.
        EXPECT_EQ(seed, c.seed);
        LetterRandom random;
        random.Next(); // whatever came before must not matter
        EXPECT_EQ(DrawLetter(random, static_cast<std::uint32_t>(seed)), CodeOf(c.next));
    }
}

} // namespace
