/*
 * Replaces the active language module table with recording modules for the routing tests. Each
 * recording module copies the profile fields of the real module with the same identifier, and its
 * operations append an entry to the shared Recorder log and return predictable form strings. SetUp
 * installs the table, resets the Recorder, saves the option bytes and then forces them to known
 * values. TearDown restores the options, resets the Recorder and uninstalls the table. Record
 * classifies a verb through the core, which lands in Classify here, and then clears the log.
 */
#include "taivuta_recorder.h"

#include <stdexcept>

#include "core/con_triv.h"
#include "core/language_list.h"
#include "core/taivuta.h"

namespace routing_test {

using lexano::LanguageModule;
using lexano::TVerbRecord;

// A function-local static, so every module function and fixture shares one recorder. SetUp and
// TearDown reset it by assigning a fresh Recorder, which also drops any verbs a test configured.
Recorder& Rec() {
    static Recorder recorder;
    return recorder;
}

namespace {

// Unconfigured verbs get a shared default VerbSetup: type 1, six fields and no fixed output. The
// returned reference is only used within the current operation.
const VerbSetup& SetupOf(const std::string& verb) {
    static const VerbSetup kDefault;
    const auto it = Rec().verbs.find(verb);
    return it == Rec().verbs.end() ? kDefault : it->second;
}

// Example: op "Idx", extra "#3", Variant 0, SubTense 0, Compound 1 and verb "v" give "Idx#3[0,0,1]
// v". The throw comes after the push_back, so the failing call still shows in the log.
void Note(const std::string& op, const TVerbRecord& r, const std::string& extra = "") {
    std::string entry = op + extra + "[" + std::to_string(r.Variant) + "," +
                        std::to_string(r.SubTense) + "," + std::to_string(r.Compound) + "] " +
                        std::string(r.Verb);
    // The probe is read at call time, so the log shows the option value as the routing set it
    // during this call. This can differ from the value SetUp left.
    if (Rec().probe) entry += " o" + std::to_string(*Rec().probe);
    Rec().log.push_back(entry);
    if (Rec().throwIn == op) throw std::runtime_error("module failure");
}

// A configured output is returned verbatim. Otherwise there is one field per person: op "Pres",
// verb "v", fields 3 gives "Pres+v1/Pres+v2/Pres+v3/". Zero or negative fields give an empty
// string.
std::string Forms(const std::string& op, const TVerbRecord& r, int fields) {
    const VerbSetup& setup = SetupOf(r.Verb);
    if (!setup.output.empty()) return setup.output;
    std::string forms;
    for (int i = 1; i <= fields; ++i)
        forms += op + "+" + std::string(r.Verb) + std::to_string(i) + "/";
    return forms;
}

std::string Finite(const std::string& op, const TVerbRecord& r) {
    Note(op, r);
    return Forms(op, r, SetupOf(r.Verb).fields);
}

// Nominal forms are a single field with no person number, e.g. "Inf+v/". A configured output still
// replaces it.
std::string Nominal(const std::string& op, const TVerbRecord& r) {
    Note(op, r);
    const VerbSetup& setup = SetupOf(r.Verb);
    if (!setup.output.empty()) return setup.output;
    return op + "+" + std::string(r.Verb) + "/";
}

// The language byte is ignored. The log entry uses the verb exactly as the core passed it, which
// lets tests see any cutting of long verbs. Reflexive is captured before it is overwritten, so
// tests can check what the caller sent in.
void Classify(uint8_t, const std::string& verb, TVerbRecord& rec) {
    Rec().log.push_back("Cl " + verb);
    Rec().reflexiveSeen = rec.Reflexive;
    const VerbSetup& setup = SetupOf(verb);
    rec.Verb = verb;
    rec.VerbType = setup.type;
    rec.AuxChoice = setup.auxChoice;
    rec.StemFlag = setup.stemFlag;
    rec.Reflexive = setup.reflexive;
    rec.RuleString = setup.rules;
}

std::string Present(TVerbRecord r) {
    return Finite("Pres", r);
}
std::string PresentVariant(TVerbRecord r) {
    return Finite("PresV", r);
}
std::string Past(TVerbRecord r) {
    return Finite("Past", r);
}
std::string Preterite(TVerbRecord r) {
    return Finite("Pret", r);
}
std::string Future(TVerbRecord r) {
    return Finite("Fut", r);
}
std::string Conditional(TVerbRecord r) {
    return Finite("Cond", r);
}
std::string Pluperfect(TVerbRecord r) {
    return Finite("Plup", r);
}
std::string Imperative(TVerbRecord r) {
    return Finite("Imp", r);
}
std::string Infinitive(TVerbRecord r) {
    return Nominal("Inf", r);
}
std::string Gerund(TVerbRecord r) {
    return Nominal("Ger", r);
}
std::string PastParticiple(TVerbRecord r) {
    return Nominal("PP", r);
}
std::string PresentParticiple(TVerbRecord r) {
    return Nominal("PrP", r);
}
std::string DictionaryForm(TVerbRecord r) {
    return Nominal("Dict", r);
}
// Always five fields, whatever the verb's configured field count.
std::string ExtraForms(TVerbRecord r) {
    Note("Ext", r);
    return Forms("Ext", r, 5);
}
// The tense number goes into the log after "#". The result always has six fields.
std::string ByIndex(TVerbRecord r, uint16_t tense) {
    Note("Idx", r, "#" + std::to_string(tense));
    return Forms("Idx", r, 6);
}
// The log shows group.variant.index, e.g. "#2.1.35".
std::string ByGroupAndVariant(TVerbRecord r, int group, int variant, uint16_t index) {
    Note("Tur", r,
         "#" + std::to_string(group) + "." + std::to_string(variant) + "." + std::to_string(index));
    return Forms("Tur", r, 6);
}
// Ignores any configured output. The number appears in both the log and the result: number 2 and
// verb "v" give "PPn2+v/".
std::string NumberedParticiple(TVerbRecord r, uint8_t number) {
    Note("PPn", r, std::to_string(number));
    return "PPn" + std::to_string(number) + "+" + std::string(r.Verb) + "/";
}
// Only wraps the pronoun text; it writes nothing to the log.
std::string Script(std::string_view text) {
    return "S(" + std::string(text) + ")";
}

// Rows are indexed by verb type, so index 0 and type 1 both have no code.
const char* const kRows[] = {"", "", "F3", "U", "I"};

// The language's own rules (profile, join, keys, guesses, wide text) stay those of its real module;
// only the operations record.
LanguageModule Recording(uint8_t id) {
    // Profile fields stay at LanguageModule defaults when no real module has this id. If several
    // match, the last one wins.
    LanguageModule m;
    const lexano::ModuleTable& real = lexano::DefaultModules();
    for (std::size_t i = 0; i < real.count; ++i) {
        if (!real.modules[i] || real.modules[i]->id != id) continue;
        m.guessType = real.modules[i]->guessType;
        m.prefixCodes = real.modules[i]->prefixCodes;
        m.lookupKeys = real.modules[i]->lookupKeys;
        m.compoundJoin = real.modules[i]->compoundJoin;
        m.routing = real.modules[i]->routing;
        m.wideText = real.modules[i]->wideText;
    }
    m.id = id;
    m.code = "rec";
    m.ruleCodes = {kRows, sizeof(kRows) / sizeof(kRows[0])};
    if (id == 120) return m;  // rule codes only
    m.classify = Classify;
    m.present = Present;
    m.past = Past;
    m.preterite = Preterite;
    m.future = Future;
    m.conditional = Conditional;
    m.pluperfect = Pluperfect;
    m.imperative = Imperative;
    m.infinitive = Infinitive;
    m.gerund = Gerund;
    m.pastParticiple = PastParticiple;
    m.presentParticiple = PresentParticiple;
    m.extraForms = ExtraForms;
    m.byIndex = ByIndex;
    m.groupVariantByIndex = ByGroupAndVariant;
    m.numberedPastParticiple = NumberedParticiple;
    m.dictionaryForm = DictionaryForm;
    m.presentVariant = PresentVariant;
    m.pronounScript = Script;
    return m;
}

// The pointers point into modules, which is filled completely before any address is taken, so no
// reallocation moves them. The object is built once and must not be copied, because copied
// pointers would still refer to the original vector.
struct Table {
    std::vector<LanguageModule> modules;
    std::vector<const LanguageModule*> pointers;
    lexano::ModuleTable table;

    Table() {
        // One recording module for every identifier that RecordedLanguages returns, including 120.
        for (uint8_t id : RecordedLanguages()) modules.push_back(Recording(id));
        for (const LanguageModule& m : modules) pointers.push_back(&m);
        table = {pointers.data(), pointers.size()};
    }
};

// Every option byte these tests read or force.
uint8_t* const kOptions[] = {
    &con_triv::OptEspSubjImperfecto, &con_triv::OptEspSubjFuturo,
    &con_triv::OptEspVoseo,          &con_triv::OptEspShowPronoun,
    &con_triv::OptPorAuxiliarTer,    &con_triv::OptPorShowPronoun,
    &con_triv::OptPorArcaico,        &con_triv::OptLatShowPronoun,
    &con_triv::OptSuoShowPronoun,    &con_triv::OptSuoInfinitive2,
    &con_triv::OptSuoInfinitive3,    &con_triv::OptSuoInfinitive4,
    &con_triv::OptSveKonjunktiv,     &con_triv::OptSveGamlaFormer,
    &con_triv::OptAllArchaism,       &con_triv::OptAllArchaicParticiples,
};

}  // namespace

// Every id in lexano::lang::kAll, collected once on the first call and kept for the life of the
// program.
const std::vector<uint8_t>& RecordedLanguages() {
    static const std::vector<uint8_t> ids = [] {
        std::vector<uint8_t> all;
        for (const lexano::lang::Entry& e : lexano::lang::kAll) all.push_back(e.id);
        return all;
    }();
    return ids;
}

// The table is built on the first SetUp and reused by every later test. Options are saved in
// kOptions order, so TearDown can restore them by index.
void RecordingModules::SetUp() {
    static Table table;
    lexano::SetActiveModules(&table.table);
    Rec() = Recorder{};
    savedOptions_.clear();
    for (uint8_t* option : kOptions) savedOptions_.push_back(*option);
    // A known state: defaults where the routing reads an option, archaic forms dropped.
    con_triv::OptEspSubjImperfecto = 1;
    con_triv::OptEspSubjFuturo = 0;
    con_triv::OptEspVoseo = 0;
    con_triv::OptEspShowPronoun = 1;
    con_triv::OptPorAuxiliarTer = 1;
    con_triv::OptPorShowPronoun = 1;
    con_triv::OptPorArcaico = 0;
    con_triv::OptLatShowPronoun = 0;
    con_triv::OptSuoShowPronoun = 1;
    // These values are what ForcedOptionsAreRestoredOnEveryWayOut expects to find again after
    // forced calls: 2, 2 and 1.
    con_triv::OptSuoInfinitive2 = 2;
    con_triv::OptSuoInfinitive3 = 2;
    con_triv::OptSuoInfinitive4 = 1;
    con_triv::OptSveKonjunktiv = 0;
    con_triv::OptSveGamlaFormer = 1;
    con_triv::OptAllArchaism = 0;
    con_triv::OptAllArchaicParticiples = 0;
}

// Options are restored first. The reset then stops verbs configured by one test from reaching the
// next, and nullptr uninstalls the recording table.
void RecordingModules::TearDown() {
    for (std::size_t i = 0; i < savedOptions_.size(); ++i) *kOptions[i] = savedOptions_[i];
    Rec() = Recorder{};
    lexano::SetActiveModules(nullptr);
}

// For example, entries "Cl v" and "Pres[0,0,0] v" join to "Cl v | Pres[0,0,0] v". An empty log
// gives "".
std::string RecordingModules::Log() {
    std::string joined;
    for (const std::string& entry : Rec().log) {
        if (!joined.empty()) joined += " | ";
        joined += entry;
    }
    return joined;
}

// CurrentLanguage is set before classification because the modules read it. Variant and Compound
// are written after ClassifyVerb, so the record carries the requested flags whatever
// classification left in them. The log is then cleared, so the "Cl" entry does not appear in
// routing expectations.
TVerbRecord RecordingModules::Record(uint8_t language, uint8_t variant, uint8_t compound,
                                     const std::string& verb) {
    TVerbRecord rec;
    rec.Language = language;
    con_triv::CurrentLanguage = language;
    Taivuta::ClassifyVerb(verb, rec);
    rec.Variant = variant;
    rec.Compound = compound;
    Rec().log.clear();
    return rec;
}

}  // namespace routing_test
