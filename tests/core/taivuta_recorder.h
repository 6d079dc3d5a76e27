// A recording stand-in for the language modules, for the tests of the routing, the
// dispatchers, the compound builder and the pronoun builder.
//
// RecordingModules installs one module per identifier with conjugation data (120 has rule
// codes only, as in the real table). Its classifier accepts any verb; each operation appends
// "<op>[Variant,SubTense,Compound] <verb>" to the log (plus " o<n>" when a probe option is
// set) and returns a recognisable form list: "<op>+<verb><person>/" for six persons, one
// field for the nominal forms.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/language_module.h"
#include "core/verb_record.h"

namespace routing_test {

// What the classifier gives a verb; verbs not configured get the defaults.
struct VerbSetup {
    uint8_t type = 1;
    uint8_t auxChoice = 0;
    uint8_t stemFlag = 0;
    uint8_t reflexive = 0;
    std::string rules;
    int fields = 6;      // persons of the finite forms
    std::string output;  // when set, what every operation returns for the verb
};

struct Recorder {
    std::vector<std::string> log;
    std::map<std::string, VerbSetup> verbs;
    const uint8_t* probe = nullptr;  // option byte shown in the log
    std::string throwIn;             // operation that throws
    uint8_t reflexiveSeen = 0;       // Reflexive as the last classification found it
};

Recorder& Rec();

// Rule-code rows of the test modules: type 1 none, 2 "F3", 3 "U", 4 "I".
inline constexpr uint8_t kTypeWithFootnote = 2;
inline constexpr uint8_t kImpersonalType = 3;

class RecordingModules : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The log joined with " | ".
    static std::string Log();
    static void ClearLog() { Rec().log.clear(); }
    // A classified record of verb "v" (or another) in a language, with the given flags.
    static lexano::TVerbRecord Record(uint8_t language, uint8_t variant = 0, uint8_t compound = 0,
                                      const std::string& verb = "v");

private:
    std::vector<uint8_t> savedOptions_;
};

// Identifiers that get a recording module.
const std::vector<uint8_t>& RecordedLanguages();

}  // namespace routing_test
