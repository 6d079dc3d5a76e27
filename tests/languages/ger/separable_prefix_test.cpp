// The separable-prefix split that German, Dutch, Afrikaans and Yiddish share.
#include "languages/shared/separable_prefix.h"

#include <gtest/gtest.h>

#include <string>

#include "core/con_triv.h"
#include "languages/northern/ger/conj_ger.h"

namespace {

// One split: the forms string, the prefix to move, and the exact result.
struct SplitCase {
    const char* forms;
    const char* prefix;
    const char* expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.forms << " / " << c.prefix; }

class SeparableSplit : public ::testing::TestWithParam<SplitCase> {};

// The shared function and the German one are held to the same result for each case.
TEST_P(SeparableSplit, MovesThePrefixBehindEachAlternative) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Separable::SplitSeparablePrefix(c.forms, c.prefix), c.expected);
    EXPECT_EQ(Conj_ger::SplitSeparablePrefix(c.forms, c.prefix), c.expected);
}

// The prefix is cut from the front of each alternative and written after it behind a blank; "/" in
// the input comes back as ";", so "übersetze/übersetzt" gives "setze über;setzt über".
INSTANTIATE_TEST_SUITE_P(
    Cases, SeparableSplit,
    ::testing::Values(SplitCase{"anfange", "an", "fange an"},
                      SplitCase{"anf*ängst;anf+ang", "an", "f*ängst an;f+ang an"},
                      // "/" separates alternatives as ";" does
                      SplitCase{"übersetze/übersetzt", "über", "setze über;setzt über"},
                      SplitCase{"zurückkomme", "zurück", "komme zurück"},
                      // empty forms and empty alternatives still carry the prefix
                      SplitCase{"", "an", " an"}, SplitCase{"anfange;", "an", "fange an; an"},
                      // a form shorter than the prefix loses all it has
                      SplitCase{"a", "auf", " auf"}));

// PersonForms is a shared global, so SetUp empties slots 1 to 8 before each test so that no
// earlier test leaks forms, then fills the first two persons.
class SeparablePersons : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 8; ++n) con_triv::PersonForms[n] = "";
        con_triv::PersonForms[1] = "anfange";
        con_triv::PersonForms[2] = "anf*ängst";
    }
};

TEST_F(SeparablePersons, SeparablePrefixSplitsEveryPerson) {
    // The "0c" code carries the prefix, and the count of 2 means persons 1 and 2 are rewritten.
    Separable::MovePrefixInPersons("1x/0c{>an}", 2);
    EXPECT_EQ(con_triv::PersonForms[1], "fange an");
    EXPECT_EQ(con_triv::PersonForms[2], "f*ängst an");
}

TEST_F(SeparablePersons, PrefixUsedBothWaysKeepsTheJoinedFormFirst) {
    con_triv::PersonForms[1] = "übersetze";
    // With "0e" the joined form stays first and the split form is added as a second alternative
    // after ";".
    Separable::MovePrefixInPersons("0e{>über}", 1);
    EXPECT_EQ(con_triv::PersonForms[1], "übersetze;setze über");
}

TEST_F(SeparablePersons, WithoutPrefixCodesNothingChanges) {
    // Neither "0d" nor "E" moves a prefix, so the forms are left as they were.
    Separable::MovePrefixInPersons("0d{>be}/E", 2);
    EXPECT_EQ(con_triv::PersonForms[1], "anfange");
}

TEST_F(SeparablePersons, PrefixIsCutToTheCallersLimit) {
    con_triv::PersonForms[1] = "zurückkomme";
    // The third argument limits the prefix to 3 letters, so only "zur" is taken off the front:
    // "zurückkomme" becomes "ückkomme zur".
    Separable::MovePrefixInPersons("0c{>zurück}", 1, 3);
    EXPECT_EQ(con_triv::PersonForms[1], "ückkomme zur");
}

TEST_F(SeparablePersons, PersonsAreCappedAtTheSlots) {
    // A count of 1000 is cut down to the eight slots; the empty slot 8 turning into " an" shows
    // that every slot up to the last was handled.
    Separable::MovePrefixInPersons("0c{>an}", 1000);
    EXPECT_EQ(con_triv::PersonForms[1], "fange an");
    EXPECT_EQ(con_triv::PersonForms[8], " an");
}

}  // namespace
