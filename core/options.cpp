// The options reload from lexano.ini. It runs before every inflection, so the parsed values are
// kept with the identity of the file they came from and the file is read again only when it
// changed; a missing file gives every default.
#include "core/options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "platform/file.h"
#include "platform/inifile.h"

namespace lexano {

namespace {

using namespace con_triv;

enum class Kind { Integer, Boolean };

// One keyed option byte. An integer outside 0..maxValue (the values the option's readers
// give a meaning) falls back to the default; a Boolean key stores 1 or 0.
struct KeyedOption {
    uint8_t* byte;
    std::string_view section;
    std::string_view key;
    Kind kind;
    uint8_t byDefault;
    uint8_t maxValue;
};

// In the order the reload sets them.
const KeyedOption kKeyedOptions[] = {
    // 0 only the forms in "ra", 1 "ra" then "se", 2 "se" then "ra", 3 only "se".
    {&OptEspSubjImperfecto, "spanish", "subj.imperfecto", Kind::Integer, 1, 3},
    // 0 no voseo, 1 the vos forms, 2 also the 2pl forms as 3pl.
    {&OptEspVoseo, "spanish", "voseo", Kind::Integer, 0, 2},
    {&OptEspSubjFuturo, "spanish", "subj.futuro", Kind::Boolean, 1, 1},
    {&OptEspShowPronoun, "spanish", "show_pronoun", Kind::Boolean, 1, 1},
    // 0 European only, 1 European then Brazilian, 2 Brazilian then European, 3 Brazilian only.
    {&OptPorBrazil, "portugues", "brazil", Kind::Integer, 1, 3},
    {&OptPorArcaico, "portugues", "arcaico", Kind::Boolean, 1, 1},
    {&OptPorAuxiliarTer, "portugues", "auxiliar.ter", Kind::Boolean, 1, 1},
    {&OptPorShowPronoun, "portugues", "show_pronoun", Kind::Boolean, 1, 1},
    {&OptLatShowPronoun, "latin", "show_pronoun", Kind::Boolean, 0, 1},
    // Case endings of the Finnish infinitives: 0 none, 1 to 8 one of the eight endings.
    {&OptSuoInfinitive2, "finnish", "Infinitiv.II", Kind::Integer, 2, 8},
    {&OptSuoInfinitive3, "finnish", "Infinitiv.III", Kind::Integer, 2, 8},
    {&OptSuoInfinitive4, "finnish", "Infinitiv.IV", Kind::Integer, 1, 8},
    // 1, 2, 3 three ways of offering the passive present in the 1pl imperative; every other
    // value keeps the imperative form alone, so the whole byte has a meaning.
    {&OptSuoImperative4, "finnish", "Imperativ.4", Kind::Integer, 2, 255},
    {&OptSuoImperative5, "finnish", "Imperativ.5", Kind::Boolean, 0, 1},
    {&OptSuoShowPronoun, "finnish", "show_pronoun", Kind::Boolean, 1, 1},
    // 0 only the "(E)" forms, 1 "(E)" first, 2 "(U)" first, 3 or more only the "(U)" forms.
    {&OptEngNorm, "english", "Norm", Kind::Integer, 1, 255},
    // 0 modern forms, 1 with the old plural and subjunctive, 2 also the old 2pl in "-n".
    {&OptSveGamlaFormer, "swedish", "Gamla former", Kind::Integer, 1, 2},
    {&OptSveKonjunktiv, "swedish", "Konjunktiv", Kind::Boolean, 1, 1},
    {&OptOccDialects, "occitan", "Dialects", Kind::Boolean, 0, 1},
    {&OptGal2Sg1, "Galego", "2.Sg1", Kind::Boolean, 0, 1},
    {&OptGal2Sg2, "Galego", "2.Sg2", Kind::Boolean, 0, 1},
    {&OptGal2Sg3, "Galego", "2.Sg3", Kind::Boolean, 0, 1},
    {&OptGal2Sg4, "Galego", "2.Sg4", Kind::Boolean, 0, 1},
    {&OptGal3Sg1, "Galego", "3.Sg1", Kind::Boolean, 0, 1},
    {&OptGal2Pl1, "Galego", "2.Pl1", Kind::Boolean, 0, 1},
    {&OptGal2Pl2, "Galego", "2.Pl2", Kind::Boolean, 0, 1},
    // 0 no clitic, 1 "rni", 2 "rru", 3 "manta".
    {&OptJiwSuffix, "jiwarli", "Suffix", Kind::Integer, 0, 3},
    {&OptJiwHyphen, "jiwarli", "Hyphen", Kind::Boolean, 0, 1},
};
constexpr std::size_t kKeyedCount = sizeof(kKeyedOptions) / sizeof(kKeyedOptions[0]);
static_assert(kKeyedCount == 28, "every keyed option byte is reloaded");

using OptionValues = std::array<uint8_t, kKeyedCount>;

uint8_t ReadOption(const plat::IniFile& ini, const KeyedOption& option) {
    if (option.kind == Kind::Boolean)
        return ini.ReadBool(option.section, option.key, option.byDefault != 0) ? 1 : 0;
    const int32_t value = ini.ReadInteger(option.section, option.key, option.byDefault);
    if (value < 0 || value > option.maxValue) return option.byDefault;
    return static_cast<uint8_t>(value);
}

OptionValues ParseOptions(const std::string& fileName, bool exists) {
    plat::IniFile ini;
    if (exists) ini.Load(fileName);  // unreadable: empty, so every default
    OptionValues values{};
    for (std::size_t i = 0; i < kKeyedCount; ++i) values[i] = ReadOption(ini, kKeyedOptions[i]);
    return values;
}

// The values of the file last read, and what that file was.
struct ParsedFile {
    bool valid = false;
    std::string path;
    bool exists = false;
    plat::FileStamp stamp;
    OptionValues values{};
};

}  // namespace

void TOptions::Load(const std::string& fileName) {
    static std::mutex cacheMutex;
    static ParsedFile cache;
    std::lock_guard<std::mutex> lock(cacheMutex);

    plat::FileStamp stamp;
    const bool exists = plat::StampOf(fileName, &stamp);
    const bool fresh = cache.valid && cache.path == fileName && cache.exists == exists &&
                       (!exists || cache.stamp == stamp);
    if (!fresh) {
        cache.valid = false;  // stays so if parsing throws
        cache.values = ParseOptions(fileName, exists);
        cache.path = fileName;
        cache.exists = exists;
        cache.stamp = stamp;
        cache.valid = true;
    }
    for (std::size_t i = 0; i < kKeyedCount; ++i) *kKeyedOptions[i].byte = cache.values[i];
}

}  // namespace lexano
