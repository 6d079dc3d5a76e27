// Unit Taivuta: compound tenses built by the core from the language's auxiliary and the main
// verb's past participle.
#include "core/con_triv.h"
#include "core/taivuta.h"
#include "core/taivuta_internal.h"

namespace Taivuta {

namespace {

// An empty form list yields an empty string and is never joined. If the auxiliary routine gave
// nothing, the result is no compound at all, not a list of bare participles.
std::string JoinForms(std::string_view forms, std::string_view s, std::string_view participle,
                      const TVerbRecord& rec, uint8_t auxKind) {
    if (forms.empty()) return std::string();
    return con_triv::JoinAuxiliaryAndParticiple(forms, s, participle, rec.Language, auxKind,
                                                rec.Variant);
}

// The field of a two-auxiliary entry that AuxChoice selects (0 and 3 read as the first).
std::string ChosenAuxiliary(std::string_view entry, uint8_t choice) {
    // Only choice 3 is remapped, to field 1. Choices 0, 1 and 2 go to GetField unchanged.
    return con_triv::GetField(entry, choice > 2 ? 1 : choice);
}

// ClassifyVerb resets VerbType and refills rec, so the auxiliary's classification replaces the
// main verb's. Its footnote result is discarded here.
void Classify(std::string_view verb, TVerbRecord& rec) {
    const std::string text(verb);  // never a view of the record being filled
    ClassifyVerb(text, rec);
}

// Counts '/' terminators only. For example, "a/b/" gives 2 and "a/b" gives 1.
std::size_t CountFields(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += c == '/';
    return n;
}

}  // namespace

// Returns the profile's auxiliary text as it stands. For the Field kinds it is an entry with two
// fields, and ChosenAuxiliary picks one of them.
std::string_view AuxiliaryVerbs(uint8_t language) {
    return ProfileOf(language).auxiliary;
}

// Reclassifies rec as the language's auxiliary, so the routine called next conjugates the
// auxiliary. Reflexive is saved first and restored at the end. This keeps the main verb's
// reflexive flag for every kind, including WholeEntryPlain, which clears it only while the
// auxiliary is classified.
void LoadAuxiliary(TVerbRecord& rec) {
    const uint8_t reflexive = rec.Reflexive;
    const RoutingProfile& p = ProfileOf(rec.Language);
    switch (p.loadAuxiliary) {
        case LoadKind::None:
            break;
        case LoadKind::WholeEntry:
            Classify(p.auxiliary, rec);
            break;
        case LoadKind::WholeEntryPlain:
            rec.Reflexive = 0;
            Classify(p.auxiliary, rec);
            break;
        case LoadKind::OptionChoice:
            // A null or zero option selects auxiliaryAlternative.
            Classify(p.auxiliaryOption && *p.auxiliaryOption ? p.auxiliary : p.auxiliaryAlternative,
                     rec);
            break;
        case LoadKind::FieldKeepStemFlag: {
            // The verb's StemFlag steers the auxiliary of these languages; it stays.
            const uint8_t stemFlag = rec.StemFlag;
            Classify(ChosenAuxiliary(p.auxiliary, rec.AuxChoice), rec);
            rec.StemFlag = stemFlag;
            break;
        }
        case LoadKind::Field:
            Classify(ChosenAuxiliary(p.auxiliary, rec.AuxChoice), rec);
            break;
    }
    rec.Reflexive = reflexive;
}

// rec is taken by value, so the caller's record keeps the main verb. The participle is built
// before LoadAuxiliary because LoadAuxiliary overwrites the record with the auxiliary's
// classification.
std::string BuildCompoundTense(TVerbRecord rec, lexano::OperationFn routine, std::string_view s) {
    if (!routine) return std::string();
    const uint8_t a = rec.AuxChoice;
    const std::string participle = BuildPastParticiple(rec, 0);
    std::string alt;
    if (a == 3) {
        // The second auxiliary first; then AuxChoice 3 loads the first one.
        rec.AuxChoice = 2;
        LoadAuxiliary(rec);
        // The second-auxiliary pass joins with an empty s and auxiliary kind 2.
        alt = JoinForms(routine(rec), "", participle, rec, 2);
        // AuxChoice is set back to 3 after the first pass. The second LoadAuxiliary then maps it
        // to field 1, and the main join still uses the original choice a.
        rec.AuxChoice = 3;
    }
    LoadAuxiliary(rec);
    const std::string main = JoinForms(routine(rec), s, participle, rec, a);
    // When a is not 3, alt stays empty. Its count of 0 differs from any non-empty main, so main
    // comes back unchanged.
    return PairAlternatives(main, alt);
}

// Pairs field i of main with field i of alt as "main;alt/". For example, main "ha x/ha y/" and alt
// "é x/é y/" give "ha x;é x/ha y;é y/". If the counts differ, or main has no '/', main is returned
// as it is. Text after main's last '/' is dropped from a paired result.
std::string PairAlternatives(std::string_view main, std::string_view alt) {
    const std::size_t n = CountFields(main);
    if (n == 0 || n != CountFields(alt)) return std::string(main);
    std::string result;
    result.reserve(main.size() + alt.size() + n);
    std::size_t m = 0;
    std::size_t a = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t mEnd = main.find('/', m);
        const std::size_t aEnd = alt.find('/', a);
        result.append(main, m, mEnd - m);
        result += ';';
        result.append(alt, a, aEnd - a);
        result += '/';
        m = mEnd + 1;
        a = aEnd + 1;
    }
    return result;
}

}  // namespace Taivuta
