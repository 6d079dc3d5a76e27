// The options reload: defaults, number forms, key matching, values out of their readers'
// range, setters until the next reload, forced options, and the cache of the parsed file.
#include "core/options.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/con_triv.h"
#include "platform/inifile.h"

namespace {

using namespace con_triv;
using lexano::ForcedOption;
using lexano::TOptions;

// One row of the table below; the loader itself is not handed this table, so a row and the
// loader's own key list can only be shown to agree by the tests that compare them.
struct Keyed {
    // Points at the global option itself, so SetAll, ExpectDefaults, SetUp and TearDown read and
    // write the live option through it.
    uint8_t* byte;
    const char* section;
    const char* key;
    // The value Load leaves when the key is absent or unusable;
    // ShippedFileHoldsEveryKeyAtItsDefault also requires the shipped file to hold this same value.
    uint8_t byDefault;
};

// Every keyed option byte with its section, key and default.
const Keyed kKeyed[] = {
    {&OptEspSubjImperfecto, "spanish", "subj.imperfecto", 1},
    {&OptEspVoseo, "spanish", "voseo", 0},
    {&OptEspSubjFuturo, "spanish", "subj.futuro", 1},
    {&OptEspShowPronoun, "spanish", "show_pronoun", 1},
    {&OptPorBrazil, "portugues", "brazil", 1},
    {&OptPorArcaico, "portugues", "arcaico", 1},
    {&OptPorAuxiliarTer, "portugues", "auxiliar.ter", 1},
    {&OptPorShowPronoun, "portugues", "show_pronoun", 1},
    {&OptLatShowPronoun, "latin", "show_pronoun", 0},
    {&OptSuoInfinitive2, "finnish", "Infinitiv.II", 2},
    {&OptSuoInfinitive3, "finnish", "Infinitiv.III", 2},
    {&OptSuoInfinitive4, "finnish", "Infinitiv.IV", 1},
    {&OptSuoImperative4, "finnish", "Imperativ.4", 2},
    {&OptSuoImperative5, "finnish", "Imperativ.5", 0},
    {&OptSuoShowPronoun, "finnish", "show_pronoun", 1},
    {&OptEngNorm, "english", "Norm", 1},
    {&OptSveGamlaFormer, "swedish", "Gamla former", 1},
    {&OptSveKonjunktiv, "swedish", "Konjunktiv", 1},
    {&OptOccDialects, "occitan", "Dialects", 0},
    {&OptGal2Sg1, "Galego", "2.Sg1", 0},
    {&OptGal2Sg2, "Galego", "2.Sg2", 0},
    {&OptGal2Sg3, "Galego", "2.Sg3", 0},
    {&OptGal2Sg4, "Galego", "2.Sg4", 0},
    {&OptGal3Sg1, "Galego", "3.Sg1", 0},
    {&OptGal2Pl1, "Galego", "2.Pl1", 0},
    {&OptGal2Pl2, "Galego", "2.Pl2", 0},
    {&OptJiwSuffix, "jiwarli", "Suffix", 0},
    {&OptJiwHyphen, "jiwarli", "Hyphen", 0},
};

// Options files of its own in the build tree; the option bytes restored after each test.
class OptionsReload : public ::testing::Test {
protected:
    // Copies each byte into saved_ at the same index as its kKeyed row; the two archaism bytes
    // have no row, so they are saved on their own.
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kKeyed); ++i) saved_[i] = *kKeyed[i].byte;
        savedArchaism_ = OptAllArchaism;
        savedParticiples_ = OptAllArchaicParticiples;
        // The process id keeps two test processes running at once in separate folders; if the
        // folder already exists, mkdir fails and that failure is ignored.
        folder_ =
            std::string(LEXANO_BUILD_DIR) + "/tests/options_test." + std::to_string(::getpid());
        ::mkdir(folder_.c_str(), 0755);
    }
    // The option bytes are process-wide globals, so every test, passing or failing, has them
    // restored here before the next one runs.
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kKeyed); ++i) *kKeyed[i].byte = saved_[i];
        OptAllArchaism = savedArchaism_;
        OptAllArchaicParticiples = savedParticiples_;
        // Only paths recorded by Write are removed; a file the test already unlinked just makes
        // unlink fail, and rmdir succeeds only once the folder is empty.
        for (const std::string& file : written_) ::unlink(file.c_str());
        ::rmdir(folder_.c_str());
    }

    // The temporary ofstream is closed at the end of its statement, so the text is on disk before
    // the path is returned and loaded.
    std::string Write(const std::string& name, std::string_view text) {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        written_.push_back(path);
        return path;
    }
    // Builds a path without creating a file, for loading one that does not exist.
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    // SCOPED_TRACE adds the section and key to any failure inside the loop.
    static void ExpectDefaults() {
        for (const Keyed& k : kKeyed) {
            SCOPED_TRACE(std::string(k.section) + " " + k.key);
            EXPECT_EQ(*k.byte, k.byDefault);
        }
    }
    // text is the whole file; only the one byte is checked after loading it.
    struct LoadCase {
        const char* text;
        uint8_t* byte;
        uint8_t want;
    };
    // Loads each text from a file of its own and checks the one byte it is about.
    template <std::size_t N>
    void ExpectEachLoads(const LoadCase (&cases)[N], const std::string& tag) {
        // Each case gets a file of its own, e.g. "values0.ini", "values1.ini", so no two loads
        // share a path; bytes are not reset between cases.
        for (std::size_t n = 0; n < N; ++n) {
            SCOPED_TRACE(cases[n].text);
            TOptions::Load(Write(tag + std::to_string(n) + ".ini", cases[n].text));
            EXPECT_EQ(*cases[n].byte, cases[n].want);
        }
    }
    // The tests pass 77, which no default equals, so a byte that Load did not write shows up in
    // ExpectDefaults.
    static void SetAll(uint8_t value) {
        for (const Keyed& k : kKeyed) *k.byte = value;
    }

private:
    uint8_t saved_[std::size(kKeyed)] = {};
    uint8_t savedArchaism_ = 0, savedParticiples_ = 0;
    std::string folder_;
    std::vector<std::string> written_;
};

TEST_F(OptionsReload, MissingFileGivesEveryDefault) {
    SetAll(77);
    // These two bytes have no key; setting them to 1 shows that Load leaves them alone.
    OptAllArchaism = 1;
    OptAllArchaicParticiples = 1;
    TOptions::Load(Path("absent.ini"));
    ExpectDefaults();
    // The two bytes without a key are the setters' alone.
    EXPECT_EQ(OptAllArchaism, 1);
    EXPECT_EQ(OptAllArchaicParticiples, 1);
}

TEST_F(OptionsReload, EmptyFileGivesEveryDefault) {
    SetAll(77);
    TOptions::Load(Write("empty.ini", ""));
    ExpectDefaults();
}

// The fallback of -1 equals no default, so a value that is missing or not a number fails the
// comparison; then loading the shipped file must give every default.
TEST_F(OptionsReload, ShippedFileHoldsEveryKeyAtItsDefault) {
    const std::string shipped = std::string(LEXANO_FIXTURES) + "/../../data/lexano.ini";
    plat::IniFile ini;
    ASSERT_TRUE(ini.Load(shipped));
    for (const Keyed& k : kKeyed) {
        SCOPED_TRACE(std::string(k.section) + " " + k.key);
        ASSERT_TRUE(ini.ReadString(k.section, k.key).has_value());
        EXPECT_EQ(ini.ReadInteger(k.section, k.key, -1), k.byDefault);
    }
    SetAll(77);
    TOptions::Load(shipped);
    ExpectDefaults();
}

// Hexadecimal "0x10" reads as 16; a value that is not a number gives the default; section and key
// match in any case; "Konjunktiv=5" stores 1; a key under a section that is not its own is
// ignored.
TEST_F(OptionsReload, ValuesAreReadFromTheFile) {
    const LoadCase cases[] = {
        {"[spanish]\nvoseo=2\n", &OptEspVoseo, 2},
        {"[portugues]\nbrazil=0x3\n", &OptPorBrazil, 3},  // hexadecimal
        {"[english]\nNorm=0x10\n", &OptEngNorm, 16},
        {"[spanish]\nvoseo=abc\n", &OptEspVoseo, 0},  // not a number: default
        {"[portugues]\nbrazil=abc\n", &OptPorBrazil, 1},
        {"[spanish]\nsubj.futuro=abc\n", &OptEspSubjFuturo, 1},
        {"[SPANISH]\nVOSEO=1\n", &OptEspVoseo, 1},  // any case
        {"[galego]\n2.sg4=1\n", &OptGal2Sg4, 1},
        {"[Swedish]\ngamla former=0\n", &OptSveGamlaFormer, 0},
        {"[portugues]\narcaico=0\n", &OptPorArcaico, 0},
        {"[swedish]\nKonjunktiv=5\n", &OptSveKonjunktiv, 1},  // non-zero is true
        {"[latin]\nshow_pronoun=1\n", &OptLatShowPronoun, 1},
        {"[finnish]\nInfinitiv.II=8\n", &OptSuoInfinitive2, 8},
        {"[finnish]\nInfinitiv.IV=0\n", &OptSuoInfinitive4, 0},
        {"[jiwarli]\nSuffix=3\n", &OptJiwSuffix, 3},
        {"[spanish]\nsubj.imperfecto=3\n", &OptEspSubjImperfecto, 3},
        {"[finnish]\nvoseo=2\n", &OptEspVoseo, 0},  // key of another section
    };
    ExpectEachLoads(cases, "values");
}

// Each key has its own accepted range: brazil accepts 3 but not 4, -1 or 258; Infinitiv.II accepts
// 8 while Infinitiv.III rejects 9; Norm accepts 16 but not 256.
TEST_F(OptionsReload, ValuesOutsideTheirReadersRangeFallBackToTheDefault) {
    const LoadCase cases[] = {
        {"[portugues]\nbrazil=4\n", &OptPorBrazil, 1},
        {"[portugues]\nbrazil=-1\n", &OptPorBrazil, 1},
        {"[portugues]\nbrazil=258\n", &OptPorBrazil, 1},  // no wrap to 2
        {"[spanish]\nvoseo=0x10\n", &OptEspVoseo, 0},
        {"[spanish]\nsubj.imperfecto=4\n", &OptEspSubjImperfecto, 1},
        {"[swedish]\nGamla former=3\n", &OptSveGamlaFormer, 1},
        {"[jiwarli]\nSuffix=4\n", &OptJiwSuffix, 0},
        {"[finnish]\nInfinitiv.III=9\n", &OptSuoInfinitive3, 2},
        {"[english]\nNorm=256\n", &OptEngNorm, 1},
    };
    ExpectEachLoads(cases, "range");
}

// Loading the same unchanged path again must reapply its values, so the parsed-file cache cannot
// skip storing them.
TEST_F(OptionsReload, SetterValueLastsUntilTheNextLoad) {
    const std::string path = Write("setter.ini", "[spanish]\nvoseo=1\n");
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 1);
    OptEspVoseo = 2;  // what optLEsp_voseo(2) stores
    OptAllArchaism = 1;
    EXPECT_EQ(OptEspVoseo, 2);
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 1);
    EXPECT_EQ(OptAllArchaism, 1);
}

// Each ForcedOption stores its value on construction; when the exception leaves the block, both
// are destroyed and the earlier values return.
TEST_F(OptionsReload, ForcedOptionIsRestoredOnEveryWayOut) {
    OptEspSubjImperfecto = 1;
    OptSuoInfinitive2 = 2;
    try {
        ForcedOption outer(OptEspSubjImperfecto, 3);
        ForcedOption inner(OptSuoInfinitive2, 7);
        EXPECT_EQ(OptEspSubjImperfecto, 3);
        EXPECT_EQ(OptSuoInfinitive2, 7);
        throw std::runtime_error("conjugation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(OptEspSubjImperfecto, 1);
    EXPECT_EQ(OptSuoInfinitive2, 2);
}

// The rewrite keeps the size and gets a modification time 10 seconds ahead, so only the later time
// can tell the cache that the file changed.
TEST_F(OptionsReload, RewrittenFileIsReadAgain) {
    const std::string path = Write("rewritten.ini", "[spanish]\nvoseo=1\n");
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 1);

    // The same size, saved later, as an editor would.
    Write("rewritten.ini", "[spanish]\nvoseo=2\n");
    struct timespec later[2];
    later[0].tv_sec = later[1].tv_sec = ::time(nullptr) + 10;
    later[0].tv_nsec = later[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
    // Cleared first, so a 2 after loading can only have come from the file.
    OptEspVoseo = 0;
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 2);

    ::unlink(path.c_str());
    // A deleted file gives the defaults, not the values cached from it.
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 0);

    // The recreated file's time is now, earlier than the future time set above, yet its value is
    // still read.
    Write("rewritten.ini", "[spanish]\nvoseo=1\n");
    TOptions::Load(path);
    EXPECT_EQ(OptEspVoseo, 1);
}

// Alternating two paths twice checks that a load never returns the other file's parsed values.
TEST_F(OptionsReload, EachFileGivesItsOwnValues) {
    const std::string one = Write("one.ini", "[spanish]\nvoseo=1\n");
    const std::string two = Write("two.ini", "[spanish]\nvoseo=2\n");
    for (int round = 0; round < 2; ++round) {
        TOptions::Load(one);
        EXPECT_EQ(OptEspVoseo, 1);
        TOptions::Load(two);
        EXPECT_EQ(OptEspVoseo, 2);
    }
}

}  // namespace
